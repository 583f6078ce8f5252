/*
 * Follows a user's language from the system's settings to the menu file that is read. Language
 * names become tags, tags are put into and split out of file names such as "lumo2-de.ini", and an
 * ordered list of names is tried until one exists. The tables go through these steps in that order
 * and compare mostly text, with "(none)" for a missing tag. The existence test is passed in as a
 * function, so the choice of a file is checked against a set of names instead of a disc.
 */
#include "menu/menu_language.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace lumo {
namespace {

// Joins the tags with single spaces in their given order, so one string comparison checks content,
// order and duplicates. An empty list gives "".
std::string Texts(const std::vector<LanguageTag>& tags) {
  std::string out;
  for (const LanguageTag& tag : tags) out += (out.empty() ? "" : " ") + tag.Text();
  return out;
}

// No tag's text has parentheses, so "(none)" cannot be mistaken for one.
std::string Shown(const std::optional<LanguageTag>& tag) {
  return tag ? tag->Text() : "(none)";
}

TEST(LanguageTagTest, ReadsTheTagsOfVariantNames) {
  // Case is normalised: "PT-br" reads as "pt-BR". The language must be a known code but the region
  // only two letters, which is why "zh-XX" passes while "xx" and "qq-DE" do not. An underscore is
  // refused here, though LanguageOfSystemName takes it.
  const struct {
    const char* text;
    const char* tag;
  } cases[] = {
      {"de", "de"},          {"DE", "de"},        {"pt-BR", "pt-BR"}, {"pt-br", "pt-BR"},
      {"PT-br", "pt-BR"},    {"de-AT", "de-AT"},  {"zh-XX", "zh-XX"}, {"no", "no"},
      {"deu", "(none)"},     {"de_AT", "(none)"}, {"de-", "(none)"},  {"de-A", "(none)"},
      {"de-ATX", "(none)"},  {"de-4T", "(none)"}, {"old", "(none)"},  {"xx", "(none)"},
      {"x1", "(none)"},      {"", "(none)"},      {"d", "(none)"},    {"qq-DE", "(none)"},
      {"de-AT-1", "(none)"}, {"é", "(none)"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.tag, Shown(ParseLanguageTag(c.text))) << c.text;
}

TEST(LanguageTagTest, KnowsTheLanguagesOfIso639) {
  // Counts over all 26 x 26 = 676 pairs, so a code added or lost by mistake shows up even if the
  // two lists below do not name it.
  int codes = 0;
  for (char a = 'a'; a <= 'z'; ++a)
    for (char b = 'a'; b <= 'z'; ++b) codes += IsLanguageCode(std::string{a, b}) ? 1 : 0;
  // ISO 639-1's two-letter codes, Bihari's included.
  EXPECT_EQ(184, codes);
  for (const char* code : {"en", "de", "fr", "el", "ja", "zh", "ar", "he", "ru", "uk", "ZU", "Nb"})
    EXPECT_TRUE(IsLanguageCode(code)) << code;
  // Among these are withdrawn codes such as "iw" for Hebrew, whose current code "he" is accepted
  // above.
  for (const char* code : {"iw", "in", "ji", "xx", "qq", "sh", "mo", "e", "eng", "e1"})
    EXPECT_FALSE(IsLanguageCode(code)) << code;
}

TEST(LanguageTagTest, ReadsTheSystemsNames) {
  // A script between language and region is dropped, so "zh-Hant-TW" gives "zh-TW"; a numeric
  // region is dropped too, leaving "es" of "es-419". Whatever follows "." or "@" does not count. A
  // three-letter language such as "fil" gives no tag rather than a shortened one.
  const struct {
    const char* name;
    const char* tag;
  } cases[] = {
      // Windows
      {"de-AT", "de-AT"},
      {"en-US", "en-US"},
      {"zh-Hant-TW", "zh-TW"},
      {"sr-Latn-RS", "sr-RS"},
      {"zh-Hans", "zh"},
      {"es-419", "es"},
      {"de-DE_phoneb", "de-DE"},
      {"fil-PH", "(none)"},
      {"qps-ploc", "(none)"},
      {"x-IV", "(none)"},
      // POSIX locales
      {"de_AT.UTF-8", "de-AT"},
      {"pt_BR", "pt-BR"},
      {"de_DE.ISO-8859-15@euro", "de-DE"},
      {"sr_RS@latin", "sr-RS"},
      {"el_GR.utf8", "el-GR"},
      {"de", "de"},
      {"ja_JP.eucJP", "ja-JP"},
      {"C", "(none)"},
      {"POSIX", "(none)"},
      {"C.UTF-8", "(none)"},
      {"C.utf8", "(none)"},
      {"", "(none)"},
      {".UTF-8", "(none)"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.tag, Shown(LanguageOfSystemName(c.name))) << c.name;
}

TEST(LanguageTagTest, TakesTheLinuxUsersLanguagesInOrder) {
  // LANGUAGE is a list split at colons and comes first, even with LANG=C. If it yields no tag, the
  // first non-empty one of LC_ALL, LC_MESSAGES and LANG decides alone: LC_ALL=C ends the search
  // with no language although LC_MESSAGES names German.
  const struct {
    const char *language, *lc_all, *lc_messages, *lang;
    const char* languages;
  } cases[] = {
      {"", "", "", "", ""},  // no LANG at all
      {"", "", "", "de_AT.UTF-8", "de-AT"},
      {"", "", "", "C.UTF-8", ""},
      {"", "", "", "POSIX", ""},
      {"pt_BR:pt:en", "", "", "C", "pt-BR pt en"},
      {"de:de:fr_FR", "", "", "", "de fr-FR"},  // each once
      {"::de::", "", "", "", "de"},
      {"C", "", "", "fr_FR.UTF-8", "fr-FR"},  // LANGUAGE naming none
      {"", "el_GR.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", "el-GR"},
      {"", "", "de_DE.UTF-8", "fr_FR.UTF-8", "de-DE"},
      {"", "C", "de_DE.UTF-8", "fr_FR.UTF-8", ""},  // LC_ALL=C names none, whatever LANG says
      {"", "", "", "ja_JP.UTF-8", "ja-JP"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.languages,
              Texts(LanguagesFromLocaleVariables(c.language, c.lc_all, c.lc_messages, c.lang)))
        << c.language << " | " << c.lc_all << " | " << c.lc_messages << " | " << c.lang;
}

TEST(LanguageTagTest, TakesWindowsPreferredLanguagesInOrder) {
  // Names without a tag are skipped, and a repeated one keeps its first place: the second "de-AT"
  // adds nothing between "en-US" and "fr".
  EXPECT_EQ("de-AT en-US fr",
            Texts(LanguagesFromSystemNames({"de-AT", "qps-ploc", "en-US", "de-AT", "fr", ""})));
  EXPECT_EQ("", Texts(LanguagesFromSystemNames({})));
}

TEST(MenuFileNameTest, TellsVariantsFromPlainNames) {
  // A name that is no variant comes back whole as its own plain name. Language and region are
  // tried together before a language alone, so "lumo-de-fr.ini" is "lumo.ini" in de-FR, not
  // "lumo-de.ini" in French. The ending needs its dot, and the plain name keeps its case and
  // folder.
  const struct {
    const char* name;
    const char* plain;
    const char* tag;
  } cases[] = {
      {"lumo2-de.ini", "lumo2.ini", "de"},
      {"lumoplay-de.ini", "lumoplay.ini", "de"},
      {"lumoplay-pt-BR.ini", "lumoplay.ini", "pt-BR"},
      {"LUMO2-PT-br.INI", "LUMO2.INI", "pt-BR"},
      {"lumo2-pt-br.ini", "lumo2.ini", "pt-BR"},  // not Breton of "lumo2-pt"
      {"lumo-de-fr.ini", "lumo.ini", "de-FR"},    // German of France
      {"menu\\lumo2-el.ini", "menu\\lumo2.ini", "el"},
      {"/media/disc/menu/lumo2-ja.ini", "/media/disc/menu/lumo2.ini", "ja"},
      {"lumo-x-de.ini", "lumo-x.ini", "de"},
      {"lumoplay-old.ini", "lumoplay-old.ini", "(none)"},
      {"lumoplay-backup.ini", "lumoplay-backup.ini", "(none)"},
      {"lumoplay-xx.ini", "lumoplay-xx.ini", "(none)"},
      {"lumoplay-v2.ini", "lumoplay-v2.ini", "(none)"},
      {"lumoplay-de-v2.ini", "lumoplay-de-v2.ini", "(none)"},
      {"lumoplay.ini", "lumoplay.ini", "(none)"},
      {"lumo2ini", "lumo2ini", "(none)"},
      {"lumo2-deini", "lumo2-deini", "(none)"},
      {"lumo2-de.ini.txt", "lumo2-de.ini.txt", "(none)"},
      {"-de.ini", "-de.ini", "(none)"},  // no plain name before it
      {"de.ini", "de.ini", "(none)"},
      {"lumo2_de.ini", "lumo2_de.ini", "(none)"},
      {"lumo2-de\\x.ini", "lumo2-de\\x.ini", "(none)"},
      {"", "", "(none)"},
  };
  for (const auto& c : cases) {
    const MenuFileName split = SplitMenuFileName(c.name);
    EXPECT_EQ(c.plain, split.plain) << c.name;
    EXPECT_EQ(c.tag, Shown(split.language)) << c.name;
  }
}

TEST(MenuFileNameTest, NamesAVariant) {
  // The tag goes in before the ending, whose case is kept. Without ".ini", or with nothing before
  // it, there is no variant name and the result is empty.
  EXPECT_EQ("lumo2-de-AT.ini", VariantName("lumo2.ini", {"de", "AT"}).value_or("(none)"));
  EXPECT_EQ("LUMO2-de.INI", VariantName("LUMO2.INI", {"de", ""}).value_or("(none)"));
  EXPECT_EQ("D:\\MENU\\lumoplay-el.ini",
            VariantName("D:\\MENU\\lumoplay.ini", {"el", ""}).value_or("(none)"));
  EXPECT_EQ("(none)", VariantName("lumo2ini", {"de", ""}).value_or("(none)"));
  EXPECT_EQ("(none)", VariantName(".ini", {"de", ""}).value_or("(none)"));
  // Each variant splits back into its plain name and its tag.
  for (const LanguageTag& tag : std::vector<LanguageTag>{{"de", ""}, {"pt", "BR"}, {"br", ""}}) {
    // Dereferencing is sound because "lumo2.ini" can have variants. The tags pt-BR and br together
    // show that "-pt-BR" and "-br" split differently.
    const MenuFileName split = SplitMenuFileName(*VariantName("lumo2.ini", tag));
    EXPECT_EQ("lumo2.ini", split.plain);
    EXPECT_EQ(tag.Text(), Shown(split.language));
  }
}

TEST(MenuFileNameTest, TriesEachPreferredLanguageThenThePlainName) {
  // A language with a region is followed at once by the language alone, and a name already listed
  // is not repeated: de-AT, de and en-GB give five names, not six. With pt-BR before pt-PT, the
  // general "lumo2-pt.ini" is therefore tried ahead of "lumo2-pt-PT.ini".
  const struct {
    const char* name;
    std::vector<LanguageTag> languages;
    std::vector<std::string> tried;
  } cases[] = {
      {"lumo2.ini", {}, {"lumo2.ini"}},
      {"lumo2.ini", {{"de", ""}}, {"lumo2-de.ini", "lumo2.ini"}},
      {"lumo2.ini", {{"de", "AT"}}, {"lumo2-de-AT.ini", "lumo2-de.ini", "lumo2.ini"}},
      {"lumo2.ini",
       {{"de", "AT"}, {"de", ""}, {"en", "GB"}},
       {"lumo2-de-AT.ini", "lumo2-de.ini", "lumo2-en-GB.ini", "lumo2-en.ini", "lumo2.ini"}},
      {"lumo2.ini",
       {{"pt", "BR"}, {"pt", "PT"}},
       {"lumo2-pt-BR.ini", "lumo2-pt.ini", "lumo2-pt-PT.ini", "lumo2.ini"}},
      // A variant named by a link is exactly that file.
      {"lumo2-fr.ini", {{"de", ""}}, {"lumo2-fr.ini"}},
      {"lumo2-de.ini", {{"de", "AT"}}, {"lumo2-de.ini"}},
      // A name that can have no variants.
      {"lumo2ini", {{"de", ""}}, {"lumo2ini"}},
      {"D:\\MENU\\lumoplay.ini",
       {{"el", ""}},
       {"D:\\MENU\\lumoplay-el.ini", "D:\\MENU\\lumoplay.ini"}},
      {"lumoplay-old.ini", {{"de", ""}}, {"lumoplay-old-de.ini", "lumoplay-old.ini"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.tried, MenuNamesToTry(c.name, c.languages)) << c.name << " " << Texts(c.languages);
}

TEST(MenuFileNameTest, ReadsTheFirstThatExists) {
  const std::set<std::string> folder = {"lumoplay.ini", "lumoplay-de.ini", "lumoplay-pt-BR.ini",
                                        "lumo2.ini", "lumo3-de.ini"};
  std::vector<std::string> asked;
  // Records each name it is asked for, so that the end of the test can tell whether the folder was
  // consulted at all.
  auto exists = [&](const std::string& name) {
    asked.push_back(name);
    return folder.count(name) != 0;
  };
  // A pt-PT user gets the plain menu although a pt-BR one exists: only pt-PT and pt are tried,
  // never another region.
  const struct {
    const char* name;
    std::vector<LanguageTag> languages;
    const char* read;
  } cases[] = {
      {"lumoplay.ini", {{"de", "AT"}}, "lumoplay-de.ini"},
      {"lumoplay.ini", {{"pt", "BR"}}, "lumoplay-pt-BR.ini"},
      {"lumoplay.ini", {{"pt", "PT"}}, "lumoplay.ini"},
      {"lumoplay.ini", {{"fr", ""}, {"de", ""}}, "lumoplay-de.ini"},
      {"lumoplay.ini", {}, "lumoplay.ini"},
      {"lumo2.ini", {{"de", ""}}, "lumo2.ini"},
      {"lumo3.ini", {{"de", ""}}, "lumo3-de.ini"},
      // Nothing there: the plain name, whose absence the player reports.
      {"lumo3.ini", {{"fr", ""}}, "lumo3.ini"},
      {"lumo4.ini", {{"de", ""}}, "lumo4.ini"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.read, MenuFileForUser(c.name, c.languages, exists))
        << c.name << " " << Texts(c.languages);
  // A user without a language asks nothing: the caller's one test stays.
  asked.clear();
  EXPECT_EQ("lumo9.ini", MenuFileForUser("lumo9.ini", {}, exists));
  EXPECT_TRUE(asked.empty());
}

TEST(MenuFileNameTest, FindsTheVariantsInAFolder) {
  // Holds two names for the tag de: "lumoplay-DE.ini" wins because "D" (0x44) sorts before "d"
  // (0x64). The plain menu, unknown tags and other endings are left out.
  const std::vector<std::string> names = {
      "lumoplay.ini",     "LUMOPLAY-FR.INI",    "lumoplay-de.ini", "lumoplay-de-AT.ini",
      "lumoplay-old.ini", "lumoplay-xx.ini",    "lumo2-de.ini",    "lumoplay-DE.ini",
      "lumoplay-el.txt",  "lumoplay-pt-br.ini", "ΜΕΝΟΎ-el.ini",    "μενού-de.ini"};
  std::string found;
  for (const MenuVariant& v : VariantsAmong(names, "lumoplay.ini"))
    found += v.language.Text() + "=" + v.name + " ";
  // One name per tag, the first in byte order.
  EXPECT_EQ(
      "de=lumoplay-DE.ini de-AT=lumoplay-de-AT.ini fr=LUMOPLAY-FR.INI pt-BR=lumoplay-pt-br.ini ",
      found);
  // The string is reused, so the first result has to go before the next is built.
  found.clear();
  // Names compared with the one fold: Greek in another case.
  for (const MenuVariant& v : VariantsAmong(names, "D:\\MENU\\μενού.ini"))
    found += v.language.Text() + "=" + v.name + " ";
  // Ordered by tag, not by place in the list, where the Greek variant stands first. The folder in
  // the plain name plays no part in the match.
  EXPECT_EQ("de=μενού-de.ini el=ΜΕΝΟΎ-el.ini ", found);
  EXPECT_TRUE(VariantsAmong(names, "lumo9.ini").empty());
  EXPECT_TRUE(VariantsAmong(names, "lumoplay").empty());
}

}  // namespace
}  // namespace lumo
