// What a program learns of where and how it was started.
#pragma once

#include <string>

#include "menu/layout.h"
#include "menu/menu_paths.h"

namespace lumo {

class Environment {
 public:
  virtual ~Environment() = default;

  // The folder that holds the running program's file, split at its medium's
  // root.
  virtual ProgramFolder ProgramLocation() = 0;

  // The argument text after the program's name, as typed (one separating
  // blank dropped).
  virtual std::string CommandLine() = 0;

  // The size of the screen, in the pixels windows are placed in.
  virtual PixelSize Screen() = 0;
};

}  // namespace lumo
