// A PlayerWindow for the player's tests: keeps the window's state as data and
// logs the calls that the tests order against the desktop's calls.
#pragma once

#include <functional>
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
  bool struck = false;
};

class FakePlayerWindow : public PlayerWindow {
 public:
  // Topmost, Destroy ("close"), Hide and LoadPicture go into the desktop's
  // log too, so one list shows the order of everything. A posted
  // continuation runs at once, after a "pending" in the log: the place where
  // the handler returned and the waiting events ran.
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
  std::vector<int> posted_clicks;      // PostClick, in order; the test runs them
  std::vector<std::string> problems;   // calls on buttons that do not exist
  int dpi = 96;                        // the monitor's dpi that Monitor() reports
  std::optional<PixelRect> work_area;  // what Monitor() reports; else the desktop's screen
  bool shown = false;                  // Show, or SetTopmost
  // How a continuation's end of the program is carried out (the rig's).
  std::function<void(AfterEvent)> carry;
  int continuations = 0;      // Post calls
  std::vector<int> dpis_set;  // SetDpi, in order
  int background_dpi = 0;     // the dpi set when the picture shown was loaded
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

  std::optional<PixelSize> LoadPicture(const std::string& path) override {
    desktop_.calls.push_back({"picture", path, "", ""});
    auto it = pictures.find(path);
    if (it == pictures.end()) return std::nullopt;
    background = path;
    background_dpi = dpis_set.empty() ? 0 : dpis_set.back();
    return it->second;
  }
  MenuMonitor Monitor() override {
    return {dpi, work_area.value_or(PixelRect{0, 0, desktop_.screen.width, desktop_.screen.height}),
            kBaseDpi};
  }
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
    shown = true;
  }
  void Show() override { shown = true; }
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
  void SetButtonRect(int index, const PixelRect& r) override {
    if (FakeButton* b = Find(index, "rect")) {
      b->left = r.left;
      b->top = r.top;
      b->width = r.width;
      b->height = r.height;
    }
  }
  void SetButtonVisible(int index, bool visible) override {
    if (FakeButton* b = Find(index, "show")) b->visible = visible;
  }
  void SetButtonStruck(int index, bool struck) override {
    if (FakeButton* b = Find(index, "struck")) b->struck = struck;
  }
  void FocusButton(int index) override {
    if (Find(index, "focus")) focused = index;
  }
  int FocusedButton() override { return focused; }
  void PostClick(int index) override { posted_clicks.push_back(index); }
  void Post(std::function<AfterEvent()> continuation) override {
    ++continuations;
    desktop_.calls.push_back({"pending", "", "", ""});
    const AfterEvent after = continuation();
    if (carry) carry(after);
  }
  void Destroy() override {
    desktop_.calls.push_back({"close", "", "", ""});
    closed = true;
  }
  void Hide() override {
    desktop_.calls.push_back({"hide", "", "", ""});
    hidden = true;
    shown = false;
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
