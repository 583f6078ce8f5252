// Modal message and input boxes on GTK 3. A message box's icon becomes the
// matching GTK message type: stop an error, exclamation a warning,
// question, information, and no icon "other". The boxes stand over the
// program's own window (above it too while it is always on top), and no
// other window of the program takes input while one is open.
#pragma once

#include <gtk/gtk.h>

#include <string>
#include <vector>

#include "desktop/dialogs.h"

namespace lumo::gtk {

// The boxes open now, innermost last, for the test report.
struct OpenBox {
  GtkWidget* dialog = nullptr;
  std::string kind;  // "message" or "input"
  std::string title;
  std::string text;            // the message, or the input box's prompt
  std::string type;            // "error", "warning", "question", "info", "other"; "" for input
  GtkWidget* entry = nullptr;  // the input box's text field
};

class GtkDialogs : public Dialogs {
 public:
  // program_name: the title of a box without one of its own.
  explicit GtkDialogs(std::string program_name) : program_name_(std::move(program_name)) {}

  // The program's main window, which owns every box from now on (a box
  // opened over another box or a dialog is owned by that one).
  void SetOwner(GtkWindow* main_window) { main_window_ = main_window; }

  MessageAnswer ShowMessage(const std::string& text, MessageIcon icon, MessageButtons buttons,
                            const std::string& title) override;
  std::string AskText(const std::string& prompt, const std::string& title,
                      const std::string& default_text) override;

  const std::vector<OpenBox>& open_boxes() const { return open_; }

 private:
  int Run(GtkWidget* dialog, OpenBox box);

  GtkWindow* Owner() const;
  void PlaceOver(GtkWidget* dialog) const;

  std::string program_name_;
  GtkWindow* main_window_ = nullptr;
  std::vector<OpenBox> open_;
};

// The text with CR LF and lone CR line breaks as GTK breaks lines ("\n").
std::string WithLineFeeds(const std::string& text);

// Marks a window of the program as always on top, so that boxes opened
// over it stay above it.
void MarkAlwaysOnTop(GtkWindow* window, bool on_top);

// Makes `dialog` stand over `owner` (may be null): transient for it, and
// above it too while it is always on top.
void StandOver(GtkWindow* dialog, GtkWindow* owner);

}  // namespace lumo::gtk
