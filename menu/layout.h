// The layout rules shared by the player and the designer's preview: the
// chain of buttons behind button 0, the menu window's frame, the window's
// place on the screen, and the one scaling of the menu file's pixels to a
// screen of another dpi.
#pragma once

namespace lumo {

// The menu file's numbers are pixels at this many dots per inch (100 %).
inline constexpr int kBaseDpi = 96;

// A dpi as the programs take it: one the system cannot tell (0 or less)
// counts as 96.
inline int KnownDpi(int dpi) {
  return dpi > 0 ? dpi : kBaseDpi;
}

// The menu window's thin border, on each side: the window is its picture
// plus this frame.
inline constexpr int kMenuWindowBorder = 1;

struct PixelSize {
  int width = 0;
  int height = 0;
  bool operator==(const PixelSize& o) const { return width == o.width && height == o.height; }
  bool operator!=(const PixelSize& o) const { return !(*this == o); }
};

// A rectangle by its top-left corner and its size.
struct PixelRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const PixelRect& o) const {
    return left == o.left && top == o.top && width == o.width && height == o.height;
  }
  bool operator!=(const PixelRect& o) const { return !(*this == o); }
};

// The outer size of a menu window whose client area has the given size.
inline PixelSize MenuWindowOuterSize(PixelSize client) {
  return {client.width + 2 * kMenuWindowBorder, client.height + 2 * kMenuWindowBorder};
}

struct ScreenPlace {
  int left = 0;
  int top = 0;
};

// Where button i+1 stands, given button i's left and top. Every button has
// the same size. Orientation 0 stacks the buttons in a column; any other
// value puts them in a row. Works on fractions of a pixel too (the
// designer's button 0 may carry one).
template <typename T>
struct ButtonPlace {
  T left;
  T top;
};

template <typename T>
ButtonPlace<T> NextInChain(ButtonPlace<T> previous, int wide, int high, int gap, int orientation) {
  if (orientation == 0) return {previous.left, previous.top + high + gap};
  return {previous.left + wide + gap, previous.top};
}

// Button i's place from button 0's, by the same rule.
template <typename T>
ButtonPlace<T> ChainPlace(ButtonPlace<T> first, int index, int wide, int high, int gap,
                          int orientation) {
  // In T throughout: a damaged file's sizes may overflow an int.
  const T n = static_cast<T>(index);
  if (orientation == 0) return {first.left, first.top + n * (static_cast<T>(high) + gap)};
  return {first.left + n * (static_cast<T>(wide) + gap), first.top};
}

// number * numerator / denominator rounded half away from zero, as Win32's
// MulDiv: -1 when the denominator is 0 or the result does not fit an int.
int MulDivRound(int number, int numerator, int denominator);

// A length in the menu file's pixels on a screen of `dpi`: value * dpi / 96
// with MulDivRound's rounding, so every front end puts a scaled menu on the
// same pixels. A dpi of 0 or less counts as 96. A value whose scaled length
// leaves the range of int saturates there instead (a damaged file's button
// far off the window stays far off).
int ScaleForDpi(int value, int dpi);
// Both sides, each by ScaleForDpi.
PixelSize ScaleForDpi(PixelSize size, int dpi);
// Left, top, width and height, each by ScaleForDpi on its own: a
// rectangle's right edge is its scaled left plus its scaled width, as the
// menu is laid out at 96 dpi first (the player's buttons, the preview's,
// the designer's panel).
PixelRect ScaledRect(const PixelRect& stored, int dpi);

// Outer left and top of a window of outer size w x h on a screen of sw x sh:
// 1 top-left, 2 top-right, 3 bottom-left, 4 bottom-right, anything else the
// centre (a half pixel goes to the left/top neighbour).
ScreenPlace PlaceOnScreen(int position_code, int w, int h, int sw, int sh);

}  // namespace lumo
