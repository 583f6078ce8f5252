// Files dropped on the designer's windows: where they landed, and how a
// dropped path stands to the menu's folder.
//
// A picture dropped on the panel or on the preview (not on a button)
// becomes the menu's picture; any file dropped on a preview button becomes
// that button's link, a "%" link relative to the folder. A file from
// elsewhere is copied into the folder once the user agrees, and a file of
// the same name there is replaced only after a second question. The copy is
// always a file directly in the folder, under the dropped file's own name:
// a name the menu cannot hold as one name is refused, never taken as a path.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "menu/menu_paths.h"

namespace lumo {

// The place where files were dropped.
struct DropTarget {
  enum class Place { kPanel, kPreview, kPreviewButton };
  Place place = Place::kPanel;
  int button = -1;  // kPreviewButton: the index of the button under the drop

  static DropTarget Panel() { return {Place::kPanel, -1}; }
  static DropTarget Preview() { return {Place::kPreview, -1}; }
  static DropTarget PreviewButton(int index) { return {Place::kPreviewButton, index}; }
};

// The names of `path` below `folder`, each as the platform holds it:
// {"docs", "a.txt"}; nullopt when `path` is not inside the folder, is the
// folder itself, or walks through "." or "..". On Windows (separator "\")
// names compare without regard to case and "/" separates as well; on Linux
// a "\" is part of a name.
std::optional<std::vector<std::string>> NamesBelowFolder(const ProgramFolder& folder,
                                                         const std::string& path);

// The part of `path` below `folder`, in the menu's form (backslashes
// between its names): "logo.bmp", "docs\a.txt"; nullopt as for
// NamesBelowFolder.
std::optional<std::string> PathInFolder(const ProgramFolder& folder, const std::string& path);

// The last name of `path`: the text after its last separator (on Windows
// "\" or "/"), the whole path when it holds none.
std::string FileNameOf(const std::string& path, char separator);

}  // namespace lumo
