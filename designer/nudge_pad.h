// The nudge pad: nine keys in a 3 x 3 square (index = 3 x row + column)
// that step button 0 of the preview by single pixels while one is held; the
// centre key shows a hint instead. The Designer's handlers for it live in
// nudge_pad.cpp; this header holds its geometry, its picture and its state.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "designer/geometry.h"
#include "designer/screen_scale.h"

namespace lumo {

inline constexpr int kNudgeKeys = 9;
inline constexpr int kNudgeCentreKey = 4;
// The timer's period while a key is held.
inline constexpr int kNudgeTickMs = 40;

// The pad's picture: a square of this side, one-pixel black lines at 0, 16,
// 32 and 48 in both directions around nine orange keys of 15 x 15 pixels.
inline constexpr int kNudgePadSide = 49;
inline constexpr int kNudgeKeySide = 15;
inline constexpr Colour kNudgeKeyOrange{255, 204, 0};

// The part of the pad's picture that key `index` (0 to 8) shows, which is
// also its place inside the pad: the first row and column are 17 pixels,
// the others 16, so the cells touch.
PixelRect NudgeCell(int index);

// The pad's picture on a screen of `dpi`, row by row from the top: a square
// of NudgePadSideAt(dpi) pixels, each black or kNudgeKeyOrange. Drawn at
// the scale, not enlarged: the stored pixels' edges scaled for the lines and
// keys, the arrows' outlines drawn again with lines of the scaled width. Key
// `index` shows the part from the scaled corner of its NudgeCell.
int NudgePadSideAt(int dpi);
std::vector<Colour> NudgePadPixels(int dpi = kBaseDpi);
// The part of that picture key `index` shows, and its place inside the pad:
// its cell's edges scaled, so that the nine parts tile the picture without
// a gap or an overlap at every dpi (each length scaled on its own would
// overlap a neighbour by a pixel where halves round up on both).
PixelRect NudgeCellAt(int index, int dpi);

// One step of key `index`: -1 up or left, 1 down or right, 0 not in that
// direction. The centre and any index outside the pad make no step.
struct NudgeStep {
  int down = 0;
  int right = 0;
};
NudgeStep NudgeStepOf(int index);

struct NudgePadState {
  std::optional<int> last_pressed_key;  // read by every tick
  std::int16_t ticks = 0;               // since the last release; stops at 32767
  int timer_period = 0;                 // ms; 0 stopped
  std::array<bool, kNudgeKeys> border{};
};

}  // namespace lumo
