// What the designer's end-to-end tests share: a menu folder with its own
// copy of LUMOedit.exe, bitmaps and menu files written into it, and the
// designer's two windows found from outside.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "designer/win32/control_ids.h"
#include "driver/driver.h"

namespace designer_e2e {

constexpr int kScreenWidth = 1024;  // the harness's X screen
constexpr int kScreenHeight = 768;

// A fresh folder `name` under the test's work folder with LUMOedit.exe in
// it (and LUMOplay.exe when `with_player`). Skips the case when the build
// has no designer.
std::string MenuFolder(const std::string& name, bool with_player = false);

// A 24-bit BMP of the given size: a grey picture with a dark grid every 50
// pixels, so screenshots show where the buttons stand.
bool WriteBitmap(const std::string& path, int width, int height);

// The lines joined by CR LF, each line followed by one.
std::string Lines(const std::vector<std::string>& lines);

// Marks the designer as used before, so that no notice comes at start-up.
void MarkUsed(const std::string& folder);

// A running designer and its windows.
struct Designer {
  e2e::Process process;
  HWND panel = nullptr;
  HWND preview = nullptr;

  // Starts folder\LUMOedit.exe with the folder as its current folder and
  // waits for the panel to be shown; REQUIREs it.
  void Start(const std::string& folder, const std::string& args = "");
  // Waits until the preview is visible (the start-up's redraw has run) and
  // the designer waits for input.
  void WaitReady();
  HWND Control(int id) const;  // a control of the panel (in a frame too)
  HWND Button(int index) const;
  // Waits until the designer has handled everything sent to it so far.
  void Settle() const;
  // After real mouse input: waits until the designer has taken the release
  // (no window of it holds the mouse any more), then settles. A press that
  // came before would go to the window that still held the mouse.
  void WaitReleased() const;
  // Waits for a message box of the designer and reads it once it is ready.
  e2e::MessageBoxInfo WaitBox() const;
  // Waits for a visible dialog or box of the designer (class "#32770") with
  // this title; null when none comes.
  HWND WaitDialogTitled(const std::string& title) const;
  // The window of the designer that has the keyboard focus.
  HWND Focus() const;
};

// A new input box of the designer with this title (the one before may
// still be closing); null when none comes.
HWND WaitInputBoxTitled(DWORD pid, const std::string& title);

// Real mouse input, each event carrying its own place on the screen: a
// press that followed a separate cursor move could land where the pointer
// was before, if the display's report of an older move came in between.
void PointerTo(int x, int y);
void PressAt(int x, int y);
void ReleaseAt(int x, int y);
void ClickAt(int x, int y);
// A real key pressed with the modifiers held around it (Ctrl+Z: 'Z', ctrl).
void PressChord(WORD vk, bool ctrl, bool shift = false, bool alt = false);

// Rectangle of a window relative to the client area of `outer`.
RECT RectIn(HWND outer, HWND child);
// Text of a value for checks of rectangles: "left,top widthxheight".
std::string RectText(const RECT& r);
std::string RectText(int left, int top, int width, int height);

// The window's outer rectangle as "left,top widthxheight".
std::string OuterText(HWND w);

// Saves the whole screen as a BMP file.
bool SaveScreen(const std::string& path);

// The screen's pixels, read once.
class ScreenPixels {
 public:
  ScreenPixels();
  // The colour at (x, y) from `origin`; white outside the screen.
  COLORREF At(POINT origin, int x, int y) const;

 private:
  std::vector<DWORD> pixels_;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace designer_e2e
