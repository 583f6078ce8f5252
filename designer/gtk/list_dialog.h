// The list dialog (designer/list_dialog.h) on GTK: a GtkDialog over the
// panel with a mnemonic caption, a list box in a scrolled window and its
// buttons; the test report tells its rows and buttons.
#pragma once

#include <gtk/gtk.h>

#include <string>

namespace lumo {

class ListDialog;

// Shows `dialog` modal over `parent` until it calls Close.
void RunListDialog(GtkWindow* parent, ListDialog& dialog);

// The open list dialog as lines of the test report: the window
// ("list_dialog", with its title), each row ("list_row": index, text,
// selected, root place) and each button ("list_button": index, text,
// sensitive, root place).
void ReportListDialog(std::string* out);

}  // namespace lumo
