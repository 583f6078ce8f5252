/*
 * Answers two questions about a folder on the file system by handing it to the disc library: which
 * menus it holds, and what is wrong with the menu in hand. Both start by opening the medium around
 * the folder, and both give an empty answer when that fails. The bytes of the menu in hand go
 * along with its name. Nothing read is kept from one call to the next.
 */
#include "designer/disc_folder.h"

#include <algorithm>
#include <optional>

#include "disc/check.h"
#include "disc/medium.h"
#include "disc/menu_set.h"
#include "menu/name_fold.h"

namespace lumo {
namespace {

// The medium of the folder as `lumo check` finds it: the nearest folder
// holding an autorun.inf, else the mount point (the drive).
std::optional<disc::Medium> MediumOf(const ProgramFolder& folder) {
  const disc::fs::path path = disc::fs::u8path(FolderPath(folder));
  // A root "D:" with the separator '\' gives "D:\"; an empty root gives the separator alone.
  const disc::fs::path mount = disc::fs::u8path(
      folder.root.empty() ? std::string(1, folder.separator) : folder.root + folder.separator);
  // The reason for a failure ends here: the callers see only nullopt.
  std::string why;
  return disc::OpenMedium(path, disc::FindMediumRoot(path, std::nullopt, mount), &why);
}

class RealDiscFolder final : public DiscFolder {
 public:
  explicit RealDiscFolder(const EightBitCodePage& code_page) : code_page_(code_page) {}

  FolderMenus MenusOf(const ProgramFolder& folder, const MenuBytes& in_hand) override {
    FolderMenus menus;
    const std::optional<disc::Medium> medium = MediumOf(folder);
    if (!medium) return menus;
    disc::MediumTree tree(medium->root, medium->links_within);
    const disc::MenuInHand hand{in_hand.name, in_hand.bytes};
    const disc::MenuSet set = disc::ReadMenuSet(*medium, tree, code_page_, {}, &hand);
    // Looks at `menus` as it stands at each call, so names added later count too; this keeps a
    // name from being listed twice.
    auto listed = [&menus](const std::string& name) {
      return std::any_of(menus.begin(), menus.end(),
                         [&name](const MenuOfFolder& m) { return SameName(m.name, name); });
    };
    // Settled from the folder's own files, since the set is read with the menu in hand and may
    // name it without a file there.
    bool hand_written = false;
    for (const std::string& name : disc::MenuFilesOfFolder(*medium, tree))
      hand_written = hand_written || SameName(name, in_hand.name);
    // Without a usable set no menu counts as reachable, and the loop below still lists the
    // folder's files.
    if (set.ok) {
      for (const disc::MenuFile& file : set.menus) {
        // A menu reached outside the folder is not one of its menus.
        if (file.name.find('/') != std::string::npos) continue;
        const bool is_hand = SameName(file.name, in_hand.name);
        // The menu in hand keeps its own spelling where SameName matches a file spelled otherwise.
        menus.push_back({is_hand ? in_hand.name : file.name, true, !is_hand || hand_written});
      }
    }
    for (const std::string& name : disc::MenuFilesOfFolder(*medium, tree)) {
      if (listed(name)) continue;
      const bool is_hand = SameName(name, in_hand.name);
      menus.push_back({is_hand ? in_hand.name : name, false, true});
    }
    // Neither reached nor a file: it comes last, with both flags false. An empty name adds
    // nothing.
    if (!in_hand.name.empty() && !listed(in_hand.name))
      menus.push_back({in_hand.name, false, false});
    return menus;
  }

  std::vector<FolderProblem> ProblemsOf(const ProgramFolder& folder,
                                        const MenuBytes& in_hand) override {
    const std::optional<disc::Medium> medium = MediumOf(folder);
    if (!medium) return {};
    return disc::CheckMenuInHand(*medium, {in_hand.name, in_hand.bytes}, code_page_);
  }

 private:
  const EightBitCodePage& code_page_;
};

}  // namespace

// The result holds a reference to `code_page`, which must outlive it.
std::unique_ptr<DiscFolder> FileSystemDiscFolder(const EightBitCodePage& code_page) {
  return std::make_unique<RealDiscFolder>(code_page);
}

}  // namespace lumo
