#include "disc/safe_write.h"

#include <chrono>
#include <cstdio>
#include <system_error>

namespace lumo::disc {

fs::path TemporaryBeside(const fs::path& path) {
  const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  for (unsigned attempt = 0;; ++attempt) {
    fs::path candidate = path;
    candidate +=
        fs::u8path(".lumo-" + std::to_string(stamp) + "-" + std::to_string(attempt) + ".tmp");
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(candidate, ec))) return candidate;
  }
}

bool ReplaceWith(const fs::path& temporary, const fs::path& path, std::string* error) {
  std::error_code ec;
  fs::rename(temporary, path, ec);
  if (!ec) return true;
  *error = "cannot replace '" + path.u8string() + "': " + ec.message();
  fs::remove(temporary, ec);
  return false;
}

bool WriteFileSafely(const fs::path& path, std::string_view content, WriteMode mode,
                     std::string* error) {
  std::error_code ec;
  const fs::file_status existing = fs::status(path, ec);
  if (fs::is_directory(existing)) {
    *error = "'" + path.u8string() + "' is a folder";
    return false;
  }
  // A rename over a read-only file can succeed where a write would not.
  if (fs::exists(existing) &&
      (existing.permissions() & fs::perms::owner_write) == fs::perms::none) {
    *error = "'" + path.u8string() + "' is read-only";
    return false;
  }
  const fs::path temporary = TemporaryBeside(path);
  bool ok = false;
  if (std::FILE* out = OpenFile(temporary, "wb")) {
    ok = std::fwrite(content.data(), 1, content.size(), out) == content.size();
    ok = std::fclose(out) == 0 && ok;
  }
  if (ok) {
    const fs::perms perms = mode.executable ? fs::perms::owner_all | fs::perms::group_read |
                                                  fs::perms::group_exec | fs::perms::others_read |
                                                  fs::perms::others_exec
                                            : fs::perms::owner_read | fs::perms::owner_write |
                                                  fs::perms::group_read | fs::perms::others_read;
    fs::permissions(temporary, perms, ec);
    ok = !ec;
  }
  if (!ok) {
    *error = "cannot write '" + path.u8string() + "'";
    fs::remove(temporary, ec);
    return false;
  }
  return ReplaceWith(temporary, path, error);
}

}  // namespace lumo::disc
