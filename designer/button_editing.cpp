// Editing buttons on the preview: the mouse on its buttons (the drag of
// button 0, the re-chain at every release) and the caption and link boxes
// of a click.
#include <limits>

#include "designer/designer.h"
#include "designer/designer_state.h"
#include "designer/preview_view.h"
#include "designer/screen_scale.h"
#include "desktop/desktop.h"

namespace lumo {
namespace {

// Moves counted over button 0 before a held button starts to drag it.
constexpr std::int64_t kDragAfterMoves = 6;

constexpr char kCaptionTitle[] = "Button Text";
constexpr char kCaptionPrompt[] =
    "Type the Text for this Button\r\n"
    "\r\n"
    "Must be at least one character long\r\n"
    "Use the & Symbol to designate the keyboard shortcut";

constexpr char kLinkTitle[] = "Link Information";
constexpr char kLinkPrompt[] =
    "Enter the Link for this Button\r\n"
    "Cancel will blank";

constexpr char kAdvisoryTitle[] = "No Path Information!";
constexpr char kAdvisoryText[] =
    "Just a note to say you must add a leading slash, \"/\" or \"\\\"\r\n"
    "\r\n"
    "UNLESS the button is to another INI File...\r\n"
    "an Internet Address, or a Specified Drive (C:\\dir\\doc.txt)";

constexpr char kBlankTitle[] = "Blank Link Confirmation";
constexpr char kBlankText[] =
    "Do you want a Blank Link?\r\n"
    "\r\n"
    "A Button with a blank link will function\r\n"
    "as an Exit Button in the program";

bool ValidButton(int index) {
  return index >= 0 && index < kMaxButtons;
}

}  // namespace

// ---- The mouse on the preview's buttons ----

void Designer::OnProgramClickBegins() {
  ++program_clicks_;
}

void Designer::OnProgramClickEnds() {
  if (program_clicks_ > 0) --program_clicks_;
}

void Designer::OnPreviewButtonPressed(int index, MouseButton button) {
  if (!ValidButton(index) || program_clicks_ > 0) return;
  preview_presses_.Press(index, button);
  preview_.button_held = true;
}

void Designer::OnPreviewPointerMoved(int index, int x, int y) {
  if (index != 0 || program_clicks_ > 0) return;
  if (preview_.moves_since_release < std::numeric_limits<std::int64_t>::max())
    ++preview_.moves_since_release;
  if (!preview_.button_held) return;
  if (preview_.moves_since_release <= kDragAfterMoves) return;
  preview_.dragged = true;
  // The centre goes to the stored point under the pointer, vertical first.
  // Taken from where the pointer is, never added up from move to move, so
  // a drag ends on the same stored place whatever the number of events
  // that brought it there. An odd size leaves half a pixel, which is kept:
  // the file holds fractions on its position lines.
  PreviewButton& b = preview_.buttons[0];
  const PixelRect shown = ShownRect(0);
  const int centre_left = StoredFromScreen(shown.left + x, preview_.dpi);
  const int centre_top = StoredFromScreen(shown.top + y, preview_.dpi);
  SetButtonPosition(0, b.left, centre_top - b.height / 2.0);
  SetButtonPosition(0, centre_left - b.width / 2.0, b.top);
}

void Designer::OnPreviewButtonReleased(int index, MouseButton button) {
  if (!ValidButton(index) || program_clicks_ > 0) return;
  if (!preview_presses_.Release(index, button)) return;
  preview_.button_held = false;
  preview_.moves_since_release = 0;
  RelayoutPreview();
}

void Designer::OnPreviewButtonLostMouse(int index) {
  preview_presses_.LoseMouse(index);
}

AfterEvent Designer::OnPreviewCloseRequested() {
  // Only the panel ends the designer.
  return AfterEvent::kKeepRunning;
}

// ---- A click edits the caption and the link ----

void Designer::OnPreviewButtonClicked(int index) {
  if (!ValidButton(index)) return;
  panel_.dirty = true;
  if (preview_.dragged) {
    // The Click that ends a drag edits nothing.
    preview_.dragged = false;
    return;
  }

  PreviewButton& b = preview_.buttons[index];
  std::string caption = desktop_.dialogs.AskText(kCaptionPrompt, kCaptionTitle, b.caption);
  if (!caption.empty()) {
    b.caption = caption;
    preview_view_.SetButtonCaption(index, caption);
  }

  const std::string old_link = panel_.links[index];
  std::string link;
  for (;;) {
    std::string answer = desktop_.dialogs.AskText(kLinkPrompt, kLinkTitle, old_link);
    if (answer.empty() || (answer[0] != '\\' && answer[0] != '/'))
      ShowMessage(kAdvisoryText, MessageIcon::kQuestion, kAdvisoryTitle);
    if (!answer.empty()) {
      link = answer;
      break;
    }
    if (Ask(kBlankText, kBlankTitle) == MessageAnswer::kYes) {
      link.clear();
      break;
    }
    if (!old_link.empty()) {
      link = old_link;
      break;
    }
  }
  panel_.links[index] = link;
}

}  // namespace lumo
