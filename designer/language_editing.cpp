// The menu in hand and its translations: the panel's language line, the
// dialog's entries, opening a menu file of the folder and "Add a language".
#include "designer/language_editing.h"

#include <algorithm>

#include "designer/designer.h"
#include "designer/designer_state.h"
#include "designer/panel_view.h"
#include "designer/preview_view.h"
#include "desktop/desktop.h"
#include "menu/menu_language.h"
#include "menu/name_fold.h"

namespace lumo {
namespace {

constexpr char kPlainMenuEntry[] = "plain menu";

std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

std::string EntryText(const std::string& language, const std::string& name) {
  return language + " (" + name + ")";
}

std::string NoLanguageText(const std::string& typed) {
  return Quoted(typed) +
         " is no language.\r\n"
         "Type a language such as de (ISO 639-1), or a language and region such as pt-BR.";
}

std::string ReplaceText(const std::string& name) {
  return Quoted(name) + " is already in the folder.\r\nReplace it with a copy of this menu?";
}

std::string NotWrittenText(const std::string& name) {
  return "Unable to write " + Quoted(name) + ": no translation was added.";
}

std::string NoVariantsText(const std::string& name) {
  return "A translation takes the name of a menu file that ends in \".ini\"; " + Quoted(name) +
         " does not.";
}

}  // namespace

std::string LanguageLabel(const std::string& menu_name) {
  const MenuFileName split = SplitMenuFileName(menu_name);
  return std::string(kLanguageLabelHead) +
         (split.language ? split.language->Text() : std::string(kPlainMenuLanguage));
}

void Designer::MenuNameChanged() {
  panel_view_.SetLanguageText(LanguageLabel(MenuInHandName()));
}

std::vector<MenuLanguageChoice> Designer::LanguageChoices() {
  const std::string in_hand = MenuInHandName();
  const MenuFileName split = SplitMenuFileName(in_hand);
  const std::vector<std::string> names = desktop_.files.FileNamesIn(FolderPath(MenuFolder()));
  std::vector<MenuLanguageChoice> choices;
  // The plain menu, as the folder spells it, when it is there or in hand.
  auto plain = std::find_if(names.begin(), names.end(),
                            [&](const std::string& name) { return SameName(name, split.plain); });
  if (!split.language) {
    choices.push_back({in_hand, EntryText(kPlainMenuEntry, in_hand), true});
  } else if (plain != names.end()) {
    choices.push_back({*plain, EntryText(kPlainMenuEntry, *plain), false});
  }
  bool listed = !split.language;
  for (const MenuVariant& variant : VariantsAmong(names, split.plain)) {
    const bool here = split.language && *split.language == variant.language;
    listed = listed || here;
    choices.push_back({variant.name, EntryText(variant.language.Text(), variant.name), here});
  }
  // A translation in hand that is not written yet, in its place by tag.
  if (!listed) {
    auto after = std::find_if(choices.begin(), choices.end(), [&](const MenuLanguageChoice& c) {
      const MenuFileName other = SplitMenuFileName(c.name);
      return other.language && *split.language < *other.language;
    });
    choices.insert(after, {in_hand, EntryText(split.language->Text(), in_hand), true});
  }
  return choices;
}

void Designer::OnLanguageChosen(const LanguageChoice& choice) {
  switch (choice.kind) {
    case LanguageChoice::Kind::kNone:
      return;
    case LanguageChoice::Kind::kOpen:
      // The menu in hand is open already.
      if (!SameName(choice.name, MenuInHandName())) (void)OpenMenuOfFolder(choice.name);
      return;
    case LanguageChoice::Kind::kAdd:
      AddLanguage();
      return;
  }
}

void Designer::AddLanguage() {
  const std::string plain = SplitMenuFileName(MenuInHandName()).plain;
  // A name that can have no translation, said before anything is asked.
  if (!VariantName(plain, {"en", ""})) {
    ShowMessage(NoVariantsText(plain), MessageIcon::kExclamation, kAddLanguageTitle);
    return;
  }
  std::string typed;
  std::optional<LanguageTag> tag;
  for (;;) {
    typed = desktop_.dialogs.AskText(kAddLanguagePrompt, kAddLanguageTitle, typed);
    if (typed.empty()) return;  // Cancel
    tag = ParseLanguageTag(typed);
    if (tag) break;
    ShowMessage(NoLanguageText(typed), MessageIcon::kExclamation, kAddLanguageTitle);
  }
  const std::string name = *VariantName(plain, *tag);
  const std::string path = InMenuFolder(name);
  if (desktop_.files.Exists(path) &&
      Ask(ReplaceText(name), kAddLanguageTitle) != MessageAnswer::kYes)
    return;
  // The copy takes the menu as it is in hand; the menu in hand itself is
  // left, as EXIT leaves it.
  if (!MayLeaveMenu()) return;
  if (!desktop_.files.WriteSafely(path, MenuBytesOf(MenuInHand()))) {
    ShowMessage(NotWrittenText(name), MessageIcon::kNone, "");
    return;
  }
  panel_.dirty = false;
  (void)OpenMenuOfFolder(name);
}

}  // namespace lumo
