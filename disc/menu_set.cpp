#include "disc/menu_set.h"

#include <algorithm>
#include <deque>
#include <map>
#include <system_error>

#include "disc/names.h"
#include "menu/link_rules.h"
#include "menu/menu_definition.h"
#include "menu/menu_paths.h"
#include "menu/name_fold.h"

namespace lumo::disc {

namespace {

// The parts from the root of a name in the player's folder, ".." stopping
// at the root as the player's paths do.
std::vector<std::string> InFolderParts(const Medium& medium, const std::string& name) {
  return NameParts(ClampToMediumRoot(medium.program_folder.below + "\\" + name));
}

// The name of a file found from the root, relative to the player's folder.
std::string NameInFolder(const Medium& medium, const Found& found) {
  std::string below;
  for (const std::string& part : NameParts(medium.program_folder.below)) below += part + "/";
  // When `below` is "menu", "menu/sub/a.ini" becomes "sub/a.ini". A file reached by another way,
  // such as one outside the player's folder, is named from the real paths instead.
  if (found.actual.compare(0, below.size(), below) == 0) return found.actual.substr(below.size());
  return RelativeName(found.path, medium.folder);
}

// The parts of a name, each folded, as the players compare them.
std::vector<std::string> FoldedParts(const std::vector<std::string>& parts) {
  std::vector<std::string> folded;
  for (const std::string& part : parts) folded.push_back(FoldName(part));
  return folded;
}

constexpr char kDesignerFlagFile[] = "LUMOedit.ini";

class Reader {
 public:
  Reader(const Medium& medium, MediumTree& tree, const EightBitCodePage& code_page,
         const std::vector<LanguageTag>& languages, const MenuInHand* in_hand)
      : medium_(medium),
        tree_(tree),
        code_page_(code_page),
        languages_(languages),
        in_hand_(in_hand) {
    if (in_hand_) in_hand_parts_ = FoldedParts(InFolderParts(medium_, in_hand_->name));
  }

  MenuSet Read(bool from_in_hand) {
    MenuSet set;
    set.languages = languages_;
    if (from_in_hand && in_hand_) {
      set.start_menu = Find(InFolderParts(medium_, in_hand_->name));
      AddMenu(set.start_menu, in_hand_->name, &set);
      set.ok = true;
      FollowLinks(&set);
      return set;
    }
    set.start_menu = FindMenu(InFolderParts(medium_, kDefaultMenuFileName), &set.start_variants);
    const std::string menu =
        "'" + std::string(kDefaultMenuFileName) + "' in '" + medium_.folder.u8string() + "'";
    if (set.start_menu.kind == EntryKind::kUnreadable) {
      set.failure = "'" + set.start_menu.path.u8string() + "' is a folder that cannot be read";
      return set;
    }
    if (set.start_menu.kind != EntryKind::kFile) {
      set.failure = "no " + menu;
      return set;
    }
    if (!AddMenu(set.start_menu, kDefaultMenuFileName, &set)) {
      set.failure = menu + " " + WhyNotRead(set.start_menu.path);
      return set;
    }
    set.ok = true;
    FollowLinks(&set);
    return set;
  }

 private:
  void FollowLinks(MenuSet* set_out) {
    MenuSet& set = *set_out;
    for (std::size_t i = 0; i < set.menus.size(); ++i) {
      for (std::size_t e = 0; e < set.menus[i].menu.entries.size(); ++e) {
        LinkFinding finding = FindLink(set.menus[i].menu.entries[e].link);
        if (finding.target.kind == LinkKind::kChainedMenu && finding.found.kind == EntryKind::kFile)
          finding.menu_index = MenuIndex(finding.found, &set);
        set.menus[i].links.push_back(std::move(finding));
      }
    }
  }

  // A name from the root as the player finds it; the menu in hand is there
  // under its name whether or not it was written.
  Found Find(const std::vector<std::string>& parts) {
    Found found = tree_.Find(tree_.root(), parts);
    if (!in_hand_ || FoldedParts(parts) != in_hand_parts_) return found;
    if (found.kind != EntryKind::kFile) {
      found = Found{};
      found.kind = EntryKind::kFile;
      found.path = medium_.folder / fs::u8path(FileNameOf(in_hand_->name));
      found.actual = InFolderActual(in_hand_->name);
    }
    in_hand_path_ = found.path.u8string();
    return found;
  }

  // The name walked from the root to a name of the player's folder.
  std::string InFolderActual(const std::string& name) const {
    std::string actual;
    for (const std::string& part : InFolderParts(medium_, name))
      actual += (actual.empty() ? "" : "/") + part;
    return actual;
  }

  static std::string FileNameOf(const std::string& name) {
    const std::vector<std::string> parts = NameParts(name);
    return parts.empty() ? name : parts.back();
  }

  LinkFinding FindLink(const std::string& link) {
    LinkFinding finding;
    finding.target = ClassifyLink(link, medium_.program_folder);
    if (finding.target.kind == LinkKind::kChainedMenu)
      finding.found = FindMenu(finding.target.parts, &finding.variants);
    if (finding.target.kind == LinkKind::kOnMedium)
      finding.found = tree_.Find(tree_.root(), finding.target.parts);
    return finding;
  }

  // The menu file the user's player reads for the menu path `parts` (from
  // the root), found by the players' lookup; the variants of a plain name
  // beside it into `variants`.
  Found FindMenu(const std::vector<std::string>& parts, std::vector<VariantFinding>* variants) {
    if (parts.empty()) return tree_.Find(tree_.root(), parts);
    std::vector<std::string> path = parts;
    Found chosen;
    MenuFileForUser(parts.back(), languages_, [&](const std::string& name) {
      path.back() = name;
      chosen = Find(path);
      return chosen.kind == EntryKind::kFile;
    });
    if (chosen.kind != EntryKind::kFile) chosen = Find(parts);
    if (!SplitMenuFileName(parts.back()).language) *variants = VariantsBeside(parts);
    return chosen;
  }

  std::vector<VariantFinding> VariantsBeside(const std::vector<std::string>& parts) {
    std::vector<VariantFinding> found;
    const Found folder =
        tree_.Find(tree_.root(), std::vector<std::string>(parts.begin(), parts.end() - 1));
    if (folder.kind != EntryKind::kFolder) return found;
    std::vector<std::string> path = parts;
    for (const MenuVariant& variant : VariantsAmong(VariantNamesIn(folder.path), parts.back())) {
      path.back() = variant.name;
      const Found file = tree_.Find(tree_.root(), path);
      if (file.kind == EntryKind::kFile)
        found.push_back({variant.language, file, NameInFolder(medium_, file)});
    }
    return found;
  }

  // The files of `folder` named as a variant of some menu, split once for
  // the folder rather than once for every menu in it.
  const std::vector<std::string>& VariantNamesIn(const fs::path& folder) {
    const std::string key = folder.u8string();
    auto it = variant_names_.find(key);
    if (it != variant_names_.end()) return it->second;
    std::vector<std::string> names;
    for (const FolderEntry& entry : tree_.List(folder))
      if (!entry.folder && SplitMenuFileName(entry.name).language) names.push_back(entry.name);
    return variant_names_.emplace(key, std::move(names)).first->second;
  }

  // The number of buttons of the menu file at `found`; -1 when it cannot
  // be read.
  int ButtonsOf(const Found& found) {
    if (found.kind != EntryKind::kFile) return -1;
    auto it = buttons_.find(found.path.u8string());
    if (it != buttons_.end()) return it->second;
    int count = -1;
    std::string bytes;
    if (ReadMenuBytes(found, &bytes))
      count = static_cast<int>(
          ReadPlayerMenu(MenuText(DecodeMenuBytes(bytes, code_page_).utf8, kPlayerMenuLines))
              .entries.size());
    buttons_.emplace(found.path.u8string(), count);
    return count;
  }

  // The chained menu's place in the set, read when first reached; -1 when
  // it cannot be read.
  int MenuIndex(const Found& found, MenuSet* set) {
    // Found paths are real already (links resolved), so each file has one.
    const std::string key = found.path.u8string();
    auto it = index_.find(key);
    if (it != index_.end()) return it->second;
    const int index = AddMenu(found, NameInFolder(medium_, found), set)
                          ? static_cast<int>(set->menus.size()) - 1
                          : -1;
    // After a success AddMenu has already entered this path and the call changes nothing. After a
    // failure it stores -1, so the file is not tried again.
    index_.emplace(key, index);
    return index;
  }

  // The bytes of a menu file found: the menu in hand's own for its file.
  bool ReadMenuBytes(const Found& found, std::string* bytes) {
    if (in_hand_ && found.path.u8string() == in_hand_path_) {
      *bytes = in_hand_->bytes;
      return true;
    }
    return ReadWholeFile(found.path, kMaxReadBytes, bytes);
  }

  bool AddMenu(const Found& found, const std::string& name, MenuSet* set) {
    std::string bytes;
    if (!ReadMenuBytes(found, &bytes)) return false;
    index_.emplace(found.path.u8string(), static_cast<int>(set->menus.size()));
    MenuFile file;
    file.name = set->menus.empty() ? found.actual.substr(found.actual.rfind('/') + 1) : name;
    file.path = found.path;
    DecodedText decoded = DecodeMenuBytes(bytes, code_page_);
    file.text = std::move(decoded.utf8);
    file.encoding = decoded.encoding;
    // The lines the player reads, and the one after them that the check
    // looks at; the rest are counted.
    file.lines = MenuText(file.text, kPlayerMenuLines + 1);
    file.menu = ReadPlayerMenu(file.lines);
    file.picture = FindPicture(file.menu.picture);
    const MenuFileName split = SplitMenuFileName(found.actual);
    if (split.language) {
      file.language = split.language;
      const Found plain = Find(NameParts(split.plain));
      file.plain_name =
          plain.exists() ? NameInFolder(medium_, plain) : SplitMenuFileName(file.name).plain;
      file.plain_buttons = ButtonsOf(plain);
      file.plain_missing = plain.kind != EntryKind::kFile;
    }
    set->menus.push_back(std::move(file));
    return true;
  }

  PictureFinding FindPicture(const std::string& name) {
    PictureFinding finding;
    // An empty name would otherwise find the player's folder itself.
    if (name.empty()) return finding;
    finding.found = tree_.Find(tree_.root(), InFolderParts(medium_, name));
    if (finding.found.kind != EntryKind::kFile) return finding;
    const std::string key = finding.found.path.u8string();
    auto it = pictures_.find(key);
    if (it == pictures_.end()) {
      std::pair<bool, PictureCheck> result{false, PictureCheck{}};
      std::string bytes;
      if (ReadWholeFile(finding.found.path, kMaxReadBytes, &bytes)) {
        result.first = true;
        result.second =
            CheckPicture(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
      }
      // A picture that could not be read is stored too, with false and a default check.
      it = pictures_.emplace(key, result).first;
    }
    finding.readable = it->second.first;
    finding.check = it->second.second;
    return finding;
  }

  const Medium& medium_;
  MediumTree& tree_;
  const EightBitCodePage& code_page_;
  std::map<std::string, int> index_;  // real path of each menu read or refused
  std::map<std::string, std::pair<bool, PictureCheck>> pictures_;
  const std::vector<LanguageTag>& languages_;
  std::map<std::string, int> buttons_;  // real path of each plain menu counted
  std::map<std::string, std::vector<std::string>> variant_names_;  // by real folder path
  const MenuInHand* in_hand_;
  std::vector<std::string> in_hand_parts_;  // folded, from the root
  std::string in_hand_path_;                // where it was met, once it was
};

}  // namespace

MenuSet ReadMenuSet(const Medium& medium, MediumTree& tree, const EightBitCodePage& code_page,
                    const std::vector<LanguageTag>& languages, const MenuInHand* in_hand,
                    bool from_in_hand) {
  return Reader(medium, tree, code_page, languages, in_hand).Read(from_in_hand);
}

std::vector<std::string> MenuFilesOfFolder(const Medium& medium, MediumTree& tree) {
  std::vector<std::string> names;
  std::vector<std::string> folded;
  for (const FolderEntry& entry : tree.List(medium.folder)) {
    if (entry.folder) continue;
    const bool menu = SameName(entry.name, kDefaultMenuFileName) ||
                      (IsChainedMenuLink(entry.name) && !SameName(entry.name, kDesignerFlagFile));
    if (!menu) continue;
    // A link to a folder is no menu; a link to a file is as the player
    // finds it.
    if (entry.symlink && tree.Find(medium.folder, {entry.name}).kind != EntryKind::kFile) continue;
    const std::string key = FoldName(entry.name);
    if (std::find(folded.begin(), folded.end(), key) != folded.end()) continue;
    folded.push_back(key);
    names.push_back(entry.name);
  }
  return names;
}

}  // namespace lumo::disc
