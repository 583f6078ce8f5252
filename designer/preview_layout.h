// The preview window as it is created: the sizes that the Designer and a
// front end share.
#pragma once

#include "menu/layout.h"

namespace lumo {

// The client area of the new preview; its outer size adds the menu
// window's thin border (MenuWindowOuterSize).
inline constexpr PixelSize kPreviewFirstClient{268, 220};

// Button 0 as the window defines it, at the client's top-left corner; the
// other buttons start as copies of it.
inline constexpr char kBlankCaption[] = "Blank Button";
inline constexpr PixelSize kFirstButtonSize{73, 25};

}  // namespace lumo
