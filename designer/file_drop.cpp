// Files dropped on the panel and the preview: a picture becomes the menu's
// picture, any file on a button that button's link; files from elsewhere
// are copied into the menu's folder first.
#include "designer/file_drop.h"

#include <cctype>

#include "designer/designer.h"
#include "desktop/picture_format.h"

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

constexpr char kCopyTitle[] = "Copy File";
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

bool IsSeparator(char c, char separator) {
  return c == separator || (separator == '\\' && c == '/');
}

bool SameName(char a, char b, char separator) {
  if (IsSeparator(a, separator) && IsSeparator(b, separator)) return true;
  if (separator != '\\') return a == b;
  return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

}  // namespace

std::optional<std::string> PathInFolder(const ProgramFolder& folder, const std::string& path) {
  std::string base = FolderPath(folder);
  const char sep = folder.separator;
  // A root's path ends with its separator; the others get one here.
  if (base.empty() || !IsSeparator(base.back(), sep)) base += sep;
  if (path.size() <= base.size()) return std::nullopt;
  for (std::size_t i = 0; i < base.size(); ++i)
    if (!SameName(path[i], base[i], sep)) return std::nullopt;
  std::string rest;
  for (std::size_t i = base.size(); i < path.size(); ++i) {
    const char c = path[i];
    if (!IsSeparator(c, sep)) {
      rest += c;
    } else if (!rest.empty() && rest.back() != '\\') {
      rest += '\\';
    }
  }
  if (rest.empty() || rest.back() == '\\') return std::nullopt;
  return rest;
}

std::string FileNameOf(const std::string& path, char separator) {
  for (std::size_t i = path.size(); i > 0; --i)
    if (IsSeparator(path[i - 1], separator)) return path.substr(i);
  return path;
}

void Designer::OnFilesDropped(DropTarget target, const std::vector<std::string>& paths) {
  // A box of this drop is open: its loop may bring another drop, which
  // would copy and set things under the question being asked.
  if (paths.empty() || drop_under_way_) return;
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
  if (std::optional<std::string> inside = PathInFolder(folder, path)) {
    link = "%" + *inside;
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

bool Designer::AgreeToCopy(const char* head, const std::string& path, const std::string& name) {
  const ProgramFolder folder = MenuFolder();
  const std::string question =
      head + path + kCopyQuestionMiddle + FolderPath(folder) + kCopyQuestionTail;
  if (Ask(question, kCopyTitle) != MessageAnswer::kYes) return false;
  if (!desktop_.files.Exists(InFolder(folder, name))) return true;
  return Ask(kReplaceHead + name + kReplaceTail, kReplaceTitle) == MessageAnswer::kYes;
}

}  // namespace lumo
