/*
 * Runs the shared safe write and translates its result into a bool and a message naming the file.
 * The overload for ready-made content wraps it in a fill callback and goes through the same path.
 */
#include "disc/safe_write.h"

namespace lumo::disc {

bool WriteFileSafely(const fs::path& path, const SafeWriteFill& fill, WriteMode mode,
                     std::string* error) {
  const std::string name = path.u8string();
  // The qualified name selects the function of the outer namespace; unqualified, lookup would find
  // the overloads here first. `error` is written only on failure.
  switch (lumo::WriteFileSafely(name, fill, SafeWriteOptions{mode.executable})) {
    case SafeWriteResult::kWritten:
      return true;
    case SafeWriteResult::kFolder:
      *error = "'" + name + "' is a folder";
      return false;
    case SafeWriteResult::kNotAFile:
      *error = "'" + name + "' is not a plain file";
      return false;
    case SafeWriteResult::kReadOnly:
      *error = "'" + name + "' is read-only";
      return false;
    case SafeWriteResult::kCannotWrite:
      *error = "cannot write '" + name + "'";
      return false;
    case SafeWriteResult::kCannotReplace:
      *error = "cannot replace '" + name + "'";
      return false;
  }
  *error = "cannot write '" + name + "'";
  return false;
}

bool WriteFileSafely(const fs::path& path, std::string_view content, WriteMode mode,
                     std::string* error) {
  // The callback holds a view, not a copy, so the content must outlive the call.
  return WriteFileSafely(
      path, [content](const SafeWritePut& put) { return put(content.data(), content.size()); },
      mode, error);
}

}  // namespace lumo::disc
