// Reading a whole file on Win32, for the menu files and the pictures.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace lumo::win32 {

// The whole content of the file at `path`; false when it cannot be opened
// or read, or holds more than `max_bytes`.
bool ReadWholeFile(const std::string& path, unsigned long long max_bytes, std::string* content);

// The content of the file handed to `take` piece by piece; false as
// ReadWholeFile.
bool ReadInPieces(const std::string& path, unsigned long long max_bytes,
                  const std::function<void(std::string_view)>& take);

}  // namespace lumo::win32
