/*
 * Settles which folders make up a disc and what a menu's links name on it. FindMediumRoot picks
 * the root and whether it is certain; OpenMedium turns that into canonical paths and the program
 * folder, which ClassifyLink then needs to sort each link. Failures in OpenMedium come back as
 * nullopt with the reason in `why`.
 */
#include "disc/medium.h"

#include <cctype>
#include <system_error>

#include "disc/medium_tree.h"
#include "disc/names.h"
#include "menu/link_rules.h"
#include "menu/name_fold.h"

namespace lumo::disc {

namespace {

// A folder that cannot be listed counts as holding none, so the search goes on above it.
bool HoldsAutorunFile(const fs::path& folder) {
  fs::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (SameName(it->path().filename().u8string(), kAutorunFileName) && it->is_regular_file(ec))
      return true;
  }
  return false;
}

}  // namespace

MediumRoot FindMediumRoot(const fs::path& folder, const std::optional<fs::path>& explicit_root,
                          const fs::path& mount_point) {
  if (explicit_root) return {*explicit_root, true};
  fs::error_code ec;
  const fs::path start = fs::canonical(folder, ec);
  if (ec) return {mount_point, false};
  const fs::path mount = fs::canonical(mount_point, ec);
  // Each folder is searched before the stop is tested, so the mount point itself is searched too.
  // If the mount point could not be resolved, `ec` is set and the climb ends only at the file
  // system's top, which is its own parent.
  for (fs::path at = start;; at = at.parent_path()) {
    if (HoldsAutorunFile(at)) return {at, true};
    if ((!ec && at == mount) || at == at.parent_path()) break;
  }
  return {mount_point, false};
}

std::optional<Medium> OpenMedium(const fs::path& folder, const fs::path& root, std::string* why) {
  return OpenMedium(folder, MediumRoot{root, true}, why);
}

std::optional<Medium> OpenMedium(const fs::path& folder, const MediumRoot& medium_root,
                                 std::string* why) {
  const fs::path& root = medium_root.path;
  fs::error_code ec;
  Medium medium;
  medium.folder = fs::canonical(folder, ec);
  if (ec || !fs::is_directory(medium.folder, ec)) {
    *why = "'" + folder.u8string() + "' is not a folder that can be read";
    return std::nullopt;
  }
  medium.root = fs::canonical(root, ec);
  if (ec || !fs::is_directory(medium.root, ec)) {
    *why = "the medium's root '" + root.u8string() + "' is not a folder that can be read";
    return std::nullopt;
  }
  MediumTree tree(medium.root);
  if (!tree.OnMedium(medium.folder)) {
    *why = "'" + folder.u8string() + "' does not lie inside the medium's root '" + root.u8string() +
           "'";
    return std::nullopt;
  }
  // With a root that is only guessed, links may lead no further than the player's folder. For
  // "/media/usb/menu" without an "autorun.inf", the root is "/media/usb" but links must stay in
  // "/media/usb/menu".
  medium.links_within = medium_root.known ? medium.root : medium.folder;
  medium.program_folder =
      LinuxProgramFolder(medium.root.generic_u8string(), medium.folder.generic_u8string());
  return medium;
}

bool IsDrivePath(std::string_view link) {
  return link.size() >= 2 && link[1] == ':' && std::isalpha(static_cast<unsigned char>(link[0]));
}

LinkTarget ClassifyLink(std::string_view link, const ProgramFolder& program_folder) {
  LinkTarget target;
  const LinkAction action = ResolveLink(link, program_folder);
  target.resolved = action.target;
  // Cuts the root's text off the resolved path, so the parts count from the root: with the root
  // "/media/usb", "/media/usb/a/b.pdf" gives "a" and "b.pdf". A path that does not begin with the
  // root is split whole.
  auto from_root = [&]() {
    std::string_view path = action.target;
    if (path.substr(0, program_folder.root.size()) == program_folder.root)
      path.remove_prefix(program_folder.root.size());
    return NameParts(path);
  };
  switch (action.kind) {
    case LinkAction::Kind::kCloseMenu:
      target.kind = LinkKind::kCloseMenu;
      return target;
    case LinkAction::Kind::kLoadMenu:
      target.kind = LinkKind::kChainedMenu;
      target.parts = from_root();
      return target;
    case LinkAction::Kind::kOpen:
      break;
  }
  // ResolveLink puts "%" links and "\" links on the medium alike.
  if (link[0] == '%' || link[0] == '\\') {
    target.kind = LinkKind::kOnMedium;
    target.parts = from_root();
  } else if (IsAddress(link)) {
    target.kind = LinkKind::kAddress;
  } else if (IsDrivePath(link)) {
    target.kind = LinkKind::kDrivePath;
  } else {
    target.kind = LinkKind::kStartFolder;
  }
  return target;
}

std::string RelativeName(const fs::path& path, const fs::path& base) {
  return path.lexically_relative(base).generic_u8string();
}

}  // namespace lumo::disc
