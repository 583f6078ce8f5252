// lumo_icon_png <icon.ico> <pixels> <out.png>: a program's Windows icon as a
// PNG file of that size for the desktop's icon theme (build tool).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "desktop/gtk/gtk_files.h"
#include "desktop/gtk/program_icon.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: lumo_icon_png <icon.ico> <pixels> <out.png>\n");
    return 2;
  }
  std::string ico;
  if (!lumo::gtk::ReadWholeFile(argv[1], 1u << 20, &ico)) {
    std::fprintf(stderr, "lumo_icon_png: cannot read %s\n", argv[1]);
    return 1;
  }
  GdkPixbuf* icon = lumo::gtk::ProgramIconAt(reinterpret_cast<const unsigned char*>(ico.data()),
                                             ico.size(), std::atoi(argv[2]));
  if (icon == nullptr || !gdk_pixbuf_save(icon, argv[3], "png", nullptr, nullptr)) {
    std::fprintf(stderr, "lumo_icon_png: cannot write %s\n", argv[3]);
    return 1;
  }
  g_object_unref(icon);
  return 0;
}
