// The "Languages..." dialog on GTK 3: the plain menu and its translations
// in the folder, the menu in hand selected; "Open" (or a double click, or
// Enter on a row) opens the one selected, "Add a language" adds one. It only
// chooses: the Designer carries the choice out once the dialog has closed.
#pragma once

#include <gtk/gtk.h>

#include <string>

namespace lumo {

class Designer;

// Runs the dialog over `parent` until a choice or Close, then hands the
// choice to the Designer (Designer::OnLanguageChosen).
void RunLanguageDialog(GtkWindow* parent, Designer& designer);

// The open dialog as lines of the test report (desktop/gtk/test_report.h):
// its window ("language_dialog"), each entry ("language_entry": index,
// text, selected, root rectangle) and each button ("language_control", by
// `name`: open, add, close); nothing while none is open.
void ReportLanguageDialog(std::string* out);

}  // namespace lumo
