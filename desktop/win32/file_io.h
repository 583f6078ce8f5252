// Reading a whole file on Win32, for the menu files and the pictures.
#pragma once

#include <string>

namespace lumo::win32 {

// The whole content of the file at `path`; false when it cannot be opened
// or read, or holds more than `max_bytes`.
bool ReadWholeFile(const std::string& path, unsigned long long max_bytes, std::string* content);

}  // namespace lumo::win32
