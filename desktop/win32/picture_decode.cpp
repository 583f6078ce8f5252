#include "desktop/win32/picture_decode.h"

#include "desktop/win32/file_io.h"

namespace lumo::win32 {

bool DecodePictureFile(const std::string& path, DecodedPicture* picture) {
  // More than any picture within the check's limits needs.
  constexpr unsigned long long kMaxFileBytes = 512ull * 1024 * 1024;
  std::string bytes;
  if (!ReadWholeFile(path, kMaxFileBytes, &bytes)) return false;
  // The size comes from the header and is refused here, before any decoder
  // spends memory on the pixels.
  const PictureCheck check =
      CheckPicture(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  if (!check.ok) return false;

  DecodedPicture decoded;
  switch (check.kind) {
    case PictureKind::Bmp:
      decoded.bitmap = DecodeBmp(bytes, check, &decoded.rows);
      break;
    case PictureKind::Png:
    case PictureKind::Jpeg:
    case PictureKind::Gif:
      decoded.bitmap = DecodeWithWic(bytes, check);
      break;
    case PictureKind::Emf:
    case PictureKind::Wmf:
      decoded.metafile = DecodeMetafile(bytes, check);
      break;
    case PictureKind::Unknown:
      break;
  }
  if (decoded.bitmap == nullptr && decoded.metafile == nullptr) return false;
  decoded.width = check.width;
  decoded.height = check.height;
  *picture = decoded;
  return true;
}

void FreeDecoded(DecodedPicture& picture) {
  if (picture.bitmap != nullptr) DeleteObject(picture.bitmap);
  if (picture.metafile != nullptr) DeleteEnhMetaFile(picture.metafile);
  picture = DecodedPicture{};
}

}  // namespace lumo::win32
