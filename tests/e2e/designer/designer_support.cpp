/*
 * Sets up a menu folder, starts LUMOedit.exe in it and drives and inspects it from outside through
 * window handles, messages and real input. A case prepares the folder first, then calls Start,
 * which fills the panel and preview handles that the other Designer methods use, and then
 * WaitReady. After posted or sent work Settle lets the designer catch up, and after real mouse
 * input WaitReleased does so. The rectangle helpers turn window places into comparable text, and
 * the screen readers copy what is really displayed.
 */
#include "designer_support.h"

#include "driver/bitmaps.h"

#include <cstdio>

namespace designer_e2e {

// Both skip checks stand before the folder is emptied. Emptying it removes what an earlier run
// left, so files such as the menu and the MarkUsed file must be written after this call.
std::string MenuFolder(const std::string& name, bool with_player) {
  const e2e::Harness& paths = e2e::Paths();
  if (paths.editor.empty()) e2e::Skip("this build has no LUMOedit.exe");
  if (with_player && paths.player.empty()) e2e::Skip("this build has no LUMOplay.exe");
  const std::string folder = e2e::Join(paths.work, name);
  REQUIRE(e2e::EmptyFolder(folder));
  REQUIRE(e2e::CopyTo(paths.editor, e2e::Join(folder, "LUMOedit.exe")));
  if (with_player) REQUIRE(e2e::CopyTo(paths.player, e2e::Join(folder, "LUMOplay.exe")));
  return folder;
}

// A 401-pixel width gets dark columns at x = 0, 50 and so on up to 400, so the last column is dark
// too.
bool WriteBitmap(const std::string& path, int width, int height) {
  // Pink with a dark grid line every 50 pixels from the top-left corner.
  return e2e::WriteText(path, e2e::Bmp24(width, height, [](int x, int y) -> std::uint32_t {
                          const bool grid = x % 50 == 0 || y % 50 == 0;
                          return grid ? 0x404040 : 0xE8C8C8;
                        }));
}

// An empty string still makes a line of its own, which keeps every later value at its fixed place
// in a menu file. {"5", ""} gives "5", CR LF, CR LF, and an empty list gives empty text.
std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  return text;
}

// Call it after MenuFolder, which empties the folder, and before Designer::Start, as the file
// matters at start-up.
void MarkUsed(const std::string& folder) {
  REQUIRE(e2e::WriteText(e2e::Join(folder, "LUMOedit.ini"), "used\r\n"));
}

void Designer::Start(const std::string& folder, const std::string& args) {
  REQUIRE(process.Start(e2e::Join(folder, "LUMOedit.exe"), args, folder));
  panel = e2e::WaitTopWindow(process.pid(), lumo::ids::kPanelClass, "LUMOmenu Programmer");
  REQUIRE(panel != nullptr);
  preview = e2e::WaitTopWindow(process.pid(), lumo::ids::kPreviewClass, "", e2e::kDefaultTimeoutMs,
                               false);
  REQUIRE(preview != nullptr);
}

// Start only finds the preview's handle; its place and content are worth reading once this has
// seen it visible.
void Designer::WaitReady() {
  REQUIRE(e2e::WaitFor([&] { return e2e::IsVisible(preview); }));
  Settle();
}

// The result of the wait is not needed: on a timeout found is still null, and that is what the
// caller gets.
HWND Designer::WaitDialogTitled(const std::string& title) const {
  HWND found = nullptr;
  e2e::WaitFor([&] {
    for (HWND box : e2e::TopWindows(process.pid(), "#32770"))
      if (e2e::TextOf(box) == title && e2e::IsVisible(box)) found = box;
    return found != nullptr;
  });
  return found;
}

// GetFocus would see only the calling thread's own windows, so the panel's thread is asked
// instead. The zeroed structure yields null when the query fails or nothing has the focus.
HWND Designer::Focus() const {
  GUITHREADINFO info = {};
  info.cbSize = sizeof(info);
  GetGUIThreadInfo(GetWindowThreadProcessId(panel, nullptr), &info);
  return info.hwndFocus;
}

void Designer::Settle() const {
  // A message box's own loop counts as waiting for input too.
  WaitForInputIdle(process.handle(), e2e::kDefaultTimeoutMs);
  // A sent message is handled when the designer next looks for messages;
  // the first answer comes just before it takes the input already queued,
  // the second only once that input has been handled.
  for (int i = 0; i < 2; ++i) {
    DWORD_PTR ignored = 0;
    // WM_NULL does nothing in the receiver; only the answer counts. The timeout keeps a designer
    // that no longer answers from hanging the test, and Settle then returns without reporting it.
    SendMessageTimeoutA(panel, WM_NULL, 0, 0, SMTO_NORMAL, e2e::kDefaultTimeoutMs, &ignored);
  }
}

void Designer::WaitReleased() const {
  const DWORD thread = GetWindowThreadProcessId(panel, nullptr);
  CHECK(e2e::WaitFor([&] {
    GUITHREADINFO info = {};
    info.cbSize = sizeof(info);
    // A failed query counts as not yet released, so the zeroed structure cannot pass for a free
    // mouse.
    return GetGUIThreadInfo(thread, &info) && info.hwndCapture == nullptr;
  }));
  Settle();
}

e2e::MessageBoxInfo Designer::WaitBox() const {
  HWND box = e2e::WaitMessageBox(process.pid());
  // Callers recognise that no box came by a null hwnd in the result.
  if (!box) return {};
  Settle();
  return e2e::ReadMessageBox(box);
}

HWND Designer::Control(int id) const {
  for (HWND child : e2e::Children(panel))
    if (GetDlgCtrlID(child) == id) return child;
  return nullptr;
}

HWND Designer::Button(int index) const {
  return e2e::ChildById(preview, lumo::ids::kPreviewButtonFirst + index);
}

namespace {

void SendMouse(int x, int y, DWORD button_flags) {
  const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
  INPUT input = {};
  input.type = INPUT_MOUSE;
  // Normalised coordinates: 0 to 65535 over the screen, rounded up so that
  // they map back onto the same pixel.
  input.mi.dx = static_cast<LONG>((static_cast<long long>(x) * 65536 + w - 1) / w);
  // On a screen 768 high, y = 1 gives 66303 / 768 = 86, which maps back to 86 * 768 / 65536 = 1.
  // Rounded down it would be 85, which maps back to 0. The product is taken in long long because
  // it would overflow an int from 32768 on.
  input.mi.dy = static_cast<LONG>((static_cast<long long>(y) * 65536 + h - 1) / h);
  input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | button_flags;
  SendInput(1, &input, sizeof(input));
}

}  // namespace

void PointerTo(int x, int y) {
  SendMouse(x, y, 0);
  CHECK(e2e::WaitFor([&] {
    POINT at = {};
    return GetCursorPos(&at) && at.x == x && at.y == y;
  }));
}

void PressAt(int x, int y) {
  PointerTo(x, y);
  SendMouse(x, y, MOUSEEVENTF_LEFTDOWN);
}

void ReleaseAt(int x, int y) {
  SendMouse(x, y, MOUSEEVENTF_LEFTUP);
}

void PressChord(WORD vk, bool ctrl, bool shift, bool alt) {
  const WORD modifiers[] = {VK_CONTROL, VK_SHIFT, VK_MENU};
  const bool held[] = {ctrl, shift, alt};
  for (int i = 0; i < 3; ++i)
    if (held[i]) keybd_event(static_cast<BYTE>(modifiers[i]), 0, 0, 0);
  e2e::PressKey(vk);
  // Released in the reverse order of pressing, and only those that were pressed, so no modifier
  // stays down for later input.
  for (int i = 2; i >= 0; --i)
    if (held[i]) keybd_event(static_cast<BYTE>(modifiers[i]), 0, KEYEVENTF_KEYUP, 0);
}

void ClickAt(int x, int y) {
  PressAt(x, y);
  ReleaseAt(x, y);
}

// Both rectangles are taken in screen coordinates: with the client area at (200, 150), a child at
// (230, 190) comes out at (30, 40).
RECT RectIn(HWND outer, HWND child) {
  const RECT client = e2e::ClientRect(outer);
  RECT r = e2e::WindowRect(child);
  OffsetRect(&r, -client.left, -client.top);
  return r;
}

std::string RectText(int left, int top, int width, int height) {
  char text[64];
  // Four ints of at most 11 characters, three separators and the terminator need 48 bytes, so the
  // buffer holds any values.
  std::snprintf(text, sizeof text, "%d,%d %dx%d", left, top, width, height);
  return text;
}

std::string RectText(const RECT& r) {
  // The right and bottom edges lie just outside the rectangle, so left 30 and right 130 make a
  // width of 100.
  return RectText(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

std::string OuterText(HWND w) {
  return RectText(e2e::WindowRect(w));
}

bool SaveScreen(const std::string& path) {
  const int width = GetSystemMetrics(SM_CXSCREEN);
  const int height = GetSystemMetrics(SM_CYSCREEN);
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  // A positive height stores the rows bottom-up, the order a BMP file uses, so the bits can be
  // written out unchanged.
  info.bmiHeader.biHeight = height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP shot = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  bool ok = false;
  if (shot) {
    HGDIOBJ old = SelectObject(memory, shot);
    ok = BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY) != FALSE;
    SelectObject(memory, old);
    // GDI may batch drawing calls; the flush completes the copy before the bits are read directly
    // from memory.
    GdiFlush();
    // BMP rows are padded to a multiple of 4 bytes: 401 pixels take 1203 bytes and a row of 1204.
    const int row = (width * 3 + 3) & ~3;
    BITMAPFILEHEADER file = {};
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof(file) + sizeof(info.bmiHeader);
    file.bfSize = file.bfOffBits + static_cast<DWORD>(row * height);
    std::string data(reinterpret_cast<const char*>(&file), sizeof(file));
    data.append(reinterpret_cast<const char*>(&info.bmiHeader), sizeof(info.bmiHeader));
    // The bits belong to the bitmap, so they are copied before DeleteObject frees them.
    data.append(static_cast<const char*>(bits), static_cast<size_t>(row * height));
    ok = ok && e2e::WriteText(path, data);
    DeleteObject(shot);
  }
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return ok;
}

ScreenPixels::ScreenPixels() {
  width_ = GetSystemMetrics(SM_CXSCREEN);
  height_ = GetSystemMetrics(SM_CYSCREEN);
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width_;
  // A negative height puts the top row first, and 32-bit pixels need no row padding, so pixel (x,
  // y) is simply at y * width_ + x, as At relies on.
  info.bmiHeader.biHeight = -height_;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP shot = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, shot);
  BitBlt(memory, 0, 0, width_, height_, screen, 0, 0, SRCCOPY);
  GdiFlush();
  const auto* p = static_cast<const DWORD*>(bits);
  // This copy outlives the bitmap, so later changes on the screen do not show; a caller waiting
  // for a redraw must construct a new object for each look.
  pixels_.assign(p, p + static_cast<size_t>(width_) * height_);
  SelectObject(memory, old);
  DeleteObject(shot);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
}

COLORREF ScreenPixels::At(POINT origin, int x, int y) const {
  const int sx = origin.x + x, sy = origin.y + y;
  if (sx < 0 || sy < 0 || sx >= width_ || sy >= height_) return RGB(255, 255, 255);
  const DWORD v = pixels_[static_cast<size_t>(sy) * width_ + sx];
  // The bitmap keeps red in the high byte and COLORREF keeps it in the low one: 0x00FF8000 is read
  // as red 255, green 128, blue 0 and returned as 0x000080FF.
  return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

// Matching the title as well as the class passes over an earlier input box with another title that
// has not gone yet.
HWND WaitInputBoxTitled(DWORD pid, const std::string& title) {
  HWND found = nullptr;
  e2e::WaitFor([&] {
    for (HWND box : e2e::TopWindows(pid, e2e::kInputBoxClass))
      if (e2e::TextOf(box) == title) found = box;
    return found != nullptr;
  });
  return found;
}

}  // namespace designer_e2e
