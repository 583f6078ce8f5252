// The floor of the Linux benchmarks: the raw GTK work of the player's
// scenarios and nothing else. baseline_window <first.bmp> <second.bmp>
// shows an undecorated window with the first picture and 20 buttons
// "Alpha &0".."Alpha &9"...; a click on button 0 destroys the buttons,
// loads the second picture and makes 20 buttons "Beta ...". It reads no
// menu file and applies no rule. It answers the same test report as the
// programs (desktop/gtk/test_report.h), which is how the timer sees it.
#include <gtk/gtk.h>

#include <array>
#include <string>

#include "desktop/gtk/gtk_dialogs.h"
#include "desktop/gtk/test_report.h"

namespace {

struct Floor {
  GtkWidget* window = nullptr;
  GtkWidget* fixed = nullptr;
  GtkWidget* image = nullptr;
  std::array<GtkWidget*, 20> buttons{};
  std::string second;
};

void OnClicked(GtkButton*, gpointer data);

void MakeButtons(Floor* f, const std::string& prefix) {
  for (int i = 0; i < 20; ++i) {
    const std::string caption = prefix + " _" + std::to_string(i % 10);
    GtkWidget* b = gtk_button_new_with_mnemonic(caption.c_str());
    gtk_widget_set_size_request(b, 100, 20);
    gtk_fixed_put(GTK_FIXED(f->fixed), b, 30, 10 + i * 23);
    if (i == 0) g_signal_connect(b, "clicked", G_CALLBACK(OnClicked), f);
    gtk_widget_show(b);
    f->buttons[i] = b;
  }
}

void OnClicked(GtkButton*, gpointer data) {
  auto* f = static_cast<Floor*>(data);
  if (f->second.empty()) return;
  for (GtkWidget*& b : f->buttons) gtk_widget_destroy(b);
  gtk_image_set_from_file(GTK_IMAGE(f->image), f->second.c_str());
  f->second.clear();
  MakeButtons(f, "Beta");
}

void ReportLines(const Floor& f, std::string* out) {
  *out += lumo::gtk::WindowLine("window", f.window).text() + "\n";
  for (std::size_t i = 0; i < f.buttons.size(); ++i) {
    GtkWidget* b = f.buttons[i];
    if (b == nullptr) continue;
    const GdkRectangle r = lumo::gtk::RootRect(b);
    lumo::gtk::ReportLine line("button");
    line.Add("index", static_cast<long long>(i))
        .Add("visible", gtk_widget_get_mapped(b) ? 1 : 0)
        .Add("width", r.width)
        .Add("height", r.height)
        .Add("root_x", r.x)
        .Add("root_y", r.y)
        .Add("shown", gtk_button_get_label(GTK_BUTTON(b)));
    *out += line.text() + "\n";
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  gtk_init(nullptr, nullptr);
  Floor f;
  f.second = argv[2];
  f.window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_decorated(GTK_WINDOW(f.window), FALSE);
  gtk_window_set_keep_above(GTK_WINDOW(f.window), TRUE);
  gtk_container_set_border_width(GTK_CONTAINER(f.window), 1);
  f.fixed = gtk_fixed_new();
  gtk_container_add(GTK_CONTAINER(f.window), f.fixed);
  f.image = gtk_image_new_from_file(argv[1]);
  gtk_fixed_put(GTK_FIXED(f.fixed), f.image, 0, 0);
  MakeButtons(&f, "Alpha");
  gtk_window_move(GTK_WINDOW(f.window), 191, 143);
  lumo::gtk::GtkDialogs no_boxes("floor");
  lumo::gtk::TestReport report;
  report.Start([&f](std::string* out) { ReportLines(f, out); }, &no_boxes, f.window);
  gtk_widget_show_all(f.window);
  g_signal_connect(f.window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  gtk_main();
  return 0;
}
