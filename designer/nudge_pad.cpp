// The nudge pad: its cells and picture, and the Designer's handlers for a
// press, a tick of the timer and a release.
#include "designer/nudge_pad.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

#include "designer/designer.h"
#include "designer/designer_state.h"
#include "designer/panel_view.h"
#include "designer/screen_scale.h"
#include "desktop/desktop.h"
#include "menu/layout.h"  // ScaleForDpi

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

// The outlines of the keys' pictures, as closed polygons through pixel
// centres in a 15 x 15 key: an arrow pointing up, one pointing up and left
// (the other six directions are mirrors and transposes of these) and the
// question mark with its dot. Every edge is straight or at 45 degrees, so at
// 96 dpi its pixels are exact; at other scales the same outlines are drawn
// again with lines of the scaled width, not enlarged pixel by pixel.
constexpr Point kUpArrow[] = {{7, 1}, {13, 7}, {9, 7}, {9, 13}, {5, 13}, {5, 7}, {1, 7}};
constexpr Point kUpLeftArrow[] = {{1, 1}, {9, 1}, {6, 4}, {13, 11}, {11, 13}, {4, 6}, {1, 9}};
constexpr Point kQuestionArc[] = {{5, 1}, {9, 1}, {11, 3}, {11, 6}, {9, 8}, {9, 10}, {6, 10},
                                  {6, 8}, {8, 6}, {8, 4},  {6, 4},  {6, 5}, {3, 5},  {3, 3}};
constexpr Point kQuestionDot[] = {{6, 12}, {9, 12}, {9, 14}, {6, 14}};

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

// The first stored pixel of the key in column or row `cell`.
int KeyOrigin(int cell) {
  return 1 + cell * (kNudgeKeySide + 1);
}

// One key's picture at the scale: a square as wide as the first key's cell
// on the screen, with black outlines drawn through the scaled centres of its
// stored pixels by a square pen of the scaled pixel's width. The pen's
// places are mirrored about the key's middle, so a shape that is its own
// mirror stays one; drawn once upright and then turned pixel for pixel, so
// that mirrored keys are mirrored exactly.
class KeyCanvas {
 public:
  explicit KeyCanvas(int dpi)
      : side_(ScaleForDpi(kNudgeKeySide + 1, dpi) - ScaleForDpi(1, dpi)),
        pen_(std::max(1, ScaleForDpi(1, dpi))),
        black_(static_cast<std::size_t>(side_) * side_, false) {}

  int side() const { return side_; }
  bool Black(int x, int y) const { return black_[static_cast<std::size_t>(y) * side_ + x]; }

  // A closed outline through the stored pixels' centres.
  template <std::size_t N>
  void Outline(const Point (&points)[N]) {
    for (std::size_t i = 0; i < N; ++i) Line(points[i], points[(i + 1) % N]);
  }

 private:
  void Line(Point a, Point b) {
    const Point from = PenAt(a), to = PenAt(b);
    // Bresenham's walk from one pen place to the other.
    const int dx = std::abs(to.x - from.x), sx = from.x < to.x ? 1 : -1;
    const int dy = -std::abs(to.y - from.y), sy = from.y < to.y ? 1 : -1;
    int error = dx + dy;
    Point at = from;
    for (;;) {
      Stamp(at);
      if (at.x == to.x && at.y == to.y) break;
      const int twice = 2 * error;
      if (twice >= dy) {
        error += dy;
        at.x += sx;
      }
      if (twice <= dx) {
        error += dx;
        at.y += sy;
      }
    }
  }
  // The pen's first screen pixel for the key's stored pixel p (0 to 14): a
  // pen of `pen_` pixels centred on the scaled centre of p, (p + 1/2) *
  // side / 15, a half rounded up; counted in 1/30ths of a screen pixel to
  // stay whole. The right half is the left half mirrored. At 96 dpi it is p
  // itself.
  int PenStart(int p) const {
    constexpr int kLast = kNudgeKeySide - 1;
    if (2 * p > kLast) return side_ - pen_ - PenStart(kLast - p);
    const long long numerator =
        (2LL * p + 1) * side_ - static_cast<long long>(kNudgeKeySide) * (pen_ - 1);
    const long long unit = 2LL * kNudgeKeySide;
    return static_cast<int>(numerator >= 0 ? numerator / unit : -((-numerator + unit - 1) / unit));
  }
  Point PenAt(Point p) const { return {PenStart(p.x), PenStart(p.y)}; }
  void Stamp(Point at) {
    for (int y = at.y; y < at.y + pen_; ++y) {
      for (int x = at.x; x < at.x + pen_; ++x) {
        if (x >= 0 && y >= 0 && x < side_ && y < side_)
          black_[static_cast<std::size_t>(y) * side_ + x] = true;
      }
    }
  }

  int side_;
  int pen_;
  std::vector<bool> black_;
};

class PadCanvas {
 public:
  explicit PadCanvas(int dpi)
      : dpi_(dpi),
        side_(ScaleForDpi(kNudgePadSide, dpi)),
        pixels_(static_cast<std::size_t>(side_) * side_, kBlack) {}

  // Key (col, row): its stored pixels orange by their scaled edges, and the
  // key's picture turned by `art` at the cell's corner, clipped to it.
  void Key(int col, int row, const KeyCanvas& picture, const KeyArt& art) {
    const int left = ScaleForDpi(KeyOrigin(col), dpi_);
    const int top = ScaleForDpi(KeyOrigin(row), dpi_);
    const int right = ScaleForDpi(KeyOrigin(col) + kNudgeKeySide, dpi_);
    const int bottom = ScaleForDpi(KeyOrigin(row) + kNudgeKeySide, dpi_);
    const int n = picture.side();
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) {
        int px = x - left, py = y - top;
        if (art.mirror_x) px = n - 1 - px;
        if (art.mirror_y) py = n - 1 - py;
        if (art.transpose) std::swap(px, py);
        const bool black = px >= 0 && py >= 0 && px < n && py < n && picture.Black(px, py);
        pixels_[static_cast<std::size_t>(y) * side_ + x] = black ? kBlack : kNudgeKeyOrange;
      }
    }
  }

  std::vector<Colour> Take() { return std::move(pixels_); }

 private:
  int dpi_;
  int side_;
  std::vector<Colour> pixels_;
};

}  // namespace

PixelRect NudgeCell(int index) {
  static constexpr int kStart[3] = {0, 17, 33};
  static constexpr int kSize[3] = {17, 16, 16};
  const int col = index % 3, row = index / 3;
  return {kStart[col], kStart[row], kSize[col], kSize[row]};
}

PixelRect NudgeCellAt(int index, int dpi) {
  const PixelRect cell = NudgeCell(index);
  const int left = ScaleForDpi(cell.left, dpi), top = ScaleForDpi(cell.top, dpi);
  return {left, top, ScaleForDpi(cell.left + cell.width, dpi) - left,
          ScaleForDpi(cell.top + cell.height, dpi) - top};
}

int NudgePadSideAt(int dpi) {
  return ScaleForDpi(kNudgePadSide, dpi > 0 ? dpi : kBaseDpi);
}

std::vector<Colour> NudgePadPixels(int dpi) {
  if (dpi <= 0) dpi = kBaseDpi;
  KeyCanvas up(dpi), up_left(dpi), question(dpi);
  up.Outline(kUpArrow);
  up_left.Outline(kUpLeftArrow);
  question.Outline(kQuestionArc);
  question.Outline(kQuestionDot);
  PadCanvas pad(dpi);
  for (int i = 0; i < kNudgeKeys; ++i) {
    const KeyArt& art = kKeys[i];
    const KeyCanvas& picture = i == kNudgeCentreKey ? question : art.diagonal ? up_left : up;
    pad.Key(i % 3, i / 3, picture, art);
  }
  return pad.Take();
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
