// What the command needs from the system it runs on; each build of `lumo`
// gives its own (disc/linux/, disc/win32/), the tests a fake.
#pragma once

#include <string>

#include "disc/file_system.h"
#include "menu/text_encoding.h"

namespace lumo::disc {

class Platform {
 public:
  virtual ~Platform() = default;

  // The code page of 8-bit menu files.
  virtual const EightBitCodePage& CodePage() const = 0;

  // The mount point (Linux) or drive (Windows) that holds an existing path.
  virtual fs::path MountPointOf(const fs::path& path) const = 0;

  // Whether this build writes disc images; when not, why ("... is not
  // available on Windows").
  virtual bool WritesImages(std::string* why_not) const = 0;

  // Writes an ISO 9660 image with Joliet and Rock Ridge of `root`'s tree to
  // `output` (completely or not at all); false with the reason.
  virtual bool WriteImage(const fs::path& root, const fs::path& output,
                          const std::string& label, std::string* error) const = 0;
};

}  // namespace lumo::disc
