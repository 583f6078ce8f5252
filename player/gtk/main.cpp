// lumoplay: the menu player's Linux entry point.
#include <gtk/gtk.h>

#include <cstdio>
#include <string>
#include <vector>

#include "desktop/gtk/gtk_desktop.h"
#include "desktop/gtk/session_end.h"
#include "desktop/gtk/test_report.h"
#include "player/gtk/player_window.h"
#include "player/player.h"

namespace lumo::embedded {
extern const unsigned char program_icon[];
extern const std::size_t program_icon_size;
}  // namespace lumo::embedded

int main(int argc, char** argv) {
  lumo::gtk::ChooseX11Backend();
  // The command line is the player's own ("/R"): GTK takes no options from it.
  if (!gtk_init_check(nullptr, nullptr)) {
    std::fprintf(stderr, "lumoplay: cannot open the display\n");
    return 1;
  }
  std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);

  lumo::gtk::GtkDesktop desktop("LUMOplay", std::move(arguments));
  lumo::GtkPlayerWindow window;
  window.Create(lumo::embedded::program_icon, lumo::embedded::program_icon_size);
  lumo::Player player(window, desktop.services());
  window.Attach(&player);
  // The end of the session closes the menu at once, with its exit sound.
  lumo::gtk::EndProgramAtSessionEnd([&player] { player.OnSessionEnd(); });

  lumo::gtk::TestReport report;
  report.Start([&window](std::string* out) { window.ReportLines(out); }, &desktop.dialogs(),
               window.widget());

  if (player.Start() == lumo::AfterEvent::kEndProgram) lumo::gtk::EndProgramNow();
  gtk_main();
  return 0;
}
