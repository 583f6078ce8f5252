// Where the settings panel stands and at which scale: wholly inside the work
// area of its monitor, its title bar included, and beside the preview where
// the screen has room for both.
#pragma once

#include <functional>
#include <optional>

#include "menu/layout.h"

namespace lumo {

// Below this the panel's controls and fonts would no longer be usable.
inline constexpr int kSmallestPanelDpi = 48;

// The scale the panel is laid out at on a screen of `screen_dpi`: that dpi
// when the panel's outer size there (`outer_at(dpi)`, border and title bar
// included) fits `work`, else the largest whole dpi below it at which it
// fits (the same layout, each value scaled by MulDiv with that dpi), never
// below kSmallestPanelDpi.
int FittedPanelDpi(int screen_dpi, const PixelRect& work,
                   const std::function<PixelSize(int dpi)>& outer_at);

// Which edge of the work area the panel stands at: the left, unless
// `preview` (the preview's outer rectangle on the screen) covers the panel
// there and would not at the right edge. The preview keeps the place the
// player gives the menu; the panel makes room for it.
enum class PanelSide { kLeft, kRight };
PanelSide PanelSideFor(PixelSize outer, const PixelRect& work,
                       const std::optional<PixelRect>& preview);

// The panel's outer top-left corner for its outer size: at that edge of the
// work area, centred between its top and bottom (at its top when the panel
// is taller).
ScreenPlace PanelPlace(PixelSize outer, const PixelRect& work, PanelSide side);

// `place` moved as little as it takes to bring a window of `outer` size
// wholly into the work area (to its top-left corner where it is larger).
ScreenPlace InsideWorkArea(ScreenPlace place, PixelSize outer, const PixelRect& work);

}  // namespace lumo
