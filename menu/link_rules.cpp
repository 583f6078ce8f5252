#include "menu/link_rules.h"

#include "menu/name_fold.h"

namespace lumo {

bool IsChainedMenuLink(std::string_view link) {
  // ASCII letters only: "LUMO2.INI" is a chained menu, "ＬＵＭＯ.ini" is not.
  return link.size() >= 4 && SameAsciiIgnoringCase(link.substr(0, 4), "lumo") &&
         SameAsciiIgnoringCase(link.substr(link.size() - 3), "ini");
}

LinkAction ResolveLink(std::string_view link, const ProgramFolder& program_folder) {
  LinkAction action;
  if (link.empty()) return action;
  // "%": the folder below the medium's root; the root comes back with the
  // rule for a leading backslash.
  std::string target(link);
  if (target[0] == '%') target = program_folder.below + "\\" + target.substr(1);
  // The test sees the expanded text, but the load takes the raw link.
  if (IsChainedMenuLink(target)) {
    action.kind = LinkAction::Kind::kLoadMenu;
    action.target = InFolder(program_folder, link);
    return action;
  }
  action.kind = LinkAction::Kind::kOpen;
  // On the medium ".." stops at its root, as Windows stops it at a drive's.
  if (target[0] == '\\') target = ClampToMediumRoot(target);
  const std::size_t last_separator = target.find_last_of("\\/");
  std::string folder =
      last_separator == std::string::npos ? std::string() : target.substr(0, last_separator + 1);
  if (target[0] == '\\') {
    action.target = OnMedium(program_folder, target);
    action.folder = OnMedium(program_folder, folder);
  } else if (IsAddress(target)) {
    action.target = target;
    action.folder = folder;
  } else {
    action.target = NativePath(target, program_folder.separator);
    action.folder = NativePath(folder, program_folder.separator);
  }
  return action;
}

}  // namespace lumo
