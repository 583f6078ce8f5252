// The preview on Win32: a thin-bordered window without title bar holding
// the picture and the 20 buttons. It shows what the Designer tells it and
// forwards the buttons' mouse events, raw, and their clicks.
#pragma once

#include <windows.h>

#include <array>
#include <optional>

#include "designer/preview_view.h"
#include "desktop/win32/scaled_picture.h"
#include "menu/menu_definition.h"

namespace lumo {

class Designer;

class Win32PreviewView : public PreviewView {
 public:
  explicit Win32PreviewView(HINSTANCE instance) : instance_(instance) {}
  ~Win32PreviewView() override;
  Win32PreviewView(const Win32PreviewView&) = delete;
  Win32PreviewView& operator=(const Win32PreviewView&) = delete;

  void Connect(Designer* designer) { designer_ = designer; }
  HWND hwnd() const { return hwnd_; }

  // PreviewView
  void Create() override;
  int Dpi() override;
  void SetDpi(int dpi) override;
  std::optional<PixelSize> LoadPicture(const std::string& path) override;
  void SetPlaceholderNotice(const PlaceholderNotice& notice) override;
  void ShowPlaceholder() override;
  void SetOuterSize(PixelSize outer) override;
  void MoveTo(int left, int top) override;
  void Show() override;
  void Hide() override;
  void CreateButton(int index) override;
  void SetButtonCaption(int index, const std::string& caption) override;
  void SetButtonRect(int index, const PixelRect& on_screen) override;
  void SetButtonVisible(int index, bool visible) override;
  void SetButtonStruck(int index, bool struck) override;
  void SetButtonStyle(const std::optional<ButtonStyle>& style) override;

 private:
  static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
  // The buttons' own procedure, replaced directly (GWLP_WNDPROC): under Wine
  // the common controls' subclass chain costs a property look-up in the
  // server for every message, which made each redraw twice as slow.
  static LRESULT CALLBACK ButtonProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
  HWND NewButton(int index, const std::string& caption, int x, int y, int w, int h, HFONT font,
                 bool visible);
  void PaintPicture(HDC dc);
  // The picture window takes the size the picture (a loaded one or the
  // placeholder) is shown at for the dpi.
  void SizePictureWindow();
  void MakeFonts();
  // A styled button (BS_OWNERDRAW) as the player draws it: the picture
  // behind it, then desktop/win32/styled_button.h's drawing for its state.
  void DrawStyledItem(const DRAWITEMSTRUCT& item);
  // The pointer came onto button `index` or left it.
  void SetHover(int index, bool hover);
  bool Valid(int index) const { return index >= 0 && index < kMaxButtons && buttons_[index]; }

  HINSTANCE instance_;
  Designer* designer_ = nullptr;
  HWND hwnd_ = nullptr;
  HWND picture_window_ = nullptr;  // hidden: where the picture is painted, and its size
  // As the player shows it; empty: the placeholder. Every move of a button
  // repaints a part of it.
  ScaledPicture picture_{ScaledPicture::Repaints::kOften};
  int dpi_ = kBaseDpi;
  const PlaceholderNotice* notice_ = &kMissingFileNotice;
  HFONT plain_ = nullptr;  // the toolkit's default font for the dpi
  HFONT struck_ = nullptr;
  WNDPROC button_default_ = nullptr;  // the system's button procedure
  std::array<HWND, kMaxButtons> buttons_{};
  std::array<bool, kMaxButtons> is_struck_{};
  // Where each button stands, so that a redraw moves only those that move.
  std::array<PixelRect, kMaxButtons> button_rects_{};
  // The style the buttons are drawn in; none: the system's buttons.
  std::optional<ButtonStyle> style_;
  std::array<bool, kMaxButtons> hover_{};  // the pointer over the button
  bool release_with_control_ = false;       // during a left release with Ctrl held
};

}  // namespace lumo
