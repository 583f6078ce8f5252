// The preview on GTK 3: the menu window (desktop/gtk/menu_window.h) as
// lumoplay shows it, holding the placeholder until a bitmap is loaded. It
// shows what the Designer tells it and forwards the buttons' mouse events,
// raw, and their clicks.
#pragma once

#include <gtk/gtk.h>

#include <cstddef>
#include <string>

#include "designer/preview_view.h"
#include "desktop/gtk/menu_window.h"

namespace lumo {

class Designer;

class GtkPreviewView : public PreviewView, public gtk::GtkMenuWindow {
 public:
  GtkPreviewView(const unsigned char* icon, std::size_t icon_size);
  ~GtkPreviewView() override;

  void Connect(Designer* designer) { designer_ = designer; }

  // What the preview shows, as lines of the test report: the window, its
  // client area and picture, every button as lumoplay reports its own.
  void ReportLines(std::string* out) const;

  // PreviewView
  void Create() override;
  void SetPlaceholderNotice(const PlaceholderNotice& notice) override;
  void ShowPlaceholder() override;

 private:
  void OnButtonMade(GtkWidget* button, int index) override;
  cairo_surface_t* NewPictureStandIn(std::uint32_t background, int scale, PixelSize* size) override;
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
  // Where the pointer of `event` lies in the button as last placed.
  void PointerInButton(const GdkEvent* event, GtkWidget* button, int* x, int* y) const;

  Designer* designer_ = nullptr;
  const PlaceholderNotice* notice_ = &kMissingFileNotice;
  int left_down_on_ = -1;               // the button the left mouse button went down on
  int pending_click_ = -1;              // the button a release clicks
  bool pending_click_control_ = false;  // Ctrl held at that release
  guint click_idle_ = 0;
};

}  // namespace lumo
