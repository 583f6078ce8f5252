// The nudge pad: its cells and picture, and the Designer's handlers for a
// press, a tick of the timer and a release.
#include "designer/nudge_pad.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

#include "designer/designer.h"

namespace lumo {
namespace {

constexpr char kHintTitle[] = "Handy Hints";
constexpr char kHintText[] =
    "If you hold the arrows down the button will continue to move.\r\n"
    "You can also move the buttons directly on the form,\r\n"
    "by clicking and dragging the topmost button.";

// Ticks 2 to this one make no step: the pause before the steps repeat.
constexpr int kLastPausedTick = 9;

bool ValidKey(int index) {
  return index >= 0 && index < kNudgeKeys;
}

// ---- The picture ----

struct Point {
  int x, y;
};

// Outline of an arrow pointing up in a 15 x 15 key, and of one pointing up
// and left; the other six directions are mirrors and transposes of these.
// Every edge is straight or at 45 degrees, so its pixels are exact.
constexpr Point kUpArrow[] = {{7, 1}, {13, 7}, {9, 7}, {9, 13}, {5, 13}, {5, 7}, {1, 7}};
constexpr Point kUpLeftArrow[] = {{1, 1}, {9, 1}, {6, 4}, {13, 11}, {11, 13}, {4, 6}, {1, 9}};

// The question mark's outline, one text row per pixel row of the key.
constexpr const char* kQuestionMark[kNudgeKeySide] = {
    "...............",  //
    ".....#####.....",  //
    "....#.....#....",  //
    "...#.......#...",  //
    "...#..###..#...",  //
    "...####.#..#...",  //
    "........#..#...",  //
    ".......#..#....",  //
    "......#..#.....",  //
    "......#..#.....",  //
    "......####.....",  //
    "...............",  //
    "......####.....",  //
    "......#..#.....",  //
    "......####.....",  //
};

struct KeyArt {
  bool diagonal;
  bool transpose;  // swap x and y before mirroring
  bool mirror_x;
  bool mirror_y;
};

// Index = 3 x row + column; index 4 is the question mark.
constexpr KeyArt kKeys[kNudgeKeys] = {
    {true, false, false, false},   // up-left
    {false, false, false, false},  // up
    {true, false, true, false},    // up-right
    {false, true, false, false},   // left
    {false, false, false, false},  // centre: unused
    {false, true, true, false},    // right
    {true, false, false, true},    // down-left
    {false, false, false, true},   // down
    {true, false, true, true},     // down-right
};

int KeyOrigin(int cell) {
  return 1 + cell * (kNudgeKeySide + 1);
}

class Canvas {
 public:
  Canvas() : pixels_(kNudgePadSide * kNudgePadSide, kBlack) {}
  void Set(int x, int y, Colour c) { pixels_[static_cast<std::size_t>(y * kNudgePadSide + x)] = c; }
  // Every pixel from a to b, both included.
  void Line(Point a, Point b) {
    const int dx = (b.x > a.x) - (b.x < a.x);
    const int dy = (b.y > a.y) - (b.y < a.y);
    const int steps = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y));
    for (int s = 0; s <= steps; ++s) Set(a.x + s * dx, a.y + s * dy, kBlack);
  }
  std::vector<Colour> Take() { return std::move(pixels_); }

 private:
  std::vector<Colour> pixels_;
};

void DrawKey(Canvas& canvas, int index) {
  const int ox = KeyOrigin(index % 3);
  const int oy = KeyOrigin(index / 3);
  if (index == kNudgeCentreKey) {
    for (int row = 0; row < kNudgeKeySide; ++row)
      for (int col = 0; col < kNudgeKeySide; ++col)
        if (kQuestionMark[row][col] == '#') canvas.Set(ox + col, oy + row, kBlack);
    return;
  }
  const KeyArt& art = kKeys[index];
  const Point* source = art.diagonal ? kUpLeftArrow : kUpArrow;
  Point points[7];
  for (int i = 0; i < 7; ++i) {
    int x = source[i].x, y = source[i].y;
    if (art.transpose) std::swap(x, y);
    if (art.mirror_x) x = kNudgeKeySide - 1 - x;
    if (art.mirror_y) y = kNudgeKeySide - 1 - y;
    points[i] = {ox + x, oy + y};
  }
  for (int i = 0; i < 7; ++i) canvas.Line(points[i], points[(i + 1) % 7]);
}

}  // namespace

PixelRect NudgeCell(int index) {
  static constexpr int kStart[3] = {0, 17, 33};
  static constexpr int kSize[3] = {17, 16, 16};
  const int col = index % 3, row = index / 3;
  return {kStart[col], kStart[row], kSize[col], kSize[row]};
}

std::vector<Colour> NudgePadPixels() {
  Canvas canvas;
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col)
      for (int y = 0; y < kNudgeKeySide; ++y)
        for (int x = 0; x < kNudgeKeySide; ++x)
          canvas.Set(KeyOrigin(col) + x, KeyOrigin(row) + y, kNudgeKeyOrange);
  for (int i = 0; i < kNudgeKeys; ++i) DrawKey(canvas, i);
  return canvas.Take();
}

NudgeStep NudgeStepOf(int index) {
  if (!ValidKey(index) || index == kNudgeCentreKey) return {};
  return {index / 3 - 1, index % 3 - 1};
}

// ---- The Designer's handlers ----

void Designer::OnNudgeKeyPressed(int index, MouseButton button) {
  if (!ValidKey(index)) return;
  nudge_presses_.Press(index, button);
  NudgePadState& pad = panel_.nudge;
  pad.border[index] = true;
  panel_view_.SetNudgeKeyBorder(index, true);
  pad.last_pressed_key = index;
  pad.timer_period = kNudgeTickMs;
  panel_view_.SetNudgeTimerPeriod(kNudgeTickMs);
  if (index == kNudgeCentreKey) {
    ShowMessage(kHintText, MessageIcon::kInformation, kHintTitle);
    pad.border[index] = false;
    panel_view_.SetNudgeKeyBorder(index, false);
  }
}

void Designer::OnNudgeTimerTick() {
  NudgePadState& pad = panel_.nudge;
  if (pad.timer_period == 0) return;  // a tick left over from a stopped timer
  // Held at its top, the counter still reads as a later tick.
  if (pad.ticks < std::numeric_limits<std::int16_t>::max()) ++pad.ticks;
  if (pad.ticks >= 2 && pad.ticks <= kLastPausedTick) return;
  if (!pad.last_pressed_key) return;
  const NudgeStep step = NudgeStepOf(*pad.last_pressed_key);
  PreviewButton& b = preview_.buttons[0];
  if (step.down != 0) SetButtonPosition(0, b.left, b.top + step.down);
  if (step.right != 0) SetButtonPosition(0, b.left + step.right, b.top);
}

void Designer::OnNudgeKeyReleased(int index, MouseButton button) {
  if (!ValidKey(index) || !nudge_presses_.Release(index, button)) return;
  NudgePadState& pad = panel_.nudge;
  pad.timer_period = 0;
  panel_view_.SetNudgeTimerPeriod(0);
  pad.border[index] = false;
  panel_view_.SetNudgeKeyBorder(index, false);
  RefreshPreview();
  pad.ticks = 0;
}

void Designer::OnNudgeKeyLostMouse(int index) {
  nudge_presses_.LoseMouse(index);
}

}  // namespace lumo
