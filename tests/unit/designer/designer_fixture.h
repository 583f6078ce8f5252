// A designer on a fake desktop with fake views, and helpers to build menu
// files and to check that the views show what the designer holds.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "designer/designer.h"
#include "designer/designer_state.h"
#include "designer/file_drop.h"
#include "designer/screen_scale.h"
#include "desktop/fake/fake_desktop.h"
#include "tests/support/test_menus.h"
#include "tests/unit/designer/fake_views.h"

namespace lumo {

// Lines joined, each followed by CR LF.
inline std::string Lines(std::initializer_list<std::string> lines) {
  return test_menus::Join(lines);
}

// The eleven header lines of a menu file.
struct Header {
  std::string logo = "logo.bmp", pos = "0", gap = "5", wide = "100", high = "25", top = "0",
              left = "0", align = "0", exit = "0", reserved1 = "r1", reserved2 = "r2";
  std::string Text() const {
    return Lines({logo, pos, gap, wide, high, top, left, align, exit, reserved1, reserved2});
  }
};

// A header, `entries` caption/link pairs ("Button i", "%doc<i>.txt") and
// `closing` empty lines.
inline std::string MenuWithEntries(int entries, int closing = 2, Header header = {}) {
  std::string out = header.Text();
  for (int i = 0; i < entries; ++i)
    out += Lines({"Button " + std::to_string(i), "%doc" + std::to_string(i) + ".txt"});
  for (int i = 0; i < closing; ++i) out += "\r\n";
  return out;
}

// Names parameterised cases by their `name` field.
struct CaseName {
  template <typename T>
  std::string operator()(const ::testing::TestParamInfo<T>& p) const {
    return p.param.name;
  }
};

class DesignerTest : public ::testing::Test {
 protected:
  static constexpr char kMenuPath[] = "D:\\MENU\\lumoplay.ini";
  static constexpr char kBitmapPath[] = "D:\\MENU\\logo.bmp";

  FakeDesktop desktop;
  FakePanelView panel_view{desktop};
  FakePreviewView preview_view{desktop};
  std::unique_ptr<Designer> designer;

  DesignerTest() {
    // Most tests are not about the first-use notice.
    desktop.files["LUMOedit.ini"] = "flag\r\n";
  }

  void AddBitmap(const std::string& path = kBitmapPath, PixelSize size = {400, 300}) {
    desktop.files[path] = "BM";
    preview_view.pictures[path] = size;
  }

  // Runs the start-up, with the first showing's Resize as a front end does,
  // and forgets the calls made so far.
  void Start(bool forget_calls = true) {
    designer = std::make_unique<Designer>(desktop.services(), panel_view, preview_view);
    designer->OnPanelLoad();
    designer->OnPanelResized(WindowSizeState::kNormal);
    if (forget_calls) desktop.calls.clear();
  }

  void StartWithMenu(const std::string& text) {
    desktop.files[kMenuPath] = text;
    Start();
  }

  const PanelState& Panel() const { return designer->panel(); }
  const PreviewState& Preview() const { return designer->preview(); }
  const PreviewButton& Button(int i) const { return designer->preview().buttons[i]; }

  // A slider step to the right: a complete redraw on the way.
  void StepSlider(Slider s) { designer->OnSliderScrolled(s, ScrollAction::kLineRight, 0); }
  void SetSliderTo(Slider s, int value) {
    designer->OnSliderScrolled(s, ScrollAction::kThumbPosition, value);
  }
  // A press and release of preview button i with the left mouse button.
  void PressButton(int i) { designer->OnPreviewButtonPressed(i, MouseButton::kLeft); }
  void ReleaseButton(int i) { designer->OnPreviewButtonReleased(i, MouseButton::kLeft); }
  void PressNudgeKey(int k) { designer->OnNudgeKeyPressed(k, MouseButton::kLeft); }
  void ReleaseNudgeKey(int k) { designer->OnNudgeKeyReleased(k, MouseButton::kLeft); }

  // The views must show exactly what the designer holds.
  void ExpectViewsMatch() const {
    const PanelState& p = Panel();
    for (Slider s : kAllSliders) {
      EXPECT_EQ(panel_view.slider[SliderIndex(s)], p.slider_value(s))
          << "slider " << SliderIndex(s);
      EXPECT_EQ(panel_view.label[SliderIndex(s)], p.value_label(s)) << "label " << SliderIndex(s);
    }
    EXPECT_EQ(panel_view.bitmap_name, p.bitmap_name);
    EXPECT_EQ(panel_view.menu_name, p.menu_name);
    EXPECT_EQ(panel_view.menu_name_enabled, p.menu_name_enabled);
    EXPECT_EQ(panel_view.position, p.position_code);
    EXPECT_EQ(panel_view.orientation, p.orientation.value_or(-1));
    EXPECT_EQ(panel_view.exit_after_launch, p.exit_after_launch);
    EXPECT_EQ(panel_view.default_name, p.default_name);
    EXPECT_EQ(panel_view.information, p.information_shown);
    EXPECT_EQ(panel_view.information_left, p.information_left);
    EXPECT_EQ(panel_view.timer_period, p.nudge.timer_period);
    for (int k = 0; k < 9; ++k) EXPECT_EQ(panel_view.border[k], p.nudge.border[k]) << k;
    // The preview's sizes are the menu's pixels, shown at the view's dpi.
    const PreviewState& v = Preview();
    EXPECT_EQ(preview_view.dpi, v.dpi);
    EXPECT_EQ(preview_view.outer, ScaleForDpi(v.outer, v.dpi));
    EXPECT_EQ(preview_view.shown, v.shown);
    EXPECT_EQ(preview_view.left, v.left);
    EXPECT_EQ(preview_view.top, v.top);
    EXPECT_EQ(preview_view.notice, v.notice);
    EXPECT_EQ(preview_view.button_style, v.button_style);
    for (int i = 0; i < 20; ++i) {
      const FakePreviewButton& f = preview_view.buttons[i];
      const PreviewButton& b = v.buttons[i];
      const PixelRect shown = ButtonOnScreen(b.left, b.top, b.width, b.height, v.dpi);
      EXPECT_TRUE(f.created) << "button " << i;
      EXPECT_EQ(f.caption, b.caption) << "button " << i;
      EXPECT_EQ(f.left, shown.left) << "button " << i;
      EXPECT_EQ(f.top, shown.top) << "button " << i;
      EXPECT_EQ(f.width, shown.width) << "button " << i;
      EXPECT_EQ(f.height, shown.height) << "button " << i;
      EXPECT_EQ(f.visible, b.visible) << "button " << i;
      EXPECT_EQ(f.struck, b.struck) << "button " << i;
    }
  }

  // The titles of the message and input boxes shown, in order.
  std::vector<std::string> BoxTitles() const {
    std::vector<std::string> out;
    for (const auto& c : desktop.calls)
      if (c.what == "message" || c.what == "input") out.push_back(c.detail);
    return out;
  }
};

}  // namespace lumo
