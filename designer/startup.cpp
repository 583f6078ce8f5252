// The start-up: the command line, the preview's creation, the panel's place,
// reading the menu file into the panel, and the first-use notice.
#include "designer/designer.h"
#include "designer/designer_arguments.h"
#include "designer/designer_state.h"
#include "designer/edit_history.h"
#include "designer/first_use_flag.h"
#include "designer/panel_view.h"
#include "designer/preview_view.h"
#include "desktop/desktop.h"
#include "menu/menu_text.h"

namespace lumo {
namespace {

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

// The lines the designer reads: the header, 20 buttons and the 21st link,
// which slot 20 takes.
constexpr int kDesignerMenuLines = kHeaderLines + 2 * kLinkSlots;

// What the designer says of captions longer than any button shows, which
// it keeps cut; `buttons` counts from 0.
std::string CutCaptionsText(const std::vector<int>& buttons) {
  std::string which;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    if (i > 0) which += i + 1 == buttons.size() ? " and " : ", ";
    which += std::to_string(buttons[i] + 1);
  }
  const bool one = buttons.size() == 1;
  return std::string(one ? "The caption of button " : "The captions of buttons ") + which +
         (one ? " is" : " are") +
         " longer than 1,024 characters, more than any button can show.\r\n"
         "LUMOedit keeps the first 1,024 characters" +
         (one ? "" : " of each") + ", as the players show them; WRITE saves the shortened " +
         (one ? "caption." : "captions.");
}

}  // namespace

void Designer::OnPanelLoad() {
  const DesignerStart start = ReadDesignerArguments(desktop_.environment, desktop_.files);
  panel_.menu_folder = start.menu_folder;
  const std::string& path = start.menu_path;
  if (!start.menu_name.empty()) {
    panel_.menu_name = start.menu_name;
    panel_view_.SetNameBoxText(NameBox::kMenuFile, panel_.menu_name);
    MenuNameChanged();
  }

  // The first redraw must load the bitmap.
  panel_.reload_bitmap = true;

  preview_view_.Create();
  PreviewLoaded();
  preview_.shown = false;
  preview_view_.Hide();

  // Laid out at the largest scale at which it fits its monitor's work area,
  // title bar included; then at that area's left edge, centred vertically.
  const int screen_dpi = panel_view_.Dpi();
  panel_.dpi = FittedPanelDpiFor(screen_dpi);
  if (panel_.dpi != screen_dpi) panel_view_.LayOut(panel_.dpi);
  PlacePanel(true);

  panel_view_.SetTopmost(true);

  panel_.information_left = kInformationFrameLeft;
  panel_view_.MoveInformation(panel_.information_left, panel_.information_top);

  if (desktop_.files.Exists(path)) {
    ReadMenuIntoPanel(path);
  } else if (start.folder_missing) {
    // Every WRITE would fail there; say why before the author designs.
    ShowMessage("LUMOedit cannot find the folder:\r\n" + FolderPath(MenuFolder()),
                MessageIcon::kExclamation, "");
  }

  FitButtonsOnPreview();
  RefreshPreview();
  FirstUseNotice();
  // The events that came meanwhile run after the load, as every other
  // event does: a change made then counts as one.
  panel_.dirty = false;
  load_returned_ = true;
  history_.Reset(Capture());
  CheckProblemsNow();
}

int Designer::FittedPanelDpiFor(int screen_dpi) {
  return FittedPanelDpi(screen_dpi, panel_view_.WorkArea(),
                        [this](int dpi) { return panel_view_.OuterSizeAt(dpi); });
}

void Designer::PlacePanel(bool first) {
  const PixelSize outer = panel_view_.OuterSize();
  const PixelRect work = panel_view_.WorkArea();
  // Until the preview is placed, nothing stands in the way.
  std::optional<PixelRect> preview;
  if (!first) {
    const PixelSize shown = ScaleForDpi(preview_.outer, preview_.dpi);
    preview = PixelRect{preview_.left, preview_.top, shown.width, shown.height};
  }
  const PanelSide side = PanelSideFor(outer, work, preview);
  if (!first && side == panel_.side) return;
  panel_.side = side;
  const ScreenPlace place = PanelPlace(outer, work, side);
  panel_.left = place.left;
  panel_.top = place.top;
  panel_view_.MoveTo(panel_.left, panel_.top);
}

void Designer::ReadMenuIntoPanel(const std::string& path) {
  // A file that cannot be opened fails every read: each line's step is
  // skipped, but the orientation step and the last step still run.
  MenuTextReader::Result read =
      ReadMenuFile(desktop_.files, path, desktop_.code_page, kDesignerMenuLines);
  panel_.file_encoding = read.encoding;
  const MenuText& text = read.text;
  // A line past the end of the file, or one that holds no number, leaves
  // its setting as it is.
  auto whole = [&text](int line) { return text.Number(line).Whole(); };
  PreviewButton& first = preview_.buttons[0];

  if (text.HasLine(kPictureLine)) SetBitmapName(text.Line(kPictureLine));
  if (auto v = whole(kPositionLine)) SelectPositionOption(*v);
  if (auto v = whole(kGapLine)) SetSlider(Slider::kGap, *v);
  if (auto v = whole(kWidthLine)) SetSlider(Slider::kWidth, *v);
  if (auto v = whole(kHeightLine)) SetSlider(Slider::kHeight, *v);
  if (auto v = whole(kFirstTopLine)) SetButtonPosition(0, first.left, *v);
  if (auto v = whole(kFirstLeftLine)) SetButtonPosition(0, *v, first.top);
  // Line 8 picks the option: 0 the column, any other number the row; no
  // number keeps the one selected, an unset one counting as 0.
  const int align = whole(kOrientationLine).value_or(panel_.orientation.value_or(0));
  SelectOrientationOption(align == 0 ? 0 : 1);
  if (auto v = text.Number(kExitAfterLaunchLine).Rounded(); v && *v >= 0 && *v <= 2) {
    panel_.exit_after_launch = static_cast<CheckState>(*v);
    panel_view_.SetExitAfterLaunch(panel_.exit_after_launch);
  }
  if (text.HasLine(kReserved1Line)) panel_.reserved1 = text.Line(kReserved1Line);
  if (text.HasLine(kReserved2Line)) panel_.reserved2 = text.Line(kReserved2Line);
  PreviewButtonStyle(ButtonStyleOfMenu());

  // The closing empty lines come in as one more pair, which the last step
  // turns back into a blank button. Entries past the last button are read
  // and dropped; slot 20 takes the 21st link.
  int i = 0;
  for (int line = kFirstEntryLine; text.HasLine(line); line += 2, ++i) {
    if (i < kMaxButtons) {
      preview_.buttons[i].caption = text.Line(line);
      preview_view_.SetButtonCaption(i, text.Line(line));
    }
    if (text.HasLine(line + 1) && i < kLinkSlots) panel_.links[i] = text.Line(line + 1);
  }
  if (i - 1 >= 0 && i - 1 < kMaxButtons) {
    preview_.buttons[i - 1].caption = kBlankCaption;
    preview_view_.SetButtonCaption(i - 1, kBlankCaption);
  }
  SetSlider(Slider::kCount, i - 1);
  // The entry made blank above is no caption of the menu.
  std::vector<int> cut;
  for (int b = 0; b < i - 1 && b < kMaxButtons; ++b)
    if (text.IsCutCaption(kFirstEntryLine + 2 * b)) cut.push_back(b);
  if (!cut.empty()) ShowMessage(CutCaptionsText(cut), MessageIcon::kExclamation, "");
}

void Designer::FirstUseNotice() {
  const FirstUseFlagPlace flag = FirstUseFlagFor(desktop_.environment, desktop_.files);
  if (desktop_.files.Exists(flag.path)) return;
  panel_.information_shown = true;
  panel_view_.ShowInformation(true);
  ShowMessage(kFirstUseText, MessageIcon::kInformation, kFirstUseTitle);
  // Not being able to leave the flag only means the notice comes again.
  if (!flag.folder.empty()) (void)desktop_.files.MakeFolders(flag.folder);
  (void)desktop_.files.WriteSafely(flag.path, kFlagText);
}

}  // namespace lumo
