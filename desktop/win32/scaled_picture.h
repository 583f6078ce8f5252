// A window's background picture shown at the screen's scale: the menu gives
// sizes in pixels at 96 dpi, and on a screen of another dpi the picture is
// shown at ScaleForDpi of its natural size. A raster picture is resampled
// smoothly from its own pixels; a metafile is drawn again at that size, as
// the vectors it is made of.
#pragma once

#include <windows.h>

#include <string>

#include "desktop/win32/picture_decode.h"
#include "menu/layout.h"

namespace lumo {

class ScaledPicture {
 public:
  // How often the window paints the picture. A window that repaints parts
  // of it at every change (the designer's preview, whose buttons move at
  // each step of a slider) keeps it in the screen's own format, made once
  // per dpi, so that a paint is a plain copy on the display's side rather
  // than a conversion of the rows. A window that paints it once per menu
  // (the player) would only pay that copy once more, in time and memory.
  enum class Repaints { kSeldom, kOften };

  explicit ScaledPicture(Repaints repaints = Repaints::kSeldom) : repaints_(repaints) {}
  ~ScaledPicture();
  ScaledPicture(const ScaledPicture&) = delete;
  ScaledPicture& operator=(const ScaledPicture&) = delete;

  // Reads the picture file at `path` (any kind DecodePictureFile reads) and
  // makes it ready to show at the dpi set last. False, with the picture
  // shown so far kept, when the file is no picture the menu can show.
  bool Load(const std::string& path);
  // No picture any more: empty() from now on.
  void Clear();
  // Shows the picture for a screen of `dpi` from now on (96 when 0 or less).
  void SetDpi(int dpi);

  bool empty() const { return source_.bitmap == nullptr && source_.metafile == nullptr; }
  // In the menu's pixels, and on the screen.
  PixelSize natural_size() const { return {source_.width, source_.height}; }
  PixelSize shown_size() const { return ScaleForDpi(natural_size(), dpi_); }

  // Draws the picture at its shown size with its top-left corner at (x, y).
  void Draw(HDC dc, int x, int y) const;

 private:
  // The picture at the current dpi, made once from the source.
  void MakeShown();
  // shown_ (or the source itself) replaced by a copy in the screen's format.
  void MakeScreenCopy();
  void FreeShown();

  win32::DecodedPicture source_;
  // The picture at shown_size(); nullptr while the source's own bitmap is
  // shown as it is (96 dpi, seldom repainted), or when no copy could be made
  // (then the source is stretched, smoothly, at each paint).
  HBITMAP shown_ = nullptr;
  int dpi_ = kBaseDpi;
  Repaints repaints_;
};

}  // namespace lumo
