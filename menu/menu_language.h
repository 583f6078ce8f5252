// Menus in the user's language. A menu file "NAME.ini" (the start menu and
// every chained menu) may have variants "NAME-TAG.ini" beside it, where TAG
// is a language ("de", ISO 639-1) or a language and a region ("pt-BR"),
// matched without regard to case. A player takes the user's languages in
// order of preference and reads, for each in turn, "NAME-ll-RR.ini", then
// "NAME-ll.ini"; the first that exists wins, else "NAME.ini" as always. A
// name that is a variant itself ("lumo2-de.ini") names exactly that file,
// and a suffix that is no language ("lumoplay-old.ini") makes no variant.
//
// Old players read only the plain names, so a folder with variants stays a
// valid folder for them; one without variants is read exactly as before.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumo {

struct LanguageTag {
  std::string language;  // ISO 639-1, lower case: "de"
  std::string region;    // two letters, upper case: "AT"; empty for none

  // "de", "de-AT".
  std::string Text() const { return region.empty() ? language : language + "-" + region; }
  bool operator==(const LanguageTag& o) const {
    return language == o.language && region == o.region;
  }
  bool operator!=(const LanguageTag& o) const { return !(*this == o); }
  bool operator<(const LanguageTag& o) const {
    return language != o.language ? language < o.language : region < o.region;
  }
};

// Whether `code` (two letters, any case) is a language of ISO 639-1.
bool IsLanguageCode(std::string_view code);

// A tag as a variant's name and the designer's box write it: "de" or
// "pt-BR", letters in any case; nullopt for anything else ("deu", "de_AT",
// "de-", "old", "x1").
std::optional<LanguageTag> ParseLanguageTag(std::string_view text);

// The language a system names: a Windows name ("de-AT", "zh-Hant-TW",
// "es-419") or a POSIX locale ("de_AT.UTF-8", "sr_RS@latin", "pt"). A
// script is passed over and a region that is no two letters dropped;
// "C", "POSIX" and their forms ("C.UTF-8"), and a language without a
// two-letter code, name none.
std::optional<LanguageTag> LanguageOfSystemName(std::string_view name);

// The user's languages on Linux, from the environment's variables (an
// empty text for one that is not set): the entries of LANGUAGE (a colon
// list) that name a language; when none does, the language of the first
// of LC_ALL, LC_MESSAGES and LANG that is set. Each language once.
std::vector<LanguageTag> LanguagesFromLocaleVariables(std::string_view language,
                                                      std::string_view lc_all,
                                                      std::string_view lc_messages,
                                                      std::string_view lang);

// The languages of system names in their order (Windows' preferred UI
// languages), each once; names that name none are left out.
std::vector<LanguageTag> LanguagesFromSystemNames(const std::vector<std::string>& names);

// A menu file's name (a path: its last part counts) split into the plain
// menu's name and the language of the variant it is, if it is one:
// "lumo2-de.ini" is "lumo2.ini" in "de", "menu\lumo2-PT-br.INI" is
// "menu\lumo2.INI" in "pt-BR"; "lumoplay-old.ini", "lumo2.ini" and
// "lumo2ini" are plain.
struct MenuFileName {
  std::string plain;
  std::optional<LanguageTag> language;
};
MenuFileName SplitMenuFileName(std::string_view name);

// The variant of a plain menu's name (a path: its last part counts) in
// `tag`: "lumo2.ini" and "de-AT" give "lumo2-de-AT.ini"; nullopt for a
// name that can have no variants (one that does not end in ".ini").
std::optional<std::string> VariantName(std::string_view plain_name, const LanguageTag& tag);

// The names a player tries, in order, for a menu named `name` and a user
// who prefers `languages`: for each language "NAME-ll-RR.ini" (when it
// has a region), then "NAME-ll.ini", each once, then `name` itself. A name
// that is a variant, or can have none, is tried alone.
std::vector<std::string> MenuNamesToTry(std::string_view name,
                                        const std::vector<LanguageTag>& languages);

// The menu file a player reads for `name` and a user who prefers
// `languages`: the first of MenuNamesToTry that `exists` (the program's own
// test of a file, which finds names without regard to case), else `name`,
// whose absence the caller reports as it always has.
std::string MenuFileForUser(std::string_view name, const std::vector<LanguageTag>& languages,
                            const std::function<bool(const std::string&)>& exists);

// The variants of the plain menu `plain_name` (its last part) among the
// file names of its folder: names compared with the one fold, sorted by
// tag; a name is taken once for its tag (the first in byte order).
struct MenuVariant {
  LanguageTag language;
  std::string name;  // as the folder spells it
};
std::vector<MenuVariant> VariantsAmong(const std::vector<std::string>& names_in_folder,
                                       std::string_view plain_name);

}  // namespace lumo
