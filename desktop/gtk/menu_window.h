// The menu window on GTK 3, for both Linux programs: lumoplay's window and
// lumoedit's preview. Undecorated, with a one-pixel border; the picture (or,
// in the preview, the placeholder) at the top-left of the client area and
// the buttons at exactly their rectangles in an exact layout; with a button
// style drawn by desktop/gtk/styled_button.h, again whenever a button's
// state, the focus, the access keys shown or the theme change. Also the
// window's lines of the test report. The programs' adapters (player/gtk,
// designer/gtk) add their extras and connect the signals they forward.
//
// GTK lays windows out in its own (logical) pixels and scales each whole
// window by the desktop's integer scale itself. So the window's dpi is 96 in
// those pixels; a menu that would not fit the monitor at that is shown at a
// whole dpi below it (Monitor().own_size_dpi is 96 / scale): every place and
// size MulDiv(v, dpi, 96) logical pixels, exactly, each of them `scale`
// device pixels, and the picture resampled to that many device pixels.
#pragma once

#include <cairo.h>
#include <gtk/gtk.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "desktop/gtk/test_report.h"
#include "desktop/menu_window.h"
#include "menu/button_look.h"

namespace lumo::gtk {

// What tells one program's menu window from the other's.
struct MenuWindowKind {
  const char* title;  // names the window in the task list
  // Whether showing the window gives it the keyboard (the preview leaves
  // it with the panel).
  bool focus_on_map;
  MenuWindowStart start;
};

class GtkMenuWindow : public virtual MenuWindow {
 public:
  GtkMenuWindow(const MenuWindowKind& kind, const unsigned char* icon, std::size_t icon_size)
      : kind_(kind), icon_(icon), icon_size_(icon_size) {}
  ~GtkMenuWindow() override;
  GtkMenuWindow(const GtkMenuWindow&) = delete;
  GtkMenuWindow& operator=(const GtkMenuWindow&) = delete;

  // Creates the window, hidden, with button 0 visible on it.
  void CreateWindowAndFirstButton();
  GtkWidget* widget() const { return window_; }
  GtkWidget* layout() const { return layout_; }
  GtkWidget* Button(int index) const;
  // The index of a button of this window; -1 for any other widget.
  int IndexOf(GtkWidget* button) const;
  // The visible button at (x, y) in the window's coordinates, the one drawn
  // on top where buttons overlap; -1 for none.
  int ButtonAt(int x, int y) const;

  // Removes button `index` (>= 1) again.
  void DestroyButton(int index);
  // Removes the window.
  void DestroyWindowNow();
  // Runs `continuation` once the event being handled has returned and the
  // window, where it is shown, has painted its next frame; continuations
  // run in the order posted, and none once the window is gone.
  void Post(std::function<void()> continuation);
  const std::string& caption(int index) const {
    return captions_.at(static_cast<std::size_t>(index));
  }

  // What the window shows, as lines of the test report: a window line of
  // `kind` (with what `add_fields` adds), its client area and picture, and
  // a line for every button.
  void ReportLines(const std::string& kind, const std::function<void(ReportLine&)>& add_fields,
                   std::string* out) const;

  // MenuWindow: the buttons, GtkButtons in the exact layout, each caption
  // with its "_" access key and, struck, a strikethrough attribute.
  void CreateButton(int index) override;
  void SetButtonCaption(int index, const std::string& caption) override;
  void SetButtonStruck(int index, bool struck) override;
  void SetButtonRect(int index, const PixelRect& rect) override;
  void SetButtonVisible(int index, bool visible) override;
  void FocusButton(int index) override;
  int FocusedButton() override;
  // Drawn on the button's "draw" with a style; the theme's without.
  void SetButtonStyle(const std::optional<ButtonStyle>& style) override;
  // The monitor GDK finds the window on (the primary one before it is
  // shown), with gdk_monitor_get_workarea; 96 dpi, and the picture's own
  // size at 96 / the window's scale.
  MenuMonitor Monitor() override;
  // Captions scaled from the theme's font by dpi / 96; the picture
  // resampled from the one loaded.
  void SetDpi(int dpi) override;
  std::optional<PixelSize> LoadPicture(const std::string& path) override;
  // Without the keyboard when the kind says so (focus_on_map).
  void Show() override;
  void Hide() override;
  void SetOuterSize(PixelSize outer) override;
  void MoveTo(int left, int top) override;

 protected:
  // A new button: the program connects the signals it forwards.
  virtual void OnButtonMade(GtkWidget* button, int index) { (void)button, (void)index; }
  // What stands for the picture while none is loaded (the preview's
  // placeholder): a surface for a window of integer `scale` over the
  // window's background colour, and its size in the menu's pixels; null
  // for none.
  virtual cairo_surface_t* NewPictureStandIn(std::uint32_t background, int scale, PixelSize* size) {
    (void)background, (void)scale, (void)size;
    return nullptr;
  }
  // The window is gone (its "destroy").
  virtual void OnWindowGone() {}
  // The stand-in made again (its content changed).
  void RenewPictureStandIn();
  // No picture loaded any more: the stand-in shows in its place.
  void ClearPicture();
  // The program's icon (an .ico's bytes), for a window created after.
  void SetIcon(const unsigned char* icon, std::size_t icon_size) {
    icon_ = icon;
    icon_size_ = icon_size;
  }
  bool styled() const { return style_.has_value(); }
  const std::optional<ButtonStyle>& button_style() const { return style_; }

 private:
  static gboolean OnDrawButton(GtkWidget* button, cairo_t* cr, gpointer self);
  static void OnButtonStateChanged(GtkWidget* button, GtkStateFlags, gpointer self);
  static void OnWindowLookChanged(GObject*, GParamSpec*, gpointer self);
  static void OnFocusMoved(GtkWindow*, GtkWidget*, gpointer self);
  static void OnThemeChanged(GtkWidget*, gpointer self);
  static void OnDestroy(GtkWidget*, gpointer self);
  static void OnFramePainted(GdkFrameClock*, gpointer self);
  static gboolean OnRunPosted(gpointer self);
  static gboolean OnFrameOverdue(gpointer self);

  GtkWidget* NewButton(int index, const std::string& caption, bool struck);
  void RedrawButtons();
  // The caption's label: struck through or plain, in the font for the dpi.
  void StyleLabel(int index);
  // The picture (or its stand-in) for dpi_, given to the layout.
  void ShowPicture();
  // The next continuation asked for: after the window's next frame where
  // it paints, else as soon as the loop is idle.
  void SchedulePosted();
  void StopAwaitingFrame();

  MenuWindowKind kind_;
  const unsigned char* icon_;
  std::size_t icon_size_;
  GtkWidget* window_ = nullptr;
  GtkWidget* layout_ = nullptr;  // the client area
  std::array<GtkWidget*, kButtonSlots> buttons_{};
  std::array<std::string, kButtonSlots> captions_;  // as the menu writes them
  std::array<bool, kButtonSlots> struck_{};
  std::optional<ButtonStyle> style_;  // none: the theme's buttons
  SystemLook system_look_;            // read when a style is set and when the theme changes
  int dpi_ = kBaseDpi;
  // The picture as loaded, at its own size for the window's scale; null
  // while the stand-in (or nothing) is shown.
  cairo_surface_t* picture_ = nullptr;
  cairo_surface_t* stand_in_ = nullptr;
  PixelSize natural_;  // the picture's (or the stand-in's) size in the menu's pixels
  std::vector<std::function<void()>> posted_;  // the first runs next
  GdkFrameClock* awaited_clock_ = nullptr;
  gulong after_paint_ = 0;
  guint overdue_ = 0;
  guint idle_ = 0;
};

}  // namespace lumo::gtk
