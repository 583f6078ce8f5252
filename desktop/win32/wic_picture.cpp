// PNG, JPEG and GIF through the Windows Imaging Component, decoded from the
// bytes already read and checked. What the component cannot be relied on
// for is done on the decoded pixels by the portable routines: turning a
// photo upright by its EXIF orientation and putting a transparent picture
// over the button face.
#include <wincodec.h>

#include <algorithm>
#include <cstring>
#include <new>

#include "desktop/picture_pixels.h"
#include "desktop/win32/dib.h"
#include "desktop/win32/picture_decode.h"

namespace lumo::win32 {

namespace {

// Holds one reference to a COM object.
template <typename T>
class Com {
 public:
  Com() = default;
  Com(const Com&) = delete;
  Com& operator=(const Com&) = delete;
  ~Com() {
    if (p_ != nullptr) p_->Release();
  }
  T** out() { return &p_; }
  T* operator->() const { return p_; }
  T* get() const { return p_; }

 private:
  T* p_ = nullptr;
};

// COM on this thread and the imaging factory, made once for the program at
// its first picture of these kinds, and kept to its end.
IWICImagingFactory* Factory() {
  static IWICImagingFactory* const factory = [] {
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    // RPC_E_CHANGED_MODE: COM was already there, in another model; it serves.
    if (FAILED(com) && com != RPC_E_CHANGED_MODE) return static_cast<IWICImagingFactory*>(nullptr);
    IWICImagingFactory* made = nullptr;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IWICImagingFactory, reinterpret_cast<void**>(&made))))
      return static_cast<IWICImagingFactory*>(nullptr);
    return made;
  }();
  return factory;
}

// The first frame converted to premultiplied 32-bit pixels.
bool OpenFirstFrame(IWICImagingFactory* factory, const std::string& bytes, Com<IWICStream>& stream,
                    Com<IWICBitmapDecoder>& decoder, Com<IWICBitmapFrameDecode>& frame,
                    Com<IWICFormatConverter>& converter, UINT* width, UINT* height) {
  if (FAILED(factory->CreateStream(stream.out())) ||
      FAILED(stream->InitializeFromMemory(reinterpret_cast<BYTE*>(const_cast<char*>(bytes.data())),
                                          static_cast<DWORD>(bytes.size()))) ||
      FAILED(factory->CreateDecoderFromStream(stream.get(), nullptr, WICDecodeMetadataCacheOnDemand,
                                              decoder.out())) ||
      FAILED(decoder->GetFrame(0, frame.out())) || FAILED(frame->GetSize(width, height)) ||
      FAILED(factory->CreateFormatConverter(converter.out())) ||
      FAILED(converter->Initialize(frame.get(), GUID_WICPixelFormat32bppPBGRA,
                                   WICBitmapDitherTypeNone, nullptr, 0.0,
                                   WICBitmapPaletteTypeCustom))) {
    return false;
  }
  return true;
}

// Rows of `width` pixels from the converter's top-left corner into `bits`,
// `stride` pixels apart; `available` pixels may be written from `bits` on.
// A band of rows at a time: the conversion works on a copy of the rows it is
// asked for, and a whole picture's copy would double what decoding needs.
bool CopyRows(IWICFormatConverter* converter, int width, int height, std::uint32_t* bits,
              std::size_t stride, std::size_t available) {
  constexpr int kBand = 64;
  const UINT stride_bytes = static_cast<UINT>(stride * sizeof(std::uint32_t));
  for (int top = 0; top < height; top += kBand) {
    const WICRect rect = {0, top, width, std::min(kBand, height - top)};
    const std::size_t offset = static_cast<std::size_t>(top) * stride;
    const UINT buffer_bytes = static_cast<UINT>((available - offset) * sizeof(std::uint32_t));
    if (FAILED(converter->CopyPixels(&rect, stride_bytes, buffer_bytes,
                                     reinterpret_cast<BYTE*>(bits + offset))))
      return false;
  }
  return true;
}

HBITMAP Decode(const std::string& bytes, const PictureCheck& check) {
  IWICImagingFactory* factory = Factory();
  if (factory == nullptr) return nullptr;
  Com<IWICStream> stream;
  Com<IWICBitmapDecoder> decoder;
  Com<IWICBitmapFrameDecode> frame;
  Com<IWICFormatConverter> converter;
  UINT frame_width = 0, frame_height = 0;
  if (!OpenFirstFrame(factory, bytes, stream, decoder, frame, converter, &frame_width,
                      &frame_height))
    return nullptr;

  const PictureRect& at = check.first_frame;
  const bool turned = check.orientation >= 5 && check.orientation <= 8;
  // The stored picture, before it is turned upright.
  const int stored_width = turned ? check.height : check.width;
  const int stored_height = turned ? check.width : check.height;

  if (check.orientation != 1) {
    // Only a JPEG has an orientation. Its stored pixels, then turned.
    if (static_cast<int>(frame_width) != stored_width ||
        static_cast<int>(frame_height) != stored_height)
      return nullptr;
    Pixels stored;
    try {
      stored.bgra.resize(static_cast<std::size_t>(stored_width) * stored_height);
    } catch (const std::bad_alloc&) {
      return nullptr;
    }
    stored.width = stored_width;
    stored.height = stored_height;
    if (!CopyRows(converter.get(), stored_width, stored_height, stored.bgra.data(), stored_width,
                  stored.bgra.size()))
      return nullptr;
    return DibOf(ApplyExifOrientation(stored, check.orientation));
  }

  // The frame's own size must be what the header said: the frame on its
  // canvas for a GIF, the whole picture for the others.
  if (static_cast<int>(frame_width) != at.width || static_cast<int>(frame_height) != at.height)
    return nullptr;
  std::uint32_t* bits = nullptr;
  HBITMAP bitmap = NewDib(check.width, check.height, &bits);
  if (bitmap == nullptr) return nullptr;
  const std::size_t canvas = static_cast<std::size_t>(check.width) * check.height;
  // The part of the frame on the canvas: it starts at or right of the
  // canvas's top-left corner and may reach past its far edges.
  const int shown_width = std::min(at.width, check.width - at.left);
  const int shown_height = std::min(at.height, check.height - at.top);
  if (shown_width < check.width || shown_height < check.height || at.left > 0 || at.top > 0)
    std::memset(bits, 0, canvas * sizeof(std::uint32_t));
  bool copied = true;
  if (shown_width > 0 && shown_height > 0) {
    const std::size_t offset = static_cast<std::size_t>(at.top) * check.width + at.left;
    copied = CopyRows(converter.get(), shown_width, shown_height, bits + offset, check.width,
                      canvas - offset);
  }
  if (!copied) {
    DeleteObject(bitmap);
    return nullptr;
  }
  // Transparent pixels, and a GIF's canvas around its frame, show the face.
  if (check.kind != PictureKind::Jpeg) CompositeOver(bits, canvas, ButtonFaceRgb());
  return bitmap;
}

}  // namespace

HBITMAP DecodeWithWic(const std::string& bytes, const PictureCheck& check) {
  if (check.kind != PictureKind::Png && check.kind != PictureKind::Jpeg &&
      check.kind != PictureKind::Gif)
    return nullptr;
  return Decode(bytes, check);
}

}  // namespace lumo::win32
