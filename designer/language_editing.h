// The menu in hand and its translations (menu/menu_language.h): the panel
// says which language the menu in hand is, and the "Languages..." dialog
// lists the translations of it that lie in the folder, opens one, or adds a
// language: a copy of the menu in hand under "NAME-TAG.ini", opened at once,
// so that the author only translates what differs. The dialog only chooses;
// the Designer carries the choice out once it has closed
// (Designer::OnLanguageChosen), with its own boxes.
#pragma once

#include <string>

namespace lumo {

// The panel's line: "Language: plain" for the plain menu, "Language: de"
// for a translation.
inline constexpr char kLanguageLabelHead[] = "Language: ";
inline constexpr char kPlainMenuLanguage[] = "plain";
// The language of a menu file's name, as the panel's line shows it.
std::string LanguageLabel(const std::string& menu_name);

// What the dialog writes on its controls, the same on every platform; "&"
// marks an access key.
inline constexpr char kLanguagesButtonCaption[] = "&Languages...";
inline constexpr char kLanguageDialogTitle[] = "Languages";
inline constexpr char kLanguageListCaption[] = "&Translations of this menu in the folder:";
inline constexpr char kLanguageOpenCaption[] = "&Open";
inline constexpr char kAddLanguageCaption[] = "&Add a language";
inline constexpr char kLanguageCloseCaption[] = "Close";

// "Add a language": the box that asks for the tag, and what it says of one
// that is none.
inline constexpr char kAddLanguageTitle[] = "Add a language";
inline constexpr char kAddLanguagePrompt[] =
    "The language of the translation:\r\n"
    "a language such as de, or a language and region such as pt-BR";

// One entry of the dialog's list: the plain menu first, then each
// translation by its tag.
struct MenuLanguageChoice {
  std::string name;      // the menu file in the folder
  std::string text;      // what the list shows: "plain menu (lumoplay.ini)", "de (lumoplay-de.ini)"
  bool in_hand = false;  // the menu the designer holds now
};

// What the dialog's user chose, carried out once the dialog has closed.
struct LanguageChoice {
  enum class Kind { kNone, kOpen, kAdd };
  Kind kind = Kind::kNone;
  std::string name;  // kOpen: the menu file chosen
};

}  // namespace lumo
