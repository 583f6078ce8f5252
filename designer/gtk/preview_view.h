// The preview on GTK 3: the menu window as lumoplay shows it (undecorated,
// a one-pixel border, the picture at the client's corner and the buttons at
// exactly their rectangles in an exact layout, in the same style), holding
// the placeholder until a bitmap is loaded. It shows what the Designer tells
// it and forwards the buttons' mouse events, raw, and their clicks.
#pragma once

#include <gtk/gtk.h>

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "designer/preview_view.h"
#include "menu/menu_definition.h"

namespace lumo {

class Designer;

class GtkPreviewView : public PreviewView {
 public:
  GtkPreviewView(const unsigned char* icon, std::size_t icon_size)
      : icon_(icon), icon_size_(icon_size) {}
  ~GtkPreviewView() override;
  GtkPreviewView(const GtkPreviewView&) = delete;
  GtkPreviewView& operator=(const GtkPreviewView&) = delete;

  void Connect(Designer* designer) { designer_ = designer; }
  GtkWidget* widget() const { return window_; }

  // What the preview shows, as lines of the test report: the window, its
  // client area and picture, every button as lumoplay reports its own.
  void ReportLines(std::string* out) const;

  // The visible button at (x, y) in the window's coordinates, the one
  // drawn on top where buttons overlap; -1 for none.
  int ButtonAt(int x, int y) const;
  // The button that has the keyboard focus; -1 when none has.
  int FocusedButton() const;

  // PreviewView
  void Create() override;
  // GTK lays windows out in logical pixels and scales whole windows by the
  // desktop's scale itself: to the Designer the screen is at 96 dpi.
  int Dpi() override { return kBaseDpi; }
  void SetDpi(int) override {}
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
  static gboolean OnButtonEvent(GtkWidget* button, GdkEvent* event, gpointer self);
  static void OnClicked(GtkButton* button, gpointer self);
  static gboolean OnPendingClick(gpointer self);
  // Clicks button `index` once the release that clicks it has been handled,
  // unless GTK's own click comes first.
  void ClickAfterRelease(int index);
  static gboolean OnMnemonic(GtkWidget* button, gboolean, gpointer self);
  static gboolean OnGrabBroken(GtkWidget* button, GdkEvent*, gpointer self);
  static void OnGrabNotify(GtkWidget* button, gboolean was_grabbed, gpointer self);
  static gboolean OnDelete(GtkWidget*, GdkEvent*, gpointer self);
  // A styled button drawn as lumoplay draws it (desktop/gtk/styled_button.h);
  // without a style the theme draws it.
  static gboolean OnDraw(GtkWidget* button, cairo_t* cr, gpointer self);
  // Hover, pressed and focus are drawn from the flags: a change of them, of
  // the access keys shown, or of the focused button draws them again.
  static void OnButtonStateChanged(GtkWidget* button, GtkStateFlags, gpointer self);
  static void OnWindowLookChanged(GObject*, GParamSpec*, gpointer self);
  static void OnFocusMoved(GtkWindow*, GtkWidget*, gpointer self);
  void RedrawButtons();

  GtkWidget* NewButton(int index, const std::string& caption, bool struck);
  bool Valid(int index) const {
    return index >= 0 && index < kMaxButtons && buttons_[static_cast<std::size_t>(index)];
  }
  // Where the pointer of `event` lies in the button as last placed.
  void PointerInButton(const GdkEvent* event, GtkWidget* button, int* x, int* y) const;

  const unsigned char* icon_;
  std::size_t icon_size_;
  Designer* designer_ = nullptr;
  GtkWidget* window_ = nullptr;
  GtkWidget* layout_ = nullptr;  // the client area
  PixelSize picture_{};
  bool placeholder_ = true;
  const PlaceholderNotice* notice_ = &kMissingFileNotice;
  std::array<GtkWidget*, kMaxButtons> buttons_{};
  std::array<std::string, kMaxButtons> captions_;  // as the menu writes them
  std::array<bool, kMaxButtons> struck_{};
  int left_down_on_ = -1;               // the button the left mouse button went down on
  int pending_click_ = -1;              // the button a release clicks
  bool pending_click_control_ = false;  // Ctrl held at that release
  guint click_idle_ = 0;
  std::optional<ButtonStyle> style_;  // none: the theme's buttons
};

}  // namespace lumo
