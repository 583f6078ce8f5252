// The files a menu names: whether one exists, reading it whole, writing it
// safely, and copying one in safely. Paths are in the platform's form (menu/menu_paths.h).
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "menu/menu_text.h"

namespace lumo {

// Whole files above this size are not read: no menu file, picture or sound
// comes near it, and reading one costs its size in memory.
inline constexpr std::size_t kMaxReadBytes = 64u * 1024 * 1024;

class Files {
 public:
  virtual ~Files() = default;

  // True when `path` names a file that the desktop shows its user: not a
  // folder, and on Windows neither hidden nor a system file. The empty
  // path names none.
  virtual bool Exists(const std::string& path) = 0;

  // The whole content of a file; false when it cannot be read.
  virtual bool Read(const std::string& path, std::string* content) = 0;

  // True when `path` names a file larger than kMaxReadBytes, which Read
  // refuses.
  virtual bool TooLargeToRead(const std::string& path) = 0;
  // The content of a file handed to `take` piece by piece, in order, never
  // held whole; false when it cannot be read (or is larger than Read
  // takes), after which `take` may have had a part of it.
  virtual bool ReadPieces(const std::string& path,
                          const std::function<void(std::string_view)>& take) = 0;

  // Writes the file completely or not at all: the content goes to a
  // temporary file in the same folder, which replaces the old file only
  // once it is complete. On failure the old file is as it was, and no
  // temporary file is left. A read-only file is not replaced.
  virtual bool WriteSafely(const std::string& path, const std::string& content) = 0;

  // Copies the file at `from` to `to` with the guarantees of WriteSafely:
  // completely or not at all, the old file as it was on failure, no
  // temporary file left, a read-only `to` not replaced. The copy is an
  // ordinary file (not read-only even when it came from a disc). Files of
  // any size: the content is not held in memory whole.
  virtual bool Copy(const std::string& from, const std::string& to) = 0;

  // True when `path` names a folder.
  virtual bool IsFolder(const std::string& path) = 0;

  // Whether a new file can be made in `folder` now: tried, not guessed, so a
  // read-only medium, the folder's permissions and the user's rights all
  // count. Nothing is left behind.
  virtual bool CanCreateFileIn(const std::string& folder) = 0;

  // Makes `folder` and every missing folder above it; true when it exists
  // afterwards.
  virtual bool MakeFolders(const std::string& folder) = 0;
  // The names of the files in `folder` that Exists finds (no folders), as
  // the folder spells them, in no particular order; none when it cannot be
  // listed.
  virtual std::vector<std::string> FileNamesIn(const std::string& folder) = 0;

  // Removes the file `path` (never a folder); true when it is gone. A
  // read-only file stays.
  virtual bool Remove(const std::string& path) = 0;
};

// A menu file read piece by piece into its text (menu/menu_text.h),
// keeping its first `kept_lines` lines (all when 0). A file that cannot be
// read counts as an empty one: every header step and the list then find
// nothing.
inline MenuTextReader::Result ReadMenuFile(Files& files, const std::string& path,
                                           const EightBitCodePage& code_page, int kept_lines) {
  MenuTextReader reader(kept_lines);
  if (!files.ReadPieces(path, [&reader](std::string_view piece) { reader.Add(piece); }))
    reader = MenuTextReader(kept_lines);
  return reader.Finish(code_page);
}

}  // namespace lumo
