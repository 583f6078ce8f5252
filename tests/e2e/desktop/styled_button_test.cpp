// The shared GDI drawing of a styled button, in this process into a bitmap
// of its own: where each part of the look lands, at any origin (the
// player draws at its button's own origin, the designer's preview at the
// button's place in the preview), and the access key shown or hidden.
#include <windows.h>

#include <cstdint>
#include <vector>

#include "desktop/win32/styled_button.h"
#include "driver/driver.h"

namespace {

constexpr std::uint32_t kBehind = 0x3060A0;

// A 32-bit top-down bitmap, filled with kBehind, to draw into.
class Canvas {
 public:
  Canvas(int width, int height) : width_(width), height_(height) {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    dc_ = CreateCompatibleDC(nullptr);
    bitmap_ =
        CreateDIBSection(dc_, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0);
    old_ = SelectObject(dc_, bitmap_);
    for (int i = 0; i < width * height; ++i) bits_[i] = kBehind;
  }
  ~Canvas() {
    SelectObject(dc_, old_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  HDC dc() const { return dc_; }
  std::uint32_t At(int x, int y) const {
    GdiFlush();
    return bits_[y * width_ + x] & 0xFFFFFF;
  }
  // The pixels of a rectangle, row by row.
  std::vector<std::uint32_t> Part(const RECT& r) const {
    std::vector<std::uint32_t> out;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) out.push_back(At(x, y));
    return out;
  }

 private:
  int width_, height_;
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ old_ = nullptr;
  std::uint32_t* bits_ = nullptr;
};

lumo::ButtonStyle Navy() {
  lumo::ButtonStyle s;
  s.face = 0x1E2A44;
  s.text = 0xFFFFFF;
  s.border = 0xFF0000;
  s.radius = 6;
  return s;
}

}  // namespace

E2E_CASE(each_part_of_the_look_lands_inside_the_rectangle) {
  for (bool focused : {false, true}) {
    e2e::Scope s(focused ? "focused" : "not focused");
    const lumo::ButtonLook look =
        lumo::LookFor(Navy(), lumo::SystemLook{}, lumo::ButtonState::kNormal, focused, 96);
    Canvas canvas(160, 50);
    const RECT r = {20, 10, 120, 35};
    lumo::win32::DrawStyledButton(canvas.dc(), r, look, "B1", true);
    const int mid = (r.top + r.bottom) / 2;
    // Outside: untouched, also in the rounded corner.
    CHECK_EQ(kBehind, canvas.At(r.left - 1, mid));
    CHECK_EQ(kBehind, canvas.At(r.right, mid));
    CHECK_EQ(kBehind, canvas.At(r.left + 10, r.top - 1));
    CHECK_EQ(kBehind, canvas.At(r.left, r.top));
    CHECK_EQ(kBehind, canvas.At(r.right - 1, r.bottom - 1));
    // The border on the edge, the fill inside, the ring 3 pixels in.
    CHECK_EQ(0xFF0000u, canvas.At(r.left, mid));
    CHECK_EQ(0xFF0000u, canvas.At(r.right - 1, mid));
    CHECK_EQ(0xFF0000u, canvas.At(r.left + 10, r.top));
    CHECK_EQ(0x1E2A44u, canvas.At(r.left + 1, mid));
    CHECK_EQ(0x1E2A44u, canvas.At(r.left + 10, mid));
    CHECK_EQ(focused ? 0xFFFFFFu : 0x1E2A44u, canvas.At(r.left + 3, mid));
    CHECK_EQ(focused ? 0xFFFFFFu : 0x1E2A44u, canvas.At(r.left + 4, mid));
    CHECK_EQ(0x1E2A44u, canvas.At(r.left + 5, mid));
    // The caption in the text colour, about the middle.
    bool caption = false;
    for (int x = r.left + 30; x < r.right - 30; ++x)
      for (int y = r.top + 5; y < r.bottom - 5; ++y) caption |= canvas.At(x, y) == 0xFFFFFF;
    CHECK(caption);
  }
}

E2E_CASE(the_same_look_at_another_origin_gives_the_same_pixels) {
  const lumo::ButtonLook look =
      lumo::LookFor(Navy(), lumo::SystemLook{}, lumo::ButtonState::kHover, true, 144);
  Canvas at_origin(150, 40);
  Canvas placed(200, 80);
  lumo::win32::DrawStyledButton(at_origin.dc(), {0, 0, 150, 38}, look, "&Install", true);
  lumo::win32::DrawStyledButton(placed.dc(), {45, 30, 195, 68}, look, "&Install", true);
  CHECK(at_origin.Part({0, 0, 150, 38}) == placed.Part({45, 30, 195, 68}));
}

E2E_CASE(the_access_key_is_underlined_only_when_shown) {
  const lumo::ButtonLook look =
      lumo::LookFor(Navy(), lumo::SystemLook{}, lumo::ButtonState::kNormal, false, 96);
  const RECT r = {0, 0, 100, 25};
  Canvas shown(100, 25);
  Canvas hidden(100, 25);
  Canvas plain(100, 25);
  lumo::win32::DrawStyledButton(shown.dc(), r, look, "&Word", true);
  lumo::win32::DrawStyledButton(hidden.dc(), r, look, "&Word", false);
  lumo::win32::DrawStyledButton(plain.dc(), r, look, "Word", true);
  CHECK(hidden.Part(r) == plain.Part(r));
  CHECK(hidden.Part(r) != shown.Part(r));
  CHECK(shown.Part(r) != plain.Part(r));
}

E2E_CASE(a_transparent_button_leaves_what_is_behind_it) {
  lumo::ButtonStyle style = Navy();
  style.transparent = true;
  const lumo::ButtonLook look =
      lumo::LookFor(style, lumo::SystemLook{}, lumo::ButtonState::kNormal, false, 96);
  Canvas canvas(100, 25);
  lumo::win32::DrawStyledButton(canvas.dc(), {0, 0, 100, 25}, look, "", true);
  CHECK_EQ(0xFF0000u, canvas.At(0, 12));
  CHECK_EQ(kBehind, canvas.At(1, 12));
  CHECK_EQ(kBehind, canvas.At(50, 12));
}

E2E_CASE(the_systems_look_is_its_colours) {
  const lumo::SystemLook system = lumo::win32::ReadSystemLook();
  auto rgb = [](int index) {
    const COLORREF c = GetSysColor(index);
    return static_cast<std::uint32_t>(GetRValue(c)) << 16 |
           static_cast<std::uint32_t>(GetGValue(c)) << 8 | GetBValue(c);
  };
  CHECK_EQ(rgb(COLOR_BTNFACE), system.button_face);
  CHECK_EQ(rgb(COLOR_BTNTEXT), system.button_text);
  CHECK_EQ(rgb(COLOR_HIGHLIGHT), system.highlight);
  CHECK_EQ(rgb(COLOR_HIGHLIGHTTEXT), system.highlight_text);
  CHECK_EQ(rgb(COLOR_WINDOWFRAME), system.window_frame);
  CHECK(!system.font_family.empty());
  // The stock font at 96 dpi: 8 points, as the system buttons show.
  CHECK_EQ(8, system.font_points);
}
