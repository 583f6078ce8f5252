/*
 * Answers questions about the running program's surroundings from /proc, GLib and GDK. Folder
 * locations end in OnItsMount, which reads the mount table afresh and splits the folder at its
 * mount point. ProgramFolderPath feeds both the program's own location and the installed document
 * folder. Where something cannot be found out, the methods fall back to an empty string, an empty
 * size or a path built from text.
 */
#include "desktop/gtk/gtk_environment.h"

#include <gtk/gtk.h>
#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include "desktop/gtk/gtk_files.h"
#include "desktop/mount_points.h"

namespace lumo::gtk {
namespace {

// A folder (absolute, links resolved) split at the mount point that holds
// it.
ProgramFolder OnItsMount(const std::string& folder) {
  std::string mounts;
  // The result is not checked: a failed read leaves the string empty, and the split then works
  // from an empty mount table.
  ReadWholeFile("/proc/self/mountinfo", 16u * 1024 * 1024, &mounts);
  return LinuxProgramFolder(MountPointOf(mounts, folder), folder);
}

// The current folder, "/" when it cannot be told.
std::string CurrentFolder() {
  std::string path(PATH_MAX, '\0');
  if (::getcwd(path.data(), path.size()) == nullptr) return "/";
  // Cuts the buffer at getcwd's terminator; otherwise the path would carry trailing null
  // characters.
  path.resize(std::char_traits<char>::length(path.c_str()));
  return path;
}

}  // namespace

std::string GtkEnvironment::ProgramFolderPath() {
  std::string path(4096, '\0');
  const ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size());
  // readlink adds no terminator and cuts silently, so a result that fills the buffer may be
  // incomplete and counts as unknown.
  if (n <= 0 || static_cast<std::size_t>(n) >= path.size()) return "";
  path.resize(static_cast<std::size_t>(n));
  const std::size_t cut = path.find_last_of('/');
  if (cut == std::string::npos) return "";
  // A program file directly under the root gives "/" rather than an empty string, which would mean
  // unknown.
  return cut == 0 ? "/" : path.substr(0, cut);
}

ProgramFolder GtkEnvironment::ProgramLocation() {
  return OnItsMount(ProgramFolderPath());
}

ProgramFolder GtkEnvironment::LocationOf(const std::string& path) {
  // Found as the menu's files are, without regard to case where the name
  // as written does not exist.
  const std::string found = ResolvePath(path);
  if (char* real = ::realpath(found.c_str(), nullptr)) {
    const std::string folder(real);
    ::free(real);
    return OnItsMount(folder);
  }
  // Not there (yet): full by its text alone.
  std::string full = !found.empty() && found[0] == '/' ? found : CurrentFolder() + "/" + found;
  while (full.size() > 1 && full.back() == '/') full.pop_back();
  return OnItsMount(full);
}

std::string GtkEnvironment::SettingsFolder() {
  // $XDG_CONFIG_HOME, else ~/.config.
  const char* config = g_get_user_config_dir();
  return config && *config ? std::string(config) + "/lumomenu" : "";
}

std::string GtkEnvironment::InstalledDocumentFolder() {
  const std::string folder = ProgramFolderPath();
  constexpr char kBin[] = "/bin";
  // Leaves out the terminator, so n is 4: "/usr/bin" becomes "/usr/share/doc/lumomenu", while
  // "/opt/sbin" does not match.
  const std::size_t n = sizeof kBin - 1;
  if (folder.size() < n || folder.compare(folder.size() - n, n, kBin) != 0) return "";
  return folder.substr(0, folder.size() - n) + "/share/doc/lumomenu";
}

std::string GtkEnvironment::CommandLine() {
  std::string line;
  // Arguments are not quoted, so "a b" and "c" join to "a b c".
  for (std::size_t i = 0; i < arguments_.size(); ++i) line += (i ? " " : "") + arguments_[i];
  return line;
}

PixelSize GtkEnvironment::Screen() {
  GdkDisplay* display = gdk_display_get_default();
  if (display == nullptr) return {};
  GdkMonitor* monitor = gdk_display_get_primary_monitor(display);
  // A display may have no primary monitor; its first one then stands in.
  if (monitor == nullptr) monitor = gdk_display_get_monitor(display, 0);
  if (monitor == nullptr) return {};
  GdkRectangle area;
  gdk_monitor_get_geometry(monitor, &area);
  return {area.width, area.height};
}

}  // namespace lumo::gtk
