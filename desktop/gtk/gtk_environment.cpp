/*
 * Asks the system anew at each call and keeps nothing but the arguments. ProgramLocation builds on
 * ProgramFolderPath, and a failed query gives an empty result instead of an error.
 */
#include "desktop/gtk/gtk_environment.h"

#include <gtk/gtk.h>
#include <unistd.h>

#include "desktop/gtk/gtk_files.h"
#include "desktop/mount_points.h"

namespace lumo::gtk {

std::string GtkEnvironment::ProgramFolderPath() {
  std::string path(4096, '\0');
  const ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size());
  // readlink neither ends the text with a zero nor reports a cut, so a completely filled buffer
  // counts as a path too long.
  if (n <= 0 || static_cast<std::size_t>(n) >= path.size()) return "";
  path.resize(static_cast<std::size_t>(n));
  const std::size_t cut = path.find_last_of('/');
  if (cut == std::string::npos) return "";
  // "/opt/menu/player" gives "/opt/menu"; "/player" gives "/", not an empty string.
  return cut == 0 ? "/" : path.substr(0, cut);
}

ProgramFolder GtkEnvironment::ProgramLocation() {
  const std::string folder = ProgramFolderPath();
  std::string mounts;
  ReadWholeFile("/proc/self/mountinfo", 16u * 1024 * 1024, &mounts);
  return LinuxProgramFolder(MountPointOf(mounts, folder), folder);
}

std::string GtkEnvironment::CommandLine() {
  std::string line;
  for (std::size_t i = 0; i < arguments_.size(); ++i) line += (i ? " " : "") + arguments_[i];
  return line;
}

PixelSize GtkEnvironment::Screen() {
  GdkDisplay* display = gdk_display_get_default();
  if (display == nullptr) return {};
  GdkMonitor* monitor = gdk_display_get_primary_monitor(display);
  // A display need not have a primary monitor; the first one then stands in.
  if (monitor == nullptr) monitor = gdk_display_get_monitor(display, 0);
  if (monitor == nullptr) return {};
  GdkRectangle area;
  gdk_monitor_get_geometry(monitor, &area);
  return {area.width, area.height};
}

}  // namespace lumo::gtk
