#include "desktop/gtk/gtk_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <glib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace lumo::gtk {
namespace {

// Whole files above this size are refused: no menu file comes near it.
constexpr std::size_t kMaxReadBytes = 64u * 1024 * 1024;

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

std::string FolderOf(const std::string& path) {
  const std::size_t cut = path.find_last_of('/');
  if (cut == std::string::npos) return ".";
  if (cut == 0) return "/";
  return path.substr(0, cut);
}

// The rest of `source` into `fd`.
bool CopyAll(int source, int fd) {
  std::vector<char> buffer(1 << 16);
  for (;;) {
    const ssize_t got = ::read(source, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) return true;
    if (!WriteAll(fd, buffer.data(), static_cast<std::size_t>(got))) return false;
  }
}

// Puts a new file at `path` that `write` fills: written into a temporary
// file in the same folder, which replaces the old file only once it is
// complete. On failure the old file is as it was, and no temporary file is
// left. A file that cannot be written is not replaced.
template <typename Write>
bool ReplaceSafely(const std::string& path, Write write) {
  if (path.empty()) return false;
  // A file written on Windows under another case is the one replaced.
  const std::string target = ResolvePath(path);
  struct stat old;
  const bool replacing = ::stat(target.c_str(), &old) == 0;
  if (replacing && (!S_ISREG(old.st_mode) || ::access(target.c_str(), W_OK) != 0)) return false;
  std::string temp = FolderOf(target) + "/.lumo-XXXXXX";
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = write(fd);
  ok = ::fchmod(fd, replacing ? (old.st_mode & 07777) : 0644) == 0 && ok;
  ok = ::fsync(fd) == 0 && ok;
  ok = ::close(fd) == 0 && ok;
  // The old file is replaced only by a complete new one.
  ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
  if (!ok) ::unlink(temp.c_str());
  return ok;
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

bool ReadWholeFile(const std::string& path, std::size_t max_bytes, std::string* content) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
      static_cast<unsigned long long>(st.st_size) > max_bytes) {
    ::close(fd);
    return false;
  }
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(st.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0 || bytes.size() + static_cast<std::size_t>(got) > max_bytes) {
      ::close(fd);
      return false;
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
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

bool GtkFiles::WriteSafely(const std::string& path, const std::string& content) {
  return ReplaceSafely(path,
                       [&content](int fd) { return WriteAll(fd, content.data(), content.size()); });
}

bool GtkFiles::Copy(const std::string& from, const std::string& to) {
  const int source = from.empty() ? -1 : ::open(ResolvePath(from).c_str(), O_RDONLY | O_CLOEXEC);
  if (source < 0) return false;
  struct stat st;
  const bool ok = ::fstat(source, &st) == 0 && S_ISREG(st.st_mode) &&
                  ReplaceSafely(to, [source](int fd) { return CopyAll(source, fd); });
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

}  // namespace lumo::gtk
