/*
 * Implements paths, file queries, file changes and folder listings over the wide Win32 calls. The
 * lexical path methods work on the text alone: LayoutOf finds the drive and the root directory,
 * NamesOf cuts the rest into names, and joining, comparing and normalizing build on those ranges.
 * Queries reduce file attributes to a file_status, by which folder creation and recursive removal
 * decide what to do. Failures go into the caller's error_code as the system's number, so it has to
 * be looked at before another call reuses it.
 */
#include "disc/win32/file_system.h"

#include <windows.h>

#include <algorithm>

#include "desktop/win32/ansi_code_page.h"

namespace lumo::disc::fs {

namespace {

using View = std::wstring_view;

bool IsSeparator(wchar_t c) {
  return c == L'\\' || c == L'/';
}

// Where the parts of a name lie: the drive first, then the root directory,
// then the names.
struct Layout {
  std::size_t root_name_end = 0;  // [0, root_name_end): the root name
  std::size_t root_dir_end = 0;   // [root_name_end, root_dir_end): the root directory's separators
};

// "C:\a" gives the ends 2 and 3, "C:a" gives 2 and 2, and "\\server\share" gives 0 and 2. The two
// ranges touch, so an empty range means that the part is absent.
Layout LayoutOf(View s) {
  Layout at;
  // As the standard library takes Windows names apart: a drive is a root
  // name, "\\server" is the root directory and a name.
  if (s.size() >= 2 && s[1] == L':') at.root_name_end = 2;
  at.root_dir_end = at.root_name_end;
  while (at.root_dir_end < s.size() && IsSeparator(s[at.root_dir_end])) ++at.root_dir_end;
  return at;
}

struct Name {
  std::size_t pos;
  std::size_t len;
};

// The names after the root, an empty one last for a separator at the end.
std::vector<Name> NamesOf(View s, std::size_t from) {
  // "a\b\" from 0 gives {0, 1}, {2, 1} and {4, 0}. `from` must lie past the root's separators, or
  // the first name would come out empty.
  std::vector<Name> names;
  std::size_t i = from;
  const std::size_t n = s.size();
  while (i < n) {
    std::size_t end = i;
    while (end < n && !IsSeparator(s[end])) ++end;
    names.push_back({i, end - i});
    if (end == n) break;
    while (end < n && IsSeparator(s[end])) ++end;
    i = end;
    if (i == n) names.push_back({n, 0});
  }
  return names;
}

std::vector<path> PartsOf(const path& p) {
  const View s = p.native().view();
  const Layout at = LayoutOf(s);
  std::vector<path> parts;
  if (at.root_name_end > 0) parts.emplace_back(s.substr(0, at.root_name_end));
  // One separator stands for the whole run, so extra separators after the drive do not change the
  // parts.
  if (at.root_dir_end > at.root_name_end) parts.emplace_back(s.substr(at.root_name_end, 1));
  for (const Name& name : NamesOf(s, at.root_dir_end))
    parts.emplace_back(s.substr(name.pos, name.len));
  return parts;
}

bool IsDot(View s) {
  return s == L".";
}
bool IsDotDot(View s) {
  return s == L"..";
}

// To be called directly after the failed call, before another Win32 call can replace the thread's
// last error.
error_code LastError() {
  return error_code(GetLastError());
}

// Errors that mean the name leads to nothing, such as a malformed name or a drive that is not
// ready. status and remove treat them as absence and other errors as failures.
bool Missing(DWORD error) {
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ||
         error == ERROR_INVALID_NAME || error == ERROR_INVALID_DRIVE ||
         error == ERROR_BAD_NETPATH || error == ERROR_BAD_PATHNAME || error == ERROR_NOT_READY ||
         error == ERROR_DIRECTORY;
}

bool Executable(View name) {
  const std::size_t dot = name.rfind(L'.');
  if (dot == View::npos) return false;
  wchar_t extension[4] = {};
  const View after = name.substr(dot + 1);
  // Nothing but a three-character extension gets past this test, so the small array suffices.
  // "setup.EXE" leaves "EXE", which is lowered to "exe"; ASCII lowering is enough for the four
  // endings compared.
  if (after.size() != 3) return false;
  for (std::size_t i = 0; i < 3; ++i) {
    const wchar_t c = after[i];
    extension[i] = c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c;
  }
  const View e(extension, 3);
  return e == L"exe" || e == L"com" || e == L"bat" || e == L"cmd";
}

// The status the C library's _wstat gives: read for all, write for all
// unless read-only, execute for folders and programs.
file_status StatusFromAttributes(DWORD attributes, View name) {
  const bool folder = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  perms bits = perms::owner_read | perms::group_read | perms::others_read;
  if (!(attributes & FILE_ATTRIBUTE_READONLY))
    bits = bits | perms::owner_write | perms::group_write | perms::others_write;
  if (folder || Executable(name))
    bits = bits | perms::owner_exec | perms::group_exec | perms::others_exec;
  // The type is either folder or regular file, so a test for a symbolic link on this status is
  // false.
  return file_status(folder ? file_type::directory : file_type::regular, bits);
}

}  // namespace

std::string error_code::message() const {
  // FormatMessageW allocates this buffer and `text` only views it, so LocalFree has to wait until
  // the words are converted. FORMAT_MESSAGE_IGNORE_INSERTS leaves placeholders such as %1 alone,
  // as no arguments are passed for them. Without a text for the number the result is, say, "error
  // 5".
  wchar_t* words = nullptr;
  const DWORD n = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, value_, 0, reinterpret_cast<wchar_t*>(&words), 0, nullptr);
  View text(words, n);
  while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L'.'))
    text.remove_suffix(1);
  std::string out = text.empty() ? "error " + std::to_string(value_) : win32::Narrow(text);
  LocalFree(words);
  return out;
}

path::path(std::string_view utf8) {
  native_ = win32::Widen(utf8);
}

path u8path(std::string_view utf8) {
  return path(utf8);
}

std::string path::u8string() const {
  return win32::Narrow(native_.view());
}

std::string path::generic_u8string() const {
  // One "/" for each run of separators.
  std::string text;
  // Testing single bytes works because the bytes of a multi-byte UTF-8 character are 0x80 or above
  // and cannot equal a separator. "\\server\share" becomes "/server/share".
  for (const char c : u8string()) {
    const bool separator = c == '\\' || c == '/';
    if (!separator)
      text += c;
    else if (text.empty() || text.back() != '/')
      text += '/';
  }
  return text;
}

path path::root_name() const {
  const View v = native_.view();
  return v.substr(0, LayoutOf(v).root_name_end);
}

path path::root_directory() const {
  const View v = native_.view();
  const Layout at = LayoutOf(v);
  return at.root_dir_end > at.root_name_end ? v.substr(at.root_name_end, 1) : View();
}

path path::root_path() const {
  const View v = native_.view();
  const Layout at = LayoutOf(v);
  // At most one separator is kept: with three after "C:" the minimum of 5 and 3 gives "C:\", while
  // "C:a" has the minimum of 2 and 3 and gives "C:".
  return v.substr(0, std::min(at.root_dir_end, at.root_name_end + 1));
}

path path::relative_path() const {
  const View v = native_.view();
  return v.substr(LayoutOf(v).root_dir_end);
}

path path::filename() const {
  const View v = native_.view();
  // A path that ends with a separator has an empty last name and so no filename; operator/= uses
  // this to tell whether it must add a separator.
  const std::vector<Name> names = NamesOf(v, LayoutOf(v).root_dir_end);
  if (names.empty()) return path();
  return v.substr(names.back().pos, names.back().len);
}

path path::parent_path() const {
  const View v = native_.view();
  const Layout at = LayoutOf(v);
  const std::vector<Name> names = NamesOf(v, at.root_dir_end);
  // A bare root is its own parent, so a loop or recursion that climbs by parents must stop when
  // the path no longer changes.
  if (names.empty()) return *this;
  // The last name follows the root: the parent is the root (empty when none).
  if (names.size() == 1) return v.substr(0, std::min(at.root_dir_end, at.root_name_end + 1));
  // Everything before the last name, without the separators between.
  std::size_t end = names.back().pos;
  while (end > at.root_dir_end && IsSeparator(v[end - 1])) --end;
  // In "C:\a\b" the last name starts at 5 and the end moves back to 4, giving "C:\a". For "a\b\"
  // the last name is the empty one, and the result is "a\b".
  return v.substr(0, end);
}

path& path::operator/=(const path& p) {
  // Joined onto "C:\a", "D:b" and "D:\b" replace the path, "\b" gives "C:\b", and both "b" and
  // "C:b" give "C:\a\b". Drives are compared exactly, so a different letter case counts as another
  // drive.
  if (p.is_absolute() || (p.has_root_name() && p.root_name() != root_name())) {
    native_ = p.native_;
    return *this;
  }
  const View added = p.native_.view();
  const Layout at = LayoutOf(added);
  if (at.root_dir_end > at.root_name_end) {
    // "\x" keeps only this path's drive.
    native_ = root_name().native_;
    native_ += added.substr(at.root_name_end);
    return *this;
  }
  // "C:" has no filename, so joining "b" gives "C:b", still relative to that drive. Joining an
  // empty path to "a" gives "a\", which is how a separator at the end survives when a path is
  // rebuilt from its parts.
  if (has_filename()) native_ += preferred_separator;
  native_ += added.substr(at.root_name_end);
  return *this;
}

int path::compare(const path& p) const {
  const View x = native_.view();
  const View y = p.native_.view();
  const Layout a = LayoutOf(x);
  const Layout b = LayoutOf(y);
  const int names = x.substr(0, a.root_name_end).compare(y.substr(0, b.root_name_end));
  if (names != 0) return names;
  const bool a_root = a.root_dir_end > a.root_name_end;
  const bool b_root = b.root_dir_end > b.root_name_end;
  // Only the presence of a root directory counts, not which separator or how many. A path without
  // one sorts before a path with one on the same drive.
  if (a_root != b_root) return a_root ? 1 : -1;
  const std::vector<Name> xs = NamesOf(x, a.root_dir_end);
  const std::vector<Name> ys = NamesOf(y, b.root_dir_end);
  for (std::size_t i = 0; i < xs.size() && i < ys.size(); ++i) {
    // Names are compared by code unit, so letter case matters here even where the file system
    // ignores it.
    const int c = x.substr(xs[i].pos, xs[i].len).compare(y.substr(ys[i].pos, ys[i].len));
    if (c != 0) return c;
  }
  // With equal names so far the shorter list sorts first: "a" comes before "a\", which has an
  // empty name more.
  if (xs.size() == ys.size()) return 0;
  return xs.size() < ys.size() ? -1 : 1;
}

path::iterator path::begin() const {
  iterator it;
  it.owner_ = this;
  // The parts are a snapshot that copies of the iterator share. Equality looks at the path's
  // address and the index, so begin and end must come from the same path object.
  it.parts_ = std::make_shared<const std::vector<path>>(PartsOf(*this));
  return it;
}

path::iterator path::end() const {
  iterator it;
  it.owner_ = this;
  it.index_ = PartsOf(*this).size();
  return it;
}

path path::lexically_normal() const {
  const View v = native_.view();
  if (v.empty()) return path();
  const Layout at = LayoutOf(v);
  win32::WideText out(v.substr(0, at.root_name_end));
  // For "C:\a\..\b\." the list holds "a", loses it to "..", then takes "b"; the last dot sets
  // separator_last, and the result is "C:\b\".
  std::vector<View> kept;
  const bool has_root_dir = at.root_dir_end > at.root_name_end;
  bool separator_last = false;
  for (const Name& name : NamesOf(v, at.root_dir_end)) {
    const View part = v.substr(name.pos, name.len);
    if (part.empty() || IsDot(part)) {
      separator_last = true;
    } else if (IsDotDot(part)) {
      // A ".." cancels the name before it, but not another "..", so "..\.." stays. Below a root
      // directory a ".." with nothing to cancel is dropped, as the root has nothing above it.
      if (!kept.empty() && !IsDotDot(kept.back())) {
        kept.pop_back();
        separator_last = true;
      } else if (!has_root_dir) {
        kept.push_back(part);
        separator_last = false;
      }
    } else {
      kept.push_back(part);
      separator_last = false;
    }
  }
  if (has_root_dir) out += preferred_separator;
  for (std::size_t i = 0; i < kept.size(); ++i) {
    if (i > 0) out += preferred_separator;
    out += kept[i];
  }
  // A separator at the end is kept only after an ordinary name: "a\b\.." gives "a\", but "..\"
  // gives "..".
  if (separator_last && !kept.empty() && !IsDotDot(kept.back())) out += preferred_separator;
  // Everything cancelled out, as in "a\..", where an empty path would no longer name the current
  // folder.
  if (out.empty()) out += L'.';
  return out;
}

path path::lexically_relative(const path& base) const {
  // Between different drives, or from a rooted base to a path without a root, no relative path
  // exists; the empty path tells the caller so.
  if (root_name() != base.root_name() || is_absolute() != base.is_absolute() ||
      (!has_root_directory() && base.has_root_directory()))
    return path();
  const std::vector<path> a = PartsOf(*this);
  const std::vector<path> b = PartsOf(base);
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  if (i == a.size() && i == b.size()) return path(L".");
  // Each name of the base past the common start is one step up, each ".."
  // one step down; the base's root name and root directory are no names.
  const std::size_t base_root_parts =
      (base.has_root_name() ? 1 : 0) + (base.has_root_directory() ? 1 : 0);
  int up = 0;
  // From the base "C:\a\c\d" to "C:\a\b" the first three parts agree, "c" and "d" make two steps
  // up, and the result is "..\..\b".
  for (std::size_t j = std::max(i, base_root_parts); j < b.size(); ++j) {
    const View part = b[j].native().view();
    if (IsDotDot(part)) {
      --up;
    } else if (!part.empty() && !IsDot(part)) {
      ++up;
    }
  }
  // The base climbs above the common start, and the text does not tell the names needed to come
  // back down.
  if (up < 0) return path();
  // Nothing is left to step into, or just the empty name of a separator at the end: "a\" relative
  // to "a" is ".".
  if (up == 0 && (i == a.size() || a[i].empty())) return path(L".");
  path out;
  for (int k = 0; k < up; ++k) out /= path(L"..");
  for (std::size_t j = i; j < a.size(); ++j) out /= a[j];
  return out;
}

file_status status(const path& p, error_code& ec) {
  ec.clear();
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (p.empty() || !GetFileAttributesExW(p.c_str(), GetFileExInfoStandard, &data)) {
    // An empty name never reaches the system, so GetLastError would hold an unrelated error; it is
    // given the code for a missing file instead.
    const DWORD error = p.empty() ? ERROR_FILE_NOT_FOUND : GetLastError();
    // As the C library's stat reports it: not found, whatever the system said.
    if (Missing(error)) {
      // A missing file sets both the type and the error, so callers for whom absence is normal
      // have to clear the error, as exists and remove_all do.
      ec = error_code(ERROR_FILE_NOT_FOUND);
      return file_status(file_type::not_found);
    }
    ec = error_code(error);
    return file_status(file_type::none);
  }
  return StatusFromAttributes(data.dwFileAttributes, p.filename().native().view());
}

bool exists(const path& p, error_code& ec) {
  const file_status s = status(p, ec);
  // Absence is an answer, not a failure; the error stays only when the status could not be
  // determined.
  if (status_known(s)) ec.clear();
  return exists(s);
}
bool is_directory(const path& p, error_code& ec) {
  return is_directory(status(p, ec));
}
bool is_regular_file(const path& p, error_code& ec) {
  return is_regular_file(status(p, ec));
}
std::uintmax_t file_size(const path& p, error_code& ec) {
  ec.clear();
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExW(p.c_str(), GetFileExInfoStandard, &data)) {
    ec = LastError();
    return static_cast<std::uintmax_t>(-1);
  }
  if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
    // A folder has no size to report. The result of -1 is the largest uintmax_t, so callers must
    // check the error before using the number.
    ec = error_code(ERROR_ACCESS_DENIED);
    return static_cast<std::uintmax_t>(-1);
  }
  // The size comes in two 32-bit halves: high 1 and low 0 make 4294967296. The cast must precede
  // the shift, which would otherwise be done in 32 bits.
  return (static_cast<std::uintmax_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

path absolute(const path& p, error_code& ec) {
  ec.clear();
  if (p.empty()) {
    ec = error_code(ERROR_INVALID_PARAMETER);
    return path();
  }
  // As the standard library does: of the separators at the start only the
  // last counts (GetFullPathNameW would read "\\\\x" as a server's name).
  const wchar_t* name = p.c_str();
  while (IsSeparator(name[0]) && IsSeparator(name[1])) ++name;
  std::vector<wchar_t> buffer(1024);
  for (;;) {
    const DWORD n =
        GetFullPathNameW(name, static_cast<DWORD>(buffer.size()), buffer.data(), nullptr);
    if (n == 0) {
      ec = LastError();
      return path();
    }
    // On success the count leaves out the terminating null and is below the buffer's size;
    // otherwise it is the size needed, null included. The call is repeated in a loop because the
    // current folder can change in between and need yet more room.
    if (n < buffer.size()) return View(buffer.data(), n);
    buffer.resize(n + 1);
  }
}

// As the standard library does on Windows: the absolute, normal form of a
// name that exists, without a separator at the end (but the root's).
path canonical(const path& p, error_code& ec) {
  // An empty path stays empty through lexically_normal and fails in absolute. The result is built
  // from the text, and links on the way are not replaced by their targets.
  const path full = absolute(p.lexically_normal(), ec);
  if (ec) return path();
  path result = full.root_path();
  for (const path& part : full.relative_path()) {
    // Skipping the empty last name is what removes a separator at the end.
    if (part.empty() || IsDot(part.native().view())) continue;
    if (IsDotDot(part.native().view())) {
      const path parent = result.parent_path();
      result = parent.empty() ? full.root_path() : parent;
    } else {
      result /= part;
    }
  }
  if (!exists(result, ec)) {
    // exists clears the error for a name that is merely absent, so it is set again here; canonical
    // requires the name to exist.
    if (!ec) ec = error_code(ERROR_FILE_NOT_FOUND);
    return path();
  }
  return result;
}

path weakly_canonical(const path& p, error_code& ec) {
  ec.clear();
  // The longest start that exists is made canonical; the rest follows as written.
  path head;
  path tail;
  bool missing = false;
  // If "C:\a" exists and "C:\a\new" does not, the head is "C:\a" and the tail "new\x" for
  // "C:\a\new\x". After the first missing part the disk is not asked again.
  for (const path& part : p) {
    if (missing) {
      tail /= part;
      continue;
    }
    path next = head;
    next /= part;
    error_code status_ec;
    if (exists(status(next, status_ec))) {
      head = next;
    } else {
      missing = true;
      tail /= part;
    }
  }
  // When not even the first part exists the head is empty, and a relative path stays relative.
  path result = head.empty() ? head : canonical(head, ec);
  if (ec) return path();
  if (!tail.empty()) result /= tail;
  return result.lexically_normal();
}

bool equivalent(const path& a, const path& b, error_code& ec) {
  ec.clear();
  auto identity = [&](const path& p, BY_HANDLE_FILE_INFORMATION* info) {
    // Access 0 asks for the file's information without reading its content, and
    // FILE_FLAG_BACKUP_SEMANTICS is needed to open a folder. Sharing everything avoids disturbing
    // other users of the file.
    HANDLE h = CreateFileW(p.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    const BOOL ok = GetFileInformationByHandle(h, info);
    CloseHandle(h);
    return ok != FALSE;
  };
  BY_HANDLE_FILE_INFORMATION x = {};
  BY_HANDLE_FILE_INFORMATION y = {};
  if (!identity(a, &x) || !identity(b, &y)) {
    ec = LastError();
    return false;
  }
  // The volume's serial number together with the two halves of the file index identifies a file,
  // so two names of one file match however they are spelled.
  return x.dwVolumeSerialNumber == y.dwVolumeSerialNumber && x.nFileIndexHigh == y.nFileIndexHigh &&
         x.nFileIndexLow == y.nFileIndexLow;
}

bool create_directories(const path& p, error_code& ec) {
  ec.clear();
  if (p.empty()) return false;
  error_code status_ec;
  // False without an error means that the folder was already there; true means that this call made
  // `p` itself.
  if (is_directory(status(p, status_ec))) return false;
  const path parent = p.parent_path();
  // Missing parents are made first, outermost first through the recursion. The test against `p`
  // ends it at a root, whose parent is itself.
  if (!parent.empty() && parent != p && !is_directory(status(parent, status_ec))) {
    create_directories(parent, ec);
    if (ec) return false;
  }
  if (!CreateDirectoryW(p.c_str(), nullptr)) {
    const DWORD error = GetLastError();
    // Another process may have made the folder since the check above; that counts as already
    // there, but a file of that name is an error.
    if (error == ERROR_ALREADY_EXISTS && is_directory(status(p, status_ec))) return false;
    ec = error_code(error);
    return false;
  }
  return true;
}

void create_symlink(const path&, const path&, error_code& ec) {
  ec = error_code(ERROR_PRIVILEGE_NOT_HELD);
}

void rename(const path& from, const path& to, error_code& ec) {
  ec.clear();
  // An existing file at `to` is replaced. Copying is not allowed for, so a move to another volume
  // fails.
  if (!MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING)) ec = LastError();
}

bool remove(const path& p, error_code& ec) {
  ec.clear();
  const DWORD attributes = GetFileAttributesW(p.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD error = GetLastError();
    // Removing what is not there returns false without an error.
    if (!Missing(error)) ec = error_code(error);
    return false;
  }
  // Files and folders need different calls, and RemoveDirectoryW takes only an empty folder;
  // remove_all empties it first.
  const BOOL ok = (attributes & FILE_ATTRIBUTE_DIRECTORY) ? RemoveDirectoryW(p.c_str())
                                                          : DeleteFileW(p.c_str());
  if (!ok) {
    ec = LastError();
    return false;
  }
  return true;
}

std::uintmax_t remove_all(const path& p, error_code& ec) {
  ec.clear();
  const file_status s = status(p, ec);
  if (!status_known(s)) return static_cast<std::uintmax_t>(-1);
  ec.clear();
  if (!exists(s)) return 0;
  std::uintmax_t count = 0;
  if (is_directory(s)) {
    // The names are collected before anything is deleted, so the listing's handle is closed by the
    // time the folder itself is removed.
    std::vector<path> inside;
    for (directory_iterator it(p, ec), end; !ec && it != end; it.increment(ec))
      inside.push_back(it->path());
    if (ec) return static_cast<std::uintmax_t>(-1);
    for (const path& child : inside) {
      const std::uintmax_t n = remove_all(child, ec);
      if (ec) return static_cast<std::uintmax_t>(-1);
      count += n;
    }
  }
  // The folder counts as well: one holding two files gives 3. An entry that vanished in the
  // meantime is not counted and is no error.
  if (remove(p, ec)) ++count;
  return ec ? static_cast<std::uintmax_t>(-1) : count;
}

void permissions(const path& p, perms permissions, error_code& ec) {
  ec.clear();
  const DWORD attributes = GetFileAttributesW(p.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    ec = LastError();
    return;
  }
  // As _wchmod does: the owner's write bit alone decides.
  const bool writable = (permissions & perms::owner_write) != perms::none;
  // Only the read-only bit changes; the file's other attributes are carried over.
  const DWORD wanted = writable ? attributes & ~static_cast<DWORD>(FILE_ATTRIBUTE_READONLY)
                                : attributes | FILE_ATTRIBUTE_READONLY;
  if (wanted != attributes && !SetFileAttributesW(p.c_str(), wanted)) ec = LastError();
}

// Answers from the attributes stored with the entry, without asking the disk, so later changes to
// the file do not show.
file_status directory_entry::status(error_code& ec) const {
  ec.clear();
  return StatusFromAttributes(attributes_, path_.filename().native().view());
}

file_status directory_entry::status() const {
  return StatusFromAttributes(attributes_, path_.filename().native().view());
}

directory_iterator::State::~State() {
  // Runs when the last iterator sharing the listing lets go of it; a search that never opened has
  // nothing to close.
  if (find != nullptr && find != INVALID_HANDLE_VALUE) FindClose(find);
}

namespace {

bool Listed(const WIN32_FIND_DATAW& data) {
  const wchar_t* n = data.cFileName;
  // Only "." and ".." are left out; names such as ".x" or "..." are listed.
  return !(n[0] == L'.' && (n[1] == L'\0' || (n[1] == L'.' && n[2] == L'\0')));
}

}  // namespace

directory_iterator::directory_iterator(const path& folder, error_code& ec) {
  ec.clear();
  auto state = std::make_shared<State>();
  state->folder = folder;
  WIN32_FIND_DATAW data;
  state->find = FindFirstFileW((folder / path(L"*")).c_str(), &data);
  if (state->find == INVALID_HANDLE_VALUE) {
    // Read before status is called, since that call can replace the last error.
    const DWORD error = GetLastError();
    // An empty listing of a folder that exists is no error.
    if (error != ERROR_FILE_NOT_FOUND || !is_directory(status(folder, ec))) ec = error_code(error);
    return;
  }
  for (;;) {
    if (Listed(data)) {
      state->entry.path_ = folder / path(data.cFileName);
      state->entry.attributes_ = data.dwFileAttributes;
      // Set only once an entry is found. On the other ways out state_ stays null, which makes the
      // iterator equal to the end, and the local state closes the handle.
      state_ = std::move(state);
      return;
    }
    if (!FindNextFileW(state->find, &data)) {
      if (GetLastError() != ERROR_NO_MORE_FILES) ec = LastError();
      return;
    }
  }
}

// Must not be called at the end, where there is no state. Copies share the state, so advancing one
// changes the entry the others see.
directory_iterator& directory_iterator::increment(error_code& ec) {
  ec.clear();
  WIN32_FIND_DATAW data;
  for (;;) {
    if (!FindNextFileW(state_->find, &data)) {
      if (GetLastError() != ERROR_NO_MORE_FILES) ec = LastError();
      // A failure ends the iteration just as the last entry does; only `ec` tells a broken listing
      // from a complete one.
      state_.reset();
      return *this;
    }
    if (Listed(data)) {
      state_->entry.path_ = state_->folder / path(data.cFileName);
      state_->entry.attributes_ = data.dwFileAttributes;
      return *this;
    }
  }
}

}  // namespace lumo::disc::fs

namespace lumo::disc {

std::FILE* OpenFile(const fs::path& path, const char* mode) {
  wchar_t wide_mode[8] = {};
  // At most seven characters are copied, which leaves a terminating null in the zeroed array.
  // Widening each char by itself suits the ASCII letters of stdio modes.
  for (std::size_t i = 0; i + 1 < std::size(wide_mode) && mode[i]; ++i)
    wide_mode[i] = static_cast<wchar_t>(mode[i]);
  return _wfopen(path.c_str(), wide_mode);
}

}  // namespace lumo::disc
