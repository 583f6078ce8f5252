// The settings panel on Win32: creates its controls from the panel's layout
// table (panel_layout.cpp), shows what the Designer tells it and forwards
// each user event, raw, to the Designer's handler.
#pragma once

#include <windows.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "designer/nudge_pad.h"
#include "designer/panel_layout.h"
#include "designer/panel_view.h"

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
  // Tells the Designer of the panel's first showing, once its load has
  // returned: the panel's present state.
  void ReportFirstShowing();

  // PanelView
  WindowRef Ref() override { return hwnd_; }
  void SetTopmost(bool topmost) override;
  PixelSize OuterSize() override;
  PixelSize OuterSizeAt(int dpi) override { return OuterSizeAtDpi(dpi); }
  int Dpi() override;
  PixelRect WorkArea() override;
  void MoveTo(int left, int top) override;
  void RestoreNormal() override;
  void LayOut(int dpi) override;
  void SetSliderValue(Slider slider, int value) override;
  void SetValueLabel(Slider slider, const std::string& text) override;
  void SetNameBoxText(NameBox box, const std::string& text) override;
  void SetMenuNameEnabled(bool enabled) override;
  void SetPositionSelected(int code) override;
  void SetOrientationSelected(int index) override;
  void SetExitAfterLaunch(CheckState state) override;
  void SetDefaultName(bool checked) override;
  void ShowInformation(bool shown) override;
  void MoveInformation(int left, int top) override;
  void SetNudgeKeyBorder(int index, bool on) override;
  void SetNudgeTimerPeriod(int ms) override;
  void SetLanguageText(const std::string& text) override;
  void FocusBitmapName() override;
  void RunListDialog(ListDialog& dialog) override;
  void SetProblemsLine(const std::string& text) override;
  void SetPauseTimer(int ms) override;
  void FocusControl(PanelControl control, int index) override;
  void SetPlayEnabled(bool enabled) override;
  void BringToFront() override;

 private:
  // The name boxes' subclass, which sees each typed key first.
  static constexpr UINT_PTR kNameBoxSubclass = 1;

  static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
  static LRESULT CALLBACK NameBoxProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR id,
                                      DWORD_PTR ref);
  static LRESULT CALLBACK NudgeKeyProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
  LRESULT OnMessage(UINT msg, WPARAM wp, LPARAM lp);

  // panel_layout.cpp: the controls of the layout table.
  void CreateControls();
  HWND CreateControl(HWND parent, const LayoutRow& row);
  void Keep(const LayoutRow& row, HWND control);
  HWND Child(HWND parent, const char* cls, const char* text, DWORD style, DWORD ex_style,
             const PixelRect& place, int id);

  int S(int pixels) const;
  // The fonts and the nudge pad's picture for dpi_.
  void MakeDpiResources();
  // The panel's outer size for its client area at `dpi`.
  PixelSize OuterSizeAtDpi(int dpi) const;
  void OnCommand(int id, int code, HWND control);
  void OnScroll(HWND bar, int code);
  void PaintNudgeKey(HDC dc, int index);
  std::string TextOf(HWND control) const;
  HWND NameBoxWindow(NameBox box) const { return name_boxes_[static_cast<int>(box)]; }

  HINSTANCE instance_ = nullptr;
  HWND hwnd_ = nullptr;
  Designer* designer_ = nullptr;
  int dpi_ = 96;
  HFONT font_ = nullptr;       // the toolkit's default font for the dpi
  HFONT link_font_ = nullptr;  // "More Info"
  HBRUSH black_ = nullptr;
  HBITMAP nudge_pad_ = nullptr;
  HWND last_focus_ = nullptr;
  // Every row's window, in the layout's order (null where none was made).
  std::vector<HWND> row_windows_;

  std::array<HWND, kSliderKinds> sliders_{};
  std::array<HWND, kSliderKinds> value_labels_{};
  std::array<HWND, 2> name_boxes_{};  // by NameBox
  HWND information_box_ = nullptr;
  HWND more_info_link_ = nullptr;
  HWND exit_after_launch_check_ = nullptr;
  HWND default_name_check_ = nullptr;
  HWND information_frame_ = nullptr;
  HWND language_label_ = nullptr;
  std::array<HWND, kPositionOptions> position_options_{};
  std::array<HWND, kOrientationOptions> orientation_options_{};
  std::array<HWND, kNudgeKeys> nudge_keys_{};
  HWND problems_line_ = nullptr;
  std::optional<NudgeStep> held_arrow_;  // an arrow key down on the nudge pad
  HWND play_button_ = nullptr;
};

}  // namespace lumo
