// How the format checks build their answer: a refusal with its reason, or
// the size, which is itself refused when beyond the BMP limits.
#pragma once

#include <cstdint>

#include "desktop/picture_format.h"

namespace lumo {

inline PictureCheck RefusePicture(PictureKind kind, const char* problem) {
  PictureCheck c;
  c.kind = kind;
  c.problem = problem;
  return c;
}

inline PictureCheck AcceptPicture(PictureKind kind, std::int64_t width, std::int64_t height) {
  if (width < 1 || height < 1) return RefusePicture(kind, "empty picture");
  if (width > kMaxBmpSide || height > kMaxBmpSide || width * height > kMaxBmpPixels)
    return RefusePicture(kind, "dimensions");
  PictureCheck c;
  c.ok = true;
  c.kind = kind;
  c.width = static_cast<int>(width);
  c.height = static_cast<int>(height);
  c.first_frame = {0, 0, c.width, c.height};
  return c;
}

}  // namespace lumo
