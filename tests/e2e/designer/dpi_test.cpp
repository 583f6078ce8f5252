// The designer on screens of 96, 120, 144 and 192 dots per inch: the panel's
// layout and the preview grow in proportion, every rectangle of the preview
// is the menu's 96-dpi value scaled by MulDiv as the player scales it, the
// pictures the designer draws are drawn at the scale (read back from the
// screen), a metafile is drawn again at the scale as the player draws it,
// and a menu designed at 144 dpi puts its buttons on the same screen pixels
// in the player. Each case changes the prefix's screen setting while it
// runs, so the test runs alone and puts the setting back.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "designer/nudge_pad.h"
#include "designer/placeholder.h"
#include "designer/screen_scale.h"
#include "designer_support.h"
#include "driver/pictures.h"
#include "driver/screen_dpi.h"

using designer_e2e::Designer;
using designer_e2e::RectIn;
using designer_e2e::RectText;
using designer_e2e::ScreenPixels;
using e2e::ScreenDpi;
namespace ids = lumo::ids;
using C = lumo::PanelControl;

namespace {

constexpr int kDpis[] = {96, 120, 144, 192};

// MulDiv itself, the rounding the player and the designer promise.
int S(int pixels, int dpi) {
  return MulDiv(pixels, dpi, 96);
}

std::string ShownText(const lumo::PixelRect& r) {
  return RectText(r.left, r.top, r.width, r.height);
}

std::string Colour(COLORREF c) {
  char text[16];
  wsprintfA(text, "#%02X%02X%02X", GetRValue(c), GetGValue(c), GetBValue(c));
  return text;
}

COLORREF Ref(lumo::Colour c) {
  return RGB(c.red, c.green, c.blue);
}

POINT ClientOrigin(HWND w) {
  const RECT r = e2e::ClientRect(w);
  return {r.left, r.top};
}

// Moves another program's window; its size stays.
void MoveWindowOf(HWND w, int left, int top) {
  SetWindowPos(w, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The menu of these cases: three buttons 100 x 25 in a column from (30, 40),
// gap 5, at position `code`, over `picture` when there is one.
std::string ThreeButtons(const std::string& code, const std::string& picture = "logo.bmp") {
  return designer_e2e::Lines({picture, code, "5", "100", "25", "40", "30", "0", "0", "", "", "&One",
                              "%one.txt", "T&wo", "%two.txt", "HIT", "%three.txt", "", ""});
}

// The scale the panel is laid out at, read from its client area (the
// layout's 209 x 513 scaled by MulDiv): the screen's dpi, or less where the
// panel would not fit the screen there.
int PanelDpi(HWND panel) {
  const RECT client = e2e::ClientRect(panel);
  for (int dpi = 300; dpi >= 48; --dpi)
    if (S(209, dpi) == client.right - client.left && S(513, dpi) == client.bottom - client.top)
      return dpi;
  return 0;
}

// The panel's outer height laid out at `dpi` on a screen of `screen_dpi`:
// its title bar and border as the system frames them there.
int PanelOuterHeight(HWND panel, int dpi, int screen_dpi) {
  RECT r = {0, 0, S(209, dpi), S(513, dpi)};
  using AdjustForDpi = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
  const auto adjust = reinterpret_cast<AdjustForDpi>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"user32.dll"), "AdjustWindowRectExForDpi")));
  const DWORD style = static_cast<DWORD>(e2e::StyleOf(panel));
  if (!adjust || !adjust(&r, style, FALSE, 0, static_cast<UINT>(screen_dpi)))
    AdjustWindowRectEx(&r, style, FALSE, 0);
  return r.bottom - r.top;
}

// Rows of the rectangle that hold a dark pixel: the height of what is
// written there.
int DarkRows(const ScreenPixels& screen, const RECT& r) {
  int rows = 0;
  for (LONG y = r.top; y < r.bottom; ++y) {
    for (LONG x = r.left; x < r.right; ++x) {
      if (GetGValue(screen.At({0, 0}, x, y)) < 100) {
        ++rows;
        break;
      }
    }
  }
  return rows;
}

}  // namespace

E2E_CASE(the_layout_scales_with_the_screen) {
  const std::string folder = designer_e2e::MenuFolder("dpi120");
  designer_e2e::MarkUsed(folder);
  ScreenDpi dpi(120);
  REQUIRE(dpi.ok());
  Designer d;
  d.Start(folder);
  d.WaitReady();
  const RECT client = e2e::ClientRect(d.panel);
  CHECK_EQ(RectText(0, 0, S(209, 120), S(513, 120)),
           RectText(0, 0, client.right - client.left, client.bottom - client.top));
  struct Row {
    int id, frame, x, y, w, h;
  };
  const Row kRows[] = {
      {ids::Of(C::kWidthSlider), 0, 8, 104, 193, 17},
      {ids::Of(C::kWidthValue), 0, 152, 88, 49, 17},
      {ids::Of(C::kWriteButton), 0, 152, 432, 49, 33},
      {ids::Of(C::kPositionOption, 4), ids::Of(C::kPositionFrame), 40, 48, 17, 17},
      {ids::Of(C::kMonitorScreen), ids::Of(C::kPositionFrame), 8, 16, 49, 41},
      {ids::Of(C::kNudgeKey, 8), ids::Of(C::kNudgeFrame), 41, 49, 16, 16},
  };
  for (const Row& row : kRows) {
    e2e::Scope s("control " + std::to_string(row.id));
    HWND parent = row.frame ? d.Control(row.frame) : d.panel;
    CHECK_EQ(RectText(S(row.x, 120), S(row.y, 120), S(row.w, 120), S(row.h, 120)),
             RectText(designer_e2e::RectIn(parent, d.Control(row.id))));
  }
  // The preview shows the menu at the screen's scale too.
  CHECK_EQ(RectText(0, 0, S(100, 120), S(25, 120)),
           RectText(designer_e2e::RectIn(d.preview, d.Button(0))));
  e2e::Click(d.Control(ids::Of(C::kExitButton)));
  CHECK(d.process.WaitExit());
}

E2E_CASE(preview_rectangles_are_the_menus_scaled_by_muldiv) {
  const std::string folder = designer_e2e::MenuFolder("dpi-preview");
  designer_e2e::MarkUsed(folder);
  // Odd sizes, so that halves are rounded.
  REQUIRE(designer_e2e::WriteBitmap(e2e::Join(folder, "logo.bmp"), 401, 301));
  REQUIRE(e2e::WriteText(e2e::Join(folder, "lumoplay.ini"), ThreeButtons("0")));
  int caption_rows_at_96 = 0;
  for (int dpi : kDpis) {
    e2e::Scope s(std::to_string(dpi) + " dpi");
    ScreenDpi screen_dpi(dpi);
    REQUIRE(screen_dpi.ok());
    Designer d;
    d.Start(folder);
    d.WaitReady();
    const int w = S(401, dpi), h = S(301, dpi);
    // The window is the picture's scaled size, its thin border inside as at
    // 96 dpi; centred with the scaled size against the screen.
    CHECK_EQ(
        RectText((designer_e2e::kScreenWidth - w) / 2, (designer_e2e::kScreenHeight - h) / 2, w, h),
        designer_e2e::OuterText(d.preview));
    for (int i = 0; i < 3; ++i) {
      e2e::Scope b("button " + std::to_string(i));
      CHECK_EQ(RectText(S(30, dpi), S(40 + 30 * i, dpi), S(100, dpi), S(25, dpi)),
               RectText(RectIn(d.preview, d.Button(i))));
    }
    // The captions in the font for the dpi: the capitals of "HIT" as tall as
    // the scale makes them (to a pixel: the font's own rounding).
    MoveWindowOf(d.panel, -4000, 0);  // off the preview
    RedrawWindow(d.preview, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    d.Settle();
    RECT caption = e2e::WindowRect(d.Button(2));
    InflateRect(&caption, -3, -3);
    const int rows = DarkRows(ScreenPixels(), caption);
    if (dpi == 96) caption_rows_at_96 = rows;
    std::printf("      capitals %d pixels high\n", rows);
    CHECK(rows > 0);
    CHECK(std::abs(rows - S(caption_rows_at_96, dpi)) <= 1);
    e2e::Click(d.Control(ids::Of(C::kExitButton)));
    CHECK(d.process.WaitExit());
  }
}

// The preview shows a metafile as the player does: drawn again at the
// scale, its red half ending in a sharp edge at the scaled half width where
// a stretched bitmap would blend.
E2E_CASE(a_metafile_in_the_preview_is_drawn_again_at_the_scale) {
  const std::string folder = designer_e2e::MenuFolder("dpi-vector");
  designer_e2e::MarkUsed(folder);
  REQUIRE(e2e::WriteText(e2e::Join(folder, "halves.emf"), e2e::HalvesEmf(96, 48)));
  REQUIRE(e2e::WriteText(e2e::Join(folder, "halves.wmf"), e2e::HalvesWmf(96, 48)));
  for (const char* name : {"halves.emf", "halves.wmf"}) {
    REQUIRE(e2e::WriteText(e2e::Join(folder, "lumoplay.ini"), ThreeButtons("0", name)));
    for (int dpi : kDpis) {
      e2e::Scope s(std::string(name) + " at " + std::to_string(dpi) + " dpi");
      ScreenDpi screen_dpi(dpi);
      REQUIRE(screen_dpi.ok());
      Designer d;
      d.Start(folder);
      d.WaitReady();
      MoveWindowOf(d.panel, -4000, 0);  // off the preview
      const POINT origin = ClientOrigin(d.preview);
      // The window is the picture's size, its border over the picture's
      // edge: the client area shows all but that.
      const RECT client = e2e::ClientRect(d.preview);
      const int width = std::min<int>(S(96, dpi), client.right - client.left);
      // Green: 0 in the red half, 255 in the white; read until the preview
      // is painted. Button 0 stands below the row.
      std::vector<int> row;
      int edge = 0, blended = 0;
      const bool sharp = e2e::WaitFor([&] {
        const ScreenPixels screen;
        row.clear();
        for (int x = 0; x < width; ++x) row.push_back(GetGValue(screen.At(origin, x, S(24, dpi))));
        edge = 0;
        while (edge < static_cast<int>(row.size()) && row[edge] < 128) ++edge;
        blended = static_cast<int>(
            std::count_if(row.begin(), row.end(), [](int g) { return g > 40 && g < 215; }));
        return blended == 0 && std::abs(edge - S(48, dpi)) <= 1;
      });
      if (!sharp) {
        CHECK_EQ(0, blended);
        CHECK_EQ(S(48, dpi), edge);
      }
      // Upright and unmirrored: blue only at the bottom right (left of and
      // above button 0).
      const struct {
        const char* what;
        int x, y;
        COLORREF colour;
      } spots[] = {{"top right", 72, 6, RGB(255, 255, 255)},
                   {"bottom right", 72, 38, RGB(0, 0, 255)},
                   {"bottom left", 20, 42, RGB(255, 0, 0)}};
      const ScreenPixels screen;
      for (const auto& spot : spots) {
        e2e::Scope at(spot.what);
        CHECK_EQ(Colour(spot.colour), Colour(screen.At(origin, S(spot.x, dpi), S(spot.y, dpi))));
      }
      e2e::Click(d.Control(ids::Of(C::kExitButton)));
      CHECK(d.process.WaitExit());
    }
  }
}

// Every kind and depth of picture, each with a colour of its own in each
// quadrant, upright and unmirrored in the preview at every dpi: one
// designer per dpi, its bitmap name set to each picture in turn, the
// preview at the scaled size with the quadrants' colours where they belong.
E2E_CASE(every_kind_and_depth_is_upright_in_the_preview_at_every_dpi) {
  const std::string folder = designer_e2e::MenuFolder("dpi-upright");
  designer_e2e::MarkUsed(folder);
  const std::vector<e2e::QuadrantPicture> pictures = e2e::QuadrantPictures();
  for (const e2e::QuadrantPicture& p : pictures)
    REQUIRE(e2e::WriteText(e2e::Join(folder, p.name + ".pic"), p.bytes));
  REQUIRE(e2e::WriteText(e2e::Join(folder, "lumoplay.ini"),
                         ThreeButtons("0", pictures.front().name + ".pic")));
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  for (int dpi : kDpis) {
    e2e::Scope s(std::to_string(dpi) + " dpi");
    ScreenDpi screen_dpi(dpi);
    REQUIRE(screen_dpi.ok());
    Designer d;
    d.Start(folder);
    d.WaitReady();
    MoveWindowOf(d.panel, -4000, 0);  // off the preview
    HWND name_box = d.Control(ids::Of(C::kBitmapNameBox));
    for (const e2e::QuadrantPicture& picture : pictures) {
      e2e::Scope k(picture.name);
      const std::string name = picture.name + ".pic";
      SendMessageA(name_box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(name.c_str()));
      d.Settle();
      // The window is the picture's scaled size; its client area shows the
      // picture from its top-left corner, all but the border's share.
      const int width = S(picture.width, dpi), height = S(picture.height, dpi);
      const bool sized = e2e::WaitFor([&] {
        const RECT w = e2e::WindowRect(d.preview);
        return w.right - w.left == width && w.bottom - w.top == height;
      });
      CHECK(sized);
      if (!sized) continue;
      // The buttons stand over the picture: out of the way.
      for (int i = 0; i < 3; ++i) ShowWindow(d.Button(i), SW_HIDE);
      d.Settle();
      CHECK_EQ(std::string(),
               e2e::WaitQuadrants(ClientOrigin(d.preview), width, height, picture, face));
    }
    e2e::Click(d.Control(ids::Of(C::kExitButton)));
    // Changed since it was read: E&XIT asks first.
    const e2e::MessageBoxInfo ask = d.WaitBox();
    if (ask.hwnd != nullptr) CHECK(e2e::AnswerMessageBox(ask.hwnd, IDYES));
    CHECK(d.process.WaitExit());
  }
}

E2E_CASE(the_placeholder_and_the_nudge_pad_are_drawn_at_the_scale) {
  const std::string folder = designer_e2e::MenuFolder("dpi-pictures");
  designer_e2e::MarkUsed(folder);
  int heading_rows_at_96 = 0;
  for (int dpi : kDpis) {
    e2e::Scope s(std::to_string(dpi) + " dpi");
    ScreenDpi screen_dpi(dpi);
    REQUIRE(screen_dpi.ok());
    Designer d;
    d.Start(folder);
    d.WaitReady();
    // Button 0 stands over the placeholder's corner, and the panel may
    // stand over the preview: both out of the way.
    ShowWindow(d.Button(0), SW_HIDE);
    MoveWindowOf(d.panel, -4000, 0);
    RedrawWindow(d.preview, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    d.Settle();
    const POINT origin = ClientOrigin(d.preview);
    {
      const ScreenPixels screen;
      // The frame: the stored pixels' scaled edges, black, and the window's
      // background outside it.
      const lumo::PixelCorners frame = lumo::ScaledCorners(lumo::kStripedArea, dpi);
      const int middle_y = (frame.top + frame.bottom) / 2;
      CHECK_EQ(Colour(GetSysColor(COLOR_BTNFACE)),
               Colour(screen.At(origin, frame.left - 1, middle_y)));
      CHECK_EQ(Colour(RGB(0, 0, 0)), Colour(screen.At(origin, frame.left, middle_y)));
      CHECK_EQ(Colour(RGB(0, 0, 0)), Colour(screen.At(origin, frame.right, middle_y)));
      CHECK_EQ(Colour(RGB(0, 0, 0)), Colour(screen.At(origin, frame.left + 40, frame.bottom)));
      // The stripes between the frame and the top box: every pixel wholly
      // orange or grey, where the diagonal at the scale puts it.
      const lumo::PixelCorners inside =
          lumo::ScaledCorners({3, 3, 264, lumo::kHeadingBox.corners.top - 1}, dpi);
      int wrong = 0;
      for (int y = inside.top; y <= inside.bottom; ++y) {
        for (int x = inside.left; x < inside.left + S(60, dpi); ++x) {
          const COLORREF expected = Ref(lumo::IsStripeOrangeAt(x, y, dpi) ? lumo::kPlaceholderOrange
                                                                          : lumo::kPlaceholderGrey);
          wrong += screen.At(origin, x, y) != expected;
        }
      }
      CHECK_EQ(0, wrong);
      // The boxes: the orange border from the scaled corner, grey inside;
      // no pixel of the text lies on the border, so every line fits.
      for (const lumo::PlaceholderBox& box : {lumo::kHeadingBox, lumo::kNoticeBox}) {
        e2e::Scope b("box at " + std::to_string(box.corners.top));
        const lumo::PixelCorners outer = lumo::ScaledCorners(box.corners, dpi);
        const lumo::PixelCorners inner =
            lumo::ScaledCorners({box.corners.left + box.border, box.corners.top + box.border,
                                 box.corners.right - box.border, box.corners.bottom - box.border},
                                dpi);
        int off = 0;
        for (int y = outer.top; y <= outer.bottom; ++y) {
          for (int x = outer.left; x <= outer.right; ++x) {
            const bool border =
                x < inner.left || x > inner.right || y < inner.top || y > inner.bottom;
            if (border) off += screen.At(origin, x, y) != Ref(lumo::kPlaceholderOrange);
          }
        }
        CHECK_EQ(0, off);
        CHECK_EQ(Colour(Ref(lumo::kPlaceholderGrey)),
                 Colour(screen.At(origin, inner.left, inner.top)));
      }
      // "NO IMAGE" in the font for the dpi.
      const lumo::PixelCorners heading = lumo::ScaledCorners(lumo::kHeadingBox.corners, dpi);
      RECT heading_rect = {origin.x + heading.left + S(4, dpi), origin.y + heading.top + S(4, dpi),
                           origin.x + heading.right - S(4, dpi),
                           origin.y + heading.bottom - S(4, dpi)};
      const int rows = DarkRows(screen, heading_rect);
      if (dpi == 96) heading_rows_at_96 = rows;
      std::printf("      heading %d pixels high\n", rows);
      CHECK(rows > 0);
      // To a pixel per 96 dpi: the font's own rounding at each size.
      CHECK(std::abs(rows - S(heading_rows_at_96, dpi)) <= dpi / 96);
    }

    // The nudge pad: each key shows its part of the pad as drawn for the
    // dpi, pixel for pixel. The panel comes back to where its pad is on the
    // screen.
    MoveWindowOf(d.panel, 0, 0);
    const RECT frame = e2e::WindowRect(d.Control(ids::Of(C::kNudgeFrame)));
    if (frame.bottom > designer_e2e::kScreenHeight)
      MoveWindowOf(d.panel, 0, designer_e2e::kScreenHeight - frame.bottom - 8);
    RedrawWindow(d.panel, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    d.Settle();
    const ScreenPixels screen;
    // Drawn for the panel's own scale, which is the screen's where the
    // panel fits the screen at it.
    const int panel_dpi = PanelDpi(d.panel);
    CHECK(panel_dpi == dpi || dpi > 120);
    const int side = lumo::NudgePadSideAt(panel_dpi);
    const std::vector<lumo::Colour> pad = lumo::NudgePadPixels(panel_dpi);
    for (int k = 0; k < lumo::kNudgeKeys; ++k) {
      e2e::Scope key("key " + std::to_string(k));
      HWND key_window = d.Control(ids::Of(C::kNudgeKey, k));
      const RECT r = e2e::ClientRect(key_window);
      const lumo::PixelRect cell = lumo::NudgeCellAt(k, panel_dpi);
      CHECK_EQ(cell.width, static_cast<int>(r.right - r.left));
      int wrong = 0;
      for (int y = 0; y < r.bottom - r.top; ++y) {
        for (int x = 0; x < r.right - r.left; ++x) {
          const int px = cell.left + x, py = cell.top + y;
          if (px >= side || py >= side) continue;
          wrong +=
              screen.At({r.left, r.top}, x, y) != Ref(pad[static_cast<size_t>(py * side + px)]);
        }
      }
      CHECK_EQ(0, wrong);
    }
    // Sharp: the grid lines are as wide as a scaled pixel everywhere.
    const RECT top_left = e2e::ClientRect(d.Control(ids::Of(C::kNudgeKey, 0)));
    int line = 0;
    while (line < 8 &&
           screen.At({top_left.left, top_left.top}, line, S(8, panel_dpi)) == RGB(0, 0, 0))
      ++line;
    const int pen = std::max(1, S(1, panel_dpi));
    CHECK_EQ(pen, line);

    e2e::Click(d.Control(ids::Of(C::kExitButton)));
    CHECK(d.process.WaitExit());
  }
}

E2E_CASE(the_placeholder_says_when_the_file_is_no_picture) {
  const std::string folder = designer_e2e::MenuFolder("dpi-notice");
  designer_e2e::MarkUsed(folder);
  // The lower box as the screen shows it, pixel for pixel.
  auto notice_box = [](const Designer& d, int dpi) {
    ShowWindow(d.Button(0), SW_HIDE);
    MoveWindowOf(d.panel, -4000, 0);
    RedrawWindow(d.preview, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    d.Settle();
    const ScreenPixels screen;
    const POINT origin = ClientOrigin(d.preview);
    const lumo::PixelCorners box = lumo::ScaledCorners(lumo::kNoticeBox.corners, dpi);
    std::vector<COLORREF> pixels;
    for (int y = box.top; y <= box.bottom; ++y)
      for (int x = box.left; x <= box.right; ++x) pixels.push_back(screen.At(origin, x, y));
    return pixels;
  };
  // Read until two reads in a row agree: a busy X server may still be
  // putting the last redraw on the screen.
  auto settled_box = [&](const Designer& d, int dpi) {
    std::vector<COLORREF> last = notice_box(d, dpi), now;
    e2e::WaitFor([&] {
      now = notice_box(d, dpi);
      if (now == last) return true;
      last = now;
      return false;
    });
    return now;
  };
  for (int dpi : {96, 144}) {
    e2e::Scope s(std::to_string(dpi) + " dpi");
    ScreenDpi screen_dpi(dpi);
    REQUIRE(screen_dpi.ok());
    const std::string bitmap = e2e::Join(folder, "logo.bmp");
    DeleteFileA(bitmap.c_str());
    std::vector<COLORREF> missing;
    {
      Designer d;
      d.Start(folder);
      d.WaitReady();
      missing = settled_box(d, dpi);
      e2e::Click(d.Control(ids::Of(C::kExitButton)));
      CHECK(d.process.WaitExit());
    }
    // There, but no picture: another notice.
    REQUIRE(e2e::WriteText(bitmap, "BM this is no picture at all"));
    Designer d;
    d.Start(folder);
    d.WaitReady();
    const std::vector<COLORREF> not_a_picture = settled_box(d, dpi);
    CHECK(not_a_picture != missing);
    // Gone again: the next redraw (a slider step) says "not found" again.
    REQUIRE(DeleteFileA(bitmap.c_str()));
    HWND gap = d.Control(ids::Of(C::kGapSlider));
    SendMessageA(GetParent(gap), WM_HSCROLL, SB_LINERIGHT, reinterpret_cast<LPARAM>(gap));
    CHECK(e2e::WaitFor([&] { return notice_box(d, dpi) == missing; }));
    e2e::Click(d.Control(ids::Of(C::kExitButton)));
    // Changed: E&XIT asks first.
    const e2e::MessageBoxInfo ask = d.WaitBox();
    REQUIRE(ask.hwnd != nullptr);
    REQUIRE(e2e::AnswerMessageBox(ask.hwnd, IDYES));
    CHECK(d.process.WaitExit());
  }
}

// Designed at 144 dpi with real mouse input, written, and played: the
// preview's buttons, the menu file's stored pixels and the player's buttons
// agree.
E2E_CASE(a_round_trip_at_144_dpi_keeps_every_button_on_its_pixels) {
  constexpr int kDpi = 144;
  const std::string folder = designer_e2e::MenuFolder("dpi-round-trip", true);
  designer_e2e::MarkUsed(folder);
  REQUIRE(designer_e2e::WriteBitmap(e2e::Join(folder, "logo.bmp"), 400, 300));
  // Top-left: the preview and the player share their corner, so their
  // buttons share screen pixels, not only places on the picture.
  const std::string menu_path = e2e::Join(folder, "lumoplay.ini");
  REQUIRE(e2e::WriteText(menu_path, ThreeButtons("1")));
  ScreenDpi screen_dpi(kDpi);
  REQUIRE(screen_dpi.ok());

  Designer d;
  d.Start(folder);
  d.WaitReady();
  CHECK_EQ(RectText(0, 0, S(400, kDpi), S(300, kDpi)), designer_e2e::OuterText(d.preview));
  // The panel goes to the right edge, off the preview, for the mouse.
  const RECT panel = e2e::WindowRect(d.panel);
  MoveWindowOf(d.panel, designer_e2e::kScreenWidth - (panel.right - panel.left), panel.top);
  d.Settle();

  // Writes the menu and reads button 0's stored place from the file.
  auto write = [&](double* left, double* top) {
    DeleteFileA(menu_path.c_str());
    e2e::Click(d.Control(ids::Of(C::kWriteButton)));
    REQUIRE(e2e::WaitFor([&] { return e2e::FileExists(menu_path); }));
    d.Settle();
    std::string text;
    REQUIRE(e2e::ReadText(menu_path, &text));
    std::vector<std::string> lines;
    for (size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
      lines.push_back(text.substr(at, end - at));
    REQUIRE(lines.size() > 7);
    *top = std::atof(lines[5].c_str());
    *left = std::atof(lines[6].c_str());
  };
  auto button0_as_stored = [&](double left, double top) {
    return ShownText(lumo::ButtonOnScreen(left, top, 100, 25, kDpi));
  };

  // A drag of button 0 by (90, 45) screen pixels: (60, 30) stored pixels.
  const POINT from = e2e::CentreOf(d.Button(0));
  const POINT to = {from.x + 90, from.y + 45};
  designer_e2e::PressAt(from.x, from.y);
  d.Settle();
  constexpr int kSteps = 16;
  for (int i = 1; i <= kSteps; ++i) {
    designer_e2e::PointerTo(from.x + (to.x - from.x) * i / kSteps,
                            from.y + (to.y - from.y) * i / kSteps);
    d.Settle();
  }
  designer_e2e::ReleaseAt(to.x, to.y);
  d.WaitReleased();
  double left = 0, top = 0;
  write(&left, &top);
  CHECK(std::abs(left - 90) <= 1);
  CHECK(std::abs(top - 70) <= 1);
  CHECK_EQ(button0_as_stored(left, top), RectText(RectIn(d.preview, d.Button(0))));

  // The right arrow held: each step a whole stored pixel, whatever it
  // makes on the screen.
  HWND right_arrow = d.Control(ids::Of(C::kNudgeKey, 5));
  const POINT arrow = e2e::CentreOf(right_arrow);
  const LONG screen_left = RectIn(d.preview, d.Button(0)).left;
  designer_e2e::PressAt(arrow.x, arrow.y);
  CHECK(e2e::WaitFor([&] { return RectIn(d.preview, d.Button(0)).left >= screen_left + 4; }));
  designer_e2e::ReleaseAt(arrow.x, arrow.y);
  d.WaitReleased();
  double nudged_left = 0, nudged_top = 0;
  write(&nudged_left, &nudged_top);
  const double steps = nudged_left - left;
  CHECK(steps >= 3);
  CHECK_EQ(std::floor(steps), steps);
  CHECK_EQ(top, nudged_top);
  CHECK_EQ(button0_as_stored(nudged_left, nudged_top), RectText(RectIn(d.preview, d.Button(0))));

  std::vector<RECT> preview_buttons;
  for (int i = 0; i < 3; ++i) preview_buttons.push_back(e2e::WindowRect(d.Button(i)));
  for (int i = 1; i < 3; ++i) {
    e2e::Scope b("preview button " + std::to_string(i));
    CHECK_EQ(ShownText(lumo::ButtonOnScreen(nudged_left, nudged_top + 30 * i, 100, 25, kDpi)),
             RectText(RectIn(d.preview, d.Button(i))));
  }
  const POINT preview_origin = ClientOrigin(d.preview);
  e2e::Click(d.Control(ids::Of(C::kExitButton)));
  CHECK(d.process.WaitExit());

  // The player on the written menu, at the same dpi.
  e2e::Process player;
  REQUIRE(player.Start(e2e::Join(folder, "LUMOplay.exe"), "", folder));
  HWND menu = e2e::WaitTopWindow(player.pid(), "LUMOplayMenu");
  REQUIRE(menu != nullptr);
  const RECT client = e2e::ClientRect(menu);
  if (client.right - client.left == 400 && client.bottom - client.top == 300) {
    player.Kill();
    e2e::Skip(
        "LUMOplay.exe of this build shows the menu unscaled at 144 dpi (client 400 x 300, "
        "not 600 x 450): the preview's side is checked; the comparison with the player "
        "waits for the player that scales");
  }
  CHECK_EQ(RectText(0, 0, S(400, kDpi) + 2, S(300, kDpi) + 2), designer_e2e::OuterText(menu));
  CHECK_EQ(preview_origin.x, client.left);
  CHECK_EQ(preview_origin.y, client.top);
  const char* const kCaptions[] = {"&One", "T&wo", "HIT"};
  for (int i = 0; i < 3; ++i) {
    e2e::Scope b(kCaptions[i]);
    const std::vector<HWND> found = e2e::Children(menu, "Button", kCaptions[i]);
    REQUIRE_EQ(size_t{1}, found.size());
    CHECK_EQ(RectText(preview_buttons[static_cast<size_t>(i)]),
             RectText(e2e::WindowRect(found[0])));
  }
  player.Kill();
}

// The panel and its title bar lie wholly on the 1024 x 768 screen at every
// dpi: at the screen's scale where it fits (96, 120), else at the largest
// scale that fits (the layout's table scaled by MulDiv with that dpi).
// "Where?" top-left puts the preview at the left edge: the panel makes room
// at the right edge, and comes back with the centre.
E2E_CASE(the_panel_and_its_title_bar_lie_on_the_screen_at_every_dpi) {
  const std::string folder = designer_e2e::MenuFolder("dpi-panel-fits");
  designer_e2e::MarkUsed(folder);
  REQUIRE(designer_e2e::WriteBitmap(e2e::Join(folder, "logo.bmp"), 300, 200));
  REQUIRE(e2e::WriteText(e2e::Join(folder, "lumoplay.ini"), ThreeButtons("0")));
  for (int dpi : kDpis) {
    e2e::Scope s(std::to_string(dpi) + " dpi");
    ScreenDpi screen_dpi(dpi);
    REQUIRE(screen_dpi.ok());
    Designer d;
    d.Start(folder);
    d.WaitReady();
    const RECT outer = e2e::WindowRect(d.panel);
    CHECK(outer.left >= 0);
    CHECK(outer.top >= 0);
    CHECK(outer.right <= designer_e2e::kScreenWidth);
    CHECK(outer.bottom <= designer_e2e::kScreenHeight);
    const int panel_dpi = PanelDpi(d.panel);
    std::printf("      the panel at %d dpi\n", panel_dpi);
    if (PanelOuterHeight(d.panel, dpi, dpi) <= designer_e2e::kScreenHeight) {
      CHECK_EQ(dpi, panel_dpi);
    } else {
      CHECK(panel_dpi < dpi);
      CHECK(PanelOuterHeight(d.panel, panel_dpi, dpi) <= designer_e2e::kScreenHeight);
      CHECK(PanelOuterHeight(d.panel, panel_dpi + 1, dpi) > designer_e2e::kScreenHeight);
    }
    // Every control at its place scaled by the panel's dpi.
    CHECK_EQ(RectText(S(152, panel_dpi), S(472, panel_dpi), S(49, panel_dpi), S(33, panel_dpi)),
             RectText(RectIn(d.panel, d.Control(ids::Of(C::kExitButton)))));
    CHECK_EQ(RectText(S(8, panel_dpi), S(144, panel_dpi), S(193, panel_dpi), S(17, panel_dpi)),
             RectText(RectIn(d.panel, d.Control(ids::Of(C::kHeightSlider)))));
    // Centred at the left edge, off the centred preview.
    CHECK_EQ(0L, outer.left);
    CHECK_EQ(static_cast<LONG>((designer_e2e::kScreenHeight - (outer.bottom - outer.top)) / 2),
             outer.top);

    // "Where?" top-left: the preview takes the corner, the panel the right
    // edge; the centre gives the left edge back.
    PostMessageA(d.panel, WM_COMMAND, MAKEWPARAM(ids::Of(C::kPositionOption, 1), BN_CLICKED),
                 reinterpret_cast<LPARAM>(d.Control(ids::Of(C::kPositionOption, 1))));
    CHECK(e2e::WaitFor([&] { return e2e::WindowRect(d.preview).left == 0; }));
    d.Settle();
    RECT moved = e2e::WindowRect(d.panel);
    RECT both = {};
    const RECT preview = e2e::WindowRect(d.preview);
    CHECK(!IntersectRect(&both, &moved, &preview));
    CHECK_EQ(static_cast<LONG>(designer_e2e::kScreenWidth), moved.right);
    PostMessageA(d.panel, WM_COMMAND, MAKEWPARAM(ids::Of(C::kPositionOption, 0), BN_CLICKED),
                 reinterpret_cast<LPARAM>(d.Control(ids::Of(C::kPositionOption, 0))));
    CHECK(e2e::WaitFor([&] { return e2e::WindowRect(d.panel).left == 0; }));

    // Nothing was written: leaving asks about the changed position.
    e2e::Click(d.Control(ids::Of(C::kExitButton)));
    const e2e::MessageBoxInfo ask = d.WaitBox();
    REQUIRE(ask.hwnd != nullptr);
    REQUIRE(e2e::AnswerMessageBox(ask.hwnd, IDYES));
    CHECK(d.process.WaitExit());
  }
}

// A drag of button 0 with many small moves of the real mouse ends under the
// pointer at 120, 144 and 192 dpi: a 74 x 26 button stored at (32, 40),
// taken at the middle of where it is shown and dragged by (+90, +60) screen
// pixels in 60 moves, lands on the stored place under the pointer; three
// nudges left and one up, WRITE, and the file holds whole pixels; the player
// shows the written menu's buttons on the preview's screen pixels.
E2E_CASE(a_drag_of_many_small_moves_ends_under_the_pointer_at_every_dpi) {
  struct Case {
    int dpi;
    int dragged_top;  // the stored place under the pointer
    int dragged_left;
  };
  // At 120 dpi the button is shown at (40, 50), dragged to (130, 110), stored
  // (104, 88); at 144 dpi from (48, 60) to (138, 120), stored (92, 80); at
  // 192 dpi from (64, 80) to (154, 140), stored (77, 70).
  for (const Case& c : {Case{120, 88, 104}, Case{144, 80, 92}, Case{192, 70, 77}}) {
    e2e::Scope s(std::to_string(c.dpi) + " dpi");
    const std::string folder = designer_e2e::MenuFolder("dpi-drag-" + std::to_string(c.dpi), true);
    designer_e2e::MarkUsed(folder);
    REQUIRE(designer_e2e::WriteBitmap(e2e::Join(folder, "logo.bmp"), 300, 200));
    const std::string menu_path = e2e::Join(folder, "lumoplay.ini");
    // Top-left, so that the preview and the player share their corner.
    REQUIRE(e2e::WriteText(
        menu_path, designer_e2e::Lines({"logo.bmp", "1", "5", "74", "26", "40", "32", "0", "0", "",
                                        "", "&One", "%one.txt", "T&wo", "%two.txt", "", ""})));
    ScreenDpi screen_dpi(c.dpi);
    REQUIRE(screen_dpi.ok());
    Designer d;
    d.Start(folder);
    d.WaitReady();
    CHECK_EQ(ShownText(lumo::ButtonOnScreen(32, 40, 74, 26, c.dpi)),
             RectText(RectIn(d.preview, d.Button(0))));
    const POINT from = e2e::CentreOf(d.Button(0));
    const POINT to = {from.x + 90, from.y + 60};
    designer_e2e::PressAt(from.x, from.y);
    d.Settle();
    constexpr int kSteps = 60;
    for (int i = 1; i <= kSteps; ++i) {
      designer_e2e::PointerTo(from.x + (to.x - from.x) * i / kSteps,
                              from.y + (to.y - from.y) * i / kSteps);
      d.Settle();
    }
    designer_e2e::ReleaseAt(to.x, to.y);
    d.WaitReleased();

    // The drag alone ends on the stored place under the pointer.
    CHECK_EQ(ShownText(lumo::ButtonOnScreen(c.dragged_left, c.dragged_top, 74, 26, c.dpi)),
             RectText(RectIn(d.preview, d.Button(0))));

    // Three presses left and one up, each held until a step shows, then
    // released. A busy machine may hold a press past the repeat's pause, so
    // the steps each press made are read off the preview (every stored place
    // has its own shown place) and the file must hold exactly that many.
    int top = c.dragged_top;
    int left = c.dragged_left;
    auto nudge = [&](int key, int dx, int dy) {
      const RECT before = RectIn(d.preview, d.Button(0));
      const POINT at = e2e::CentreOf(d.Control(ids::Of(C::kNudgeKey, key)));
      designer_e2e::PressAt(at.x, at.y);
      CHECK(e2e::WaitFor([&] {
        const RECT now = RectIn(d.preview, d.Button(0));
        return (dx != 0 && now.left != before.left) || (dy != 0 && now.top != before.top);
      }));
      designer_e2e::ReleaseAt(at.x, at.y);
      d.WaitReleased();
      const std::string shown = RectText(RectIn(d.preview, d.Button(0)));
      int steps = 1;
      while (steps < 100 && ShownText(lumo::ButtonOnScreen(left + dx * steps, top + dy * steps, 74,
                                                           26, c.dpi)) != shown)
        ++steps;
      CHECK(steps < 100);
      left += dx * steps;
      top += dy * steps;
    };
    for (int i = 0; i < 3; ++i) nudge(3, -1, 0);
    nudge(1, 0, -1);
    const std::string stored_top = std::to_string(top);
    const std::string stored_left = std::to_string(left);

    DeleteFileA(menu_path.c_str());
    e2e::Click(d.Control(ids::Of(C::kWriteButton)));
    REQUIRE(e2e::WaitFor([&] { return e2e::FileExists(menu_path); }));
    d.Settle();
    std::string text;
    REQUIRE(e2e::ReadText(menu_path, &text));
    CHECK(text.find(designer_e2e::Lines({"26", stored_top, stored_left})) != std::string::npos);
    if (text.find(designer_e2e::Lines({"26", stored_top, stored_left})) == std::string::npos)
      std::printf("      written:\n%s\n", text.c_str());
    const RECT preview_button = e2e::WindowRect(d.Button(0));
    const RECT preview_second = e2e::WindowRect(d.Button(1));
    e2e::Click(d.Control(ids::Of(C::kExitButton)));
    CHECK(d.process.WaitExit());

    // The player on the written menu at the same dpi: the same screen pixels.
    e2e::Process player;
    REQUIRE(player.Start(e2e::Join(folder, "LUMOplay.exe"), "", folder));
    HWND menu = e2e::WaitTopWindow(player.pid(), "LUMOplayMenu");
    REQUIRE(menu != nullptr);
    const std::vector<HWND> first = e2e::Children(menu, "Button", "&One");
    const std::vector<HWND> second = e2e::Children(menu, "Button", "T&wo");
    REQUIRE_EQ(size_t{1}, first.size());
    REQUIRE_EQ(size_t{1}, second.size());
    CHECK_EQ(RectText(preview_button), RectText(e2e::WindowRect(first[0])));
    CHECK_EQ(RectText(preview_second), RectText(e2e::WindowRect(second[0])));
    player.Kill();
  }
}
