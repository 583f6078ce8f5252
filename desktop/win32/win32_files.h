// The menu's files on Win32: the file-exists test, whole-file reading and
// the safe write.
#pragma once

#include "desktop/files.h"

namespace lumo::win32 {

class Win32Files : public Files {
 public:
  bool Exists(const std::string& path) override;
  bool Read(const std::string& path, std::string* content) override;
  bool WriteSafely(const std::string& path, const std::string& content) override;
};

}  // namespace lumo::win32
