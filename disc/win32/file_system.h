// lumo::disc::fs on Windows: the part of std::filesystem that the disc tool
// uses, under the same names and with the same rules for Windows paths, over
// the wide Win32 calls. The standard library's own version converts narrow
// names through the C++ locales, whose facets come whole with it and made
// lumo.exe four times the size of the players. Names given as narrow text
// (u8path, a path made from a std::string or a literal) are UTF-8.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/win32/wide_text.h"

namespace lumo::disc::fs {

// What a call met: the system's error number (GetLastError's), 0 for none.
// std::error_code names the library's error categories even when it holds
// none, and they bring in its exception classes with their own
// reference-counted string: some 60 KB for two ints.
class error_code {
 public:
  error_code() = default;
  explicit error_code(unsigned long value) : value_(value) {}
  unsigned long value() const { return value_; }
  explicit operator bool() const { return value_ != 0; }
  void clear() { value_ = 0; }
  std::string message() const;  // the system's words, UTF-8

 private:
  unsigned long value_ = 0;
};

class path {
 public:
  using value_type = wchar_t;
  // The name in the platform's form, UTF-16.
  using string_type = win32::WideText;
  static constexpr value_type preferred_separator = L'\\';

  path() = default;
  path(string_type native) : native_(std::move(native)) {}  // NOLINT: as std::filesystem::path
  path(std::wstring_view native) : native_(native) {}       // NOLINT
  path(const value_type* native) : native_(std::wstring_view(native)) {}  // NOLINT
  path(std::string_view utf8);                                            // NOLINT
  path(const std::string& utf8) : path(std::string_view(utf8)) {}         // NOLINT
  path(const char* utf8) : path(std::string_view(utf8)) {}                // NOLINT

  const string_type& native() const { return native_; }
  const value_type* c_str() const { return native_.c_str(); }
  std::string u8string() const;
  std::string generic_u8string() const;  // "/" between the names

  bool empty() const { return native_.empty(); }
  void clear() { native_.clear(); }

  path& operator/=(const path& p);
  path& operator+=(const path& p) {
    native_ += p.native_;
    return *this;
  }

  path root_name() const;
  path root_directory() const;
  path root_path() const;
  path relative_path() const;
  path parent_path() const;
  path filename() const;
  bool has_root_name() const { return !root_name().empty(); }
  bool has_root_directory() const { return !root_directory().empty(); }
  bool has_relative_path() const { return !relative_path().empty(); }
  bool has_filename() const { return !filename().empty(); }
  bool is_absolute() const { return has_root_name() && has_root_directory(); }
  bool is_relative() const { return !is_absolute(); }

  path lexically_normal() const;
  path lexically_relative(const path& base) const;

  // Names compared part by part, "/" and "\" alike.
  int compare(const path& p) const;

  // The parts: the root name, the root directory, then each name; an empty
  // name last when the path ends with a separator.
  class iterator {
   public:
    using iterator_category = std::bidirectional_iterator_tag;
    using value_type = path;
    using difference_type = std::ptrdiff_t;
    using pointer = const path*;
    using reference = const path&;

    iterator() = default;
    reference operator*() const { return (*parts_)[index_]; }
    pointer operator->() const { return &(*parts_)[index_]; }
    iterator& operator++() {
      ++index_;
      return *this;
    }
    iterator operator++(int) {
      iterator was = *this;
      ++index_;
      return was;
    }
    iterator& operator--() {
      --index_;
      return *this;
    }
    bool operator==(const iterator& o) const { return owner_ == o.owner_ && index_ == o.index_; }
    bool operator!=(const iterator& o) const { return !(*this == o); }

   private:
    friend class path;
    const path* owner_ = nullptr;
    std::shared_ptr<const std::vector<path>> parts_;
    std::size_t index_ = 0;
  };
  using const_iterator = iterator;
  iterator begin() const;
  iterator end() const;

 private:
  string_type native_;
};

inline bool operator==(const path& a, const path& b) {
  return a.compare(b) == 0;
}
inline bool operator!=(const path& a, const path& b) {
  return a.compare(b) != 0;
}
inline bool operator<(const path& a, const path& b) {
  return a.compare(b) < 0;
}
inline path operator/(const path& a, const path& b) {
  path joined = a;
  joined /= b;
  return joined;
}

path u8path(std::string_view utf8);

enum class file_type {
  none,
  not_found,
  regular,
  directory,
  symlink,
  block,
  character,
  fifo,
  socket,
  unknown
};

enum class perms : unsigned {
  none = 0,
  owner_read = 0400,
  owner_write = 0200,
  owner_exec = 0100,
  owner_all = 0700,
  group_read = 040,
  group_write = 020,
  group_exec = 010,
  group_all = 070,
  others_read = 04,
  others_write = 02,
  others_exec = 01,
  others_all = 07,
  all = 0777,
  unknown = 0xFFFF,
};
constexpr perms operator&(perms a, perms b) {
  return static_cast<perms>(static_cast<unsigned>(a) & static_cast<unsigned>(b));
}
constexpr perms operator|(perms a, perms b) {
  return static_cast<perms>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

class file_status {
 public:
  file_status() = default;
  explicit file_status(file_type type, perms permissions = perms::unknown)
      : type_(type), perms_(permissions) {}
  file_type type() const { return type_; }
  perms permissions() const { return perms_; }

 private:
  file_type type_ = file_type::none;
  perms perms_ = perms::unknown;
};

inline bool status_known(file_status s) {
  return s.type() != file_type::none;
}
inline bool exists(file_status s) {
  return status_known(s) && s.type() != file_type::not_found;
}
inline bool is_directory(file_status s) {
  return s.type() == file_type::directory;
}
inline bool is_regular_file(file_status s) {
  return s.type() == file_type::regular;
}
inline bool is_symlink(file_status s) {
  return s.type() == file_type::symlink;
}

// Each form without an error code throws std::system_error instead
// (file_system_throwing.cpp).

// As the standard library does on Windows: what the file's attributes say,
// the read-only one as the lack of every write bit; symbolic links are
// followed (the status of a link is its target's).
file_status status(const path& p, error_code& ec);
file_status status(const path& p);
inline file_status symlink_status(const path& p, error_code& ec) {
  return status(p, ec);
}
inline file_status symlink_status(const path& p) {
  return status(p);
}
bool exists(const path& p, error_code& ec);
bool exists(const path& p);
bool is_directory(const path& p, error_code& ec);
bool is_directory(const path& p);
bool is_regular_file(const path& p, error_code& ec);
bool is_regular_file(const path& p);
std::uintmax_t file_size(const path& p, error_code& ec);

path absolute(const path& p, error_code& ec);
path canonical(const path& p, error_code& ec);
path canonical(const path& p);
path weakly_canonical(const path& p, error_code& ec);
path temp_directory_path();
bool equivalent(const path& a, const path& b, error_code& ec);

bool create_directories(const path& p, error_code& ec);
bool create_directories(const path& p);
// Windows makes no symbolic link without privileges: always an error.
void create_symlink(const path& target, const path& link, error_code& ec);
void create_symlink(const path& target, const path& link);
void rename(const path& from, const path& to, error_code& ec);
bool remove(const path& p, error_code& ec);
bool remove(const path& p);
std::uintmax_t remove_all(const path& p, error_code& ec);
std::uintmax_t remove_all(const path& p);
// Only the owner's write bit counts on Windows: without it, the file is read-only.
void permissions(const path& p, perms permissions, error_code& ec);

class directory_entry {
 public:
  directory_entry() = default;
  explicit directory_entry(fs::path p) : path_(std::move(p)) {}
  const fs::path& path() const { return path_; }
  operator const fs::path&() const { return path_; }  // NOLINT: as std::filesystem
  bool is_symlink(error_code& ec) const { return fs::is_symlink(status(ec)); }
  bool is_symlink() const { return fs::is_symlink(status()); }
  bool is_directory(error_code& ec) const { return fs::is_directory(status(ec)); }
  bool is_directory() const { return fs::is_directory(status()); }
  bool is_regular_file(error_code& ec) const { return fs::is_regular_file(status(ec)); }
  bool is_regular_file() const { return fs::is_regular_file(status()); }
  file_status status(error_code& ec) const;
  file_status status() const;

 private:
  friend class directory_iterator;
  fs::path path_;
  unsigned long attributes_ = 0;  // from the listing: no call of its own per entry
};

// The entries of a folder without "." and "..", in the order the system
// lists them.
class directory_iterator {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = directory_entry;
  using difference_type = std::ptrdiff_t;
  using pointer = const directory_entry*;
  using reference = const directory_entry&;

  directory_iterator() = default;
  directory_iterator(const path& folder, error_code& ec);
  explicit directory_iterator(const path& folder);
  reference operator*() const { return state_->entry; }
  pointer operator->() const { return &state_->entry; }
  directory_iterator& increment(error_code& ec);
  directory_iterator& operator++();
  bool operator==(const directory_iterator& o) const { return state_ == o.state_; }
  bool operator!=(const directory_iterator& o) const { return state_ != o.state_; }

 private:
  struct State {
    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State();
    void* find = nullptr;  // the listing's handle
    path folder;
    directory_entry entry;
  };
  std::shared_ptr<State> state_;  // null at the end
};
inline directory_iterator begin(directory_iterator it) {
  return it;
}
inline directory_iterator end(const directory_iterator&) {
  return {};
}

}  // namespace lumo::disc::fs

namespace lumo::disc {

// Opens a file for C's stdio by its wide name.
std::FILE* OpenFile(const fs::path& path, const char* mode);

}  // namespace lumo::disc
