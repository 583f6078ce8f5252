// The preview on Win32: the menu window (desktop/win32/menu_window.h) as the
// player shows it, holding the placeholder until a bitmap is loaded. It
// shows what the Designer tells it and forwards the buttons' mouse events,
// raw, and their clicks.
#pragma once

#include <windows.h>

#include "designer/preview_view.h"
#include "desktop/win32/menu_window.h"

namespace lumo {

class Designer;

class Win32PreviewView : public PreviewView, public win32::Win32MenuWindow {
 public:
  explicit Win32PreviewView(HINSTANCE instance);

  void Connect(Designer* designer) { designer_ = designer; }

  // PreviewView
  void Create() override;
  void SetDpi(int dpi) override;
  std::optional<PixelSize> LoadPicture(const std::string& path) override;
  void SetPlaceholderNotice(const PlaceholderNotice& notice) override;
  void ShowPlaceholder() override;

 private:
  bool OnWindowMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) override;
  bool OnButtonMessage(HWND button, int index, UINT message, WPARAM wparam, LPARAM lparam,
                       LRESULT* result) override;
  void PaintWithoutPicture(HDC dc, int dpi) override;
  // The picture's window takes the size the picture (a loaded one or the
  // placeholder) is shown at.
  void SizePictureWindow();

  HINSTANCE instance_;
  Designer* designer_ = nullptr;
  HWND picture_window_ = nullptr;  // hidden: the picture's place and size, for the tests
  const PlaceholderNotice* notice_ = &kMissingFileNotice;
  bool release_with_control_ = false;  // during a left release with Ctrl held
};

}  // namespace lumo
