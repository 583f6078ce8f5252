// The rules of `lumo check` for one menu and for what the player meets in
// its folder, shared by the check of a whole player's folder (check.cpp) and
// that of the menu being edited (check_in_hand.cpp). Inline, so that a
// program gets the rules it calls: the designer none of the folder's, nor the
// languages' sets they read.
#pragma once

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "desktop/wav_check.h"
#include "disc/medium.h"
#include "disc/medium_tree.h"
#include "disc/menu_set.h"
#include "disc/names.h"
#include "disc/report.h"
#include "menu/layout.h"
#include "menu/menu_definition.h"
#include "menu/name_fold.h"
#include "menu/utf8.h"

namespace lumo::disc::check_rules {

// Both players find a name in another case, as Windows does; who does not.
constexpr char kInAnotherCase[] =
    ", in another case: both players find it, but a disc burned without Joliet and other programs "
    "that open the name as written do not";

inline std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

class Checker {
 public:
  Checker(const Medium& medium, MediumTree& tree, std::vector<Problem>* problems)
      : medium_(medium), tree_(tree), problems_(problems) {}

  void Menu(const MenuFile& file) {
    file_ = &file;
    Canonical();
    Picture();
    Numbers();
    Buttons();
  }

  void Folder(const MenuSet& set) {
    file_ = nullptr;
    const std::string start_name = set.menus.front().name;
    // A variant is found in any case by design.
    if (set.start_menu.case_mismatch && set.languages.empty())
      Add(start_name, 0, Severity::kWarning, "case-mismatch",
          "the player looks for " + Quoted(kDefaultMenuFileName) + " and finds only " +
              Quoted(start_name) + kInAnotherCase);
    PlayerFolder(start_name);
    AuthoringFiles();
  }

  // What the player meets in its folder whichever menu it shows.
  void PlayerFolder(const std::string& menu_name) {
    file_ = nullptr;
    if (medium_.folder == medium_.root)
      Add(menu_name, 0, Severity::kError, "player-in-root",
          "the player's folder is the medium's root, and the player refuses to run there: "
          "\"This Software is not designed to run from the Root Directory\"");
    Sounds();
  }

 private:
  void Add(const std::string& file, int line, Severity severity, const char* code,
           std::string message) {
    problems_->push_back({file, line, severity, code, std::move(message)});
  }
  void Add(int line, Severity severity, const char* code, std::string message) {
    Add(file_->name, line, severity, code, std::move(message));
  }

  // The designer's form: CR LF after every line, the two closing empty lines.
  void Canonical() {
    const std::string& text = file_->text;
    int bad_line = 0;
    std::string why;
    int line = 1;
    for (std::size_t pos = text.find_first_of("\r\n"); pos != std::string::npos;
         pos = text.find_first_of("\r\n", pos + 1), ++line) {
      if (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') {
        ++pos;
        continue;
      }
      bad_line = line;
      why = text[pos] == '\r' ? "a lone CR" : "a lone LF";
      break;
    }
    const char last = text.empty() ? '\n' : text.back();
    if (bad_line == 0 && last != '\n' && last != '\r') {
      bad_line = file_->lines.line_count();
      why = "no line end";
    }
    if (!why.empty()) why = "line " + std::to_string(bad_line) + " ends with " + why;

    const PlayerMenu& menu = file_->menu;
    int closing_line = 0;
    switch (menu.list_end) {
      case ListEnd::kEmptyCaption:
        if (!file_->lines.HasLine(menu.end_line + 1) ||
            !file_->lines.Line(menu.end_line + 1).empty())
          closing_line = menu.end_line;
        break;
      case ListEnd::kEndOfFile:
      case ListEnd::kNoEntries:
        closing_line = std::max(file_->lines.line_count(), 1);
        break;
      case ListEnd::kTooManyButtons:
        break;
    }
    if (closing_line != 0 && (bad_line == 0 || closing_line < bad_line)) {
      bad_line = closing_line;
      why = "the list of buttons is not followed by the two closing empty lines";
    }
    if (bad_line != 0)
      Add(bad_line, Severity::kNote, "not-canonical",
          why +
              "; the designer writes CR LF after every line and two empty lines after the "
              "last button");
  }

  void Picture() {
    const PlayerMenu& menu = file_->menu;
    const PictureFinding& picture = file_->picture;
    if (menu.picture.empty()) {
      Add(kPictureLine, Severity::kError, "picture-missing", "the menu names no picture");
      return;
    }
    Portable(kPictureLine, menu.picture);
    switch (picture.found.kind) {
      case EntryKind::kFile:
        break;
      case EntryKind::kOutside:
        Add(kPictureLine, Severity::kError, "picture-missing",
            "picture " + Quoted(menu.picture) + " " + LeavesFolder() +
                ": the disc will not have it");
        return;
      case EntryKind::kUnreadable:
        Add(kPictureLine, Severity::kError, "picture-unreadable",
            "picture " + Quoted(menu.picture) + " " + InUnreadableFolder(picture.found));
        return;
      default:
        Add(kPictureLine, Severity::kError, "picture-missing",
            "picture " + Quoted(menu.picture) + " does not exist in the player's folder");
        return;
    }
    if (picture.found.case_mismatch)
      CaseMismatch(kPictureLine, "picture", menu.picture, picture.found);
    if (!picture.readable) {
      Add(kPictureLine, Severity::kError, "picture-unreadable",
          "picture " + Quoted(menu.picture) + " " + WhyNotRead(picture.found.path));
    } else if (!picture.check.ok) {
      Add(kPictureLine, Severity::kError, "picture-unreadable",
          "picture " + Quoted(menu.picture) +
              " is not a picture the players can show: " + picture.check.problem);
    }
  }

  void Numbers() {
    static const std::map<int, const char*> kNames = {
        {kPositionLine, "the window's position"},
        {kGapLine, "the gap between buttons"},
        {kWidthLine, "the buttons' width"},
        {kHeightLine, "the buttons' height"},
        {kFirstTopLine, "the first button's top"},
        {kFirstLeftLine, "the first button's left"},
        {kOrientationLine, "the buttons' orientation"}};
    for (const auto& [line, name] : kNames) {
      if (file_->lines.Number(line).value) continue;
      // An empty orientation line is the designer's "not chosen": a column.
      if (line == kOrientationLine && file_->lines.Line(line).empty()) continue;
      const std::string what = file_->lines.HasLine(line)
                                   ? "holds no number (" + Quoted(file_->lines.Line(line)) + ")"
                                   : "is missing";
      Add(line, Severity::kError, "bad-number",
          "line " + std::to_string(line) + ", " + name + ", " + what + "; the player takes 0");
    }
  }

  void Buttons() {
    const PlayerMenu& menu = file_->menu;
    const int count = static_cast<int>(menu.entries.size());
    if (menu.list_end == ListEnd::kTooManyButtons)
      Add(menu.end_line, Severity::kError, "too-many-buttons",
          "a 21st button: the player refuses the menu with \"No more than 20 buttons allowed. "
          "Please define fewer and restart\"");
    // A list that ends right after a link never shows its last button
    // (unless it is the only one).
    const bool last_hidden = menu.list_end == ListEnd::kEndOfFile && count > 1;
    if (last_hidden)
      Add(menu.entries.back().caption_line, Severity::kWarning, "button-hidden",
          "button " + std::to_string(count) +
              " is never shown: the file ends right after its link, without the closing "
              "empty lines");
    std::map<std::string, int> keys;  // folded access key -> caption line of its first button
    for (int i = 0; i < count; ++i) {
      const PlayerMenuEntry& entry = menu.entries[i];
      if (!(last_hidden && i == count - 1)) Place(i, entry);
      if (file_->lines.IsCutCaption(entry.caption_line))
        Add(entry.caption_line, Severity::kWarning, "caption-too-long",
            "the caption of button " + std::to_string(i + 1) + " is longer than " +
                std::to_string(kMaxCaptionChars) + " characters: the players show only its first " +
                std::to_string(kMaxCaptionChars) + ", and the designer keeps only those");
      if (std::optional<char32_t> key = AccessKeyOf(entry.caption)) {
        std::string text;
        AppendUtf8(&text, *key);
        auto [it, first] = keys.emplace(FoldName(text), entry.caption_line);
        if (!first)
          Add(entry.caption_line, Severity::kWarning, "duplicate-access-key",
              "access key " + Quoted(text) + " of button " + Quoted(entry.caption) +
                  " is already the key of the button on line " + std::to_string(it->second));
      }
      Link(entry, file_->links[i]);
    }
  }

  void Place(int index, const PlayerMenuEntry& entry) {
    const PictureFinding& picture = file_->picture;
    if (!picture.readable || !picture.check.ok) return;
    const PlayerMenu& menu = file_->menu;
    const ButtonPlace<long long> place =
        ChainPlace<long long>({menu.first_left, menu.first_top}, index, menu.button_width,
                              menu.button_height, menu.button_gap, menu.orientation);
    const long long right = place.left + menu.button_width;
    const long long bottom = place.top + menu.button_height;
    const long long width = picture.check.width;
    const long long height = picture.check.height;
    if (place.left >= 0 && place.top >= 0 && right <= width && bottom <= height) return;
    const bool wholly = right <= 0 || bottom <= 0 || place.left >= width || place.top >= height;
    Add(entry.caption_line, Severity::kWarning, "button-outside",
        "button " + Quoted(entry.caption) + " (left " + std::to_string(place.left) + ", top " +
            std::to_string(place.top) + ", " + std::to_string(menu.button_width) + " x " +
            std::to_string(menu.button_height) + ") lies " + (wholly ? "wholly" : "partly") +
            " outside the " + std::to_string(width) + " x " + std::to_string(height) + " picture");
  }

  void Link(const PlayerMenuEntry& entry, const LinkFinding& finding) {
    const int line = entry.caption_line + 1;
    const std::string& link = entry.link;
    switch (finding.target.kind) {
      case LinkKind::kCloseMenu:
        return;
      case LinkKind::kAddress:
        Add(line, Severity::kNote, "not-checked",
            "internet or mail address " + Quoted(link) + " is not checked");
        return;
      case LinkKind::kDrivePath:
        Add(line, Severity::kWarning, "absolute-link",
            Quoted(link) +
                " is a path on this machine's drive, which the user's machine will "
                "not have; begin it with \"%\" for a file beside the player or with "
                "\"\\\" for one on the disc");
        return;
      case LinkKind::kStartFolder:
        Add(line, Severity::kNote, "not-checked",
            Quoted(link) +
                " is found from the folder the player was started in, so it is not "
                "checked; begin it with \"%\" for a file beside the player");
        return;
      case LinkKind::kChainedMenu:
        PortableLink(line, link);
        Menu(line, link, finding);
        return;
      case LinkKind::kOnMedium:
        PortableLink(line, link);
        Target(line, link, finding.found);
        return;
    }
  }

  void Menu(int line, const std::string& link, const LinkFinding& finding) {
    const Found& found = finding.found;
    std::string why;
    const char* player_says = "That INI File does not exist...";
    if (found.kind == EntryKind::kOutside) {
      why = LeavesFolder();
    } else if (found.kind == EntryKind::kUnreadable) {
      why = InUnreadableFolder(found);
    } else if (found.kind != EntryKind::kFile && !finding.variants.empty()) {
      return;  // only translations of it: variant-without-plain (Languages)
    } else if (found.kind != EntryKind::kFile) {
      why = "does not exist in the player's folder";
    } else if (finding.menu_index < 0) {
      why = WhyNotRead(found.path);
      if (OverReadLimit(found.path)) player_says = "That INI File is too large to read...";
    }
    if (!why.empty()) {
      Add(line, Severity::kError, "menu-missing",
          "chained menu " + Quoted(link) + " " + why + ": the player stops with " +
              Quoted(player_says) + " and the whole menu closes");
      return;
    }
    // A variant the player chose is found in any case by design.
    const bool chosen_variant =
        SplitMenuFileName(found.actual).language && !SplitMenuFileName(link).language;
    if (found.case_mismatch && !chosen_variant) CaseMismatch(line, "chained menu", link, found);
    if (!MediumTree::Inside(medium_.folder, found.path))
      Add(line, Severity::kWarning, "menu-outside-folder",
          "chained menu " + Quoted(link) + " lies outside the player's folder, at " +
              Quoted(RelativeName(found.path, medium_.root)) +
              " on the medium: the player takes its picture and links from its own folder, and a "
              "copy of that folder leaves the menu behind");
  }

  void Target(int line, const std::string& link, const Found& found) {
    switch (found.kind) {
      case EntryKind::kFile:
      case EntryKind::kFolder:
        if (found.case_mismatch) CaseMismatch(line, "link", link, found);
        return;
      case EntryKind::kOutside:
        Add(line, Severity::kError, "link-missing",
            "link " + Quoted(link) + " " + LeavesFolder() + ": the disc will not have its target");
        return;
      case EntryKind::kOther:
        Add(line, Severity::kError, "link-missing",
            "link " + Quoted(link) + " names neither a file nor a folder");
        return;
      case EntryKind::kUnreadable:
        Add(line, Severity::kError, "link-unreadable",
            "link " + Quoted(link) + " " + InUnreadableFolder(found) +
                ": the player says \"LUMOmenu could not open the file\"");
        return;
      case EntryKind::kMissing:
        Add(line, Severity::kError, "link-missing",
            "link " + Quoted(link) + " names " + Where(link) +
                ", which does not exist: the player says \"LUMOmenu cannot find the specified "
                "file\"");
        return;
    }
  }

  // Where a name was looked for, when a folder on the way could not be
  // listed (it lacks the permission, or its medium fails): it is not
  // missing, it cannot be seen.
  std::string InUnreadableFolder(const Found& found) const {
    const std::string below = RelativeName(found.path, medium_.folder);
    std::string folder;
    if (below == "." || below.empty()) {
      folder = "the player's folder";
    } else if (MediumTree::Inside(medium_.folder, found.path)) {
      folder = Quoted(below) + " in the player's folder";
    } else {
      folder = Quoted(RelativeName(found.path, medium_.root)) + " on the medium";
    }
    return "lies in " + folder + ", which cannot be read";
  }

  // Why a name reached through a symbolic link that leads out of the folder
  // the disc is burned from counts as missing.
  std::string LeavesFolder() const {
    const std::string folder =
        medium_.links_within == medium_.root
            ? "the medium's root"
            : "the player's folder (no medium's root is known: --root or an autorun.inf names "
              "one)";
    return "is a symbolic link that leaves " + folder +
           "; a disc burned from it holds a link to nothing, and Windows never follows links";
  }

  // Where the target was looked for, as the author knows it.
  static std::string Where(const std::string& link) {
    std::string name = link[0] == '%' ? link.substr(1) : link.substr(1);
    std::replace(name.begin(), name.end(), '\\', '/');
    if (link[0] == '%')
      return name.empty() ? "the player's folder" : name + " in the player's folder";
    return name + " on the medium";
  }

  void CaseMismatch(int line, const char* what, const std::string& name, const Found& found) {
    Add(line, Severity::kWarning, "case-mismatch",
        std::string(what) + " " + Quoted(name) + " is found only as " + Quoted(found.actual) +
            kInAnotherCase);
  }

  void PortableLink(int line, const std::string& link) {
    Portable(line, link[0] == '%' ? link.substr(1) : link);
  }

  void Portable(int line, const std::string& name) {
    for (const std::string& part : NameParts(name)) {
      if (part == "..") continue;
      const std::string why = NotPortableBecause(part);
      if (!why.empty())
        Add(line, Severity::kWarning, "name-not-portable", "name " + Quoted(part) + " " + why);
    }
  }

  void Sounds() {
    static const char* const kSounds[] = {"start.wav", "change.wav", "click.wav", "exit.wav"};
    for (const char* name : kSounds) {
      const Found found = tree_.Find(medium_.folder, {name});
      if (found.kind == EntryKind::kOutside) {
        Add(found.actual, 0, Severity::kWarning, "sound-unreadable",
            "sound " + Quoted(found.actual) + " " + LeavesFolder() +
                ": the disc will have no sound");
        continue;
      }
      if (found.kind != EntryKind::kFile) continue;
      if (found.case_mismatch)
        Add(found.actual, 0, Severity::kWarning, "case-mismatch",
            std::string("the player plays ") + Quoted(name) + " and finds only " +
                Quoted(found.actual) + kInAnotherCase);
      std::string bytes;
      if (!ReadWholeFile(found.path, kMaxReadBytes, &bytes)) {
        Add(found.actual, 0, Severity::kWarning, "sound-unreadable",
            "sound " + Quoted(found.actual) + " " + WhyNotRead(found.path));
        continue;
      }
      const WavCheck wav =
          CheckWav(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
      if (!wav.ok)
        Add(found.actual, 0, Severity::kWarning, "sound-unreadable",
            "sound " + Quoted(found.actual) + " will not play: " + wav.problem);
    }
  }

  void AuthoringFiles() {
    static const char* const kDesignerFiles[] = {"lumoedit.exe", "lumoedit.ini", "lumoread.txt",
                                                 "lumoedit"};
    for (const FolderEntry& entry : tree_.List(medium_.folder)) {
      if (!entry.regular) continue;
      for (const char* name : kDesignerFiles) {
        if (SameName(entry.name, name))
          Add(entry.name, 0, Severity::kNote, "authoring-file",
              Quoted(entry.name) +
                  " is one of the designer's own files; the disc does not need it");
      }
    }
  }

  const Medium& medium_;
  MediumTree& tree_;
  std::vector<Problem>* problems_;
  const MenuFile* file_ = nullptr;

 public:
  // The translations of the folder's menus, over every language's set.
  // A translation's own problem, against its plain menu.
  void Translation(const MenuFile& file) {
    file_ = nullptr;
    Differs(file);
  }

  void Languages(const std::vector<MenuSet>& sets) {
    file_ = nullptr;
    std::set<LanguageTag> start_languages;
    for (const VariantFinding& v : sets.front().start_variants) start_languages.insert(v.language);
    const std::string no_start = "\"Initialisation File \"" + std::string(kDefaultMenuFileName) +
                                 "\" is missing, Exiting...\"";
    const std::string no_menu = "\"That INI File does not exist...\"";
    for (const MenuSet& set : sets) {
      if (set.start_menu.kind != EntryKind::kFile)
        for (const VariantFinding& v : set.start_variants) WithoutPlain(v.name, no_start);
      for (std::size_t i = 0; i < set.menus.size(); ++i) {
        const MenuFile& file = set.menus[i];
        // A variant the player chose for a plain name that is not there.
        if (i == 0 && file.plain_missing) WithoutPlain(file.name, no_start);
        for (const LinkFinding& link : file.links) {
          if (link.target.kind != LinkKind::kChainedMenu) continue;
          if (link.found.kind != EntryKind::kFile) {
            for (const VariantFinding& v : link.variants) WithoutPlain(v.name, no_menu);
          } else if (link.menu_index >= 0 && !link.variants.empty() &&
                     set.menus[link.menu_index].plain_missing) {
            WithoutPlain(set.menus[link.menu_index].name, no_menu);
          }
        }
        Differs(file);
        if (i > 0 && !file.language && !set.languages.empty() &&
            start_languages.count(set.languages.front()) != 0)
          Missing(file, set.languages.front());
      }
    }
  }

 private:
  void WithoutPlain(const std::string& variant, const std::string& player_says) {
    Add(variant, 0, Severity::kWarning, "variant-without-plain",
        Quoted(variant) + " translates " + Quoted(SplitMenuFileName(variant).plain) +
            ", which does not exist: users of other languages see " + player_says);
  }

  void Differs(const MenuFile& file) {
    const int count = static_cast<int>(file.menu.entries.size());
    if (!file.language || file.plain_buttons < 0 || file.plain_buttons == count) return;
    const int line = count > file.plain_buttons
                         ? file.menu.entries[file.plain_buttons].caption_line
                         : std::max(file.menu.end_line, static_cast<int>(kFirstEntryLine));
    Add(file.name, line, Severity::kWarning, "translation-differs",
        "this translation has " + Buttons(count) + ", its plain menu " + Quoted(file.plain_name) +
            " " + Buttons(file.plain_buttons));
  }

  void Missing(const MenuFile& file, const LanguageTag& language) {
    std::string names;
    for (const std::string& name : MenuNamesToTry(file.name, {language}))
      if (name != file.name) names += (names.empty() ? "" : " or ") + Quoted(name);
    if (names.empty()) return;
    Add(file.name, 0, Severity::kNote, "translation-missing",
        "no translation for " + language.Text() +
            ", which the start menu has: its users see this "
            "menu (the player finds no " +
            names + ")");
  }

  static std::string Buttons(int count) {
    return std::to_string(count) + (count == 1 ? " button" : " buttons");
  }
};

}  // namespace lumo::disc::check_rules
