// Every kind of picture the menu can name, decided by the file's content
// (the names here lie on purpose): shown at its natural size in the first
// load and in a chained one, drawn as a viewer shows it, and refused like a
// broken BMP when damaged.
#include "driver/pictures.h"
#include "tests/e2e/player/player_e2e.h"

using namespace player_e2e;

namespace {

struct Kind {
  std::string name;
  std::string bytes;
  int width, height;  // as shown
};

std::string Fixture(const std::string& name) {
  std::string bytes;
  REQUIRE(e2e::ReadText(e2e::Join(e2e::Join(e2e::Paths().source, "fixtures"), name), &bytes));
  return bytes;
}

// Red on the left, green on the right; the right half half transparent, its
// last quarter wholly.
std::uint32_t Translucent(int x, int) {
  if (x < 20) return 0xFFE02020;
  if (x < 30) return 0x8020C020;
  return 0x00000000;
}

std::vector<Kind> Kinds() {
  const std::string photo = Fixture("photo-24x16.jpg");
  return {
      {"png", e2e::Png(61, 37, [](int x, int y) { return 0xFF000000u | (x * 4) << 16 | y * 6; }),
       61, 37},
      {"png with transparency", e2e::Png(40, 20, Translucent), 40, 20},
      {"jpeg", photo, 24, 16},
      {"jpeg turned a quarter clockwise", e2e::WithExifOrientation(photo, 6), 16, 24},
      {"jpeg turned half way", e2e::WithExifOrientation(photo, 3), 24, 16},
      {"jpeg turned a quarter anticlockwise", e2e::WithExifOrientation(photo, 8), 16, 24},
      {"animated gif", e2e::AnimatedGif(40, 30, 9, 4, 7, 5), 40, 30},
      {"emf", e2e::HalvesEmf(96, 48), 96, 48},
      {"placeable wmf", e2e::HalvesWmf(90, 44), 90, 44},
  };
}

// One button at 10,10, 100 x 25: a window without a picture is 122 x 47.
lumo::MenuDefinition OneButton(const std::string& picture) {
  lumo::MenuDefinition m = Menu({{"&Exit", ""}}, picture);
  m.first_left = 10;
  m.first_top = 10;
  return m;
}

// The first menu names a 300 x 200 BMP; its button 0 chains to lumo2.ini.
void WriteChain(const MenuFolder& f, const std::string& second_picture) {
  f.Write("start.bmp", SolidBmp(300, 200));
  lumo::MenuDefinition first = Menu({{"&Next", "lumo2.ini"}}, "start.bmp");
  f.WriteMenu("lumoplay.ini", first);
  lumo::MenuDefinition second = Menu({{"&One", ""}, {"&Two", ""}}, second_picture);
  f.WriteMenu("lumo2.ini", second);
}

bool ShowsButtons(HWND window, const char* first_caption, size_t count) {
  const auto shown = VisibleButtons(window);
  return shown.size() == count && e2e::TextOf(shown[0]) == first_caption;
}

// The colour on the screen at (x, y) of the window's client area.
COLORREF At(HWND window, int x, int y) {
  const RECT c = e2e::ClientRect(window);
  HDC screen = GetDC(nullptr);
  const COLORREF px = GetPixel(screen, c.left + x, c.top + y);
  ReleaseDC(nullptr, screen);
  return px;
}

bool Near(COLORREF a, COLORREF b, int tolerance = 12) {
  return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance &&
         std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
         std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

std::string ColourText(COLORREF c) {
  char text[16];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", GetRValue(c), GetGValue(c), GetBValue(c));
  return text;
}

// Waits until the window's pixel at (x, y) is near `want`; the colour seen
// last is in the failure.
void CheckColour(HWND window, int x, int y, COLORREF want, const char* what) {
  e2e::Scope s(std::string(what) + " at " + std::to_string(x) + "," + std::to_string(y));
  COLORREF seen = 0;
  const bool ok = e2e::WaitFor([&] { return Near(seen = At(window, x, y), want); });
  if (!ok) CHECK_EQ(ColourText(want), ColourText(seen));
}

}  // namespace

E2E_CASE(every_kind_shows_at_its_natural_size_in_the_first_load) {
  NeedPlayer();
  MenuFolder f("kinds-first");
  for (const Kind& k : Kinds()) {
    e2e::Scope s(k.name);
    // Named as a BMP: the content decides.
    f.Write("art.bmp", k.bytes);
    f.WriteMenu("lumoplay.ini", OneButton("art.bmp"));
    RunningPlayer p;
    REQUIRE(p.Start(f));
    const RECT w = e2e::WindowRect(p.window);
    CHECK_EQ(k.width + 2, Width(w));
    CHECK_EQ(k.height + 2, Height(w));
    CHECK(e2e::FindMessageBox(p.process.pid()) == nullptr);
    CHECK(p.Close());
  }
}

E2E_CASE(every_kind_shows_at_its_natural_size_in_a_chained_load) {
  NeedPlayer();
  MenuFolder f("kinds-chained");
  for (const Kind& k : Kinds()) {
    e2e::Scope s(k.name);
    f.Write("second.gif", k.bytes);
    WriteChain(f, "second.gif");
    RunningPlayer p;
    REQUIRE(p.Start(f));
    REQUIRE(e2e::WaitFor([&] { return ShowsButtons(p.window, "&Next", 1); }));
    e2e::Click(VisibleButtons(p.window)[0]);
    CHECK(e2e::WaitFor([&] { return ShowsButtons(p.window, "&One", 2); }));
    CHECK(e2e::WaitFor([&] {
      const RECT w = e2e::WindowRect(p.window);
      return Width(w) == k.width + 2 && Height(w) == k.height + 2;
    }));
    const RECT w = e2e::WindowRect(p.window);
    CHECK_EQ(k.width + 2, Width(w));
    CHECK_EQ(k.height + 2, Height(w));
    CHECK(e2e::FindMessageBox(p.process.pid()) == nullptr);
    CHECK(p.Close());
  }
}

// What shows through is the button face, as around any picture.
E2E_CASE(pictures_are_drawn_as_a_viewer_shows_them) {
  NeedPlayer();
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  const COLORREF red = RGB(0xE0, 0x20, 0x20), blue = RGB(0x20, 0x20, 0xE0);
  const COLORREF half_green = RGB((0x20 * 128 + GetRValue(face) * 127 + 127) / 255,
                                  (0xC0 * 128 + GetGValue(face) * 127 + 127) / 255,
                                  (0x20 * 128 + GetBValue(face) * 127 + 127) / 255);
  struct Spot {
    int x, y;
    COLORREF colour;
    const char* what;
  };
  struct Row {
    std::string name;
    std::string bytes;
    std::vector<Spot> spots;
  };
  const std::string photo = Fixture("photo-24x16.jpg");
  const std::vector<Row> rows = {
      {"png with transparency",
       e2e::Png(40, 20, Translucent),
       {{5, 5, RGB(0xE0, 0x20, 0x20), "opaque"},
        {25, 10, half_green, "half transparent"},
        {35, 15, face, "transparent"}}},
      // Red above blue as stored; a quarter turn clockwise puts the blue
      // (the stored bottom) on the left.
      {"jpeg upright", photo, {{12, 3, red, "top"}, {12, 12, blue, "bottom"}}},
      {"jpeg, orientation 6",
       e2e::WithExifOrientation(photo, 6),
       {{3, 12, blue, "left"}, {12, 12, red, "right"}}},
      {"jpeg, orientation 8",
       e2e::WithExifOrientation(photo, 8),
       {{3, 12, red, "left"}, {12, 12, blue, "right"}}},
      {"jpeg, orientation 3",
       e2e::WithExifOrientation(photo, 3),
       {{12, 3, blue, "top"}, {12, 12, red, "bottom"}}},
      // The first frame alone, on its canvas: the second frame's own
      // corner (16, 9) and the canvas around the first show the face.
      {"animated gif",
       e2e::AnimatedGif(40, 30, 9, 4, 7, 5),
       {{10, 5, RGB(255, 255, 255), "first frame"},
        {15, 8, RGB(255, 255, 255), "first frame's corner"},
        {16, 9, face, "second frame only"},
        {2, 2, face, "canvas"}}},
      {"emf",
       e2e::HalvesEmf(96, 48),
       {{20, 20, RGB(255, 0, 0), "left"}, {70, 20, RGB(255, 255, 255), "right"}}},
      {"placeable wmf",
       e2e::HalvesWmf(96, 48),
       {{20, 20, RGB(255, 0, 0), "left"}, {70, 20, RGB(255, 255, 255), "right"}}},
  };
  MenuFolder f("kinds-drawn");
  for (const Row& row : rows) {
    e2e::Scope s(row.name);
    f.Write("art.png", row.bytes);
    // The button out of the way of the picture.
    lumo::MenuDefinition m = OneButton("art.png");
    m.first_left = 200;
    f.WriteMenu("lumoplay.ini", m);
    RunningPlayer p;
    REQUIRE(p.Start(f));
    for (const Spot& spot : row.spots)
      CheckColour(p.window, spot.x, spot.y, spot.colour, spot.what);
    CHECK(p.Close());
  }
}

// First load: no message, the window sized to its buttons. Chained load:
// the old picture and its size stay, with the new buttons.
E2E_CASE(damaged_pictures_are_refused_like_a_broken_bmp) {
  NeedPlayer();
  MenuFolder first("damaged-first");
  MenuFolder chained("damaged-chained");
  for (const e2e::NamedPicture& picture : e2e::DamagedPictures()) {
    e2e::Scope s(picture.name);
    {
      first.Write("logo.png", picture.bytes);
      first.WriteMenu("lumoplay.ini", OneButton("logo.png"));
      RunningPlayer p;
      REQUIRE(p.Start(first));
      const RECT w = e2e::WindowRect(p.window);
      CHECK_EQ(122, Width(w));
      CHECK_EQ(47, Height(w));
      CHECK(e2e::FindMessageBox(p.process.pid()) == nullptr);
      CHECK_EQ(static_cast<size_t>(1), VisibleButtons(p.window).size());
      CHECK(p.Close());
    }
    {
      chained.Write("second.jpg", picture.bytes);
      WriteChain(chained, "second.jpg");
      RunningPlayer p;
      REQUIRE(p.Start(chained));
      REQUIRE(e2e::WaitFor([&] { return ShowsButtons(p.window, "&Next", 1); }));
      e2e::Click(VisibleButtons(p.window)[0]);
      CHECK(e2e::WaitFor([&] { return ShowsButtons(p.window, "&One", 2); }));
      const RECT w = e2e::WindowRect(p.window);
      CHECK_EQ(302, Width(w));
      CHECK_EQ(202, Height(w));
      CHECK(e2e::FindMessageBox(p.process.pid()) == nullptr);
      CHECK(p.process.Running());
      CHECK(p.Close());
    }
  }
}
