// The player's window on GTK 3: the menu window (desktop/gtk/menu_window.h)
// with the player's extras. It forwards its events to the Player and shows
// what the Player tells it, as player/win32/player_window.cpp does on
// Windows.
#pragma once

#include <gtk/gtk.h>

#include <cstddef>
#include <functional>
#include <string>

#include "desktop/desktop.h"
#include "desktop/gtk/menu_window.h"
#include "player/player_window.h"

namespace lumo {

class Player;

class GtkPlayerWindow : public PlayerWindow, public gtk::GtkMenuWindow {
 public:
  // end_program: how a handler's end of the program is carried out (the
  // tests may record it instead).
  explicit GtkPlayerWindow(void (*end_program)() = nullptr);
  ~GtkPlayerWindow() override;

  // Creates the hidden window with button 0 and the program's icon.
  void Create(const unsigned char* icon, std::size_t icon_size);
  void Attach(Player* player) { player_ = player; }

  // What the window shows, as lines of the test report
  // (desktop/gtk/test_report.h).
  void ReportLines(std::string* out) const;

  // PlayerWindow
  void SetTopmost(bool topmost) override;
  void DestroyButton(int index) override { GtkMenuWindow::DestroyButton(index); }
  void PostClick(int index) override;
  void Post(std::function<AfterEvent()> continuation) override;
  void Destroy() override { DestroyWindowNow(); }
  void RestoreNormal() override;
  WindowRef Ref() override { return widget(); }

 private:
  void OnButtonMade(GtkWidget* button, int index) override;
  void OnWindowGone() override;
  static void OnClicked(GtkButton* button, gpointer self);
  static gboolean OnKeyPress(GtkWidget*, GdkEventKey* event, gpointer self);
  static gboolean OnWindowState(GtkWidget*, GdkEventWindowState* event, gpointer self);
  static gboolean OnFocusIn(GtkWidget*, GdkEvent*, gpointer self);
  static gboolean OnFocusOut(GtkWidget*, GdkEvent*, gpointer self);
  static gboolean OnDelete(GtkWidget*, GdkEvent*, gpointer self);
  static gboolean RunPostedClick(gpointer posted);
  // Carries out a handler's end of the program.
  void Carry(AfterEvent after);

  Player* player_ = nullptr;
  bool topmost_ = false;
  void (*end_program_)() = nullptr;
};

}  // namespace lumo
