// Views for the designer's tests: each keeps what it was told to show as
// data. Calls whose order matters against the desktop's calls (showing,
// hiding, loading, focus, button visibility) go into the desktop's log too.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "designer/designer_view.h"
#include "desktop/fake/fake_desktop.h"

namespace lumo {

class FakePanelView : public PanelView {
 public:
  explicit FakePanelView(FakeDesktop& desktop) : desktop_(desktop) {}

  PixelSize outer{215, 542};

  // State as shown. Index 1 to 4 for the sliders and their labels.
  std::array<int, 5> slider{{0, 1, 5, 100, 25}};
  std::array<std::string, 5> label{{"", "1", "5", "100", "25"}};
  std::string text1 = "logo.bmp";
  std::string text5 = "lumoplay.ini";
  bool text5_enabled = true;
  int option1 = 0;
  int option2 = -1;
  int check1 = 0;
  int check2 = 0;
  bool information = false;
  int information_left = 224, information_top = 8;
  std::array<bool, 9> border{};
  int timer_period = 0;
  int left = -1, top = -1;
  int restored = 0;
  int focus_text1 = 0;

  WindowRef Handle() override { return this; }
  void SetTopmost(bool topmost) override {
    desktop_.calls.push_back({"topmost", "", topmost ? "on" : "off", ""});
  }
  PixelSize OuterSize() override { return outer; }
  void MoveTo(int l, int t) override {
    left = l;
    top = t;
  }
  void RestoreNormal() override { ++restored; }
  void SetSliderValue(int k, int value) override { slider.at(k) = value; }
  void SetValueLabel(int k, const std::string& text) override { label.at(k) = text; }
  void SetText1(const std::string& text) override { text1 = text; }
  void SetText5(const std::string& text) override { text5 = text; }
  void SetText5Enabled(bool enabled) override { text5_enabled = enabled; }
  void SetOption1Selected(int index) override { option1 = index; }
  void SetOption2Selected(int index) override { option2 = index; }
  void SetCheck1(int value) override { check1 = value; }
  void SetCheck2(int value) override { check2 = value; }
  void ShowInformation(bool shown) override {
    information = shown;
    desktop_.calls.push_back({"panel.information", shown ? "on" : "off", "", "", 0});
  }
  void MoveInformation(int l, int t) override {
    information_left = l;
    information_top = t;
  }
  void SetNudgeBorder(int k, bool on) override {
    border.at(k) = on;
    desktop_.calls.push_back({"panel.border", on ? "on" : "off", "", "", k});
  }
  void SetTimerPeriod(int ms) override { timer_period = ms; }
  void FocusText1() override {
    ++focus_text1;
    desktop_.calls.push_back({"panel.focus", "", "", "", 0});
  }

 private:
  FakeDesktop& desktop_;
};

struct FakePreviewButton {
  bool created = false;
  std::string caption;
  double left = 0, top = 0;
  int width = 0, height = 0;
  bool visible = false;
  bool struck = false;
};

class FakePreviewView : public PreviewView {
 public:
  explicit FakePreviewView(FakeDesktop& desktop) : desktop_(desktop) {}

  // Set up by the test: picture files (path -> size). A path not listed here
  // is not a picture.
  std::map<std::string, PixelSize> pictures;

  bool created = false;
  PixelSize outer;
  PixelSize image{269, 221};
  int left = -1, top = -1;
  bool shown = false;
  std::array<FakePreviewButton, 20> buttons;
  std::vector<std::string> loads;  // every LoadPicture path, in order
  // Button 0's rectangle after each SetButtonRect on it.
  std::vector<std::pair<double, double>> first_button_moves;  // (left, top)

  void Create() override {
    created = true;
    outer = OuterSizeFor({268, 220});
    buttons[0] = {true, "Blank Button", 0, 0, 73, 25, true, false};
  }
  PixelSize OuterSizeFor(PixelSize client) override {
    return {client.width + 2, client.height + 2};
  }
  std::optional<PixelSize> LoadPicture(const std::string& path) override {
    loads.push_back(path);
    desktop_.calls.push_back({"preview.load", path, "", "", 0});
    auto it = pictures.find(path);
    if (it == pictures.end()) return std::nullopt;
    image = it->second;
    return it->second;
  }
  void SetOuterSize(PixelSize o) override { outer = o; }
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
  void SetButtonRect(int index, double l, double t, int w, int h) override {
    FakePreviewButton& b = buttons.at(index);
    b.left = l;
    b.top = t;
    b.width = w;
    b.height = h;
    if (index == 0) first_button_moves.push_back({l, t});
  }
  void SetButtonVisible(int index, bool visible) override {
    if (buttons.at(index).visible != visible)
      desktop_.calls.push_back({"preview.button", visible ? "show" : "hide", "", "", index});
    buttons.at(index).visible = visible;
  }
  void SetButtonStruck(int index, bool struck) override { buttons.at(index).struck = struck; }

 private:
  FakeDesktop& desktop_;
};

}  // namespace lumo
