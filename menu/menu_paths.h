// Paths as the menu file names them, and the folder a program runs from.
//
// A menu names its files with backslashes, relative to the program's folder
// ("docs\a.txt") or to the root of its medium ("\setup\setup.exe"). The
// medium's root is a drive ("D:") on Windows and the mount point that holds
// the folder ("/media/disc") on Linux. Paths handed to the platform are in
// its own form: on Linux every backslash of a menu path becomes a "/".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumo {

struct ProgramFolder {
  // The medium's root, without a trailing separator: "D:", "\\server\share",
  // "/media/disc"; empty for the Linux file system's own root.
  std::string root;
  // The folder below the root with a leading backslash ("\MENU",
  // "\menu\de"); empty when the folder is the root itself.
  std::string below;
  // The platform's separator: '\\' on Windows, '/' on Linux.
  char separator = '\\';

  bool IsMediumRoot() const { return below.empty(); }
};

// A Windows folder split at its medium's root: "D:\MENU" gives "D:" and
// "\MENU"; "R:\" gives "R:" and nothing; "\\server\share\menu" gives
// "\\server\share" and "\menu".
ProgramFolder WindowsProgramFolder(std::string_view folder);

// A Linux folder split at the mount point that holds it (both absolute):
// "/media/disc" and "/media/disc/menu" give "/media/disc" and "\menu".
ProgramFolder LinuxProgramFolder(std::string_view mount_point, std::string_view folder);

// The folder itself in the platform's form: "D:\MENU"; a root ends with its
// separator ("R:\", "/media/disc/").
std::string FolderPath(const ProgramFolder& folder);

// The parts of a menu path between its separators ("\\" and "/"); empty
// parts and "." are left out, ".." stays.
std::vector<std::string> NameParts(std::string_view menu_path);

// A path of the menu's form from the medium's root as Windows reads it:
// "\" and "/" both separate, empty and "." parts drop out, and each ".."
// takes back the part before it but stops at the root, as it stops at a
// drive's root: "\MENU\..\..\etc\hostname" is "\etc\hostname". The
// result begins with "\" (the root alone is "\") and ends with one where
// `path_from_root` ends with a separator. Every path the programs and the
// disc tool make from a menu's names goes through it.
std::string ClampToMediumRoot(std::string_view path_from_root);

// A name of the menu (it may hold backslashes) inside the folder: the
// folder, one separator, the name: "D:\MENU\logo.bmp", "R:\logo.bmp";
// ".." stops at the medium's root (ClampToMediumRoot).
std::string InFolder(const ProgramFolder& folder, std::string_view name);

// A path of the menu's form from the medium's root ("\setup\x.exe") on the
// folder's medium: "D:\setup\x.exe"; ".." stops at the root.
std::string OnMedium(const ProgramFolder& folder, std::string_view path_from_root);

// The platform's form of a menu path: backslashes become `separator`.
std::string NativePath(std::string_view menu_path, char separator);

// Whether a link is an internet or mail address ("http://...", "mailto:..."):
// a scheme of two or more letters, digits, "+", "-" or "." that starts with a
// letter, then a colon. A drive letter ("C:") is no scheme.
bool IsAddress(std::string_view link);

}  // namespace lumo
