/*
 * Tells which folder a path's file system is mounted on and writes disc images where the build has
 * libisofs. MountPointOf relies on device numbers alone. Without the library, WriteImage fails
 * with the reason WritesImages gives.
 */
#include "disc/linux/linux_platform.h"

#include <sys/stat.h>

#include <system_error>

#ifdef LUMO_HAVE_LIBISOFS
#include "disc/linux/iso_writer.h"
#endif

namespace lumo::disc {

fs::path LinuxPlatform::MountPointOf(const fs::path& path) const {
  std::error_code ec;
  // Links are resolved first because parent_path only cuts the text of a path: the climb must pass
  // through the real folders. A path that cannot be resolved or read counts as mounted at "/".
  fs::path at = fs::canonical(path, ec);
  if (ec) return "/";
  struct stat here {};
  if (stat(at.c_str(), &here) != 0) return "/";
  // Up while the parent lies on the same device: the last folder before a
  // change of device (or "/") is the mount point.
  while (at != at.parent_path()) {
    struct stat parent {};
    if (stat(at.parent_path().c_str(), &parent) != 0 || parent.st_dev != here.st_dev) break;
    at = at.parent_path();
  }
  return at;
}

bool LinuxPlatform::WritesImages(std::string* why_not) const {
#ifdef LUMO_HAVE_LIBISOFS
  (void)why_not;
  return true;
#else
  *why_not =
      "this lumo was built without libisofs, so it writes no images "
      "(install libisofs-dev and build again)";
  return false;
#endif
}

bool LinuxPlatform::WriteImage(const fs::path& root, const fs::path& output,
                               const std::string& label, std::string* error) const {
#ifdef LUMO_HAVE_LIBISOFS
  return WriteIsoImage(root, output, label, error);
#else
  (void)root;
  (void)output;
  (void)label;
  return WritesImages(error);
#endif
}

}  // namespace lumo::disc
