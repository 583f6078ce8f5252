#include "desktop/gtk/gtk_launcher.h"

#include <fcntl.h>
#include <gio/gio.h>
#include <gtk/gtk.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "desktop/gtk/gtk_files.h"
#include "desktop/program_file.h"
#include "menu/menu_paths.h"

namespace lumo::gtk {
namespace {

// How much of a file tells whether it is a program.
constexpr std::size_t kHeadBytes = 4096;

// A file that cannot be opened or read gives an empty string, the same as an empty file. A shorter
// file gives just the bytes it has.
std::string Head(const std::string& path) {
  std::string head;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return head;
  head.resize(kHeadBytes);
  ssize_t got;
  do {
    got = ::read(fd, head.data(), head.size());
  } while (got < 0 && errno == EINTR);
  ::close(fd);
  head.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
  return head;
}

// A bare name gives ".", and "/run" gives "/".
std::string ParentOf(const std::string& path) {
  const std::size_t cut = path.find_last_of('/');
  if (cut == std::string::npos) return ".";
  return cut == 0 ? "/" : path.substr(0, cut);
}

// The context that gives a started application the startup notification
// of the program's display.
GAppLaunchContext* LaunchContext() {
  GdkDisplay* display = gdk_display_get_default();
  if (display == nullptr) return nullptr;
  return G_APP_LAUNCH_CONTEXT(gdk_display_get_app_launch_context(display));
}

// A launch through D-Bus activation is a message still queued when the
// launch returns; a program that ends at once must send it first.
void FlushSessionBus() {
  // Without a bus address there is no session bus to flush, and asking for one could make GLib try
  // to start it.
  if (g_getenv("DBUS_SESSION_BUS_ADDRESS") == nullptr) return;
  if (GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr)) {
    g_dbus_connection_flush_sync(bus, nullptr, nullptr);
    g_object_unref(bus);
  }
}

// Runs `work` with `folder` as the current folder (the launched
// application inherits it), then goes back.
template <typename Work>
auto InFolder(const std::string& folder, Work work) {
  // The current folder belongs to the whole process, so it is held open as a descriptor to return
  // to after the launch.
  const int back = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A folder that cannot be entered does not stop the launch; `work` then runs in the current one.
  const bool moved = !folder.empty() && ::chdir(folder.c_str()) == 0;
  auto result = work();
  if (moved && back >= 0 && ::fchdir(back) != 0) {
    // The old folder is gone; nothing of the program depends on it.
  }
  if (back >= 0) ::close(back);
  return result;
}

// Takes over the error and frees it, so callers must not use it afterwards.
LaunchOutcome Failed(GError* error) {
  const int code = error != nullptr ? error->code : 0;
  if (error != nullptr) g_error_free(error);
  return {LaunchResult::kFailed, code};
}

}  // namespace

LaunchOutcome GtkLauncher::Open(WindowRef, const std::string& target, const std::string& folder,
                                WindowShow) {
  if (target.empty()) return {LaunchResult::kFileNotFound, ENOENT};
  // Tested before any path is resolved, so that an address is never looked up as a file.
  if (IsAddress(target)) return OpenAddress(target);
  // An empty folder stays empty: both ways of starting a file then leave the current folder as it
  // is.
  return OpenFile(ResolvePath(target), folder.empty() ? folder : ResolvePath(folder));
}

LaunchOutcome GtkLauncher::OpenAddress(const std::string& address) {
  char* scheme = g_uri_parse_scheme(address.c_str());
  if (scheme == nullptr) return {LaunchResult::kNoProgram, 0};
  // Looked up only to tell a scheme without a program from a launch that failed; the launch below
  // finds the handler itself.
  GAppInfo* handler = g_app_info_get_default_for_uri_scheme(scheme);
  g_free(scheme);
  if (handler == nullptr) return {LaunchResult::kNoProgram, 0};
  g_object_unref(handler);
  GAppLaunchContext* context = LaunchContext();
  GError* error = nullptr;
  const gboolean ok = g_app_info_launch_default_for_uri(address.c_str(), context, &error);
  if (context != nullptr) g_object_unref(context);
  if (!ok) return Failed(error);
  FlushSessionBus();
  return {LaunchResult::kStarted, 0};
}

LaunchOutcome GtkLauncher::OpenFile(const std::string& path, const std::string& folder) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) {
    const int error = errno;
    // A folder on the way that may not be searched hides the file: it may
    // well be there, it cannot be opened.
    if (error == EACCES) return {LaunchResult::kFailed, error};
    struct stat parent;
    const bool parent_there = ::stat(ParentOf(path).c_str(), &parent) == 0;
    return {parent_there ? LaunchResult::kFileNotFound : LaunchResult::kPathNotFound, error};
  }
  const ProgramKind kind = S_ISREG(st.st_mode) ? ProgramKindOf(Head(path)) : ProgramKind::kDocument;
  const bool executable = ::access(path.c_str(), X_OK) == 0;
  struct statvfs medium;
  const bool noexec = ::statvfs(path.c_str(), &medium) == 0 && (medium.f_flag & ST_NOEXEC) != 0;
  std::vector<std::string> args;
  switch (RouteFor(kind, executable, noexec)) {
    case StartRoute::kRefused:
      // As the system answers for a program there.
      return {LaunchResult::kFailed, EACCES};
    case StartRoute::kRunDirectly:
      args = {path};
      break;
    case StartRoute::kRunThroughInterpreter: {
      const auto interpreter = ReadInterpreterLine(Head(path));
      if (!interpreter) return {LaunchResult::kFailed, ENOEXEC};
      args = {interpreter->path};
      if (!interpreter->argument.empty()) args.push_back(interpreter->argument);
      args.push_back(path);
      break;
    }
    case StartRoute::kOpenWithApplication: {
      GFile* file = g_file_new_for_path(path.c_str());
      GAppInfo* handler = g_file_query_default_handler(file, nullptr, nullptr);
      if (handler == nullptr) {
        g_object_unref(file);
        return {LaunchResult::kNoProgram, 0};
      }
      GAppLaunchContext* context = LaunchContext();
      GList files = {file, nullptr, nullptr};
      GError* error = nullptr;
      const gboolean ok =
          InFolder(folder, [&] { return g_app_info_launch(handler, &files, context, &error); });
      if (context != nullptr) g_object_unref(context);
      g_object_unref(handler);
      g_object_unref(file);
      if (!ok) return Failed(error);
      FlushSessionBus();
      return {LaunchResult::kStarted, 0};
    }
  }
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  GError* error = nullptr;
  // The child is not waited for: GLib reaps it.
  const gboolean ok = g_spawn_async(folder.empty() ? nullptr : folder.c_str(), argv.data(), nullptr,
                                    G_SPAWN_DEFAULT, nullptr, nullptr, nullptr, &error);
  if (!ok) return Failed(error);
  return {LaunchResult::kStarted, 0};
}

}  // namespace lumo::gtk
