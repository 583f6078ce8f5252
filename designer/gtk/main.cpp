// lumoedit: the menu designer's Linux entry point. The panel and the preview
// are GTK windows; what they do is decided by lumo::Designer.
#include <gtk/gtk.h>

#include <cstdio>
#include <string>
#include <vector>

#include "designer/designer.h"
#include "designer/file_drop.h"
#include "designer/gtk/file_drop.h"
#include "designer/gtk/panel_view.h"
#include "designer/gtk/preview_view.h"
#include "desktop/gtk/gtk_desktop.h"
#include "desktop/gtk/session_end.h"
#include "desktop/gtk/test_report.h"

namespace lumo::embedded {
extern const unsigned char program_icon[];
extern const std::size_t program_icon_size;
}  // namespace lumo::embedded

int main(int argc, char** argv) {
  lumo::gtk::ChooseX11Backend();
  // The command line is the designer's own (a menu file's path): GTK takes
  // no options from it.
  if (!gtk_init_check(nullptr, nullptr)) {
    std::fprintf(stderr, "lumoedit: cannot open the display\n");
    return 1;
  }
  std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);

  lumo::gtk::GtkDesktop desktop("LUMOedit", std::move(arguments));
  lumo::GtkPanelView panel;
  panel.Create(lumo::embedded::program_icon, lumo::embedded::program_icon_size);
  lumo::GtkPreviewView preview(lumo::embedded::program_icon, lumo::embedded::program_icon_size);
  // Every box stands over the panel, never behind the preview.
  desktop.dialogs().SetOwner(GTK_WINDOW(panel.widget()));
  lumo::Designer designer(desktop.services(), panel, preview);
  panel.Connect(&designer);
  preview.Connect(&designer);
  // The end of the session ends the designer as Windows does: no question
  // about an unsaved design holds it.
  lumo::gtk::EndProgramAtSessionEnd({});

  lumo::gtk::TestReport report;
  report.Start(
      [&panel, &preview](std::string* out) {
        panel.ReportLines(out);
        preview.ReportLines(out);
      },
      &desktop.dialogs(), panel.widget());

  designer.OnPanelLoad();
  // Made by the load.
  report.AddWindow(preview.widget());
  lumo::gtk::AcceptFileDrops(panel.widget(),
                             [&designer](int, int, const std::vector<std::string>& paths) {
                               designer.OnFilesDropped(lumo::DropTarget::Panel(), paths);
                             });
  lumo::gtk::AcceptFileDrops(
      preview.widget(), [&designer, &preview](int x, int y, const std::vector<std::string>& paths) {
        const int button = preview.ButtonAt(x, y);
        designer.OnFilesDropped(
            button >= 0 ? lumo::DropTarget::PreviewButton(button) : lumo::DropTarget::Preview(),
            paths);
      });
  // Shown as the program's main window: the panel takes the keyboard.
  if (gtk_widget_get_visible(panel.widget())) gtk_window_present(GTK_WINDOW(panel.widget()));
  panel.ReportFirstShowing();
  gtk_main();
  return 0;
}
