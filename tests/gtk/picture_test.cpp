// The GTK front end's picture loader on real files, without a display:
// every kind the menus may name, turned upright, put over the background,
// scaled for a desktop scale of 2, and refused where the check refuses.
#include "desktop/gtk/picture.h"

#include <dirent.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "desktop/picture_format.h"
#include "tests/support/quadrant_pictures.h"

namespace lumo::gtk {
namespace {

std::string Bytes(const std::string& path) {
  std::string out;
  if (FILE* f = std::fopen(path.c_str(), "rb")) {
    char buffer[4096];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, f)) > 0) out.append(buffer, got);
    std::fclose(f);
  }
  return out;
}

std::string Corpus(const std::string& name) {
  return Bytes(std::string(LUMO_SOURCE_DIR) + "/tests/fuzz/picture_corpus/" + name);
}

// The pixel at (x, y) of the picture's device pixels, as 0xRRGGBB.
std::uint32_t PixelAt(const Picture& p, int x, int y) {
  cairo_surface_flush(p.surface);
  const unsigned char* data = cairo_image_surface_get_data(p.surface);
  const int stride = cairo_image_surface_get_stride(p.surface);
  std::uint32_t v;
  std::memcpy(&v, data + y * stride + x * 4, 4);
  return v & 0xFFFFFF;
}

struct Loaded {
  bool ok = false;
  Picture picture;
  int device_width = 0;
  int device_height = 0;
  ~Loaded() {
    if (picture.surface != nullptr) cairo_surface_destroy(picture.surface);
  }
};

void Load(const std::string& bytes, int scale, Loaded* out) {
  out->ok = DecodePicture(bytes, scale, 0x00FF00, &out->picture);
  if (out->ok) {
    out->device_width = cairo_image_surface_get_width(out->picture.surface);
    out->device_height = cairo_image_surface_get_height(out->picture.surface);
  }
}

TEST(GtkPictureTest, EveryKindAtItsOwnSize) {
  struct Case {
    const char* file;
    int width, height;
  };
  const Case cases[] = {
      {"white-3x2.bmp", 3, 2},      {"rle8-4x2.bmp", 4, 2},        {"rgba-5x3.png", 5, 3},
      {"exif-6-20x13.jpg", 13, 20}, {"exif-3-motorola.jpg", 0, 0}, {"animated.gif", 0, 0},
      {"local-table.gif", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string bytes = Corpus(c.file);
    const PictureCheck check =
        CheckPicture(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    ASSERT_TRUE(check.ok);
    for (int scale : {1, 2}) {
      Loaded l;
      Load(bytes, scale, &l);
      ASSERT_TRUE(l.ok) << "scale " << scale;
      // The size in the window's pixels is the check's (a JPEG's upright).
      EXPECT_EQ(l.picture.width, check.width);
      EXPECT_EQ(l.picture.height, check.height);
      if (c.width != 0) {
        EXPECT_EQ(l.picture.width, c.width);
        EXPECT_EQ(l.picture.height, c.height);
      }
      EXPECT_EQ(l.device_width, check.width * scale);
      EXPECT_EQ(l.device_height, check.height * scale);
    }
  }
}

TEST(GtkPictureTest, TransparencyShowsTheBackgroundAndABmpIsOpaque) {
  // The PNG's red at half opacity over the green background given.
  Loaded png;
  Load(Corpus("rgba-5x3.png"), 1, &png);
  ASSERT_TRUE(png.ok);
  const std::uint32_t mixed = PixelAt(png.picture, 2, 1);
  EXPECT_NEAR(static_cast<int>(mixed >> 16), 128, 1);
  EXPECT_NEAR(static_cast<int>((mixed >> 8) & 0xFF), 127, 1);
  EXPECT_EQ(mixed & 0xFF, 0u);
  // A white BMP stays white: its fourth bytes are no alpha.
  Loaded bmp;
  Load(Corpus("white-3x2.bmp"), 1, &bmp);
  ASSERT_TRUE(bmp.ok);
  EXPECT_EQ(PixelAt(bmp.picture, 0, 0), 0xFFFFFFu);
}

TEST(GtkPictureTest, AtScaleTwoARasterPictureIsResampledSmoothly) {
  // A first row white, black, white, black: smooth resampling gives greys
  // between, copying the nearest pixel would not.
  Loaded l;
  Load(Corpus("rle8-4x2.bmp"), 2, &l);
  ASSERT_TRUE(l.ok);
  std::vector<std::uint32_t> row;
  for (int x = 0; x < l.device_width; ++x) row.push_back(PixelAt(l.picture, x, 0));
  Loaded one;
  Load(Corpus("rle8-4x2.bmp"), 1, &one);
  std::vector<std::uint32_t> source;
  for (int x = 0; x < one.device_width; ++x) source.push_back(PixelAt(one.picture, x, 0));
  int new_colours = 0;
  for (std::uint32_t v : row)
    new_colours += std::find(source.begin(), source.end(), v) == source.end();
  ASSERT_NE(source[0], source[1]);
  EXPECT_GT(new_colours, 0);
}

// Every kind and depth, a colour of its own in each quadrant: upright and
// unmirrored at the window's size and at a desktop scale of 2.
TEST(GtkPictureTest, EveryKindAndDepthIsUprightAtEveryScale) {
  constexpr std::uint32_t kBackground = 0x00FF00;
  for (const test::QuadrantPicture& p : test::QuadrantPictures()) {
    SCOPED_TRACE(p.name);
    for (int scale : {1, 2}) {
      SCOPED_TRACE("scale " + std::to_string(scale));
      Loaded l;
      Load(std::string(p.bytes.begin(), p.bytes.end()), scale, &l);
      if (!l.ok && p.name == "wmf") continue;  // without Debian's WMF loader for gdk-pixbuf
      ASSERT_TRUE(l.ok);
      ASSERT_EQ(p.width * scale, l.device_width);
      ASSERT_EQ(p.height * scale, l.device_height);
      for (int q = 0; q < 4; ++q) {
        const test::QuadrantPoint at = test::QuadrantMiddle(q, l.device_width, l.device_height);
        const std::uint32_t want = test::OverBackground(p.colours[q], kBackground);
        const std::uint32_t got = PixelAt(l.picture, at.x, at.y);
        for (int shift : {0, 8, 16})
          EXPECT_NEAR(static_cast<int>((want >> shift) & 0xFF),
                      static_cast<int>((got >> shift) & 0xFF), p.tolerance)
              << "quadrant " << q << " at " << at.x << "," << at.y << std::hex << " want #" << want
              << " got #" << got;
      }
    }
  }
}

TEST(GtkPictureTest, MetafilesAndDamagedFiles) {
  Loaded emf;
  Load(Corpus("frame-269x221.emf"), 2, &emf);
  ASSERT_TRUE(emf.ok);  // a header and an end record: the background alone
  EXPECT_EQ(emf.picture.width, 269);
  EXPECT_EQ(emf.device_width, 538);
  EXPECT_EQ(PixelAt(emf.picture, 100, 100), 0x00FF00u);
  const std::string wmf = Corpus("placeable-96x48.wmf");
  Loaded w;
  Load(wmf, 2, &w);
  if (w.ok) {  // with Debian's WMF loader for gdk-pixbuf installed
    EXPECT_EQ(w.picture.width, 96);
    EXPECT_EQ(w.picture.height, 48);
    EXPECT_EQ(w.device_width, 192);
  }
  const std::string png = Corpus("rgba-5x3.png");
  for (std::size_t cut : {8u, 20u, 40u}) {
    Loaded t;
    Load(png.substr(0, std::min(cut, png.size() - 1)), 1, &t);
    EXPECT_FALSE(t.ok) << "cut at " << cut;
  }
  Loaded junk;
  Load("\x89PNG\r\n\x1a\njunk", 1, &junk);
  EXPECT_FALSE(junk.ok);
}

TEST(GtkPictureTest, ThePublicBmpSuite) {
  const std::string suite = std::string(LUMO_SOURCE_DIR) + "/../shared/bmpsuite";
  for (const char* part : {"g", "b"}) {
    DIR* dir = opendir((suite + "/" + part).c_str());
    if (dir == nullptr) GTEST_SKIP() << "no " << suite;
    while (const dirent* e = readdir(dir)) {
      const std::string name = e->d_name;
      if (name.size() < 5 || name.substr(name.size() - 4) != ".bmp") continue;
      SCOPED_TRACE(std::string(part) + "/" + name);
      const std::string bytes = Bytes(suite + "/" + part + "/" + name);
      const PictureCheck check =
          CheckPicture(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
      Loaded l;
      Load(bytes, 1, &l);
      // What the check accepts is shown at its size; what it refuses never is.
      if (!check.ok) {
        EXPECT_FALSE(l.ok);
      } else if (std::string(part) == "g") {
        EXPECT_TRUE(l.ok);
        EXPECT_EQ(l.picture.width, check.width);
        EXPECT_EQ(l.picture.height, check.height);
      }
    }
    closedir(dir);
  }
}

}  // namespace
}  // namespace lumo::gtk
