#include "desktop/gtk/gtk_instance_lock.h"

#include <fcntl.h>
#include <glib.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace lumo::gtk {

GtkInstanceLock::GtkInstanceLock(const std::string& program_name) {
  // GLib falls back to the user's cache folder when the session has no
  // runtime folder.
  const std::string path =
      std::string(g_get_user_runtime_dir()) + "/lumomenu-" + program_name + ".lock";
  // Close-on-exec: a program the menu starts must not hold the lock on.
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd_ < 0) return;  // no place for a lock: every copy runs
  int r;
  do {
    r = ::flock(fd_, LOCK_EX | LOCK_NB);
  } while (r != 0 && errno == EINTR);
  another_ = r != 0 && errno == EWOULDBLOCK;
}

GtkInstanceLock::~GtkInstanceLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace lumo::gtk
