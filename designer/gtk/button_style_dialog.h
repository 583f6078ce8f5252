// The "Button Style..." dialog on GTK 3: each colour chosen through a
// GtkColorChooserDialog and the font through a GtkFontChooserDialog; what
// each choice does is decided by lumo::ButtonStyleEditor.
#pragma once

#include <gtk/gtk.h>

#include <string>

#include "menu/button_look.h"

namespace lumo {

class Designer;

// Runs the dialog over `parent` until OK or Cancel. `system` gives what the
// dialog shows for the keys a style leaves out.
void RunButtonStyleDialog(GtkWindow* parent, Designer& designer, const SystemLook& system);

// The open dialog as lines of the test report (desktop/gtk/test_report.h):
// its window ("style_dialog") and each control ("style_control", by
// `name`, with its root rectangle and what it shows); nothing while none
// is open.
void ReportButtonStyleDialog(std::string* out);

}  // namespace lumo
