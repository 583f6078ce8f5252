// A file manager's side of a drag and drop on X (the XDND protocol),
// without the dragging: the drop of a URI list on a window at a point on
// the screen, with the list handed over when the target asks for it.
#pragma once

#include <string>

namespace gtk_e2e {

// Drops `uri_list` (text/uri-list: URIs each followed by CR LF) on the X
// window `target` at (root_x, root_y), on display `display`. True once the
// target has taken the drop and said it is finished; false, with the
// reason in `problem`, when it refuses it or does not answer.
bool DropUriList(const std::string& display, unsigned long target, int root_x, int root_y,
                 const std::string& uri_list, std::string* problem);

// A file's URI: "file://" and the path with every byte outside the
// unreserved characters and "/" escaped.
std::string FileUri(const std::string& path);

}  // namespace gtk_e2e
