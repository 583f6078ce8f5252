#include "desktop/safe_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace lumo {
namespace {

std::string FolderOf(const std::string& path) {
  const std::size_t cut = path.find_last_of('/');
  if (cut == std::string::npos) return ".";
  if (cut == 0) return "/";
  return path.substr(0, cut);
}

bool WriteAll(int fd, const char* data, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t put = ::write(fd, data + done, size - done);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    done += static_cast<std::size_t>(put);
  }
  return true;
}

}  // namespace

SafeWriteResult WriteFileSafely(const std::string& path, const SafeWriteFill& fill,
                                SafeWriteOptions options) {
  if (path.empty()) return SafeWriteResult::kCannotWrite;
  struct stat old;
  const bool replacing = ::stat(path.c_str(), &old) == 0;
  if (replacing) {
    if (S_ISDIR(old.st_mode)) return SafeWriteResult::kFolder;
    if (!S_ISREG(old.st_mode)) return SafeWriteResult::kNotAFile;
    // A file without its owner's write bit is read-only, as Windows' read-only
    // attribute is, even to root; a rename over it would succeed.
    if ((old.st_mode & S_IWUSR) == 0 || ::access(path.c_str(), W_OK) != 0)
      return SafeWriteResult::kReadOnly;
  }
  std::string temp = FolderOf(path) + "/.lumo-XXXXXX";
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return SafeWriteResult::kCannotWrite;
  mode_t mode = replacing ? (old.st_mode & 07777) : 0644;
  if (options.executable) mode |= (mode & 0444) >> 2;  // x wherever r is
  bool ok = fill([fd](const char* data, std::size_t size) { return WriteAll(fd, data, size); });
  ok = ::fchmod(fd, mode) == 0 && ok;
  ok = ::fsync(fd) == 0 && ok;
  ok = ::close(fd) == 0 && ok;
  if (!ok) {
    ::unlink(temp.c_str());
    return SafeWriteResult::kCannotWrite;
  }
  // The old file is replaced only by a complete new one.
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    ::unlink(temp.c_str());
    return SafeWriteResult::kCannotReplace;
  }
  return SafeWriteResult::kWritten;
}

}  // namespace lumo
