#include "desktop/gtk/gtk_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <glib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "desktop/safe_write.h"

namespace lumo::gtk {
namespace {

// The rest of `source` through `put`.
bool CopyAll(int source, const SafeWritePut& put) {
  std::vector<char> buffer(1 << 16);
  for (;;) {
    const ssize_t got = ::read(source, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) return true;
    if (!put(buffer.data(), static_cast<std::size_t>(got))) return false;
  }
}

}  // namespace

bool SystemDirectoryLister::Exists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

std::vector<std::string> SystemDirectoryLister::List(const std::string& folder) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return names;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(dir);
  return names;
}

std::string ResolvePath(const std::string& path) {
  SystemDirectoryLister lister;
  return ResolveIgnoringCase(path, lister);
}

// The file's content to `take` in pieces; false when it cannot be read, is
// no regular file or holds more than `max_bytes`.
bool ReadInPieces(const std::string& path, std::size_t max_bytes,
                  const std::function<void(std::string_view)>& take) {
  // Not held up by a pipe or a device: only a regular file is read.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
      static_cast<unsigned long long>(st.st_size) > max_bytes) {
    ::close(fd);
    return false;
  }
  std::vector<char> buffer(1 << 16);
  std::size_t total = 0;
  for (;;) {
    const ssize_t got = ::read(fd, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    // A file that grows while it is read is held to the limit too.
    if (got < 0 || total + static_cast<std::size_t>(got) > max_bytes) {
      ::close(fd);
      return false;
    }
    if (got == 0) break;
    total += static_cast<std::size_t>(got);
    take(std::string_view(buffer.data(), static_cast<std::size_t>(got)));
  }
  ::close(fd);
  return true;
}

bool ReadWholeFile(const std::string& path, std::size_t max_bytes, std::string* content) {
  std::string bytes;
  struct stat st;
  if (::stat(path.c_str(), &st) == 0 && static_cast<unsigned long long>(st.st_size) <= max_bytes)
    bytes.reserve(static_cast<std::size_t>(st.st_size));
  if (!ReadInPieces(path, max_bytes, [&bytes](std::string_view piece) { bytes.append(piece); }))
    return false;
  *content = std::move(bytes);
  return true;
}

bool GtkFiles::Exists(const std::string& path) {
  if (path.empty()) return false;
  struct stat st;
  return ::stat(ResolvePath(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool GtkFiles::Read(const std::string& path, std::string* content) {
  return !path.empty() && ReadWholeFile(ResolvePath(path), kMaxReadBytes, content);
}

bool GtkFiles::TooLargeToRead(const std::string& path) {
  struct stat st;
  return !path.empty() && ::stat(ResolvePath(path).c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
         static_cast<unsigned long long>(st.st_size) > kMaxReadBytes;
}

// A file written on Windows under another case is the one replaced.
bool GtkFiles::ReadPieces(const std::string& path,
                          const std::function<void(std::string_view)>& take) {
  return !path.empty() && ReadInPieces(ResolvePath(path), kMaxReadBytes, take);
}

bool GtkFiles::WriteSafely(const std::string& path, const std::string& content) {
  return !path.empty() && WriteFileSafely(ResolvePath(path), content) == SafeWriteResult::kWritten;
}

bool GtkFiles::Copy(const std::string& from, const std::string& to) {
  // Not held up by a pipe or a device: only a regular file is copied.
  const int source =
      from.empty() ? -1 : ::open(ResolvePath(from).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (source < 0) return false;
  struct stat st;
  const bool ok = ::fstat(source, &st) == 0 && S_ISREG(st.st_mode) &&
                  WriteFileSafely(ResolvePath(to), [source](const SafeWritePut& put) {
                    return CopyAll(source, put);
                  }) == SafeWriteResult::kWritten;
  ::close(source);
  return ok;
}

bool GtkFiles::IsFolder(const std::string& path) {
  struct stat st;
  return !path.empty() && ::stat(ResolvePath(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool GtkFiles::CanCreateFileIn(const std::string& folder) {
  if (folder.empty()) return false;
  // A real file, made and removed: access() cannot see every reason a
  // creation fails (a medium mounted read-only, a full quota of inodes).
  std::string probe = ResolvePath(folder) + "/.lumomenu-probe-XXXXXX";
  const int fd = ::mkostemp(probe.data(), O_CLOEXEC);
  if (fd < 0) return false;
  ::close(fd);
  ::unlink(probe.c_str());
  return true;
}

bool GtkFiles::MakeFolders(const std::string& folder) {
  // Private, as the freedesktop rules ask of a settings folder.
  return !folder.empty() && g_mkdir_with_parents(folder.c_str(), 0700) == 0 && IsFolder(folder);
}

bool GtkFiles::Remove(const std::string& path) {
  if (path.empty()) return false;
  const std::string found = ResolvePath(path);
  struct stat st;
  // A read-only file stays, as on Windows, though its folder would let it go.
  if (::lstat(found.c_str(), &st) != 0 || S_ISDIR(st.st_mode) || ::access(found.c_str(), W_OK) != 0)
    return false;
  return ::unlink(found.c_str()) == 0;
}

std::vector<std::string> GtkFiles::FileNamesIn(const std::string& folder) {
  std::vector<std::string> names;
  if (folder.empty()) return names;
  const std::string found = ResolvePath(folder);
  SystemDirectoryLister lister;
  for (const std::string& name : lister.List(found)) {
    struct stat st;
    const std::string path = found + (found.back() == '/' ? "" : "/") + name;
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) names.push_back(name);
  }
  return names;
}

}  // namespace lumo::gtk
