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
  return frame;
}

}  // namespace lumo
