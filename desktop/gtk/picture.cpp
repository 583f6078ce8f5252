/*
 * Turns picture files into cairo image surfaces for a window of integer scale, and copies pixels
 * between surfaces and plain premultiplied arrays. Loading reads the whole file, has CheckPicture
 * settle kind, size and orientation, then either draws an EMF directly or decodes through
 * GdkPixbufLoader, composites over the background and resamples. The caller owns the surface it
 * gets; the reported width and height are window pixels, while the surface holds scale times as
 * many each way.
 */
#include "desktop/gtk/picture.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cstring>

#include "desktop/gtk/emf_cairo.h"
#include "desktop/gtk/gtk_files.h"
#include "desktop/picture_format.h"
#include "desktop/picture_pixels.h"

namespace lumo::gtk {
namespace {

// More than any picture within the check's limits needs.
constexpr std::size_t kMaxFileBytes = 512u * 1024 * 1024;

// The decoder's pixels, premultiplied. A BMP's fourth byte is no alpha to
// Windows, which draws every BMP opaque: so here.
Pixels FromPixbuf(GdkPixbuf* pixbuf, bool opaque) {
  Pixels p;
  p.width = gdk_pixbuf_get_width(pixbuf);
  p.height = gdk_pixbuf_get_height(pixbuf);
  const int channels = gdk_pixbuf_get_n_channels(pixbuf);
  const bool alpha = gdk_pixbuf_get_has_alpha(pixbuf) && !opaque;
  const int stride = gdk_pixbuf_get_rowstride(pixbuf);
  const guchar* data = gdk_pixbuf_read_pixels(pixbuf);
  p.bgra.resize(static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height));
  for (int y = 0; y < p.height; ++y) {
    // Rows may carry padding after their last pixel, so each starts at a multiple of the stride,
    // not of width * channels.
    const guchar* row = data + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride);
    for (int x = 0; x < p.width; ++x) {
      const guchar* px = row + static_cast<std::size_t>(x) * static_cast<std::size_t>(channels);
      // Without alpha a pixel may have only three bytes, and px[3] would then belong to the next
      // one.
      const std::uint32_t a = alpha ? px[3] : 255;
      // Adding 127 rounds to nearest: 3 at alpha 128 gives 511 / 255 = 2, where plain division
      // gives 1. No channel can exceed its alpha, as premultiplied pixels require.
      auto mul = [a](std::uint32_t c) { return (c * a + 127) / 255; };
      p.bgra[static_cast<std::size_t>(y) * static_cast<std::size_t>(p.width) +
             static_cast<std::size_t>(x)] =
          a << 24 | mul(px[0]) << 16 | mul(px[1]) << 8 | mul(px[2]);
    }
  }
  return p;
}

}  // namespace

// Fills `picture` only on success, so after a false return it holds what it held before.
bool DecodePicture(const std::string& bytes, int scale, std::uint32_t background,
                   Picture* picture) {
  if (scale < 1) scale = 1;
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  const PictureCheck check = CheckPicture(data, bytes.size());
  if (!check.ok || check.kind == PictureKind::Unknown) return false;
  const bool vector = check.kind == PictureKind::Wmf;
  const int width = check.width;
  const int height = check.height;

  if (check.kind == PictureKind::Emf) {
    // Drawn again at the device's size, being a vector picture.
    cairo_surface_t* surface =
        DrawEmf(data, bytes.size(), width * scale, height * scale, background);
    if (surface == nullptr) return false;
    cairo_surface_set_device_scale(surface, scale, scale);
    picture->surface = surface;
    picture->width = width;
    picture->height = height;
    return true;
  }

  GdkPixbufLoader* loader = gdk_pixbuf_loader_new();
  // A vector picture is drawn at the device's size; a raster one decoded as
  // it is and resampled below.
  if (vector) gdk_pixbuf_loader_set_size(loader, width * scale, height * scale);
  const bool written = gdk_pixbuf_loader_write(loader, data, bytes.size(), nullptr);
  // Closed even after a failed write, because a loader must be closed before its last reference
  // goes. Closing also reports data that ended too early.
  const bool closed = gdk_pixbuf_loader_close(loader, nullptr);
  GdkPixbuf* pixbuf = written && closed ? gdk_pixbuf_loader_get_pixbuf(loader) : nullptr;
  if (pixbuf == nullptr) {
    g_object_unref(loader);
    return false;
  }
  // The loader owns the pixbuf, so its pixels are copied out before the loader is released.
  Pixels pixels = FromPixbuf(pixbuf, check.kind == PictureKind::Bmp);
  g_object_unref(loader);

  if (check.kind == PictureKind::Jpeg && check.orientation != 1)
    pixels = ApplyExifOrientation(pixels, check.orientation);
  CompositeOver(pixels, background);
  // The picture's own size, in the window's pixels, is what the check read.
  const int device_width = width * scale;
  const int device_height = height * scale;
  // A 300 x 200 picture at scale 2 becomes 600 x 400 here; at scale 1 it keeps its decoded pixels
  // untouched.
  if (pixels.width != device_width || pixels.height != device_height)
    pixels = ResampleSmooth(pixels, device_width, device_height);
  if (pixels.bgra.empty()) return false;
  cairo_surface_t* surface = SurfaceOf(pixels, scale);
  if (surface == nullptr) return false;
  picture->surface = surface;
  picture->width = width;
  picture->height = height;
  return true;
}

cairo_surface_t* SurfaceOf(const Pixels& p, int scale) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, p.width, p.height);
  // cairo reports failure through the status of a non-null error surface, so a null test would
  // miss it.
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return nullptr;
  }
  cairo_surface_flush(surface);
  // cairo's ARGB32 is the same premultiplied 0xAARRGGBB in native order.
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  // Copied row by row because cairo chooses its own stride, while `p` is tightly packed.
  for (int y = 0; y < p.height; ++y)
    std::memcpy(data + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride),
                p.bgra.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(p.width),
                static_cast<std::size_t>(p.width) * 4);
  // Tells cairo that the pixels changed behind its back, the counterpart of the flush above.
  cairo_surface_mark_dirty(surface);
  cairo_surface_set_device_scale(surface, scale, scale);
  return surface;
}

// Gives an empty Pixels for a null, non-image or finished surface. The size is in device pixels
// and the device scale is not carried over; four bytes are read per pixel, so the surface must
// have a 32-bit format.
Pixels PixelsOf(cairo_surface_t* surface) {
  Pixels p;
  if (surface == nullptr || cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE) return p;
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  if (data == nullptr || width <= 0 || height <= 0) return p;
  p.width = width;
  p.height = height;
  p.bgra.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y)
    std::memcpy(p.bgra.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width),
                data + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride),
                static_cast<std::size_t>(width) * 4);
  return p;
}

bool LoadPicture(const std::string& path, int scale, std::uint32_t background, Picture* picture) {
  std::string bytes;
  if (path.empty() || !ReadWholeFile(ResolvePath(path), kMaxFileBytes, &bytes)) return false;
  return DecodePicture(bytes, scale, background, picture);
}

}  // namespace lumo::gtk
