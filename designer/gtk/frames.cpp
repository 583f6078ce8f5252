/*
 * Puts a captioned box behind an exact layout and resizes the two together. The box is remembered
 * as data on the layout's widget, which is how ResizeFrame finds it again.
 */
#include "designer/gtk/frames.h"

#include "desktop/gtk/exact_layout.h"

namespace lumo {

GtkWidget* NewFrame(const std::string& caption, int width, int height, std::uint32_t background) {
  GtkWidget* frame = gtk::NewExactLayout();
  gtk_widget_set_has_window(frame, TRUE);
  gtk::SetClientSize(frame, width, height);
  gtk::SetBackground(frame, nullptr, 0, 0, background);
  // The box first: the controls put in later are drawn over it.
  GtkWidget* box = gtk_frame_new(caption.c_str());
  gtk::PlaceExactly(frame, box, 0, 0, width, height);
  gtk_widget_show(box);
  g_object_set_data(G_OBJECT(frame), "lumo-frame-box", box);
  return frame;
}

void ResizeFrame(GtkWidget* frame, int width, int height) {
  gtk::SetClientSize(frame, width, height);
  auto* box = static_cast<GtkWidget*>(g_object_get_data(G_OBJECT(frame), "lumo-frame-box"));
  // A widget that carries no such box just gets its new size.
  if (box != nullptr) gtk::PlaceExactly(frame, box, 0, 0, width, height);
}

}  // namespace lumo
