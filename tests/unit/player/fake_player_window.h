// A PlayerWindow for the player's tests: keeps the window's state as data and
// logs the calls that the tests order against the desktop's calls.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "desktop/fake/fake_desktop.h"
#include "player/player_window.h"

namespace lumo {

struct FakeButton {
  std::string caption;
  int left = 0, top = 0, width = 0, height = 0;
  bool visible = false;
};

class FakePlayerWindow : public PlayerWindow {
 public:
  // Topmost, Destroy ("close"), Hide and LoadBackground go into the
  // desktop's log too, so one list shows the order of everything.
  explicit FakePlayerWindow(FakeDesktop& desktop) : desktop_(desktop) {
    buttons[0].visible = true;  // button 0 exists with the window
  }

  // Set up by the test: picture files (path -> size); a path that exists on
  // the desktop but is not listed here is not a picture.
  std::map<std::string, PixelSize> pictures;

  // State.
  std::map<int, FakeButton> buttons;  // existing buttons by index
  std::string background;             // path of the picture shown
  int outer_width = 0, outer_height = 0, left = 0, top = 0;
  bool closed = false, hidden = false;
  int focused = -1;
  int restored = 0;
  std::vector<int> created, destroyed;
  std::vector<int> posted_clicks;     // PostClick, in order; the test runs them
  std::vector<std::string> problems;  // calls on buttons that do not exist
  int dpi = 96;                       // what Dpi() reports
  std::vector<int> dpis_set;          // SetDpi, in order
  int background_dpi = 0;             // the dpi set when the picture shown was loaded
  // SetButtonStyle, in order, each with how many buttons had been created
  // by then.
  struct StyleSet {
    std::optional<ButtonStyle> style;
    std::size_t created_before = 0;
  };
  std::vector<StyleSet> styles_set;

  std::vector<int> VisibleButtons() const {
    std::vector<int> out;
    for (const auto& [i, b] : buttons)
      if (b.visible) out.push_back(i);
    return out;
  }

  bool LoadBackground(const std::string& path, PixelSize* size) override {
    desktop_.calls.push_back({"picture", path, "", ""});
    auto it = pictures.find(path);
    if (it == pictures.end()) return false;
    background = path;
    background_dpi = dpis_set.empty() ? 0 : dpis_set.back();
    *size = it->second;
    return true;
  }
  int Dpi() override { return dpi; }
  void SetDpi(int d) override { dpis_set.push_back(d); }
  void SetButtonStyle(const std::optional<ButtonStyle>& style) override {
    styles_set.push_back({style, created.size()});
  }
  void SetOuterSize(PixelSize outer) override {
    outer_width = outer.width;
    outer_height = outer.height;
  }
  void MoveTo(int l, int t) override {
    left = l;
    top = t;
  }
  void SetTopmost(bool topmost) override {
    desktop_.calls.push_back({"topmost", "", topmost ? "on" : "off", ""});
  }
  void CreateButton(int index) override {
    created.push_back(index);
    if (index < 1 || buttons.count(index)) {
      problems.push_back("create " + std::to_string(index));
      return;
    }
    FakeButton copy = buttons[0];
    copy.visible = false;
    buttons[index] = copy;
  }
  void DestroyButton(int index) override {
    destroyed.push_back(index);
    if (index < 1 || !buttons.erase(index)) problems.push_back("destroy " + std::to_string(index));
    if (focused == index) focused = -1;
  }
  void SetButtonCaption(int index, const std::string& caption) override {
    if (FakeButton* b = Find(index, "caption")) b->caption = caption;
  }
  void SetButtonRect(int index, int l, int t, int width, int height) override {
    if (FakeButton* b = Find(index, "rect")) *b = {b->caption, l, t, width, height, b->visible};
  }
  void ShowButton(int index) override {
    if (FakeButton* b = Find(index, "show")) b->visible = true;
  }
  void FocusButton(int index) override {
    if (Find(index, "focus")) focused = index;
  }
  int FocusedButton() override { return focused; }
  void PostClick(int index) override { posted_clicks.push_back(index); }
  void Destroy() override {
    desktop_.calls.push_back({"close", "", "", ""});
    closed = true;
  }
  void Hide() override {
    desktop_.calls.push_back({"hide", "", "", ""});
    hidden = true;
  }
  void RestoreNormal() override { ++restored; }
  WindowRef Ref() override { return this; }

 private:
  FakeButton* Find(int index, const char* what) {
    auto it = buttons.find(index);
    if (it == buttons.end()) {
      problems.push_back(std::string(what) + " " + std::to_string(index));
      return nullptr;
    }
    return &it->second;
  }
  FakeDesktop& desktop_;
};

}  // namespace lumo
