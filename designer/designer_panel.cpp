// The settings panel: the toolkit's rules for its controls, its handlers,
// the start-up and the reading of a menu file into the controls.
#include <algorithm>

#include "designer/designer.h"
#include "menu/menu_text.h"

namespace lumo {
namespace {

constexpr char kReadmeName[] = "lumoread.txt";
// Relative on purpose: the flag lives in the current directory, which need
// not be the program folder.
constexpr char kFlagFile[] = "LUMOedit.ini";

constexpr char kFlagText[] =
    "This file is a flag that just says you have previously used the program, delete it to "
    "bring up the first use message.\r\n";

constexpr char kFirstUseTitle[] = "Please Note";
constexpr char kFirstUseText[] =
    "Before begining, please read the Information screen fully,\r\n"
    "it will allow you to make full use of LUMOmenu in a minimum time.\r\n"
    "Scroll down to read the text fully.\r\n"
    "\r\n"
    "Remember you can click \"More Info\" (the blue text) to bring\r\n"
    "the Information Screen up again";

constexpr char kExitTitle[] = "Confirm Scrap Modifications";
constexpr char kExitText[] = "Are you sure you want to exit without Writing INI?";

constexpr char kReadmeMissing[] =
    "Readme File is missing, please visit our site to get the latest version.";

constexpr char kPathRefusedHead[] =
    "You cannot enter path information into this box\r\n"
    "So just don't you try...\r\n"
    "\r\n";
constexpr char kPathRefusedImage[] = "You have to move the image to the\r\n";
constexpr char kPathRefusedIni[] = "You have to save the INI file to the\r\n";
constexpr char kPathRefusedTail[] = "directory where this program is, Sorry.";

constexpr char kBlankCaption[] = "Blank Button";

}  // namespace

std::string MenuNameFromCommandLine(const std::string& command_line) {
  std::size_t cut = command_line.find_last_of("\\:");
  return cut == std::string::npos ? command_line : command_line.substr(cut + 1);
}

std::string Designer::InProgramFolder(const std::string& name) const {
  return InFolder(desktop_.environment.ProgramLocation(), name);
}

void Designer::ShowMessage(const std::string& text, MessageIcon icon, const std::string& title) {
  (void)desktop_.dialogs.ShowMessage(text, icon, MessageButtons::kOk, title);
}

MessageAnswer Designer::Ask(const std::string& text, const std::string& title) {
  return desktop_.dialogs.ShowMessage(text, MessageIcon::kQuestion, MessageButtons::kYesNo, title);
}

Designer::Designer(const Desktop& desktop, PanelView& panel, PreviewView& preview)
    : desktop_(desktop), panel_view_(panel), preview_view_(preview) {
  preview_.LButton[0].Visible = true;
}

// ---- The toolkit's rules ----

void Designer::SetSlider(int k, int value) {
  if (k < kSliderCount || k > kSliderHeight) return;
  SliderState& s = panel_.HScroll[k];
  if (value < s.min || value > s.max) return;  // refused: the slider keeps its value
  if (value == s.value) return;
  s.value = value;
  panel_view_.SetSliderValue(k, value);
  HScrollChange(k);
}

void Designer::SelectOption1(int index) {
  if (index < 0 || index > 4) return;  // no such option button
  if (panel_.Option1 == index) return;
  panel_.Option1 = index;
  panel_view_.SetOption1Selected(index);
  Option1Click();
}

void Designer::SelectOption2(int index) {
  if (index < 0 || index > 1) return;
  if (panel_.Option2 == index) return;
  panel_.Option2 = index;
  panel_view_.SetOption2Selected(index);
  Option2Click(index);
}

void Designer::SetText1(const std::string& text) {
  if (panel_.Text1 == text) return;
  panel_.Text1 = text;
  panel_view_.SetText1(text);
  Text1Change();
}

// ---- Events of the panel's controls ----

void Designer::HScrollChange(int k) {
  // The label first: the redraw reads the label, not the slider.
  panel_.ValueLabel[k] = std::to_string(panel_.HScroll[k].value);
  panel_view_.SetValueLabel(k, panel_.ValueLabel[k]);
  RefreshPreview();
}

void Designer::Option1Click() {
  RefreshPreview();
}

void Designer::Option2Click(int index) {
  panel_.AlignVal = index;
  RefreshPreview();
}

void Designer::Check2Click() {
  panel_.Text5Enabled = panel_.Check2 != 1;
  panel_view_.SetText5Enabled(panel_.Text5Enabled);
}

void Designer::OnHScroll(int k, ScrollAction action, int position) {
  if (k < kSliderCount || k > kSliderHeight) return;
  const SliderState& s = panel_.HScroll[k];
  int value = s.value;
  switch (action) {
    case ScrollAction::LineLeft:
      value = s.value - 1;
      break;
    case ScrollAction::LineRight:
      value = s.value + 1;
      break;
    case ScrollAction::PageLeft:
      value = s.value - s.large_step;
      break;
    case ScrollAction::PageRight:
      value = s.value + s.large_step;
      break;
    case ScrollAction::ToMin:
      value = s.min;
      break;
    case ScrollAction::ToMax:
      value = s.max;
      break;
    case ScrollAction::ThumbTrack:
      return;  // Change comes at the release only
    case ScrollAction::ThumbPosition:
      value = position;
      break;
  }
  SetSlider(k, std::clamp(value, s.min, s.max));
}

void Designer::OnOption1Click(int index) {
  SelectOption1(index);
}

void Designer::OnOption2Click(int index) {
  SelectOption2(index);
}

void Designer::OnCheck1Click() {
  panel_.Check1 = panel_.Check1 == 1 ? 0 : 1;
  panel_view_.SetCheck1(panel_.Check1);
}

void Designer::OnCheck2Click() {
  panel_.Check2 = panel_.Check2 == 1 ? 0 : 1;
  panel_view_.SetCheck2(panel_.Check2);
  Check2Click();
}

void Designer::OnText1Edited(const std::string& text) {
  if (panel_.Text1 == text) return;  // also the echo of SetText1
  panel_.Text1 = text;
  Text1Change();
}

void Designer::OnText5Edited(const std::string& text) {
  panel_.Text5 = text;
}

bool Designer::OnTextKeyPress(TextBox box, char key) {
  if (key != '\\' && key != '/' && key != ':') return false;
  std::string text = kPathRefusedHead;
  text += box == TextBox::Text1 ? kPathRefusedImage : kPathRefusedIni;
  text += kPathRefusedTail;
  ShowMessage(text, MessageIcon::kNone, "");
  return true;
}

void Designer::OnLabel8Click() {
  panel_.Frame4Visible = true;
  panel_view_.ShowInformation(true);
}

void Designer::OnCommand4Click() {
  panel_.Frame4Visible = false;
  panel_view_.ShowInformation(false);
}

void Designer::OnCommand6Click() {
  std::string path = InProgramFolder(kReadmeName);
  if (!desktop_.files.Exists(path)) {
    ShowMessage(kReadmeMissing, MessageIcon::kNone, "");
    return;
  }
  (void)desktop_.launcher.Open(panel_view_.Handle(), path, "", WindowShow::kMaximized);
}

AfterEvent Designer::OnCommand1Click() {
  if (panel_.Dirty == -1 && Ask(kExitText, kExitTitle) != MessageAnswer::kYes)
    return AfterEvent::kKeepRunning;
  return AfterEvent::kEndProgram;
}

AfterEvent Designer::OnForm2CloseRequest() {
  // The close box asks like E&XIT: closing it must not throw away changes
  // without a word.
  return OnCommand1Click();
}

void Designer::OnForm2Resize(PanelWindowState state) {
  if (state == PanelWindowState::Minimized) {
    preview_.Shown = false;
    preview_view_.Hide();
  } else {
    preview_.Shown = true;
    preview_view_.Show();
  }
  if (state == PanelWindowState::Maximized) panel_view_.RestoreNormal();
}

// ---- Start-up ----

void Designer::OnForm2Load() {
  std::string command_line = desktop_.environment.CommandLine();
  std::string path;
  if (!command_line.empty()) {
    path = command_line;
    panel_.Text5 = MenuNameFromCommandLine(command_line);
    panel_view_.SetText5(panel_.Text5);
  } else {
    path = InProgramFolder(kDefaultMenuFileName);
  }

  // The first redraw must load the bitmap.
  panel_.NoImage = true;

  preview_view_.Create();
  PreviewLoad();
  preview_.Shown = false;
  preview_view_.Hide();

  PixelSize outer = panel_view_.OuterSize();
  panel_.Left = 0;
  panel_.Top = (desktop_.environment.Screen().height - outer.height) / 2;
  panel_view_.MoveTo(panel_.Left, panel_.Top);

  panel_view_.SetTopmost(true);

  panel_.Frame4Left = 8;
  panel_view_.MoveInformation(panel_.Frame4Left, panel_.Frame4Top);

  if (desktop_.files.Exists(path)) ReadMenuIntoPanel(path);

  FitButtonsOnPreview();
  RefreshPreview();
  FirstUseNotice();
  desktop_.events.RunPending();
  panel_.Dirty = 0;
}

void Designer::ReadMenuIntoPanel(const std::string& path) {
  std::string content;
  // A file that cannot be opened fails every read: each line's step is
  // skipped, but the orientation step and the last step still run.
  if (!desktop_.files.Read(path, &content)) content.clear();
  const MenuText text(content);
  // A line past the end of the file, or one that holds no number, leaves
  // its setting as it is.
  auto whole = [&text](int line) { return text.Number(line).Whole(); };

  if (text.HasLine(kPictureLine)) SetText1(text.Line(kPictureLine));
  if (auto v = whole(kPositionLine)) SelectOption1(*v);
  if (auto v = whole(kGapLine)) SetSlider(kSliderGap, *v);
  if (auto v = whole(kWidthLine)) SetSlider(kSliderWidth, *v);
  if (auto v = whole(kHeightLine)) SetSlider(kSliderHeight, *v);
  if (auto v = whole(kFirstTopLine)) SetButtonPosition(0, preview_.LButton[0].Left, *v);
  if (auto v = whole(kFirstLeftLine)) SetButtonPosition(0, *v, preview_.LButton[0].Top);
  if (auto v = whole(kOrientationLine)) panel_.AlignVal = *v;
  // An unset orientation counts as 0.
  SelectOption2(panel_.AlignVal.value_or(0) == 0 ? 0 : 1);
  if (auto v = text.Number(kExitAfterLaunchLine).Rounded(); v && *v >= 0 && *v <= 2) {
    panel_.Check1 = *v;
    panel_view_.SetCheck1(*v);
  }
  if (text.HasLine(kReserved1Line)) panel_.Reserved1 = text.Line(kReserved1Line);
  if (text.HasLine(kReserved2Line)) panel_.Reserved2 = text.Line(kReserved2Line);

  // The closing empty lines come in as one more pair, which the last step
  // turns back into a blank button. Entries past the last button are read
  // and dropped; slot 20 takes the 21st link.
  int i = 0;
  for (int line = kFirstEntryLine; text.HasLine(line); line += 2, ++i) {
    if (i < kMaxButtons) {
      preview_.LButton[i].Caption = text.Line(line);
      preview_view_.SetButtonCaption(i, text.Line(line));
    }
    if (text.HasLine(line + 1) && i < kLinkSlots) panel_.ButtonLinks[i] = text.Line(line + 1);
  }
  if (i - 1 >= 0 && i - 1 < kMaxButtons) {
    preview_.LButton[i - 1].Caption = kBlankCaption;
    preview_view_.SetButtonCaption(i - 1, kBlankCaption);
  }
  SetSlider(kSliderCount, i - 1);
}

void Designer::FirstUseNotice() {
  if (desktop_.files.Exists(kFlagFile)) return;
  panel_.Frame4Visible = true;
  panel_view_.ShowInformation(true);
  ShowMessage(kFirstUseText, MessageIcon::kInformation, kFirstUseTitle);
  // Not being able to leave the flag only means the notice comes again.
  (void)desktop_.files.WriteSafely(kFlagFile, kFlagText);
}

}  // namespace lumo
