// Views for the designer's tests: each keeps what it was told to show as
// data. Calls whose order matters against the desktop's calls (showing,
// hiding, loading, focus, button visibility) go into the desktop's log too.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "designer/panel_view.h"
#include "designer/preview_layout.h"
#include "designer/preview_view.h"
#include "desktop/fake/fake_desktop.h"

namespace lumo {

class FakePanelView : public PanelView {
 public:
  explicit FakePanelView(FakeDesktop& desktop) : desktop_(desktop) {}

  PixelSize outer{215, 542};
  // The screen's dpi and work area; the outer size at a dpi (`outer` at
  // every dpi unless a test says otherwise).
  int screen_dpi = 96;
  PixelRect work{0, 0, 1024, 768};
  std::function<PixelSize(int)> outer_at;

  // State as shown, by SliderIndex for the sliders and their labels.
  std::array<int, kSliderKinds> slider{{1, 5, 100, 25}};
  std::array<std::string, kSliderKinds> label{{"1", "5", "100", "25"}};
  std::string bitmap_name = "logo.bmp";
  std::string menu_name = "lumoplay.ini";
  bool menu_name_enabled = true;
  int position = 0;
  int orientation = -1;
  CheckState exit_after_launch = CheckState::kUnchecked;
  bool default_name = false;
  bool information = false;
  int information_left = 224, information_top = 8;
  std::array<bool, 9> border{};
  int timer_period = 0;
  int left = -1, top = -1;
  int restored = 0;
  int focus_bitmap_name = 0;
  std::vector<int> layouts;  // the dpi of every LayOut
  std::string language = "Language: plain";
  // Set by a test: what the box does when it is given a text, as a toolkit
  // box that reports every change of its text (the echo).
  std::function<void(NameBox, const std::string&)> on_text_set;

  WindowRef Ref() override { return this; }
  void SetTopmost(bool topmost) override {
    desktop_.calls.push_back({"topmost", "", topmost ? "on" : "off", ""});
  }
  PixelSize OuterSize() override { return outer; }
  PixelSize OuterSizeAt(int dpi) override { return outer_at ? outer_at(dpi) : outer; }
  int Dpi() override { return screen_dpi; }
  PixelRect WorkArea() override { return work; }
  void MoveTo(int l, int t) override {
    left = l;
    top = t;
  }
  void RestoreNormal() override { ++restored; }
  void LayOut(int dpi) override {
    layouts.push_back(dpi);
    if (outer_at) outer = outer_at(dpi);
    // Every control at its table's place again.
    information_left = kInformationFrameAtStart.left;
    information_top = kInformationFrameAtStart.top;
  }
  void SetSliderValue(Slider s, int value) override { slider.at(SliderIndex(s)) = value; }
  void SetValueLabel(Slider s, const std::string& text) override {
    label.at(SliderIndex(s)) = text;
  }
  void SetNameBoxText(NameBox box, const std::string& text) override {
    (box == NameBox::kBitmap ? bitmap_name : menu_name) = text;
    if (on_text_set) on_text_set(box, text);
  }
  void SetMenuNameEnabled(bool enabled) override { menu_name_enabled = enabled; }
  void SetPositionSelected(int code) override { position = code; }
  void SetOrientationSelected(int index) override { orientation = index; }
  void SetExitAfterLaunch(CheckState state) override { exit_after_launch = state; }
  void SetDefaultName(bool checked) override { default_name = checked; }
  void ShowInformation(bool shown) override {
    information = shown;
    desktop_.calls.push_back({"panel.information", shown ? "on" : "off", "", "", 0});
  }
  void MoveInformation(int l, int t) override {
    information_left = l;
    information_top = t;
  }
  void SetNudgeKeyBorder(int k, bool on) override {
    border.at(k) = on;
    desktop_.calls.push_back({"panel.border", on ? "on" : "off", "", "", k});
  }
  void SetNudgeTimerPeriod(int ms) override { timer_period = ms; }
  void SetLanguageText(const std::string& text) override { language = text; }
  void FocusBitmapName() override {
    ++focus_bitmap_name;
    desktop_.calls.push_back({"panel.focus", "", "", "", 0});
  }
  // A list dialog: shown with its rows, then worked by `on_list_dialog`
  // (set by a test) until it closes; without one it is closed at once.
  struct ListShown : ListDialogView {
    std::vector<std::string> rows;
    int selected = -1;
    std::map<int, bool> enabled;
    bool closed = false;
    void ShowRows(const std::vector<std::string>& r, int s) override {
      rows = r;
      selected = s;
    }
    void EnableButton(int index, bool on) override { enabled[index] = on; }
    void Close() override { closed = true; }
  };
  ListShown list;
  std::vector<std::string> list_titles;  // every dialog shown, by title
  std::function<void(ListDialog&, ListShown&)> on_list_dialog;
  std::string problems_line = kProblemsNotChecked;
  int pause_timer = 0;  // ms; 0 stopped
  std::vector<std::pair<PanelControl, int>> focused;
  bool play_enabled = true;
  int brought_to_front = 0;
  void SetProblemsLine(const std::string& text) override { problems_line = text; }
  void SetPauseTimer(int ms) override { pause_timer = ms; }
  void FocusControl(PanelControl control, int index) override {
    focused.push_back({control, index});
    desktop_.calls.push_back({"panel.focus_control", "", "", "", static_cast<int>(control)});
  }
  void SetPlayEnabled(bool enabled) override { play_enabled = enabled; }
  void BringToFront() override {
    ++brought_to_front;
    desktop_.calls.push_back({"panel.front", "", "", "", 0});
  }
  void RunListDialog(ListDialog& dialog) override {
    list = ListShown{};
    list_titles.push_back(dialog.Title());
    desktop_.calls.push_back({"panel.list", dialog.Title(), "", "", 0});
    dialog.Opened(list);
    if (on_list_dialog) on_list_dialog(dialog, list);
    if (!list.closed) dialog.OnButtonClicked(static_cast<int>(dialog.Buttons().size()) - 1);
  }

 private:
  FakeDesktop& desktop_;
};

// A button as shown, in screen pixels.
struct FakePreviewButton {
  bool created = false;
  std::string caption;
  int left = 0, top = 0;
  int width = 0, height = 0;
  bool visible = false;
  bool struck = false;
};

class FakePreviewView : public PreviewView {
 public:
  explicit FakePreviewView(FakeDesktop& desktop) : desktop_(desktop) {}

  // Set up by the test: picture files (path -> natural size). A path not
  // listed here is not a picture.
  std::map<std::string, PixelSize> pictures;
  // The screen's dpi that the window reports, and its monitor's work area
  // (else the desktop's screen).
  int screen_dpi = 96;
  std::optional<PixelRect> work_area;

  bool created = false;
  PixelSize outer;            // screen pixels
  PixelSize image{269, 221};  // natural size
  int dpi = 0;                // as SetDpi gave it; 0 before
  const PlaceholderNotice* notice = &kMissingFileNotice;
  int notices = 0;       // SetPlaceholderNotice calls
  int placeholders = 0;  // ShowPlaceholder calls
  int left = -1, top = -1;
  bool shown = false;
  std::array<FakePreviewButton, 20> buttons;
  std::vector<std::string> loads;  // every LoadPicture path, in order
  int outer_sets = 0;              // SetOuterSize calls
  // Button 0's place after each SetButtonRect on it.
  std::vector<std::pair<int, int>> first_button_moves;  // (left, top)
  std::optional<ButtonStyle> button_style;              // as SetButtonStyle gave it
  int style_sets = 0;                                   // SetButtonStyle calls

  void Create() override {
    created = true;
    outer = MenuWindowOuterSize(kPreviewFirstClient);
    buttons[0] = {true, kBlankCaption, 0, 0, kFirstButtonSize.width, kFirstButtonSize.height,
                  true, false};
  }
  MenuMonitor Monitor() override {
    return {screen_dpi,
            work_area.value_or(PixelRect{0, 0, desktop_.screen.width, desktop_.screen.height}),
            kBaseDpi};
  }
  void SetDpi(int d) override {
    dpi = d;
    desktop_.calls.push_back({"preview.dpi", "", "", "", d});
  }
  void SetPlaceholderNotice(const PlaceholderNotice& n) override {
    notice = &n;
    ++notices;
  }
  void ShowPlaceholder() override {
    image = kPlaceholderSize;
    ++placeholders;
  }
  std::optional<PixelSize> LoadPicture(const std::string& path) override {
    loads.push_back(path);
    desktop_.calls.push_back({"preview.load", path, "", "", 0});
    auto it = pictures.find(path);
    if (it == pictures.end()) return std::nullopt;
    image = it->second;
    return it->second;
  }
  void SetOuterSize(PixelSize o) override {
    outer = o;
    ++outer_sets;
  }
  void MoveTo(int l, int t) override {
    left = l;
    top = t;
  }
  void Show() override {
    shown = true;
    desktop_.calls.push_back({"preview.show", "", "", "", 0});
  }
  void Hide() override {
    shown = false;
    desktop_.calls.push_back({"preview.hide", "", "", "", 0});
  }
  void CreateButton(int index) override {
    FakePreviewButton copy = buttons[0];
    copy.visible = false;
    buttons.at(index) = copy;
  }
  void SetButtonCaption(int index, const std::string& caption) override {
    buttons.at(index).caption = caption;
  }
  void SetButtonRect(int index, const PixelRect& r) override {
    FakePreviewButton& b = buttons.at(index);
    b.left = r.left;
    b.top = r.top;
    b.width = r.width;
    b.height = r.height;
    if (index == 0) first_button_moves.push_back({r.left, r.top});
  }
  void SetButtonVisible(int index, bool visible) override {
    if (buttons.at(index).visible != visible)
      desktop_.calls.push_back({"preview.button", visible ? "show" : "hide", "", "", index});
    buttons.at(index).visible = visible;
  }
  void SetButtonStruck(int index, bool struck) override { buttons.at(index).struck = struck; }
  void FocusButton(int index) override { focused = index; }
  int FocusedButton() override { return focused; }
  int focused = -1;
  void SetButtonStyle(const std::optional<ButtonStyle>& style) override {
    button_style = style;
    ++style_sets;
  }

 private:
  FakeDesktop& desktop_;
};

}  // namespace lumo
