// The files the tool makes (autorun files, pages, the image), written by
// the programs' one safe write (desktop/safe_write.h): completely or not at
// all, the old file as it was on failure, no temporary file left, a
// read-only file not replaced; here with the reason of a failure in words.
#pragma once

#include <string>
#include <string_view>

#include "desktop/safe_write.h"
#include "disc/file_system.h"

namespace lumo::disc {

struct WriteMode {
  bool executable = false;  // rwxr-xr-x instead of rw-r--r-- for a new file
};

// False, with the reason in `error`, when the file could not be written.
bool WriteFileSafely(const fs::path& path, std::string_view content, WriteMode mode,
                     std::string* error);
// The content written through `fill` (desktop/safe_write.h).
bool WriteFileSafely(const fs::path& path, const SafeWriteFill& fill, WriteMode mode,
                     std::string* error);

}  // namespace lumo::disc
