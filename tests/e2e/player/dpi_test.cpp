// The player on screens of 96, 120, 144 and 192 dots per inch: the whole
// menu at that scale, every rectangle exactly the file's value scaled by
// MulDiv, the picture resampled smoothly, a metafile drawn again at the
// scale, the captions' font for the dpi. Each case sets the prefix's
// LogPixels and puts it back, so the tests run alone.
#include "driver/pictures.h"
#include "driver/screen_dpi.h"
#include "tests/e2e/player/player_e2e.h"

using namespace player_e2e;

namespace {

constexpr int kDpis[] = {96, 120, 144, 192};

int S(int value, int dpi) {
  return MulDiv(value, dpi, 96);
}

std::string RectText(const RECT& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(Width(r)) +
         "x" + std::to_string(Height(r));
}
std::string RectText(int left, int top, int width, int height) {
  return RectText(RECT{left, top, left + width, top + height});
}

// One-pixel columns of black and white: a scale that copied the nearest
// pixel would show only black and white. Red at the top right and blue
// below, so that a flip or a mirror shows too.
constexpr COLORREF kStripesRed = RGB(0xE0, 0x20, 0x20), kStripesBlue = RGB(0x20, 0x40, 0xE0);
std::uint32_t Stripes(int x, int y) {
  if (y >= 75) return 0xFF2040E0u;
  if (x >= 150) return 0xFFE02020u;
  return x % 2 ? 0xFFFFFFFFu : 0xFF000000u;
}

// The menu of these tests: three buttons 100 x 25 at 30, 40, gap 5, over an
// odd-sized picture. Button 1's caption is capitals only, without an
// underlined access key: its letters are as tall as the font's capitals.
lumo::MenuDefinition ThreeButtons(const std::string& picture) {
  return Menu({{"&One", ""}, {"HIT", ""}, {"T&hree", ""}}, picture);
}

// The grey levels of one row of the window's client area on the screen.
std::vector<int> Row(HWND window, int y, int from, int to) {
  const RECT c = e2e::ClientRect(window);
  std::vector<int> levels;
  HDC screen = GetDC(nullptr);
  for (int x = from; x < to; ++x)
    levels.push_back(GetGValue(GetPixel(screen, c.left + x, c.top + y)));
  ReleaseDC(nullptr, screen);
  return levels;
}

// How many pixel rows inside the button (its one-pixel border and the
// focus ring's place left out) hold a dark pixel: the caption's height.
int CaptionRows(HWND button) {
  const RECT r = e2e::WindowRect(button);
  HDC screen = GetDC(nullptr);
  int rows = 0;
  for (LONG y = r.top + 3; y < r.bottom - 3; ++y) {
    for (LONG x = r.left + 3; x < r.right - 3; ++x) {
      if (GetGValue(GetPixel(screen, x, y)) < 100) {
        ++rows;
        break;
      }
    }
  }
  ReleaseDC(nullptr, screen);
  return rows;
}

int CountBetween(const std::vector<int>& levels, int low, int high) {
  int n = 0;
  for (int v : levels) n += v > low && v < high ? 1 : 0;
  return n;
}

bool Near(COLORREF a, COLORREF b, int tolerance = 12) {
  return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance &&
         std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
         std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

// Waits until the client area's pixel at (x, y) is near `want`.
void CheckColourAt(HWND window, int x, int y, COLORREF want, const char* what) {
  e2e::Scope s(std::string(what) + " at " + std::to_string(x) + "," + std::to_string(y));
  COLORREF seen = 0;
  const bool ok = e2e::WaitFor([&] {
    const RECT c = e2e::ClientRect(window);
    HDC screen = GetDC(nullptr);
    seen = GetPixel(screen, c.left + x, c.top + y);
    ReleaseDC(nullptr, screen);
    return Near(seen, want);
  });
  CHECK(ok);
  if (!ok) std::printf("      seen #%06lX\n", static_cast<unsigned long>(seen));
}

POINT ClientOrigin(HWND window) {
  const RECT c = e2e::ClientRect(window);
  return {c.left, c.top};
}

// The picture of that name among the quadrant pictures.
e2e::QuadrantPicture QuadrantPictureNamed(const std::string& name) {
  for (const e2e::QuadrantPicture& p : e2e::QuadrantPictures())
    if (p.name == name) return p;
  REQUIRE(false);
  return {};
}

}  // namespace

E2E_CASE(menu_rectangles_are_the_files_values_scaled) {
  NeedPlayer();
  MenuFolder f("dpi-rects");
  // White: nothing dark shows through a button before it has painted.
  f.Write("white.png", e2e::Png(201, 151, [](int, int) { return 0xFFFFFFFFu; }));
  f.WriteMenu("lumoplay.ini", ThreeButtons("white.png"));
  int caption_rows_at_96 = 0;
  for (int dpi : kDpis) {
    e2e::Scope s(std::to_string(dpi) + " dpi");
    e2e::ScreenDpi screen(dpi);
    REQUIRE(screen.ok());
    RunningPlayer p;
    REQUIRE(p.Start(f));
    const int width = S(201, dpi) + 2, height = S(151, dpi) + 2;
    CHECK_EQ(RectText((1024 - width) / 2, (768 - height) / 2, width, height),
             RectText(e2e::WindowRect(p.window)));
    const RECT client = e2e::ClientRect(p.window);
    CHECK_EQ(RectText(0, 0, S(201, dpi), S(151, dpi)),
             RectText(0, 0, Width(client), Height(client)));
    const auto buttons = VisibleButtons(p.window);
    REQUIRE_EQ(static_cast<size_t>(3), buttons.size());
    for (int i = 0; i < 3; ++i) {
      e2e::Scope b("button " + std::to_string(i));
      CHECK_EQ(RectText(S(30, dpi), S(40 + 30 * i, dpi), S(100, dpi), S(25, dpi)),
               RectText(InClient(p.window, buttons[i])));
    }
    // The captions' font for the dpi: the capitals as tall as the scale
    // makes them (to a pixel: the font's own rounding).
    int rows = 0, before = -1;
    CHECK(e2e::WaitFor([&] {
      const int now = CaptionRows(buttons[1]);
      const bool settled = now > 0 && now == before;
      before = rows = now;
      return settled;
    }));
    if (dpi == 96) caption_rows_at_96 = rows;
    std::printf("      capitals %d pixels high\n", rows);
    CHECK(std::abs(rows - S(caption_rows_at_96, dpi)) <= 1);
    CHECK(p.Close());
  }
}

E2E_CASE(a_raster_picture_is_resampled_smoothly) {
  NeedPlayer();
  MenuFolder f("dpi-smooth");
  f.Write("stripes.png", e2e::Png(201, 151, Stripes));
  lumo::MenuDefinition m = ThreeButtons("stripes.png");
  m.first_top = 120;  // the buttons below the row that is read
  f.WriteMenu("lumoplay.ini", m);
  for (int dpi : kDpis) {
    e2e::Scope s(std::to_string(dpi) + " dpi");
    e2e::ScreenDpi screen(dpi);
    REQUIRE(screen.ok());
    RunningPlayer p;
    REQUIRE(p.Start(f));
    std::vector<int> row, before;
    // Once painted: the stripes' black shows and so does something lighter
    // (the screen under a window not yet painted is all black), the same on
    // two reads.
    REQUIRE(e2e::WaitFor([&] {
      row = Row(p.window, S(20, dpi), 0, S(200, dpi));
      const bool painted = CountBetween(row, -1, 40) > 0 && CountBetween(row, 39, 256) > 0;
      const bool settled = painted && row == before;
      before = row;
      return settled;
    }));
    const int blended = CountBetween(row, 40, 215);
    if (dpi == 96) {
      CHECK_EQ(0, blended);  // pixel for pixel
    } else {
      // Most pixels of a scaled row of one-pixel stripes fall between two.
      CHECK(blended > static_cast<int>(row.size()) / 3);
    }
    // Upright and unmirrored: red at the top right, blue at the bottom.
    CheckColourAt(p.window, S(175, dpi), S(20, dpi), kStripesRed, "top right");
    CheckColourAt(p.window, S(50, dpi), S(110, dpi), kStripesBlue, "bottom left");
    CheckColourAt(p.window, S(180, dpi), S(140, dpi), kStripesBlue, "bottom right");
    CHECK(p.Close());
  }
}

// A metafile is played at the scale: its red half ends in a sharp edge at
// the scaled half width, where a stretched bitmap would blend.
E2E_CASE(a_metafile_is_drawn_again_at_the_scale) {
  NeedPlayer();
  MenuFolder f("dpi-vector");
  f.Write("halves.emf", e2e::HalvesEmf(96, 48));
  f.Write("halves.wmf", e2e::HalvesWmf(96, 48));
  for (const char* name : {"halves.emf", "halves.wmf"}) {
    lumo::MenuDefinition m = ThreeButtons(name);
    m.first_left = 100;
    m.first_top = 200;  // off the picture
    f.WriteMenu("lumoplay.ini", m);
    for (int dpi : kDpis) {
      e2e::Scope s(std::string(name) + " at " + std::to_string(dpi) + " dpi");
      e2e::ScreenDpi screen(dpi);
      REQUIRE(screen.ok());
      RunningPlayer p;
      REQUIRE(p.Start(f));
      const RECT w = e2e::WindowRect(p.window);
      CHECK_EQ(S(96, dpi) + 2, Width(w));
      CHECK_EQ(S(48, dpi) + 2, Height(w));
      // Green: 0 in the red half, 255 in the white; read until the window
      // shows (the screen may show the previous one for a moment).
      std::vector<int> row;
      int edge = 0;
      const bool sharp = e2e::WaitFor([&] {
        row = Row(p.window, S(24, dpi), 0, S(96, dpi));
        edge = 0;
        while (edge < static_cast<int>(row.size()) && row[edge] < 128) ++edge;
        return CountBetween(row, 40, 215) == 0 && std::abs(edge - S(48, dpi)) <= 1;
      });
      if (!sharp) {
        CHECK_EQ(0, CountBetween(row, 40, 215));
        CHECK_EQ(S(48, dpi), edge);
      }
      // Upright and unmirrored: blue only at the bottom right.
      CheckColourAt(p.window, S(72, dpi), S(6, dpi), RGB(255, 255, 255), "top right");
      CheckColourAt(p.window, S(72, dpi), S(42, dpi), RGB(0, 0, 255), "bottom right");
      CheckColourAt(p.window, S(20, dpi), S(42, dpi), RGB(255, 0, 0), "bottom left");
      CHECK(p.Close());
    }
  }
}

// Every kind and depth of picture, each with a colour of its own in each
// quadrant, shown upright and unmirrored at every dpi: one player per dpi
// goes through them all by chained menus, the first picture in the first
// load, each at its scaled size and its quadrants' colours where they
// belong.
E2E_CASE(every_kind_and_depth_is_upright_at_every_dpi) {
  NeedPlayer();
  MenuFolder f("dpi-upright");
  const std::vector<e2e::QuadrantPicture> pictures = e2e::QuadrantPictures();
  auto menu_name = [](std::size_t i) {
    return i == 0 ? std::string("lumoplay.ini") : "lumo" + std::to_string(i) + ".ini";
  };
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const std::string file = pictures[i].name + ".pic";  // the content tells the kind
    f.Write(file, pictures[i].bytes);
    lumo::MenuDefinition m =
        Menu({{"&Next", i + 1 < pictures.size() ? menu_name(i + 1) : ""}}, file);
    m.first_left = 400;  // right of every picture: all four quadrants in sight
    f.WriteMenu(menu_name(i), m);
  }
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  for (int dpi : kDpis) {
    e2e::Scope s(std::to_string(dpi) + " dpi");
    e2e::ScreenDpi screen(dpi);
    REQUIRE(screen.ok());
    RunningPlayer p;
    REQUIRE(p.Start(f));
    for (std::size_t i = 0; i < pictures.size(); ++i) {
      const e2e::QuadrantPicture& picture = pictures[i];
      e2e::Scope k(picture.name);
      const int width = S(picture.width, dpi), height = S(picture.height, dpi);
      const bool sized = e2e::WaitFor([&] {
        const RECT c = e2e::ClientRect(p.window);
        return Width(c) == width && Height(c) == height;
      });
      CHECK(sized);
      if (sized) {
        const std::string wrong =
            e2e::WaitQuadrants(ClientOrigin(p.window), width, height, picture, face);
        CHECK_EQ(std::string(), wrong);
      }
      CHECK(e2e::FindMessageBox(p.process.pid()) == nullptr);
      if (i + 1 < pictures.size()) e2e::Click(ButtonsOf(p.window)[0]);
    }
    CHECK(p.Close());
  }
}

// A chained load at 144 dpi keeps the scale; a refused picture then keeps
// the old one at its scaled size.
E2E_CASE(a_chained_load_keeps_the_scale) {
  NeedPlayer();
  MenuFolder f("dpi-chained");
  const int dpi = 144;
  const e2e::QuadrantPicture start = QuadrantPictureNamed("bmp-8-bit-bottom-up");
  f.Write("start.bmp", start.bytes);
  f.Write("photo.jpg", e2e::WithExifOrientation(
                           [] {
                             std::string bytes;
                             e2e::ReadText(e2e::Join(e2e::Join(e2e::Paths().source, "fixtures"),
                                                     "photo-24x16.jpg"),
                                           &bytes);
                             return bytes;
                           }(),
                           6));
  f.Write("broken.png", e2e::DamagedPictures().front().bytes);
  lumo::MenuDefinition first = Menu({{"&Photo", "lumo2.ini"}}, "start.bmp");
  first.first_left = 400;  // off the picture, whose quadrants are read
  f.WriteMenu("lumoplay.ini", first);
  lumo::MenuDefinition second = Menu({{"&Broken", "lumo3.ini"}, {"&Two", ""}}, "photo.jpg");
  second.first_left = 3;
  second.first_top = 5;
  second.button_width = 41;
  second.button_height = 15;
  second.button_gap = 3;
  second.orientation = 1;
  f.WriteMenu("lumo2.ini", second);
  f.WriteMenu("lumo3.ini", Menu({{"&Last", ""}}, "broken.png"));

  e2e::ScreenDpi screen(dpi);
  REQUIRE(screen.ok());
  RunningPlayer p;
  REQUIRE(p.Start(f));
  CHECK_EQ(S(start.width, dpi) + 2, Width(e2e::WindowRect(p.window)));
  CHECK_EQ(std::string(),
           e2e::WaitQuadrants(ClientOrigin(p.window), S(start.width, dpi), S(start.height, dpi),
                              start, GetSysColor(COLOR_BTNFACE)));
  e2e::Click(VisibleButtons(p.window)[0]);
  REQUIRE(e2e::WaitFor([&] { return VisibleButtons(p.window).size() == 2; }));
  // The photo turned upright: 16 x 24.
  CHECK(e2e::WaitFor([&] { return Width(e2e::WindowRect(p.window)) == S(16, dpi) + 2; }));
  CHECK_EQ(RectText(0, 0, S(16, dpi) + 2, S(24, dpi) + 2),
           RectText(0, 0, Width(e2e::WindowRect(p.window)), Height(e2e::WindowRect(p.window))));
  const auto buttons = VisibleButtons(p.window);
  CHECK_EQ(RectText(S(3, dpi), S(5, dpi), S(41, dpi), S(15, dpi)),
           RectText(InClient(p.window, buttons[0])));
  CHECK_EQ(RectText(S(47, dpi), S(5, dpi), S(41, dpi), S(15, dpi)),
           RectText(InClient(p.window, buttons[1])));
  e2e::Click(buttons[0]);
  REQUIRE(e2e::WaitFor([&] {
    const auto shown = VisibleButtons(p.window);
    return shown.size() == 1 && e2e::TextOf(shown[0]) == "&Last";
  }));
  CHECK_EQ(RectText(0, 0, S(16, dpi) + 2, S(24, dpi) + 2),
           RectText(0, 0, Width(e2e::WindowRect(p.window)), Height(e2e::WindowRect(p.window))));
  CHECK(e2e::FindMessageBox(p.process.pid()) == nullptr);
  CHECK(p.Close());
}
