// The player's window on GTK 3: undecorated, with a one-pixel border, the
// background picture at the top-left of its client area and the menu's
// buttons at exactly the rectangles the menu gives them (an ExactLayout).
// It forwards its events to the Player and shows what the Player tells it,
// as player/win32/player_window.cpp does on Windows.
#pragma once

#include <gtk/gtk.h>

#include <array>
#include <optional>
#include <string>

#include "desktop/desktop.h"
#include "menu/button_look.h"
#include "menu/menu_definition.h"
#include "player/player_window.h"

namespace lumo {

class Player;

class GtkPlayerWindow : public PlayerWindow {
 public:
  // end_program: how a handler's end of the program is carried out (the
  // tests may record it instead).
  explicit GtkPlayerWindow(void (*end_program)() = nullptr) : end_program_(end_program) {}
  ~GtkPlayerWindow() override;
  GtkPlayerWindow(const GtkPlayerWindow&) = delete;
  GtkPlayerWindow& operator=(const GtkPlayerWindow&) = delete;

  // Creates the hidden window with button 0 and the program's icon.
  void Create(const unsigned char* icon, std::size_t icon_size);
  void Attach(Player* player) { player_ = player; }
  GtkWidget* widget() const { return window_; }

  // What the window shows, as lines of the test report
  // (desktop/gtk/test_report.h).
  void ReportLines(std::string* out) const;

  bool LoadBackground(const std::string& path, PixelSize* size) override;
  void SetButtonStyle(const std::optional<ButtonStyle>& style) override;
  void SetOuterSize(PixelSize outer) override;
  void MoveTo(int left, int top) override;
  void SetTopmost(bool topmost) override;
  void CreateButton(int index) override;
  void DestroyButton(int index) override;
  void SetButtonCaption(int index, const std::string& caption) override;
  void SetButtonRect(int index, int left, int top, int width, int height) override;
  void ShowButton(int index) override;
  void FocusButton(int index) override;
  int FocusedButton() override;
  void PostClick(int index) override;
  void Destroy() override;
  void Hide() override;
  void RestoreNormal() override;
  WindowRef Ref() override { return window_; }

 private:
  static void OnClicked(GtkButton* button, gpointer self);
  static gboolean OnKeyPress(GtkWidget*, GdkEventKey* event, gpointer self);
  static gboolean OnWindowState(GtkWidget*, GdkEventWindowState* event, gpointer self);
  static gboolean OnFocusIn(GtkWidget*, GdkEvent*, gpointer self);
  static gboolean OnFocusOut(GtkWidget*, GdkEvent*, gpointer self);
  static gboolean OnDelete(GtkWidget*, GdkEvent*, gpointer self);
  static void OnDestroy(GtkWidget*, gpointer self);
  static gboolean RunPostedClick(gpointer posted);
  // A styled button drawn in place of the theme's (a button's "draw").
  static gboolean OnDrawButton(GtkWidget* button, cairo_t* cr, gpointer self);
  static void OnButtonStateChanged(GtkWidget* button, GtkStateFlags, gpointer self);
  // The access keys shown or hidden; the focus moved to another button.
  static void OnWindowLookChanged(GObject*, GParamSpec*, gpointer self);
  static void OnFocusMoved(GtkWindow*, GtkWidget*, gpointer self);
  void RedrawButtons();

  GtkWidget* Button(int index) const;
  GtkWidget* NewButton(int index);
  // Carries out a handler's end of the program.
  void Carry(AfterEvent after);

  GtkWidget* window_ = nullptr;
  GtkWidget* layout_ = nullptr;
  Player* player_ = nullptr;
  std::array<GtkWidget*, kLinkSlots> buttons_{};  // index 20 only holds a 21st caption
  std::array<std::string, kLinkSlots> captions_;  // as the menu writes them
  std::optional<ButtonStyle> style_;              // none: the theme's buttons
  SystemLook system_look_;                        // read when a style is set
  PixelSize picture_;
  bool has_picture_ = false;
  bool topmost_ = false;
  void (*end_program_)() = nullptr;
};

}  // namespace lumo
