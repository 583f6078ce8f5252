// The player's styled buttons on the screen: the same windows and
// rectangles as system buttons, the style's colours in each state (sampled
// from the screen), the keyboard and clicks as before, and system buttons
// again for a menu without a style.
#include <cstdint>

#include "tests/e2e/driver/screen_dpi.h"
#include "tests/e2e/player/player_e2e.h"

using namespace player_e2e;

namespace {

constexpr std::uint32_t kPicture = 0x3060A0;
constexpr std::uint32_t kFace = 0x1E2A44;
constexpr std::uint32_t kHover = 0x2E4A7A;
constexpr std::uint32_t kPressed = 0xFFCC66;
constexpr std::uint32_t kBorder = 0xFF0000;
constexpr std::uint32_t kText = 0xFFFFFF;  // also the focus ring's colour
constexpr const char* kStyle =
    "lumo-style: face=#1E2A44; text=#FFFFFF; hover=#2E4A7A; pressed=#FFCC66; border=#FF0000; "
    "radius=6";

// A menu folder with the recorder as tools\rec.exe, its records going to
// records.txt of the folder.
struct RecorderMenu {
  MenuFolder folder;
  std::string records;
  explicit RecorderMenu(const std::string& name) : folder(name) {
    REQUIRE(e2e::MakeFolders(folder.At("tools")));
    REQUIRE(e2e::CopyTo(e2e::Paths().recorder, folder.At("tools\\rec.exe")));
    records = folder.At("records.txt");
    SetEnvironmentVariableA("LUMO_RECORD", records.c_str());
  }
};

// Three buttons on a plain picture: "&Run" and "&Go" start the recorder,
// "E&xit" closes; line 10 as given.
lumo::MenuDefinition StyledMenu(const std::string& line10) {
  lumo::MenuDefinition m =
      Menu({{"&Run", "%tools\\rec.exe"}, {"&Go", "%tools\\rec.exe"}, {"E&xit", ""}});
  m.reserved1 = line10;
  return m;
}

std::uint32_t ScreenPixel(int x, int y) {
  HDC screen = GetDC(nullptr);
  const COLORREF c = GetPixel(screen, x, y);
  ReleaseDC(nullptr, screen);
  return static_cast<std::uint32_t>(GetRValue(c)) << 16 |
         static_cast<std::uint32_t>(GetGValue(c)) << 8 | GetBValue(c);
}

// Waits until the pixel shows the colour; the colour it shows at the end.
std::uint32_t WaitPixel(POINT at, std::uint32_t rgb) {
  e2e::WaitFor([&] { return ScreenPixel(at.x, at.y) == rgb; });
  return ScreenPixel(at.x, at.y);
}

// Points of a button on the screen, `dx` pixels in from its left edge at
// half its height.
POINT FromLeft(HWND button, int dx) {
  const RECT r = e2e::WindowRect(button);
  return {r.left + dx, (r.top + r.bottom) / 2};
}
POINT TopLeftCorner(HWND button) {
  const RECT r = e2e::WindowRect(button);
  return {r.left, r.top};
}

int ButtonType(HWND button) {
  return static_cast<int>(e2e::StyleOf(button) & BS_TYPEMASK);
}

// The pixels of the window's client area on the screen.
std::vector<std::uint32_t> ClientPixels(HWND window) {
  const RECT c = e2e::ClientRect(window);
  const int width = c.right - c.left;
  const int height = c.bottom - c.top;
  std::vector<std::uint32_t> pixels(static_cast<size_t>(width) * height);
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP dib = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, dib);
  BitBlt(memory, 0, 0, width, height, screen, c.left, c.top, SRCCOPY);
  GdiFlush();
  const auto* p = static_cast<const std::uint32_t*>(bits);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = p[i] & 0xFFFFFF;
  SelectObject(memory, old);
  DeleteObject(dib);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return pixels;
}

// The pixels once two reads in a row agree (the window has painted).
std::vector<std::uint32_t> SettledPixels(HWND window) {
  std::vector<std::uint32_t> last = ClientPixels(window);
  e2e::WaitFor([&] {
    Sleep(50);
    std::vector<std::uint32_t> now = ClientPixels(window);
    const bool same = now == last;
    last = std::move(now);
    return same;
  });
  return last;
}

struct Layout {
  RECT window;
  std::vector<RECT> buttons;
  std::vector<std::string> captions;
};

Layout LayoutOf(HWND window) {
  Layout out{e2e::WindowRect(window), {}, {}};
  for (HWND b : ButtonsOf(window)) {
    out.buttons.push_back(b != nullptr ? InClient(window, b) : RECT{});
    out.captions.push_back(b != nullptr ? e2e::TextOf(b) : "");
  }
  return out;
}

std::vector<int> Numbers(const Layout& l) {
  std::vector<int> out = {l.window.left, l.window.top, l.window.right, l.window.bottom};
  for (const RECT& r : l.buttons) out.insert(out.end(), {r.left, r.top, r.right, r.bottom});
  return out;
}

void ParkMouse() {
  e2e::MouseMove(1, 1);
}

}  // namespace

// The same windows at the same places, owner-drawn BUTTON windows that keep
// their captions; at 96 and at 144 dpi.
E2E_CASE(styled_buttons_keep_the_rectangles_and_captions) {
  NeedPlayer();
  for (DWORD dpi : {96u, 144u}) {
    e2e::Scope s("dpi " + std::to_string(dpi));
    e2e::ScreenDpi screen_dpi(dpi);
    REQUIRE(screen_dpi.ok());
    Layout plain;
    Layout styled;
    for (const char* line10 : {"", kStyle}) {
      MenuFolder f("rects");
      f.Write("logo.bmp", SolidBmp(300, 200, kPicture));
      f.WriteMenu("lumoplay.ini", StyledMenu(line10));
      RunningPlayer p;
      REQUIRE(p.Start(f));
      const int type = *line10 != '\0' ? BS_OWNERDRAW : BS_PUSHBUTTON;
      for (HWND b : VisibleButtons(p.window)) CHECK_EQ(type, ButtonType(b));
      (*line10 != '\0' ? styled : plain) = LayoutOf(p.window);
      CHECK(p.Close());
    }
    CHECK_EQ(Numbers(plain), Numbers(styled));
    CHECK_EQ(plain.captions, styled.captions);
  }
}

// Normal, hover, pressed and focused, as the style gives them, seen on the
// screen; the click and the keys do what they did.
E2E_CASE(styled_states_show_on_the_screen) {
  NeedPlayer();
  ParkMouse();
  RecorderMenu r("states");
  r.folder.Write("logo.bmp", SolidBmp(300, 200, kPicture));
  lumo::MenuDefinition m = StyledMenu(kStyle);
  m.exit_after_launch = 0;
  r.folder.WriteMenu("lumoplay.ini", m);
  RunningPlayer p;
  REQUIRE(p.Start(r.folder));
  SetForegroundWindow(p.window);
  e2e::WaitFor([&] { return GetForegroundWindow() == p.window; });
  const auto buttons = ButtonsOf(p.window);
  REQUIRE(buttons.size() >= 3u);
  HWND first = buttons[0];
  HWND second = buttons[1];

  // Normal: the fill, the border on the edge, the picture in the rounded
  // corner. Button 0 has the focus: its ring, 3 pixels in.
  CHECK_EQ(kFace, WaitPixel(FromLeft(second, 10), kFace));
  CHECK_EQ(kBorder, WaitPixel(FromLeft(second, 0), kBorder));
  CHECK_EQ(kPicture, WaitPixel(TopLeftCorner(second), kPicture));
  CHECK_EQ(kFace, WaitPixel(FromLeft(second, 3), kFace));
  CHECK_EQ(kText, WaitPixel(FromLeft(first, 3), kText));
  CHECK_EQ(kFace, WaitPixel(FromLeft(first, 10), kFace));

  // Hover, and back when the mouse leaves.
  const POINT on_second = FromLeft(second, 10);
  e2e::MouseMove(on_second.x, on_second.y);
  CHECK_EQ(kHover, WaitPixel(on_second, kHover));
  CHECK_EQ(kFace, WaitPixel(FromLeft(first, 10), kFace));
  ParkMouse();
  CHECK_EQ(kFace, WaitPixel(on_second, kFace));

  // Pressed while the button is held; the release on it clicks.
  e2e::MouseDown(on_second.x, on_second.y);
  CHECK_EQ(kPressed, WaitPixel(on_second, kPressed));
  e2e::MouseUp(on_second.x, on_second.y);
  std::vector<e2e::Record> records;
  CHECK(e2e::WaitRecords(r.records, 1, &records));
  CHECK_EQ(kHover, WaitPixel(on_second, kHover));
  ParkMouse();
  CHECK_EQ(kFace, WaitPixel(on_second, kFace));

  // A press dragged off the button is no click. (The launch may have taken
  // the activation away.)
  SetForegroundWindow(p.window);
  e2e::WaitFor([&] { return GetForegroundWindow() == p.window; });
  e2e::MouseDown(on_second.x, on_second.y);
  CHECK_EQ(kPressed, WaitPixel(on_second, kPressed));
  e2e::MouseMove(1, 1);
  CHECK_EQ(kFace, WaitPixel(on_second, kFace));
  e2e::MouseUp(1, 1);

  // The mouse click took the focus to button 1; Tab takes it on to the
  // exit button.
  CHECK_EQ(kText, WaitPixel(FromLeft(second, 3), kText));
  CHECK_EQ(kFace, WaitPixel(FromLeft(first, 3), kFace));
  // Enter presses the focused button.
  e2e::PressKey(VK_RETURN);
  CHECK(e2e::WaitRecords(r.records, 2, &records));
  e2e::PressKey(VK_TAB);
  CHECK_EQ(kText, WaitPixel(FromLeft(buttons[2], 3), kText));
  CHECK_EQ(kFace, WaitPixel(FromLeft(second, 3), kFace));
  // An access key presses its button, wherever the focus is.
  e2e::PressKey('R');
  CHECK(e2e::WaitRecords(r.records, 3, &records));
  CHECK_EQ(3u, e2e::ReadRecords(r.records).size());
  e2e::PressKey('X');
  CHECK(p.process.WaitExit());
}

// A menu that lets the picture show through: only the border and the
// caption are drawn; hover widens the border in the hover colour.
E2E_CASE(transparent_buttons_show_the_picture) {
  NeedPlayer();
  ParkMouse();
  MenuFolder f("transparent");
  f.Write("logo.bmp", SolidBmp(300, 200, kPicture));
  f.WriteMenu("lumoplay.ini",
              StyledMenu("lumo-style: text=#FFFFFF; border=#FF0000; hover=#FFCC66; transparent=1"));
  RunningPlayer p;
  REQUIRE(p.Start(f));
  HWND second = ButtonsOf(p.window)[1];
  CHECK_EQ(kBorder, WaitPixel(FromLeft(second, 0), kBorder));
  CHECK_EQ(kPicture, WaitPixel(FromLeft(second, 1), kPicture));
  CHECK_EQ(kPicture, WaitPixel(FromLeft(second, 10), kPicture));
  const POINT on_second = FromLeft(second, 10);
  e2e::MouseMove(on_second.x, on_second.y);
  CHECK_EQ(0xFFCC66u, WaitPixel(FromLeft(second, 1), 0xFFCC66));
  CHECK_EQ(kPicture, WaitPixel(on_second, kPicture));
  ParkMouse();
  CHECK(p.Close());
}

// At 144 dpi every size of the look scales: a border 2 pixels wide, the
// focus ring 6 pixels in and 3 wide.
E2E_CASE(styled_buttons_scale_with_the_dpi) {
  NeedPlayer();
  ParkMouse();
  e2e::ScreenDpi screen_dpi(144);
  REQUIRE(screen_dpi.ok());
  MenuFolder f("dpi144");
  f.Write("logo.bmp", SolidBmp(300, 200, kPicture));
  f.WriteMenu("lumoplay.ini", StyledMenu(kStyle));
  RunningPlayer p;
  REQUIRE(p.Start(f));
  const auto buttons = ButtonsOf(p.window);
  HWND first = buttons[0];
  HWND second = buttons[1];
  CHECK_EQ(150, Width(e2e::WindowRect(second)));
  for (int dx : {0, 1}) CHECK_EQ(kBorder, WaitPixel(FromLeft(second, dx), kBorder));
  CHECK_EQ(kFace, WaitPixel(FromLeft(second, 2), kFace));
  CHECK_EQ(kFace, WaitPixel(FromLeft(first, 5), kFace));
  for (int dx : {6, 7, 8}) CHECK_EQ(kText, WaitPixel(FromLeft(first, dx), kText));
  CHECK_EQ(kFace, WaitPixel(FromLeft(first, 9), kFace));
  CHECK(p.Close());
}

// An empty or ordinary line 10 keeps the system's push buttons: the same
// pixels either way; and a chained menu without a style puts them back
// after a styled one, pixel for pixel as a fresh start shows it.
E2E_CASE(menus_without_a_style_keep_system_buttons) {
  NeedPlayer();
  ParkMouse();
  std::vector<std::vector<std::uint32_t>> shots;
  for (const char* line10 : {"", "r1", "lumo-style"}) {
    e2e::Scope s(std::string("line 10 '") + line10 + "'");
    MenuFolder f("plain");
    f.Write("logo.bmp", SolidBmp(300, 200, kPicture));
    f.WriteMenu("lumoplay.ini", StyledMenu(line10));
    RunningPlayer p;
    REQUIRE(p.Start(f));
    for (HWND b : VisibleButtons(p.window)) CHECK_EQ(BS_PUSHBUTTON, ButtonType(b));
    shots.push_back(SettledPixels(p.window));
    CHECK(p.Close());
  }
  CHECK(shots[0] == shots[1]);
  CHECK(shots[0] == shots[2]);

  MenuFolder f("chained");
  f.Write("logo.bmp", SolidBmp(300, 200, kPicture));
  lumo::MenuDefinition styled = StyledMenu(kStyle);
  styled.buttons[0].link = "lumo2.ini";
  f.WriteMenu("lumoplay.ini", styled);
  f.WriteMenu("lumo2.ini", StyledMenu("r1"));
  RunningPlayer p;
  REQUIRE(p.Start(f));
  for (HWND b : VisibleButtons(p.window)) CHECK_EQ(BS_OWNERDRAW, ButtonType(b));
  SetForegroundWindow(p.window);
  e2e::WaitFor([&] { return GetForegroundWindow() == p.window; });
  // Enter on button 0, as a fresh start leaves the focus there.
  e2e::PressKey(VK_RETURN);
  CHECK(e2e::WaitFor([&] {
    return e2e::TextOf(ButtonsOf(p.window)[0]) == "&Run" &&
           ButtonType(ButtonsOf(p.window)[0]) == BS_PUSHBUTTON;
  }));
  for (HWND b : VisibleButtons(p.window)) CHECK_EQ(BS_PUSHBUTTON, ButtonType(b));
  CHECK(SettledPixels(p.window) == shots[1]);
  CHECK(p.Close());
}

namespace {

bool HighContrastOn() {
  HIGHCONTRASTA contrast = {};
  contrast.cbSize = sizeof contrast;
  return SystemParametersInfoA(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) &&
         (contrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

bool SetHighContrast(bool on) {
  HIGHCONTRASTA contrast = {};
  contrast.cbSize = sizeof contrast;
  contrast.dwFlags = on ? HCF_HIGHCONTRASTON : 0;
  return SystemParametersInfoA(SPI_SETHIGHCONTRAST, sizeof contrast, &contrast, SPIF_SENDCHANGE) &&
         HighContrastOn() == on;
}

std::uint32_t SystemRgb(int index) {
  const COLORREF c = GetSysColor(index);
  return static_cast<std::uint32_t>(GetRValue(c)) << 16 |
         static_cast<std::uint32_t>(GetGValue(c)) << 8 | GetBValue(c);
}

}  // namespace

// In high contrast the system's colours replace the style's: the face
// filled, the window frame as border; hover shows in the highlight.
E2E_CASE(high_contrast_takes_the_systems_colours) {
  NeedPlayer();
  ParkMouse();
  if (!SetHighContrast(true)) e2e::Skip("high contrast cannot be turned on here");
  struct Restore {
    ~Restore() { SetHighContrast(false); }
  } restore;
  MenuFolder f("contrast");
  f.Write("logo.bmp", SolidBmp(300, 200, kPicture));
  f.WriteMenu("lumoplay.ini",
              StyledMenu("lumo-style: face=#1E2A44; text=#FFFFFF; border=#FF0000; transparent=1"));
  RunningPlayer p;
  REQUIRE(p.Start(f));
  HWND second = ButtonsOf(p.window)[1];
  const std::uint32_t face = SystemRgb(COLOR_BTNFACE);
  CHECK_EQ(face, WaitPixel(FromLeft(second, 10), face));
  CHECK_EQ(SystemRgb(COLOR_WINDOWFRAME),
           WaitPixel(FromLeft(second, 0), SystemRgb(COLOR_WINDOWFRAME)));
  const POINT on_second = FromLeft(second, 10);
  e2e::MouseMove(on_second.x, on_second.y);
  CHECK_EQ(SystemRgb(COLOR_HIGHLIGHT), WaitPixel(FromLeft(second, 1), SystemRgb(COLOR_HIGHLIGHT)));
  ParkMouse();
  CHECK(p.Close());
}
