// Editing buttons on the preview (click, drag of button 0) and the nudge
// pad that steps button 0 by single pixels.
#include <limits>

#include "designer/designer.h"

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

constexpr char kHintTitle[] = "Handy Hints";
constexpr char kHintText[] =
    "If you hold the arrows down the button will continue to move.\r\n"
    "You can also move the buttons directly on the form,\r\n"
    "by clicking and dragging the topmost button.";

bool ValidButton(int index) {
  return index >= 0 && index < kMaxButtons;
}

}  // namespace

// ---- Preview buttons ----

void Designer::OnLButtonMouseDown(int index) {
  if (!ValidButton(index)) return;
  preview_.MDown = 2;
}

void Designer::OnLButtonMouseMove(int index, int x, int y) {
  if (index != 0) return;
  if (preview_.XCount < std::numeric_limits<std::int64_t>::max()) ++preview_.XCount;
  if (preview_.MDown != 2) return;
  if (preview_.XCount <= kDragAfterMoves) return;
  preview_.MovedIt = -1;
  // The centre follows the pointer, vertical first. An odd size leaves half
  // a pixel, which is kept: the file holds fractions on its position lines.
  PreviewButton& b = preview_.LButton[0];
  SetButtonPosition(0, b.Left, b.Top + y - b.Height / 2.0);
  SetButtonPosition(0, b.Left + x - b.Width / 2.0, b.Top);
}

void Designer::OnLButtonMouseUp(int index) {
  if (!ValidButton(index)) return;
  preview_.MDown = 0;
  preview_.XCount = 0;
  RelayoutPreview();
}

void Designer::OnLButtonClick(int index) {
  if (!ValidButton(index)) return;
  panel_.Dirty = -1;
  if (preview_.MovedIt == -1) {
    // The Click that ends a drag edits nothing.
    preview_.MovedIt = 0;
    return;
  }

  PreviewButton& b = preview_.LButton[index];
  std::string caption = desktop_.dialogs.AskText(kCaptionPrompt, kCaptionTitle, b.Caption);
  if (!caption.empty()) {
    b.Caption = caption;
    preview_view_.SetButtonCaption(index, caption);
  }

  const std::string old_link = panel_.ButtonLinks[index];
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
  panel_.ButtonLinks[index] = link;
}

// ---- Nudge pad ----

void Designer::OnNudgeMouseDown(int k) {
  if (k < 0 || k >= kNudgePictures) return;
  panel_.NudgeBorder[k] = true;
  panel_view_.SetNudgeBorder(k, true);
  panel_.Indexnudge = k;
  panel_.Timer1Period = kNudgePeriodMs;
  panel_view_.SetTimerPeriod(kNudgePeriodMs);
  if (k == kNudgeCentre) {
    ShowMessage(kHintText, MessageIcon::kInformation, kHintTitle);
    panel_.NudgeBorder[k] = false;
    panel_view_.SetNudgeBorder(k, false);
  }
}

void Designer::OnTimer1Timer() {
  if (panel_.Timer1Period == 0) return;  // a tick left over from a stopped timer
  // Held at its top, the counter still reads as a later tick.
  if (panel_.L < std::numeric_limits<std::int16_t>::max()) ++panel_.L;
  if (panel_.L >= 2 && panel_.L <= 9) return;
  if (!panel_.Indexnudge) return;
  const int k = *panel_.Indexnudge;
  if (k < 0 || k >= kNudgePictures || k == kNudgeCentre) return;
  const int down = k / 3 - 1;  // -1 up, 0 none, 1 down
  const int right = k % 3 - 1;
  PreviewButton& b = preview_.LButton[0];
  if (down != 0) SetButtonPosition(0, b.Left, b.Top + down);
  if (right != 0) SetButtonPosition(0, b.Left + right, b.Top);
}

void Designer::OnNudgeMouseUp(int k) {
  panel_.Timer1Period = 0;
  panel_view_.SetTimerPeriod(0);
  if (k >= 0 && k < kNudgePictures) {
    panel_.NudgeBorder[k] = false;
    panel_view_.SetNudgeBorder(k, false);
  }
  RefreshPreview();
  panel_.L = 0;
}

}  // namespace lumo
