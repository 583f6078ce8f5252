// The settings panel's values as the Designer's handlers name them: the
// sliders and their ranges, the name boxes, the option groups and the
// three states of a check box. No geometry: the layout table that places
// the controls is panel_layout.h.
#pragma once

#include <array>

namespace lumo {

// The four sliders, top to bottom: the number of buttons, the gap between
// them, their width and their height. Each shows its value in a label.
enum class Slider { kCount, kGap, kWidth, kHeight };
inline constexpr int kSliderKinds = 4;
inline constexpr std::array<Slider, kSliderKinds> kAllSliders{Slider::kCount, Slider::kGap,
                                                              Slider::kWidth, Slider::kHeight};
inline constexpr int SliderIndex(Slider slider) {
  return static_cast<int>(slider);
}

struct SliderRange {
  int min;
  int max;
  int large_step;  // a click on the track; the arrows step by 1
  int start;
};
inline constexpr std::array<SliderRange, kSliderKinds> kSliderRanges{{
    {1, 20, 2, 1},       // count
    {0, 100, 5, 5},      // gap
    {20, 500, 20, 100},  // width
    {15, 100, 5, 25},    // height
}};
inline constexpr const SliderRange& RangeOf(Slider slider) {
  return kSliderRanges[SliderIndex(slider)];
}

// A check box's three states; "Exit when any button is clicked" takes them
// from line 9 of the menu file, which holds their numbers.
enum class CheckState { kUnchecked = 0, kChecked = 1, kGreyed = 2 };

// The two file-name boxes. The menu-file box starts with
// kDefaultMenuFileName (menu/menu_definition.h).
enum class NameBox { kBitmap, kMenuFile };
inline constexpr char kStartBitmapName[] = "logo.bmp";

// The position picker's five option buttons (index = position code) and the
// two orientation options (0 "Horizontal", 1 "Vertical", none at start).
inline constexpr int kPositionOptions = 5;
inline constexpr int kOrientationOptions = 2;
inline constexpr int kStartPositionCode = 0;

}  // namespace lumo
