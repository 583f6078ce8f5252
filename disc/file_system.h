// The files of the disc tool: lumo::disc::fs, with std::filesystem's names,
// and OpenFile for reading and writing a file's bytes with C's stdio.
//
// On Linux fs is std::filesystem itself. On Windows the standard library's
// version converts every narrow name through the C++ locales and brings all
// their facets into the program (some 700 KB); lumo.exe takes the few parts
// the tool uses (and an error code of its own) from disc/win32/file_system.h
// instead, which the build names in LUMO_DISC_FILE_SYSTEM (disc/CMakeLists.txt).
#pragma once

#ifdef LUMO_DISC_FILE_SYSTEM
#include LUMO_DISC_FILE_SYSTEM
#else
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace lumo::disc {

// The library's names, and the error code its calls take under its own name
// (on Windows a type of ours).
namespace fs {
using namespace std::filesystem;
using std::error_code;
}  // namespace fs

inline std::FILE* OpenFile(const fs::path& path, const char* mode) {
  return std::fopen(path.c_str(), mode);
}

}  // namespace lumo::disc
#endif
