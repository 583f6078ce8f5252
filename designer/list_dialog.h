// A modal dialog of one list and a row of buttons, which the menus of the
// folder and the problems of the menu are shown in. Its behaviour is a
// ListDialog (portable); each front end draws it (win32/list_dialog.*,
// gtk/list_dialog.*) through PanelView::RunListDialog, laid out from
// ListDialogLayout.
//
// Keyboard: Tab goes from the list to each button and back; the list's
// caption and the buttons have access keys; Enter on the list chooses its
// row, Escape and the close box are the last button.
#pragma once

#include <string>
#include <vector>

#include "menu/layout.h"

namespace lumo {

class ListDialogView {
 public:
  virtual ~ListDialogView() = default;
  // The list shows `rows`, `selected` selected (-1: none) and in view.
  virtual void ShowRows(const std::vector<std::string>& rows, int selected) = 0;
  // Button `index` (of ListDialog::Buttons) takes clicks, or is greyed.
  virtual void EnableButton(int index, bool enabled) = 0;
  // Ends the dialog: RunListDialog returns once it is gone.
  virtual void Close() = 0;
};

class ListDialog {
 public:
  virtual ~ListDialog() = default;
  virtual std::string Title() const = 0;
  // The caption above the list ("&" marks its access key, which goes to the
  // list).
  virtual std::string ListCaption() const = 0;
  // The buttons' captions, left to right; the first is the default button
  // (Enter on a button presses that button), the last closes (Escape).
  virtual std::vector<std::string> Buttons() const = 0;

  // The dialog is shown: `view` lives until Close.
  virtual void Opened(ListDialogView& view) = 0;
  virtual void OnRowSelected(int row) = 0;
  // A double click on a row, or Enter in the list.
  virtual void OnRowChosen(int row) = 0;
  // A click on button `index`, Escape or the close box (the last one).
  virtual void OnButtonClicked(int index) = 0;
};

// The dialog's client area and its parts at 96 dpi: the caption, the list,
// and the buttons' row under it from the left.
inline constexpr PixelSize kListDialogClient{420, 262};
inline constexpr PixelRect kListDialogCaption{8, 8, 404, 17};
inline constexpr PixelRect kListDialogList{8, 26, 404, 190};
inline constexpr int kListDialogButtonTop = 226;
inline constexpr int kListDialogButtonWidth = 96;
inline constexpr int kListDialogButtonHeight = 26;
inline constexpr int kListDialogButtonGap = 8;
inline constexpr PixelRect ListDialogButtonPlace(int index) {
  return {8 + index * (kListDialogButtonWidth + kListDialogButtonGap), kListDialogButtonTop,
          kListDialogButtonWidth, kListDialogButtonHeight};
}

}  // namespace lumo
