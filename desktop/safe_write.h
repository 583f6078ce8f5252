// Writing a file completely or not at all, the one way the programs and the
// disc tool write files: the content goes to a temporary file in the same
// folder, which replaces the old file only once it is complete and on the
// disk. On failure the old file is as it was, and no temporary file is
// left. A read-only file, a folder or anything else that is not a plain
// file is not replaced.
//
// One implementation per platform: linux/safe_write.cpp (POSIX) and
// win32/safe_write.cpp.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace lumo {

enum class SafeWriteResult {
  kWritten,
  kFolder,         // the path names a folder
  kNotAFile,       // nor is it a plain file (a device, a pipe)
  kReadOnly,       // a read-only file, or one this user may not write
  kCannotWrite,    // no temporary file, or its content could not be written
  kCannotReplace,  // the complete file could not take the old one's place
};

// Takes the next bytes of the new file; false when they cannot be written.
using SafeWritePut = std::function<bool(const char* data, std::size_t size)>;
// Writes the whole content through `put`; false when the content cannot be
// had (the old file then stays).
using SafeWriteFill = std::function<bool(const SafeWritePut& put)>;

struct SafeWriteOptions {
  // A file that may be run: the execute bits are set (Linux; Windows has
  // none).
  bool executable = false;
};

// `path` is UTF-8 in the platform's form. A replaced file keeps its
// permissions; a new one is readable by all and writable by its owner.
SafeWriteResult WriteFileSafely(const std::string& path, const SafeWriteFill& fill,
                                SafeWriteOptions options = {});

inline SafeWriteResult WriteFileSafely(const std::string& path, std::string_view content,
                                       SafeWriteOptions options = {}) {
  return WriteFileSafely(
      path, [content](const SafeWritePut& put) { return put(content.data(), content.size()); },
      options);
}

}  // namespace lumo
