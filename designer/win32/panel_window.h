// The settings panel `Form2` on Win32: creates every control of the panel's
// layout, shows what the Designer tells it and forwards each user event to
// the Designer's handler.
#pragma once

#include <windows.h>

#include <array>

#include "designer/designer_view.h"

namespace lumo {

class Designer;

class Win32PanelView : public PanelView {
 public:
  Win32PanelView() = default;
  ~Win32PanelView() override;
  Win32PanelView(const Win32PanelView&) = delete;
  Win32PanelView& operator=(const Win32PanelView&) = delete;

  // Creates the panel, hidden, with all its controls.
  bool Create(HINSTANCE instance);
  // From now on the panel's events go to `designer`; before, they are
  // dropped.
  void Connect(Designer* designer) { designer_ = designer; }
  HWND hwnd() const { return hwnd_; }
  // The Designer hears of the panel's size changes from now on, starting
  // with the panel's present state (the first showing).
  void StartResizeEvents();

  // PanelView
  WindowRef Handle() override { return hwnd_; }
  void SetTopmost(bool topmost) override;
  PixelSize OuterSize() override;
  void MoveTo(int left, int top) override;
  void RestoreNormal() override;
  void SetSliderValue(int k, int value) override;
  void SetValueLabel(int k, const std::string& text) override;
  void SetText1(const std::string& text) override;
  void SetText5(const std::string& text) override;
  void SetText5Enabled(bool enabled) override;
  void SetOption1Selected(int index) override;
  void SetOption2Selected(int index) override;
  void SetCheck1(int value) override;
  void SetCheck2(int value) override;
  void ShowInformation(bool shown) override;
  void MoveInformation(int left, int top) override;
  void SetNudgeBorder(int k, bool on) override;
  void SetTimerPeriod(int ms) override;
  void FocusText1() override;

 private:
  static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
  static LRESULT CALLBACK EditProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR id,
                                   DWORD_PTR ref);
  static LRESULT CALLBACK NudgeProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
  LRESULT Handle(UINT msg, WPARAM wp, LPARAM lp);
  void CreateControls();
  HWND Child(HWND parent, const char* cls, const char* text, DWORD style, DWORD ex_style, int x,
             int y, int w, int h, int id);
  int S(int pixels) const { return MulDiv(pixels, dpi_, 96); }
  void OnCommand(int id, int code, HWND control);
  void OnScroll(HWND bar, int code);
  void PaintNudge(HDC dc, int index);
  std::string TextOf(HWND control) const;

  HINSTANCE instance_ = nullptr;
  HWND hwnd_ = nullptr;
  Designer* designer_ = nullptr;
  int dpi_ = 96;
  HFONT font_ = nullptr;       // the toolkit's default font (not owned)
  HFONT link_font_ = nullptr;  // "More Info"
  HBRUSH black_ = nullptr;
  HBITMAP nudge_pad_ = nullptr;
  // While the view itself sets a box's text, its change notice is not the
  // user's.
  bool setting_text_ = false;
  bool resize_events_ = false;
  HWND last_focus_ = nullptr;

  std::array<HWND, 5> hscroll_{};  // 1 to 4
  std::array<HWND, 5> value_label_{};
  HWND text1_ = nullptr, text5_ = nullptr, text4_ = nullptr, label8_ = nullptr;
  HWND check1_ = nullptr, check2_ = nullptr, frame4_ = nullptr;
  std::array<HWND, 5> option1_{};
  std::array<HWND, 2> option2_{};
  std::array<HWND, 9> nudge_{};
  WNDPROC edit_proc_ = nullptr;
};

}  // namespace lumo
