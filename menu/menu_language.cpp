/*
 * Works out which translation of a menu file to read. System locale names become LanguageTag
 * values with a lower-case language and an upper-case region, so tags compare by plain equality.
 * On the file side CutMenuName takes a path apart, SplitMenuFileName and VariantName remove or
 * insert a tag before the extension, and MenuNamesToTry builds the ordered candidates that
 * MenuFileForUser tests with the caller's callback. VariantsAmong goes the other way, from a
 * folder's listing to the variants in it.
 */
#include "menu/menu_language.h"

#include <algorithm>
#include <iterator>

#include "menu/name_fold.h"

namespace lumo {
namespace {

// ISO 639-1, sorted: the languages a variant may be in.
constexpr const char* kLanguageCodes[] = {
    "aa", "ab", "ae", "af", "ak", "am", "an", "ar", "as", "av", "ay", "az", "ba", "be", "bg", "bh",
    "bi", "bm", "bn", "bo", "br", "bs", "ca", "ce", "ch", "co", "cr", "cs", "cu", "cv", "cy", "da",
    "de", "dv", "dz", "ee", "el", "en", "eo", "es", "et", "eu", "fa", "ff", "fi", "fj", "fo", "fr",
    "fy", "ga", "gd", "gl", "gn", "gu", "gv", "ha", "he", "hi", "ho", "hr", "ht", "hu", "hy", "hz",
    "ia", "id", "ie", "ig", "ii", "ik", "io", "is", "it", "iu", "ja", "jv", "ka", "kg", "ki", "kj",
    "kk", "kl", "km", "kn", "ko", "kr", "ks", "ku", "kv", "kw", "ky", "la", "lb", "lg", "li", "ln",
    "lo", "lt", "lu", "lv", "mg", "mh", "mi", "mk", "ml", "mn", "mr", "ms", "mt", "my", "na", "nb",
    "nd", "ne", "ng", "nl", "nn", "no", "nr", "nv", "ny", "oc", "oj", "om", "or", "os", "pa", "pi",
    "pl", "ps", "pt", "qu", "rm", "rn", "ro", "ru", "rw", "sa", "sc", "sd", "se", "sg", "si", "sk",
    "sl", "sm", "sn", "so", "sq", "sr", "ss", "st", "su", "sv", "sw", "ta", "te", "tg", "th", "ti",
    "tk", "tl", "tn", "to", "tr", "ts", "tt", "tw", "ty", "ug", "uk", "ur", "uz", "ve", "vi", "vo",
    "wa", "wo", "xh", "yi", "yo", "za", "zh", "zu",
};

constexpr char kMenuExtension[] = ".ini";

bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// True for an empty text as well, so the callers check the length themselves.
bool AllLetters(std::string_view text) {
  return std::all_of(text.begin(), text.end(), IsAsciiLetter);
}

std::string UpperAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

// The parts of a system's name between "-" and "_".
std::vector<std::string_view> Subtags(std::string_view name) {
  std::vector<std::string_view> parts;
  std::size_t from = 0;
  for (;;) {
    const std::size_t cut = name.find_first_of("-_", from);
    // With no separator left, cut is npos and substr takes the rest. Even an empty name yields one
    // part, so LanguageOfSystemName can call front() unchecked. The parts are views into the
    // name's text.
    parts.push_back(name.substr(from, cut == std::string_view::npos ? cut : cut - from));
    if (cut == std::string_view::npos) return parts;
    from = cut + 1;
  }
}

// The first mention keeps its place, which is the user's order of preference; an empty tag is
// skipped. "de" and "de-AT" are different tags and may both stand.
void AddOnce(std::vector<LanguageTag>* tags, const std::optional<LanguageTag>& tag) {
  if (tag && std::find(tags->begin(), tags->end(), *tag) == tags->end()) tags->push_back(*tag);
}

// A menu file's name cut into its folder part, its stem and its extension;
// false when it does not end in ".ini" after a stem.
struct NameCut {
  std::string_view folder;  // up to and including the last separator
  std::string_view stem;
  std::string_view extension;  // ".ini" as written
};
// The three views point into the text of name, which must outlive the cut. On false nothing has
// been written to cut.
bool CutMenuName(std::string_view name, NameCut* cut) {
  const std::size_t separator = name.find_last_of("\\/");
  const std::size_t base = separator == std::string_view::npos ? 0 : separator + 1;
  const std::size_t ext_size = sizeof kMenuExtension - 1;
  // At least one stem character is needed, so ".ini" alone fails. The check also keeps the
  // unsigned subtractions below from wrapping.
  if (name.size() < base + ext_size + 1) return false;
  const std::string_view extension = name.substr(name.size() - ext_size);
  if (!SameAsciiIgnoringCase(extension, kMenuExtension)) return false;
  cut->folder = name.substr(0, base);
  cut->stem = name.substr(base, name.size() - ext_size - base);
  cut->extension = extension;
  return true;
}

}  // namespace

bool IsLanguageCode(std::string_view code) {
  if (code.size() != 2 || !AllLetters(code)) return false;
  const std::string lower = LowerAscii(code);
  // The search relies on the table's ascending order and lower-case codes; a code added out of
  // place could be missed.
  return std::binary_search(std::begin(kLanguageCodes), std::end(kLanguageCodes), lower,
                            [](std::string_view a, std::string_view b) { return a < b; });
}

std::optional<LanguageTag> ParseLanguageTag(std::string_view text) {
  const std::string_view language = text.substr(0, 2);
  if (!IsLanguageCode(language)) return std::nullopt;
  if (text.size() == 2) return LanguageTag{LowerAscii(language), ""};
  // "pt-BR" is two letters, a hyphen at index 2 and two letters from index 3. The region is
  // checked for its form only, not against a list, so "de-XX" parses.
  if (text.size() != 5 || text[2] != '-' || !AllLetters(text.substr(3))) return std::nullopt;
  return LanguageTag{LowerAscii(language), UpperAscii(text.substr(3))};
}

std::optional<LanguageTag> LanguageOfSystemName(std::string_view name) {
  // A POSIX locale's code set and modifier say nothing of the language.
  name = name.substr(0, name.find_first_of(".@"));
  const std::vector<std::string_view> parts = Subtags(name);
  if (!IsLanguageCode(parts.front())) return std::nullopt;
  LanguageTag tag{LowerAscii(parts.front()), ""};
  // "zh-Hant-TW" gives zh, Hant and TW: the four-letter script is skipped, TW becomes the region
  // and the loop stops. For "es-419" the part has three characters, so the loop stops with the
  // region empty.
  for (std::size_t i = 1; i < parts.size(); ++i) {
    const std::string_view part = parts[i];
    if (part.size() == 4 && AllLetters(part)) continue;  // a script: "Hant", "Latn"
    if (part.size() == 2 && AllLetters(part)) tag.region = UpperAscii(part);
    break;  // a region of digits ("419") or what follows a region
  }
  return tag;
}

std::vector<LanguageTag> LanguagesFromLocaleVariables(std::string_view language,
                                                      std::string_view lc_all,
                                                      std::string_view lc_messages,
                                                      std::string_view lang) {
  std::vector<LanguageTag> tags;
  std::size_t from = 0;
  while (from <= language.size() && !language.empty()) {
    const std::size_t colon = language.find(':', from);
    const std::string_view entry =
        language.substr(from, colon == std::string_view::npos ? colon : colon - from);
    if (!entry.empty()) AddOnce(&tags, LanguageOfSystemName(entry));
    if (colon == std::string_view::npos) break;
    from = colon + 1;
  }
  if (!tags.empty()) return tags;
  // The first that is set decides, as for every other message of the
  // system: LC_ALL=C names no language, whatever LANG says.
  for (std::string_view variable : {lc_all, lc_messages, lang}) {
    if (variable.empty()) continue;
    AddOnce(&tags, LanguageOfSystemName(variable));
    break;
  }
  return tags;
}

std::vector<LanguageTag> LanguagesFromSystemNames(const std::vector<std::string>& names) {
  std::vector<LanguageTag> tags;
  for (const std::string& name : names) AddOnce(&tags, LanguageOfSystemName(name));
  return tags;
}

MenuFileName SplitMenuFileName(std::string_view name) {
  NameCut cut;
  if (!CutMenuName(name, &cut)) return {std::string(name), std::nullopt};
  const std::string_view stem = cut.stem;
  // "-ll-RR" first: in "lumo2-pt-br" the "br" is Brazil's, not Breton.
  for (std::size_t tag_size : {std::size_t{5}, std::size_t{2}}) {
    // One character more than the hyphen and tag is required, so "-de.ini" is plain. For
    // "lumo2-pt-br", 11 long, index 11 - 5 - 1 = 5 holds the hyphen, and the first five characters
    // become the plain stem. "lumo2-de" has an "m" at index 2 and is matched in the second pass,
    // with size 2.
    if (stem.size() < tag_size + 2 || stem[stem.size() - tag_size - 1] != '-') continue;
    const std::optional<LanguageTag> tag = ParseLanguageTag(stem.substr(stem.size() - tag_size));
    if (!tag) continue;
    std::string plain(cut.folder);
    plain += stem.substr(0, stem.size() - tag_size - 1);
    plain += cut.extension;
    return {std::move(plain), tag};
  }
  return {std::string(name), std::nullopt};
}

std::optional<std::string> VariantName(std::string_view plain_name, const LanguageTag& tag) {
  NameCut cut;
  if (!CutMenuName(plain_name, &cut)) return std::nullopt;
  std::string name(cut.folder);
  name += cut.stem;
  name += "-" + tag.Text();
  name += cut.extension;
  return name;
}

std::vector<std::string> MenuNamesToTry(std::string_view name,
                                        const std::vector<LanguageTag>& languages) {
  std::vector<std::string> names;
  // A variant's name gets no candidate but itself; VariantName does not check this and would turn
  // "lumo2-de.ini" into "lumo2-de-fr.ini".
  if (!SplitMenuFileName(name).language) {
    auto add = [&names, name](const LanguageTag& tag) {
      std::optional<std::string> variant = VariantName(name, tag);
      if (variant && std::find(names.begin(), names.end(), *variant) == names.end())
        names.push_back(std::move(*variant));
    };
    // For de-AT then de-DE the order is "-de-AT", "-de", "-de-DE": the bare language directly
    // follows its first region, and the second "-de" is dropped as a duplicate.
    for (const LanguageTag& tag : languages) {
      if (!tag.region.empty()) add(tag);
      add({tag.language, ""});
    }
  }
  names.emplace_back(name);
  return names;
}

std::string MenuFileForUser(std::string_view name, const std::vector<LanguageTag>& languages,
                            const std::function<bool(const std::string&)>& exists) {
  // The plain name alone costs the one test a player has always made.
  if (languages.empty()) return std::string(name);
  // The last candidate is name itself, so exists is asked about it too; if that fails as well,
  // name is still returned.
  std::vector<std::string> names = MenuNamesToTry(name, languages);
  for (std::string& candidate : names)
    if (exists(candidate)) return std::move(candidate);
  return std::string(name);
}

std::vector<MenuVariant> VariantsAmong(const std::vector<std::string>& names_in_folder,
                                       std::string_view plain_name) {
  NameCut cut;
  if (!CutMenuName(plain_name, &cut)) return {};
  std::string plain(cut.stem);
  plain += cut.extension;
  std::vector<MenuVariant> variants;
  for (const std::string& name : names_in_folder) {
    MenuFileName split = SplitMenuFileName(name);
    if (split.language && SameName(split.plain, plain)) variants.push_back({*split.language, name});
  }
  // Sorting by tag puts equal tags side by side, which unique needs, and the name as second key
  // settles which one stays: of "lumo2-DE.ini" and "lumo2-de.ini" the first is kept, as "D" sorts
  // before "d".
  std::sort(variants.begin(), variants.end(), [](const MenuVariant& a, const MenuVariant& b) {
    return a.language != b.language ? a.language < b.language : a.name < b.name;
  });
  variants.erase(std::unique(variants.begin(), variants.end(),
                             [](const MenuVariant& a, const MenuVariant& b) {
                               return a.language == b.language;
                             }),
                 variants.end());
  return variants;
}

}  // namespace lumo
