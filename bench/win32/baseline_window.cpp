// The benchmarks' floor: the raw Win32 work that the player and the designer
// do for the measured scenarios, and nothing else. No menu file is read and
// no rule is applied; the values are fixed.
//
// - Start-up: a borderless window with a thin border, the size of alpha.bmp
//   plus 2, 20 push buttons in a column, centred, made topmost and shown.
// - A click on any button: the chained switch. Buttons 1 to 19 are destroyed,
//   the other bitmap (alpha.bmp / beta.bmp) is loaded, button 0 is moved and
//   renamed, 19 new buttons are created and shown, the window is resized.
// - WM_APP (sent by the timer): one redraw of a preview. wParam 0, 1 or 2
//   changes the gap, the width or the height, lParam is +1 or -1; all 20
//   buttons are then moved and sized and the window is placed again.
//   Started with "/slider", it also has a small panel with one slider and
//   its value label, both updated first at every redraw, as a slider step
//   of the designer does.
// - Started with "/png": the start-up on wide.png instead of alpha.bmp,
//   decoded by the imaging component (COM, its factory, the file's decoder,
//   the conversion to premultiplied 32-bit pixels copied straight into the
//   window's bitmap).
// - On a screen of another dpi every place and size above (the window, the
//   buttons, the slider panel) is scaled by MulDiv from 96 dpi and the
//   bitmap is resampled once to its scaled size, as the designer's preview
//   shows them.
//
// The pictures are files in the program's own folder.
#include <windows.h>
// wincodec.h needs the types of windows.h first.
#include <wincodec.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr int kButtons = 20;
const char kClassName[] = "LumoBaselineMenu";

struct Layout {
  int gap = 3;
  int width = 100;
  int height = 20;
  int left = 30;
  int top = 10;
};

struct State {
  HWND window = nullptr;
  HWND buttons[kButtons] = {};
  HBITMAP picture = nullptr;
  int pictureWidth = 0;
  int pictureHeight = 0;
  bool beta = false;  // which of the two menus is shown
  Layout layout;
  char folder[MAX_PATH] = {};
  HWND slider = nullptr;  // with "/slider" only
  HWND label = nullptr;
  int value = 100;
  int dpi = 96;
};

State g;

int S(int pixels) {
  return MulDiv(pixels, g.dpi, 96);
}

// The bitmap at its scaled size, blended, made once.
void ScalePicture() {
  if (!g.picture || g.dpi == 96) return;
  const int w = S(g.pictureWidth), h = S(g.pictureHeight);
  HDC screen = GetDC(nullptr);
  HDC from = CreateCompatibleDC(screen);
  HDC to = CreateCompatibleDC(screen);
  HBITMAP scaled = CreateCompatibleBitmap(screen, w, h);
  HGDIOBJ old_from = SelectObject(from, g.picture);
  HGDIOBJ old_to = SelectObject(to, scaled);
  SetStretchBltMode(to, HALFTONE);
  SetBrushOrgEx(to, 0, 0, nullptr);
  StretchBlt(to, 0, 0, w, h, from, 0, 0, g.pictureWidth, g.pictureHeight, SRCCOPY);
  SelectObject(from, old_from);
  SelectObject(to, old_to);
  DeleteDC(from);
  DeleteDC(to);
  ReleaseDC(nullptr, screen);
  DeleteObject(g.picture);
  g.picture = scaled;
  g.pictureWidth = w;
  g.pictureHeight = h;
}

void LoadPicture(const char* name) {
  char path[MAX_PATH * 2];
  std::snprintf(path, sizeof path, "%s\\%s", g.folder, name);
  HBITMAP loaded = static_cast<HBITMAP>(
      LoadImageA(nullptr, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
  if (!loaded) return;
  if (g.picture) DeleteObject(g.picture);
  g.picture = loaded;
  BITMAP info = {};
  GetObjectA(loaded, sizeof info, &info);
  g.pictureWidth = info.bmWidth;
  g.pictureHeight = info.bmHeight;
  ScalePicture();
}

void LoadPng(const char* name) {
  char narrow[MAX_PATH * 2];
  std::snprintf(narrow, sizeof narrow, "%s\\%s", g.folder, name);
  wchar_t path[MAX_PATH * 2];
  if (!MultiByteToWideChar(CP_ACP, 0, narrow, -1, path, MAX_PATH * 2)) return;
  if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return;
  IWICImagingFactory* factory = nullptr;
  IWICBitmapDecoder* decoder = nullptr;
  IWICBitmapFrameDecode* frame = nullptr;
  IWICFormatConverter* converter = nullptr;
  UINT width = 0, height = 0;
  if (SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                 IID_IWICImagingFactory, reinterpret_cast<void**>(&factory))) &&
      SUCCEEDED(factory->CreateDecoderFromFilename(path, nullptr, GENERIC_READ,
                                                   WICDecodeMetadataCacheOnDemand, &decoder)) &&
      SUCCEEDED(decoder->GetFrame(0, &frame)) && SUCCEEDED(frame->GetSize(&width, &height)) &&
      SUCCEEDED(factory->CreateFormatConverter(&converter)) &&
      SUCCEEDED(converter->Initialize(frame, GUID_WICPixelFormat32bppPBGRA,
                                      WICBitmapDitherTypeNone, nullptr, 0.0,
                                      WICBitmapPaletteTypeCustom))) {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = static_cast<LONG>(width);
    info.bmiHeader.biHeight = -static_cast<LONG>(height);
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap && SUCCEEDED(converter->CopyPixels(nullptr, width * 4, width * height * 4,
                                                  static_cast<BYTE*>(bits)))) {
      g.picture = bitmap;
      g.pictureWidth = static_cast<int>(width);
      g.pictureHeight = static_cast<int>(height);
    } else if (bitmap) {
      DeleteObject(bitmap);
    }
  }
  if (converter) converter->Release();
  if (frame) frame->Release();
  if (decoder) decoder->Release();
  if (factory) factory->Release();
}

void Caption(int i, char* text, size_t size) {
  std::snprintf(text, size, "%s &%d", g.beta ? "Beta" : "Alpha", i);
}

HWND CreateButton(int i) {
  char text[32];
  Caption(i, text, sizeof text);
  const Layout& l = g.layout;
  HWND button = CreateWindowExA(0, "BUTTON", text, WS_CHILD | WS_TABSTOP | BS_PUSHBUTTON, S(l.left),
                                S(l.top + i * (l.height + l.gap)), S(l.width), S(l.height),
                                g.window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(100 + i)),
                                GetModuleHandleA(nullptr), nullptr);
  SendMessageA(button, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), 0);
  return button;
}

void SizeAndPlace() {
  const int w = g.pictureWidth + 2;
  const int h = g.pictureHeight + 2;
  const int sw = GetSystemMetrics(SM_CXSCREEN);
  const int sh = GetSystemMetrics(SM_CYSCREEN);
  SetWindowPos(g.window, nullptr, (sw - w) / 2, (sh - h) / 2, w, h, SWP_NOZORDER | SWP_NOACTIVATE);
}

void SwitchMenu() {
  for (int i = 1; i < kButtons; ++i) {
    DestroyWindow(g.buttons[i]);
    g.buttons[i] = nullptr;
  }
  g.beta = !g.beta;
  LoadPicture(g.beta ? "beta.bmp" : "alpha.bmp");
  char text[32];
  Caption(0, text, sizeof text);
  SetWindowTextA(g.buttons[0], text);
  const Layout& l = g.layout;
  MoveWindow(g.buttons[0], S(l.left), S(l.top), S(l.width), S(l.height), TRUE);
  for (int i = 1; i < kButtons; ++i) {
    g.buttons[i] = CreateButton(i);
    ShowWindow(g.buttons[i], SW_SHOWNA);
  }
  SizeAndPlace();
  InvalidateRect(g.window, nullptr, TRUE);
}

void Redraw(WPARAM setting, LPARAM delta) {
  Layout& l = g.layout;
  const int step = static_cast<int>(delta);
  if (g.slider) {
    g.value += step;
    SetScrollPos(g.slider, SB_CTL, g.value, TRUE);
    char text[16];
    std::snprintf(text, sizeof text, "%d", g.value);
    SetWindowTextA(g.label, text);
  }
  if (setting == 0) l.gap += step;
  if (setting == 1) l.width += step;
  if (setting == 2) l.height += step;
  for (int i = 0; i < kButtons; ++i) {
    SetWindowPos(g.buttons[i], nullptr, S(l.left), S(l.top + i * (l.height + l.gap)), S(l.width),
                 S(l.height), SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  }
  SizeAndPlace();
}

LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (HIWORD(wParam) == BN_CLICKED) SwitchMenu();
      return 0;
    case WM_APP:
      Redraw(wParam, lParam);
      return 0;
    case WM_ERASEBKGND:
      return g.picture ? 1 : DefWindowProcA(hwnd, message, wParam, lParam);
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      if (g.picture) {
        HDC memory = CreateCompatibleDC(dc);
        HGDIOBJ old = SelectObject(memory, g.picture);
        BitBlt(dc, 0, 0, g.pictureWidth, g.pictureHeight, memory, 0, 0, SRCCOPY);
        SelectObject(memory, old);
        DeleteDC(memory);
      }
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

}  // namespace

void CreateSliderPanel(HINSTANCE instance) {
  HWND panel = CreateWindowExA(WS_EX_TOPMOST, "STATIC", "", WS_POPUP | WS_CAPTION | WS_VISIBLE, 0,
                               S(120), S(215), S(540), nullptr, nullptr, instance, nullptr);
  g.slider = CreateWindowExA(0, "SCROLLBAR", "", WS_CHILD | WS_VISIBLE | SBS_HORZ, S(8), S(104),
                             S(193), S(17), panel, nullptr, instance, nullptr);
  SetScrollRange(g.slider, SB_CTL, 20, 500, FALSE);
  SetScrollPos(g.slider, SB_CTL, g.value, TRUE);
  g.label = CreateWindowExA(0, "STATIC", "100", WS_CHILD | WS_VISIBLE | SS_RIGHT, S(152), S(88),
                            S(49), S(17), panel, nullptr, instance, nullptr);
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR command_line, int) {
  GetModuleFileNameA(nullptr, g.folder, MAX_PATH);
  HDC screen = GetDC(nullptr);
  g.dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  if (g.dpi <= 0) g.dpi = 96;
  if (char* slash = std::strrchr(g.folder, '\\')) *slash = '\0';

  WNDCLASSA wc = {};
  wc.lpfnWndProc = WindowProc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = kClassName;
  RegisterClassA(&wc);

  g.window = CreateWindowExA(0, kClassName, "", WS_POPUP | WS_BORDER | WS_CLIPCHILDREN, 0, 0, 100,
                             100, nullptr, nullptr, instance, nullptr);
  if (std::strcmp(command_line, "/png") == 0) {
    LoadPng("wide.png");
  } else {
    LoadPicture("alpha.bmp");
  }
  for (int i = 0; i < kButtons; ++i) {
    g.buttons[i] = CreateButton(i);
    ShowWindow(g.buttons[i], SW_SHOWNA);
  }
  SizeAndPlace();
  RECT r;
  GetWindowRect(g.window, &r);
  SetWindowPos(g.window, HWND_TOPMOST, r.left, r.top, r.right - r.left, r.bottom - r.top,
               SWP_SHOWWINDOW | SWP_NOACTIVATE);
  SetFocus(g.buttons[0]);
  if (std::strcmp(command_line, "/slider") == 0) CreateSliderPanel(instance);

  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    if (IsDialogMessageA(g.window, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  return 0;
}
