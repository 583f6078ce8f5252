// The menus of the folder: the "Menus" list, opening a menu of the set (the
// question of E&XIT first), going back, Ctrl+click on a preview button, a new
// chained menu from a button, and renaming a menu with every link to it.
#include "designer/menu_set_editing.h"

#include <algorithm>
#include <map>

#include "designer/designer.h"
#include "designer/designer_state.h"
#include "designer/edit_history.h"
#include "designer/panel_view.h"
#include "designer/preview_view.h"
#include "desktop/desktop.h"
#include "menu/link_rules.h"
#include "menu/menu_text.h"
#include "menu/name_fold.h"
#include "menu/windows_names.h"

namespace lumo {
namespace {

// The name has the "lumo" ... "ini" form of a chained menu, so WhyNotMenuName has to refuse it by
// itself.
constexpr char kDesignerFlagName[] = "LUMOedit.ini";

constexpr char kNewMenuTitle[] = "New Chained Menu";
constexpr char kRenameTitle[] = "Rename Menu";

std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

std::string GoneText(const std::string& name) {
  return Quoted(name) + " is no longer in the folder.";
}

}  // namespace

// ---- The rules ----

bool LinksToMenu(const std::string& link, const std::string& name) {
  return IsChainedMenuLink(link) && SameName(link, name);
}

std::string FirstFreeMenuName(const std::function<bool(const std::string&)>& taken) {
  for (int n = 2;; ++n) {
    std::string name = "lumo" + std::to_string(n) + ".ini";
    if (!taken(name)) return name;
  }
}

MenuDefinition ChainedMenuFrom(const MenuDefinition& menu, const std::string& back_to) {
  MenuDefinition chained = menu;
  // Everything else is copied, reserved1 included, which belongs to the button style. A field
  // added to MenuDefinition is carried into new chained menus unless it is cleared here.
  chained.reserved2.clear();
  chained.buttons = {{kBackCaption, back_to}};
  return chained;
}

std::string WhyNotMenuName(const std::string& name) {
  // WhyNotOneName gives only the end of a sentence, which is why the quoted name goes before it
  // and the full stop after it.
  const std::string why = WhyNotOneName(name);
  if (!why.empty()) return Quoted(name) + " " + why + ".";
  if (!IsChainedMenuLink(name) || SameName(name, kDesignerFlagName))
    return "A menu's name begins with \"lumo\" and ends with \"ini\" (such as lumo3.ini): the "
           "players load only such a file as a chained menu.";
  return "";
}

std::optional<std::string> WithLinksRenamed(const std::string& bytes, const std::string& from,
                                            const std::string& to,
                                            const EightBitCodePage& code_page) {
  const DecodedText decoded = DecodeMenuBytes(bytes, code_page);
  const MenuText text(decoded.utf8);
  std::map<int, std::string> replaced;
  // Links are the second line of each entry, so the loop starts one past kFirstEntryLine and goes
  // by twos. Captions are never compared: a button whose caption happens to read "lumo3.ini" keeps
  // it.
  for (int line = kFirstEntryLine + 1; line <= text.line_count(); line += 2)
    if (LinksToMenu(text.Line(line), from)) replaced[line] = to;
  // Tells the caller that this file needs no rewriting, so RenameMenuOfFolder leaves it alone.
  if (replaced.empty()) return std::nullopt;
  return EncodeMenuText(WithLinesReplaced(decoded.utf8, replaced), decoded.encoding, code_page);
}

bool FileBatch::Write(const std::string& path, const std::string& bytes,
                      const std::optional<std::string>& before) {
  if (!files_.WriteSafely(path, bytes)) return false;
  // Recorded only after the write succeeded, so PutBack touches no file that this batch did not
  // write.
  written_.push_back({path, before});
  return true;
}

void FileBatch::PutBack() {
  // Newest first, so that a path written twice ends with its earliest content. The results are
  // ignored: one file that cannot be put back does not keep the others from being restored.
  for (auto it = written_.rbegin(); it != written_.rend(); ++it) {
    if (it->before)
      (void)files_.WriteSafely(it->path, *it->before);
    else
      (void)files_.Remove(it->path);
  }
  written_.clear();
}

std::string MenuRowText(const MenuOfFolder& menu, bool in_hand) {
  std::string text = menu.name;
  std::vector<std::string> marks;
  if (in_hand) marks.push_back(menu.written ? "being edited" : "being edited, not written yet");
  if (!menu.reachable) marks.push_back("not reached from lumoplay.ini");
  for (std::size_t i = 0; i < marks.size(); ++i) text += (i == 0 ? "  (" : "; ") + marks[i];
  if (!marks.empty()) text += ")";
  return text;
}

// ---- The "Menus" dialog ----

MenuSetList::MenuSetList(Designer& designer) : designer_(designer) {}

std::string MenuSetList::Title() const {
  return "Menus of this Folder";
}
std::string MenuSetList::ListCaption() const {
  return "&Menus:";
}
std::vector<std::string> MenuSetList::Buttons() const {
  return {"&Open", "&Rename...", "&Close"};
}

void MenuSetList::Opened(ListDialogView& view) {
  view_ = &view;
  Refresh(designer_.MenuInHandName());
}

// Reads the folder anew, so rows and menus_ always have the same indices. The selection is found
// again by name, since a rename may move a menu to another row; a name that is not there leaves
// nothing selected.
void MenuSetList::Refresh(const std::string& select) {
  menus_ = designer_.MenusOfFolder();
  selected_ = -1;
  std::vector<std::string> rows;
  for (std::size_t i = 0; i < menus_.size(); ++i) {
    rows.push_back(MenuRowText(menus_[i], IsInHand(static_cast<int>(i))));
    if (SameName(menus_[i].name, select)) selected_ = static_cast<int>(i);
  }
  view_->ShowRows(rows, selected_);
  Enable();
}

bool MenuSetList::IsInHand(int row) const {
  // Out-of-range rows, -1 among them, answer false, so callers may pass selected_ unchecked.
  return row >= 0 && row < static_cast<int>(menus_.size()) &&
         SameName(menus_[static_cast<std::size_t>(row)].name, designer_.MenuInHandName());
}

void MenuSetList::Enable() {
  // Tested before menus_ is indexed, as selected_ may be -1. lumoplay.ini cannot be renamed, and
  // RenameMenuOfFolder refuses it as well.
  const bool any = selected_ >= 0 && selected_ < static_cast<int>(menus_.size());
  view_->EnableButton(kOpen, any && !IsInHand(selected_));
  view_->EnableButton(kRename, any && !SameName(menus_[static_cast<std::size_t>(selected_)].name,
                                                kDefaultMenuFileName));
}

void MenuSetList::OnRowSelected(int row) {
  if (!view_) return;
  selected_ = row >= 0 && row < static_cast<int>(menus_.size()) ? row : -1;
  Enable();
}

void MenuSetList::OnRowChosen(int row) {
  OnRowSelected(row);
  OnButtonClicked(kOpen);
}

void MenuSetList::OnButtonClicked(int index) {
  if (!view_) return;
  const bool any = selected_ >= 0 && selected_ < static_cast<int>(menus_.size());
  switch (index) {
    case kOpen:
      // Needed although the button is greyed in these cases: OnRowChosen comes here without asking
      // whether Open is enabled. A double click on the menu in hand therefore leaves the dialog
      // open.
      if (!any || IsInHand(selected_)) return;
      chosen_ = menus_[static_cast<std::size_t>(selected_)].name;
      view_->Close();
      return;
    case kRename: {
      if (!any) return;
      const std::string from = menus_[static_cast<std::size_t>(selected_)].name;
      const std::string to = designer_.AskNewMenuName(from);
      // An empty name means the user gave up or changed nothing. After a rename the dialog stays
      // open with the renamed menu selected.
      if (!to.empty() && designer_.RenameMenuOfFolder(from, to)) Refresh(to);
      return;
    }
    default:
      view_->Close();
      return;
  }
}

// ---- The Designer's part ----

std::vector<MenuOfFolder> Designer::MenusOfFolder() {
  // The menu in hand goes in by name and bytes, so it is listed, with its current links, even
  // before it was ever written.
  return disc_folder_.MenusOf(MenuFolder(), {MenuInHandName(), MenuBytesOf(MenuInHand())});
}

void Designer::OnMenusClicked() {
  MenuSetList list(*this);
  panel_view_.RunListDialog(list);
  // Opened once the dialog has gone, so that its question stands alone.
  if (!list.Chosen().empty()) (void)OpenMenuOfFolder(list.Chosen());
}

bool Designer::OpenMenuOfFolder(const std::string& name) {
  if (name.empty() || SameName(name, MenuInHandName())) return false;
  if (!MayLeaveMenu()) return false;
  if (!desktop_.files.Exists(InMenuFolder(name))) {
    ShowMessage(GoneText(name), MessageIcon::kExclamation, "");
    return false;
  }
  // Pushed only after every refusal, so an opening that is called off adds no step back, and
  // before LoadMenu, which changes the name in hand.
  previous_menus_.push_back(MenuInHandName());
  LoadMenu(name);
  return true;
}

void Designer::OnPreviousMenuPressed() {
  if (previous_menus_.empty() || GestureUnderWay()) return;
  if (!MayLeaveMenu()) return;
  const std::string back = previous_menus_.back();
  // Taken off only once the author has agreed to leave. The menu being left is not pushed, so
  // repeated presses walk back through the openings and end at the first menu.
  previous_menus_.pop_back();
  LoadMenu(back);
}

void Designer::OnPreviewButtonClicked(int index, bool with_control) {
  // A drag that ends with Ctrl held counts as a plain click and does not follow the link.
  if (with_control && !preview_.dragged)
    OnPreviewButtonControlClicked(index);
  else
    OnPreviewButtonClicked(index);
}

// Follows the link when it names a written menu of the folder. Any other link, whether empty, a
// program or a chained menu that is not there, leads to the offer of a new menu, which replaces
// the link if accepted.
void Designer::OnPreviewButtonControlClicked(int index) {
  if (index < 0 || index >= kMaxButtons || !preview_.buttons[index].visible) return;
  const std::string link = panel_.links[index];
  if (LinksToMenu(link, MenuInHandName())) return;  // the menu in hand itself
  if (IsChainedMenuLink(link)) {
    // Under the name the folder has it by, which the link may write in
    // another case.
    for (const MenuOfFolder& menu : MenusOfFolder()) {
      if (menu.written && SameName(menu.name, link)) {
        (void)OpenMenuOfFolder(menu.name);
        // Returns whatever OpenMenuOfFolder answered: if the author chose to stay, no new menu is
        // offered.
        return;
      }
    }
  }
  const std::string name = FreeMenuName();
  const std::string text =
      "Button " + Quoted(preview_.buttons[index].caption) +
      " opens no menu of this folder.\r\n\r\nMake the new menu " + name +
      " for it, with this menu's picture, layout and style and one button \"&Back\" to this "
      "menu, and link the button to it?";
  if (Ask(text, kNewMenuTitle) != MessageAnswer::kYes) return;
  (void)NewChainedMenuFor(index);
}

std::string Designer::FreeMenuName() {
  const std::string in_hand = MenuInHandName();
  return FirstFreeMenuName([this, &in_hand](const std::string& name) {
    // The name in hand counts as taken even with no file yet; otherwise the new menu could get the
    // name under which this one will be saved.
    return SameName(name, in_hand) || desktop_.files.Exists(InMenuFolder(name));
  });
}

bool Designer::NewChainedMenuFor(int index) {
  if (index < 0 || index >= kMaxButtons) return false;
  const std::string name = FreeMenuName();
  const MenuDefinition chained = ChainedMenuFrom(MenuInHand(), MenuInHandName());
  // The file comes first: if it cannot be written, the button keeps its old link. The menu in hand
  // is not written here, only marked dirty, and its new link is recorded as a change of its own.
  if (!desktop_.files.WriteSafely(InMenuFolder(name), MenuBytesOf(chained))) {
    ShowMessage("Unable to write " + name + ", please check the folder and try again",
                MessageIcon::kNone, "");
    return false;
  }
  panel_.links[index] = name;
  panel_.dirty = true;
  Recorded(ChangeKind::kAtOnce);
  return true;
}

// Asks until the name will do or the user gives up; an empty or unchanged answer returns "". Only
// the first reason found is shown, and the next round starts from the old name again.
std::string Designer::AskNewMenuName(const std::string& from) {
  for (;;) {
    std::string to =
        desktop_.dialogs.AskText("Type the new name of " + from +
                                     "\r\n\r\nEvery link to it in the menus of this folder "
                                     "is changed to the new name",
                                 kRenameTitle, from);
    if (to.empty() || to == from) return "";
    std::string why = WhyNotMenuName(to);
    // Comes before the test of the folder, so that LUMO3.ini for lumo3.ini gets this reason and
    // not that the menu exists already.
    if (why.empty() && SameName(to, from))
      why = "The new name differs only in case: a disc finds both names as the same file.";
    if (why.empty() && (SameName(to, MenuInHandName()) || desktop_.files.Exists(InMenuFolder(to))))
      why = "There is a menu " + to + " in this folder already.";
    if (why.empty()) return to;
    ShowMessage(why, MessageIcon::kExclamation, kRenameTitle);
  }
}

bool Designer::RenameMenuOfFolder(const std::string& from, const std::string& to) {
  if (!WhyNotMenuName(to).empty() || SameName(from, kDefaultMenuFileName) || SameName(from, to))
    return false;
  // Every file first, each written safely; the old one goes last.
  FileBatch batch(desktop_.files);
  bool ok = true;
  // Stays false when the renamed menu is in hand and has no file yet. Then only the links of the
  // other files change, and there is no old file to remove.
  bool old_written = false;
  for (const MenuOfFolder& menu : MenusOfFolder()) {
    if (!menu.written || !ok) continue;
    const std::string path = InMenuFolder(menu.name);
    std::string bytes;
    if (!desktop_.files.Read(path, &bytes)) {
      ok = false;
      break;
    }
    std::optional<std::string> renamed = WithLinksRenamed(bytes, from, to, desktop_.code_page);
    if (SameName(menu.name, from)) {
      old_written = true;
      // The renamed menu is written under its new name, with links to itself changed too, while
      // its old file still stands. It is recorded as new, so PutBack removes it again.
      ok = batch.Write(InMenuFolder(to), renamed.value_or(bytes), std::nullopt);
    } else if (renamed) {
      ok = batch.Write(path, *renamed, bytes);
    }
  }
  // Up to here the old file is untouched, and a failed removal is undone through the batch like a
  // failed write.
  if (ok && old_written) ok = desktop_.files.Remove(InMenuFolder(from));
  if (!ok) {
    batch.PutBack();
    ShowMessage(
        "Unable to rename " + from + " to " + to + ": every file of the folder is as it was.",
        MessageIcon::kExclamation, kRenameTitle);
    return false;
  }

  // The menu in hand, its history and the way back follow the new name.
  auto rename_link = [&from, &to](const std::string& link) {
    return LinksToMenu(link, from) ? to : link;
  };
  for (std::string& link : panel_.links) link = rename_link(link);
  if (SameName(MenuInHandName(), from)) {
    panel_.menu_name = to;
    panel_view_.SetNameBoxText(NameBox::kMenuFile, to);
    MenuNameChanged();
  }
  // Every snapshot is rewritten in place, so an undo cannot bring back a link or a menu name that
  // no longer has a file. The texts are shared and constant, so a changed one is replaced by a new
  // string.
  history_.Rewrite([&](DesignSnapshot& s) {
    for (SharedText& link : s.content.links)
      if (LinksToMenu(TextOf(link), from)) link = std::make_shared<const std::string>(to);
    if (SameName(TextOf(s.menu_name), from)) s.menu_name = std::make_shared<const std::string>(to);
  });
  // Otherwise going back would load the old name, which has no file now.
  for (std::string& name : previous_menus_)
    if (SameName(name, from)) name = to;
  CheckProblemsSoon();
  return true;
}

// Sets state and view together, value by value, to those of a new PanelState, so nothing of the
// last menu shows through where the next file is silent. The menu's name is left to LoadMenu. A
// new panel field that a menu file fills needs its reset here.
void Designer::ResetDesign() {
  const PanelState fresh;
  for (Slider s : kAllSliders) {
    panel_.slider_values[SliderIndex(s)] = fresh.slider_value(s);
    panel_view_.SetSliderValue(s, fresh.slider_value(s));
    panel_view_.SetValueLabel(s, fresh.value_label(s));
  }
  panel_.bitmap_name = fresh.bitmap_name;
  panel_view_.SetNameBoxText(NameBox::kBitmap, panel_.bitmap_name);
  panel_.position_code = fresh.position_code;
  panel_view_.SetPositionSelected(panel_.position_code);
  // No option is selected until a menu file gives an orientation; -1 is the view's form of none.
  panel_.orientation = std::nullopt;
  panel_view_.SetOrientationSelected(-1);
  panel_.exit_after_launch = fresh.exit_after_launch;
  panel_view_.SetExitAfterLaunch(panel_.exit_after_launch);
  panel_.default_name = false;
  panel_view_.SetDefaultName(false);
  DefaultNameChanged();
  panel_.reserved1.clear();
  panel_.reserved2.clear();
  panel_.file_encoding = MenuEncoding::EightBit;
  for (std::string& link : panel_.links) link.clear();
  for (int i = 0; i < kMaxButtons; ++i) {
    preview_.buttons[i].caption = kBlankCaption;
    preview_view_.SetButtonCaption(i, kBlankCaption);
  }
  SetButtonPosition(0, 0, 0);
  PreviewButtonStyle(std::nullopt);
  // The placeholder until the menu's own picture is read.
  preview_.picture_loaded = false;
  preview_.picture = kPlaceholderSize;
  preview_.notice = nullptr;
  preview_view_.ShowPlaceholder();
  SetPlaceholderNotice(kMissingFileNotice);
}

void Designer::LoadMenu(const std::string& name) {
  history_.End();
  // "Default" stays checked on the menu it names.
  const bool keep_default = panel_.default_name && SameName(name, kDefaultMenuFileName);
  ResetDesign();
  if (keep_default) {
    panel_.default_name = true;
    panel_view_.SetDefaultName(true);
    DefaultNameChanged();
  }
  panel_.menu_name = name;
  panel_view_.SetNameBoxText(NameBox::kMenuFile, name);
  MenuNameChanged();
  panel_.reload_bitmap = true;
  const std::string path = InMenuFolder(name);
  // A name without a file keeps the reset design, so the author starts from an empty menu of that
  // name.
  if (desktop_.files.Exists(path)) ReadMenuIntoPanel(path);
  FitButtonsOnPreview();
  RefreshPreview();
  // Filling the panel is no edit, so the flag is cleared after the last step that changes the
  // design. The history then starts from this state, and undo cannot reach into the menu that was
  // left.
  panel_.dirty = false;
  history_.Reset(Capture());
  CheckProblemsNow();
}

}  // namespace lumo
