// Writing a file the tool makes (autorun files, pages, the image) completely
// or not at all: the content goes to a temporary file in the same folder,
// which replaces the old file only once it is complete, as the desktop's
// Files::WriteSafely does for the programs. On failure the old file is as it
// was and no temporary file is left. A read-only file is not replaced.
#pragma once

#include <string>
#include <string_view>

#include "disc/file_system.h"

namespace lumo::disc {

struct WriteMode {
  bool executable = false;  // rwxr-xr-x instead of rw-r--r--
};

// False, with the reason in `error`, when the file could not be written.
bool WriteFileSafely(const fs::path& path, std::string_view content, WriteMode mode,
                     std::string* error);

// The name of a temporary file beside `path` that does not exist yet.
fs::path TemporaryBeside(const fs::path& path);

// Moves a complete temporary file over `path` (the last step of a safe
// write); removes the temporary file when that fails.
bool ReplaceWith(const fs::path& temporary, const fs::path& path,
                 std::string* error);

}  // namespace lumo::disc
