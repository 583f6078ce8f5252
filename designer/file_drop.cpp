// Files dropped on the panel and the preview: a picture becomes the menu's
// picture, any file on a button that button's link; files from elsewhere
// are copied into the menu's folder first.
#include "designer/file_drop.h"

#include "designer/designer.h"
#include "designer/designer_state.h"
#include "designer/panel_view.h"
#include "designer/preview_view.h"
#include "desktop/desktop.h"
#include "desktop/picture_format.h"
#include "menu/name_fold.h"
#include "menu/windows_names.h"

namespace lumo {
namespace {

constexpr char kDropTitle[] = "Drag and Drop";
constexpr char kAccepted[] =
    "A picture dropped on this panel or on the preview becomes the menu's picture.\r\n"
    "Any file dropped on a button of the preview becomes that button's link.";
constexpr char kSeveralHead[] = "Please drop one file at a time.\r\n\r\n";
constexpr char kFolderHead[] = "A folder cannot be dropped here, only a file.\r\n\r\n";
constexpr char kNotPictureHead[] = "This file is not a picture the menu can show:\r\n";
constexpr char kNotPictureTail[] =
    "\r\n\r\nDrop a BMP, JPEG, GIF, PNG, EMF or WMF picture here, or drop the file on a\r\n"
    "button of the preview to make it that button's link.";
constexpr char kUnreadableHead[] = "LUMOedit cannot read this file:\r\n";
constexpr char kUnnamableHead[] = "A menu cannot name this file:\r\n";
constexpr char kUnnamableTail[] = ".\r\n\r\nRename it and drop it again.";

constexpr char kCopyTitle[] = "Copy File";
// AgreeToCopy builds its question as head, dropped path, middle, folder path, tail; the caller
// picks this head or the next one.
constexpr char kPictureOutsideHead[] =
    "The menu's picture must be in the menu's folder. This one is not:\r\n";
constexpr char kFileOutsideHead[] = "This file is not in the menu's folder:\r\n";
constexpr char kCopyQuestionMiddle[] = "\r\n\r\nCopy it into\r\n";
constexpr char kCopyQuestionTail[] = "\r\nand use the copy?";
constexpr char kReplaceTitle[] = "Replace File";
constexpr char kReplaceHead[] = "The menu's folder already holds a file named\r\n";
constexpr char kReplaceTail[] = "\r\n\r\nReplace it with the dropped file?";
constexpr char kCopyFailedHead[] = "The file could not be copied to:\r\n";
constexpr char kCopyFailedTail[] = "\r\n\r\nNothing was changed.";

// With "\" as the folder's separator "/" counts as well; with "/" a backslash is an ordinary
// character of a name.
bool IsSeparator(char c, char separator) {
  return c == separator || (separator == '\\' && c == '/');
}

// Where `path` goes on past the folder `base` (a path that ends with its
// separator), or npos when it does not lie in that folder. On Windows names
// compare as Windows compares them, on Linux byte for byte.
std::size_t PastFolder(const std::string& path, const std::string& base, char separator) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (j < base.size()) {
    if (IsSeparator(base[j], separator)) {
      if (i >= path.size() || !IsSeparator(path[i], separator)) return std::string::npos;
      ++i;
      ++j;
      continue;
    }
    const std::size_t base_start = j;
    const std::size_t path_start = i;
    while (j < base.size() && !IsSeparator(base[j], separator)) ++j;
    while (i < path.size() && !IsSeparator(path[i], separator)) ++i;
    const std::string_view base_part(base.data() + base_start, j - base_start);
    const std::string_view path_part(path.data() + path_start, i - path_start);
    if (separator == '\\' ? !SameName(base_part, path_part) : base_part != path_part)
      return std::string::npos;
  }
  return i;
}

}  // namespace

std::optional<std::vector<std::string>> NamesBelowFolder(const ProgramFolder& folder,
                                                         const std::string& path) {
  std::string base = FolderPath(folder);
  const char sep = folder.separator;
  // A root's path ends with its separator; the others get one here.
  if (base.empty() || !IsSeparator(base.back(), sep)) base += sep;
  const std::size_t start = PastFolder(path, base, sep);
  if (start == std::string::npos) return std::nullopt;
  std::vector<std::string> names(1);
  for (std::size_t i = start; i < path.size(); ++i) {
    if (!IsSeparator(path[i], sep)) {
      names.back() += path[i];
    } else if (!names.back().empty()) {
      names.emplace_back();
    }
  }
  if (names.back().empty()) return std::nullopt;
  // "docs\..\..\x" would name a file outside while looking inside.
  for (const std::string& name : names)
    if (name == "." || name == "..") return std::nullopt;
  return names;
}

std::optional<std::string> PathInFolder(const ProgramFolder& folder, const std::string& path) {
  const std::optional<std::vector<std::string>> names = NamesBelowFolder(folder, path);
  if (!names) return std::nullopt;
  std::string joined;
  for (const std::string& name : *names) joined += (joined.empty() ? "" : "\\") + name;
  return joined;
}

// Walks back from the end with i one past the character tested, so substr(i) starts just behind
// the separator and the unsigned index stops at 1 instead of wrapping. A path that ends in a
// separator gives an empty name.
std::string FileNameOf(const std::string& path, char separator) {
  for (std::size_t i = path.size(); i > 0; --i)
    if (IsSeparator(path[i - 1], separator)) return path.substr(i);
  return path;
}

void Designer::OnFilesDropped(DropTarget target, const std::vector<std::string>& paths) {
  // A box of this drop is open: its loop may bring another drop, which
  // would copy and set things under the question being asked.
  if (paths.empty() || drop_under_way_) return;
  // DropFiles comes back here from each of its refusals too, so the flag is cleared in one place.
  drop_under_way_ = true;
  DropFiles(target, paths);
  drop_under_way_ = false;
}

void Designer::DropFiles(DropTarget target, const std::vector<std::string>& paths) {
  if (target.place == DropTarget::Place::kPreviewButton &&
      (target.button < 0 || target.button >= kMaxButtons ||
       !preview_.buttons[target.button].visible)) {
    target = DropTarget::Preview();
  }
  if (paths.size() > 1) {
    ShowMessage(std::string(kSeveralHead) + kAccepted, MessageIcon::kInformation, kDropTitle);
    return;
  }
  const std::string& path = paths[0];
  if (desktop_.files.IsFolder(path)) {
    ShowMessage(std::string(kFolderHead) + kAccepted, MessageIcon::kInformation, kDropTitle);
    return;
  }
  // The copy takes the file's own name: it must be one name of the menu.
  const char separator = desktop_.environment.ProgramLocation().separator;
  if (RefusedName(path, {FileNameOf(path, separator)})) return;
  if (target.place == DropTarget::Place::kPreviewButton) {
    LinkFileDropped(target.button, path);
  } else {
    PictureFileDropped(path);
  }
}

void Designer::PictureFileDropped(const std::string& path) {
  std::string content;
  if (!desktop_.files.Read(path, &content)) {
    ShowMessage(kUnreadableHead + path, MessageIcon::kExclamation, kDropTitle);
    return;
  }
  const auto* bytes = reinterpret_cast<const unsigned char*>(content.data());
  if (!CheckPicture(bytes, content.size()).ok) {
    ShowMessage(kNotPictureHead + path + kNotPictureTail, MessageIcon::kExclamation, kDropTitle);
    return;
  }
  const ProgramFolder folder = MenuFolder();
  const std::optional<std::string> inside = PathInFolder(folder, path);
  // The bitmap box holds a bare name: a picture in a folder below is
  // copied up like one from elsewhere.
  std::string name;
  if (inside && inside->find('\\') == std::string::npos) {
    name = *inside;
  } else {
    name = FileNameOf(path, folder.separator);
    const std::string copy = InFolder(folder, name);
    if (!AgreeToCopy(kPictureOutsideHead, path, name)) return;
    if (!desktop_.files.WriteSafely(copy, content)) {
      ShowMessage(kCopyFailedHead + copy + kCopyFailedTail, MessageIcon::kExclamation, kCopyTitle);
      return;
    }
  }
  if (panel_.bitmap_name == name) {
    // The same name again: its file may be new, so it is read again.
    BitmapNameChanged();
  } else {
    SetBitmapName(name);
  }
}

void Designer::LinkFileDropped(int index, const std::string& path) {
  const ProgramFolder folder = MenuFolder();
  std::string link;
  if (std::optional<std::vector<std::string>> below = NamesBelowFolder(folder, path)) {
    // The link names the folders below too.
    if (RefusedName(path, *below)) return;
    link = "%" + *PathInFolder(folder, path);
  } else {
    const std::string name = FileNameOf(path, folder.separator);
    const std::string copy = InFolder(folder, name);
    if (!AgreeToCopy(kFileOutsideHead, path, name)) return;
    if (!desktop_.files.Copy(path, copy)) {
      ShowMessage(kCopyFailedHead + copy + kCopyFailedTail, MessageIcon::kExclamation, kCopyTitle);
      return;
    }
    link = "%" + name;
  }
  // As the link box would leave it.
  panel_.links[index] = link;
  panel_.dirty = true;
  SetButtonStruck(index);
}

bool Designer::RefusedName(const std::string& path, const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    const std::string why = WhyNotOneName(name);
    if (why.empty()) continue;
    ShowMessage(kUnnamableHead + path + "\r\n\r\nThe name \"" + name + "\" " + why + kUnnamableTail,
                MessageIcon::kExclamation, kDropTitle);
    return true;
  }
  return false;
}

bool Designer::AgreeToCopy(const char* head, const std::string& path, const std::string& name) {
  const ProgramFolder folder = MenuFolder();
  const std::string question =
      head + path + kCopyQuestionMiddle + FolderPath(folder) + kCopyQuestionTail;
  if (Ask(question, kCopyTitle) != MessageAnswer::kYes) return false;
  if (!desktop_.files.Exists(InFolder(folder, name))) return true;
  return Ask(kReplaceHead + name + kReplaceTail, kReplaceTitle) == MessageAnswer::kYes;
}

}  // namespace lumo
