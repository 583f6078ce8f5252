// The two layout rules shared by the player and the designer's preview: the
// chain of buttons behind button 0, and the window's place on the screen.
#pragma once

namespace lumo {

struct ScreenPlace {
  int left = 0;
  int top = 0;
};

// Where button i+1 stands, given button i's left and top. Every button has
// the same size. AlignVal 0 stacks the buttons in a column; any other value
// puts them in a row. Works on fractions of a pixel too (the designer's
// button 0 may carry one).
template <typename T>
struct ButtonPlace {
  T left;
  T top;
};

template <typename T>
ButtonPlace<T> NextInChain(ButtonPlace<T> previous, int wide, int high, int gap, int align) {
  if (align == 0) return {previous.left, previous.top + high + gap};
  return {previous.left + wide + gap, previous.top};
}

// Button i's place from button 0's, by the same rule.
template <typename T>
ButtonPlace<T> ChainPlace(ButtonPlace<T> first, int index, int wide, int high, int gap, int align) {
  if (align == 0) return {first.left, first.top + static_cast<T>(index) * (high + gap)};
  return {first.left + static_cast<T>(index) * (wide + gap), first.top};
}

// Outer left and top of a window of outer size w x h on a screen of sw x sh:
// 1 top-left, 2 top-right, 3 bottom-left, 4 bottom-right, anything else the
// centre (a half pixel goes to the left/top neighbour).
ScreenPlace PlaceOnScreen(int position_code, int w, int h, int sw, int sh);

}  // namespace lumo
