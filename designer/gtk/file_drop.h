// Files dropped from a file manager on the panel and the preview: each
// window is a drop target for a list of URIs (text/uri-list), the local
// files among them go to the Designer with the place they landed on.
#pragma once

#include <gtk/gtk.h>

#include <functional>
#include <string>
#include <vector>

namespace lumo::gtk {

// The local paths of a URI list ("file:///home/me/a%20b.png" gives
// "/home/me/a b.png"); URIs of other kinds are left out.
std::vector<std::string> LocalPaths(const gchar* const* uris);

// Where a drop landed (in `window`'s coordinates) and its local paths.
using FilesDropped = std::function<void(int x, int y, const std::vector<std::string>& paths)>;

// Makes the toplevel `window` take dropped files, also where they land on
// one of its entries. `dropped` runs from the main loop once the drop is
// finished, so that the file manager is not held while the Designer asks
// its questions.
void AcceptFileDrops(GtkWidget* window, FilesDropped dropped);

}  // namespace lumo::gtk
