// Every menu of the folder: the list of them (MenusOfFolder, the "Menus"
// dialog), opening one, going back, a new chained menu made from a button,
// and renaming a menu with every link to it. The Designer's handlers live in
// menu_set_editing.cpp; these are the rules they follow.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "designer/disc_folder.h"
#include "designer/list_dialog.h"
#include "desktop/files.h"
#include "menu/menu_definition.h"

namespace lumo {

class Designer;

// Whether `link` loads the menu file `name`: a chained menu's link names its
// file, compared as the players compare names.
bool LinksToMenu(const std::string& link, const std::string& name);

// "lumo2.ini", "lumo3.ini", ...: the first for which `taken` says no.
std::string FirstFreeMenuName(const std::function<bool(const std::string&)>& taken);

// A chained menu made from `menu`: its picture, layout (position, gap, size
// and place of the buttons, orientation, what a launch does) and button
// style, with one button "&Back" whose link is `back_to`.
MenuDefinition ChainedMenuFrom(const MenuDefinition& menu, const std::string& back_to);
inline constexpr char kBackCaption[] = "&Back";

// Why `name` cannot be a menu's new name, or "" when it can: one name the
// menu can hold (menu/windows_names.h), and a name that a chained link
// loads ("lumo" ... "ini"), not the designer's own flag file.
std::string WhyNotMenuName(const std::string& name);

// The bytes of a menu file with every link to menu `from` made a link to
// `to`, every other byte as it was; nullopt when it has none. 8-bit text
// stays 8-bit while the new name fits its code page.
std::optional<std::string> WithLinksRenamed(const std::string& bytes, const std::string& from,
                                            const std::string& to,
                                            const EightBitCodePage& code_page);

// A set of files written together: each written safely, and on any failure
// every file put back as it was (rewritten, or removed when it was new).
class FileBatch {
 public:
  FileBatch(Files& files) : files_(files) {}
  // Writes `bytes` to `path`; `before` is what it held (nullopt: no file).
  bool Write(const std::string& path, const std::string& bytes,
             const std::optional<std::string>& before);
  // Every file written so far as it was.
  void PutBack();

 private:
  struct Written {
    std::string path;
    std::optional<std::string> before;
  };
  Files& files_;
  std::vector<Written> written_;
};

// The text of a row of the "Menus" list.
std::string MenuRowText(const MenuOfFolder& menu, bool in_hand);

// The "Menus" dialog: the menus of the folder, Open (also a double click),
// Rename..., Close. The menu chosen is opened once the dialog has gone.
class MenuSetList final : public ListDialog {
 public:
  explicit MenuSetList(Designer& designer);
  std::string Title() const override;
  std::string ListCaption() const override;
  std::vector<std::string> Buttons() const override;
  void Opened(ListDialogView& view) override;
  void OnRowSelected(int row) override;
  void OnRowChosen(int row) override;
  void OnButtonClicked(int index) override;

  // The menu chosen to open; "" when none was.
  const std::string& Chosen() const { return chosen_; }

  enum ButtonIndex { kOpen, kRename, kClose };

 private:
  void Refresh(const std::string& select);
  bool IsInHand(int row) const;
  void Enable();

  Designer& designer_;
  ListDialogView* view_ = nullptr;
  FolderMenus menus_;
  int selected_ = -1;
  std::string chosen_;
};

}  // namespace lumo
