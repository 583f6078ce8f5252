#include "designer/gtk/file_drop.h"

#include <memory>
#include <utility>

namespace lumo::gtk {
namespace {

constexpr const char* kHandlerKey = "lumo-files-dropped";

struct Drop {
  FilesDropped* dropped;
  int x;
  int y;
  std::vector<std::string> paths;
};

gboolean OnDropIdle(gpointer data) {
  std::unique_ptr<Drop> drop(static_cast<Drop*>(data));
  (*drop->dropped)(drop->x, drop->y, drop->paths);
  return G_SOURCE_REMOVE;
}

void OnDataReceived(GtkWidget* window, GdkDragContext*, gint x, gint y, GtkSelectionData* data,
                    guint, guint, gpointer) {
  auto* dropped = static_cast<FilesDropped*>(g_object_get_data(G_OBJECT(window), kHandlerKey));
  gchar** uris = gtk_selection_data_get_uris(data);
  if (dropped == nullptr || uris == nullptr) {
    g_strfreev(uris);
    return;
  }
  auto* drop = new Drop{dropped, x, y, LocalPaths(uris)};
  g_strfreev(uris);
  // GTK finishes the drop when this handler returns.
  g_idle_add(&OnDropIdle, drop);
}

// Entries take dropped text (a file manager offers its URIs as text too):
// on the designer's windows a file dropped on one is the window's, as on
// Windows, where edit boxes take no files.
void GiveUpTextDrops(GtkWidget* widget, gpointer) {
  if (GTK_IS_ENTRY(widget)) gtk_drag_dest_unset(widget);
  if (GTK_IS_CONTAINER(widget))
    gtk_container_forall(GTK_CONTAINER(widget), &GiveUpTextDrops, nullptr);
}

void DeleteHandler(gpointer handler) {
  delete static_cast<FilesDropped*>(handler);
}

}  // namespace

std::vector<std::string> LocalPaths(const gchar* const* uris) {
  std::vector<std::string> paths;
  for (; uris != nullptr && *uris != nullptr; ++uris) {
    gchar* path = g_filename_from_uri(*uris, nullptr, nullptr);
    if (path == nullptr) continue;
    paths.emplace_back(path);
    g_free(path);
  }
  return paths;
}

void AcceptFileDrops(GtkWidget* window, FilesDropped dropped) {
  GtkTargetEntry uri_list = {const_cast<gchar*>("text/uri-list"), 0, 0};
  gtk_drag_dest_set(window, GTK_DEST_DEFAULT_ALL, &uri_list, 1, GDK_ACTION_COPY);
  GiveUpTextDrops(window, nullptr);
  g_object_set_data_full(G_OBJECT(window), kHandlerKey, new FilesDropped(std::move(dropped)),
                         &DeleteHandler);
  g_signal_connect(window, "drag-data-received", G_CALLBACK(&OnDataReceived), nullptr);
}

}  // namespace lumo::gtk
