// e2e_menu_pixels --folder=<menu folder> --out=<file> [--dpi=<n>]: starts
// the LUMOplay.exe of a menu folder on a screen of that dpi (96 unless
// given), waits until its window has painted, and writes the client area's
// pixels as a binary PPM, for the Linux preset's same-pictures test
// (tests/gtk/same_pictures.sh).
// e2e_menu_pixels --metafiles=<folder>: writes there an enhanced metafile
// recorded by GDI itself, as a Windows drawing program records one
// (gdi-drawing.emf, 240 x 160 pixels).
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "driver/screen_dpi.h"
#include "tests/e2e/player/player_e2e.h"

using namespace player_e2e;

namespace {

// The client area's pixels on the screen as 0x00RRGGBB, row by row.
std::vector<std::uint32_t> ClientPixels(HWND window, int* width, int* height) {
  const RECT c = e2e::ClientRect(window);
  *width = c.right - c.left;
  *height = c.bottom - c.top;
  std::vector<std::uint32_t> pixels;
  if (*width < 1 || *height < 1) return pixels;
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = *width;
  info.bmiHeader.biHeight = -*height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP dib = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (dib != nullptr) {
    HGDIOBJ old = SelectObject(memory, dib);
    BitBlt(memory, 0, 0, *width, *height, screen, c.left, c.top, SRCCOPY);
    GdiFlush();
    const auto* p = static_cast<const std::uint32_t*>(bits);
    pixels.assign(p, p + static_cast<std::size_t>(*width) * *height);
    for (std::uint32_t& v : pixels) v &= 0xFFFFFF;
    SelectObject(memory, old);
    DeleteObject(dib);
  }
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return pixels;
}

bool WritePpm(const std::string& path, int width, int height,
              const std::vector<std::uint32_t>& pixels) {
  std::string bytes = "P6\n" + std::to_string(width) + " " + std::to_string(height) + "\n255\n";
  for (std::uint32_t v : pixels) {
    bytes.push_back(static_cast<char>(v >> 16));
    bytes.push_back(static_cast<char>(v >> 8));
    bytes.push_back(static_cast<char>(v));
  }
  return e2e::WriteText(path, bytes);
}

// Shapes, lines, curves, a path, text and a clip as a program draws them
// into a metafile DC, in a window of 2400 x 1600 units on 240 x 160 pixels.
void DrawWithGdi(HDC dc) {
  SetMapMode(dc, MM_ANISOTROPIC);
  SetWindowExtEx(dc, 2400, 1600, nullptr);
  SetViewportExtEx(dc, 240, 160, nullptr);
  HBRUSH sky = CreateSolidBrush(RGB(0xE8, 0xF0, 0xD8));
  SelectObject(dc, GetStockObject(NULL_PEN));
  SelectObject(dc, sky);
  Rectangle(dc, 0, 0, 2410, 1610);
  HPEN thick = CreatePen(PS_SOLID, 30, RGB(0x20, 0x20, 0x60));
  HBRUSH orange = CreateSolidBrush(RGB(0xF0, 0x80, 0x20));
  SelectObject(dc, thick);
  SelectObject(dc, orange);
  Ellipse(dc, 150, 150, 1050, 750);
  RoundRect(dc, 1300, 150, 2250, 700, 400, 300);
  const POINT triangle[] = {{200, 1500}, {700, 850}, {1100, 1500}};
  HBRUSH blue = CreateSolidBrush(RGB(0x30, 0x50, 0xC0));
  SelectObject(dc, blue);
  Polygon(dc, triangle, 3);
  HPEN red = CreatePen(PS_SOLID, 20, RGB(0xC0, 0x20, 0x20));
  SelectObject(dc, red);
  const POINT curve[] = {{1200, 1500}, {1400, 800}, {1700, 1600}, {2300, 900}};
  PolyBezier(dc, curve, 4);
  BeginPath(dc);
  MoveToEx(dc, 1400, 1000, nullptr);
  LineTo(dc, 1800, 1000);
  LineTo(dc, 1600, 1300);
  CloseFigure(dc);
  EndPath(dc);
  SelectObject(dc, GetStockObject(GRAY_BRUSH));
  StrokeAndFillPath(dc);
  SelectObject(dc, GetStockObject(BLACK_PEN));
  SelectObject(dc, GetStockObject(NULL_BRUSH));
  IntersectClipRect(dc, 0, 0, 1200, 1600);
  Ellipse(dc, 900, 900, 1500, 1500);
  SelectObject(dc, GetStockObject(WHITE_PEN));
  DeleteObject(sky);
  DeleteObject(thick);
  DeleteObject(orange);
  DeleteObject(blue);
  DeleteObject(red);
}

}  // namespace

E2E_CASE(write_the_pixels) {
  const std::string folder = e2e::Arg("folder");
  const std::string out = e2e::Arg("out");
  if (folder.empty() || out.empty()) e2e::Skip("needs --folder and --out");
  const std::string dpi_text = e2e::Arg("dpi");
  const int dpi = dpi_text.empty() ? 96 : std::atoi(dpi_text.c_str());
  e2e::ScreenDpi screen_dpi(static_cast<DWORD>(dpi));
  REQUIRE(screen_dpi.ok());
  e2e::Process player;
  REQUIRE(player.Start(e2e::Join(folder, "LUMOplay.exe"), "", folder));
  HWND window = e2e::WaitTopWindow(player.pid(), kWindowClass, "", 60000);
  REQUIRE(window != nullptr);
  REQUIRE(e2e::WaitFor([&] { return e2e::IsVisible(window); }, 60000));
  // Painted: not all black (the screen under a window not yet painted), and
  // the same on two reads in a row.
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels, before;
  REQUIRE(e2e::WaitFor(
      [&] {
        pixels = ClientPixels(window, &width, &height);
        const bool painted =
            std::count(pixels.begin(), pixels.end(), 0u) < static_cast<long>(pixels.size()) / 2;
        const bool settled = painted && pixels == before;
        before = pixels;
        return settled;
      },
      60000));
  REQUIRE(WritePpm(out, width, height, pixels));
  PostMessageA(window, WM_CLOSE, 0, 0);
  CHECK(player.WaitExit());
}

E2E_CASE(write_gdi_metafiles) {
  const std::string folder = e2e::Arg("metafiles");
  if (folder.empty()) e2e::Skip("needs --metafiles");
  const RECT frame = {0, 0, MulDiv(240, 2540, 96), MulDiv(160, 2540, 96)};
  HDC dc = CreateEnhMetaFileA(nullptr, nullptr, &frame, nullptr);
  REQUIRE(dc != nullptr);
  DrawWithGdi(dc);
  HENHMETAFILE emf = CloseEnhMetaFile(dc);
  REQUIRE(emf != nullptr);
  std::string bytes(GetEnhMetaFileBits(emf, 0, nullptr), '\0');
  GetEnhMetaFileBits(emf, static_cast<UINT>(bytes.size()), reinterpret_cast<BYTE*>(&bytes[0]));
  DeleteEnhMetaFile(emf);
  REQUIRE(e2e::WriteText(e2e::Join(folder, "gdi-drawing.emf"), bytes));
}
