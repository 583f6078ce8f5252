// lumo check on a folder with menus in several languages: every variant a
// user of some language reaches, each language's chain followed as the
// player follows it, and the translations' own codes.
#include <functional>

#include "tests/unit/disc/disc_fixture.h"

namespace lumo::disc::testing {
namespace {

// The base menu's two buttons with `captions`, or more.
MenuDefinition Translated(std::vector<MenuButton> buttons,
                          const std::string& picture = "logo.bmp") {
  return test_menus::Menu(std::move(buttons), picture);
}

// Two buttons, as many as the base menu has, so this stands as a translation of it without a
// translation-differs warning.
MenuDefinition German() {
  return Translated({{"&Lies mich", "%docs\\readme.txt"}, {"&Beenden", ""}});
}

MenuDefinition Linking(const std::string& link) {
  return Translated({{"&Next", link}, {"E&xit", ""}});
}

struct Row {
  const char* name;
  // Runs on a folder that already holds a plain lumoplay.ini with its picture and docs; a row
  // writes over that start menu or removes it where it needs another.
  std::function<void(MediumFixture&)> setup;
  std::vector<std::string> expected;
};

const std::vector<Row>& Rows() {
  static const std::vector<Row> rows = {
      {"a translation like its plain menu",
       [](MediumFixture& f) { f.WriteMenu("lumoplay-de.ini", German()); },
       {}},
      {"a translation with a button more",
       [](MediumFixture& f) {
         MenuDefinition m = German();
         m.buttons.push_back({"&Hilfe", "%docs\\readme.txt"});
         f.WriteMenu("lumoplay-de.ini", m);
       },
       {"lumoplay-de.ini:16: warning: translation-differs"}},
      {"a translation with a button less",
       [](MediumFixture& f) {
         f.WriteMenu("lumoplay-pt-BR.ini", Translated({{"&Sair", ""}}));
       },
       {"lumoplay-pt-BR.ini:14: warning: translation-differs"}},
      {"a copy and a backup are no translations",
       [](MediumFixture& f) {
         // Read as translations, these three would give translation-differs for the button counts
         // and menu-missing for lumo9.ini. "xx" shows that two letters alone do not make a
         // language.
         f.WriteMenu("lumoplay-old.ini", Translated({{"&A", ""}, {"&B", ""}, {"&C", ""}}));
         f.WriteMenu("lumoplay-backup.ini", Translated({{"&A", "lumo9.ini"}}));
         f.WriteMenu("lumoplay-xx.ini", Translated({{"&A", "lumo9.ini"}}));
       },
       {}},
      {"a chained menu without the start menu's language",
       [](MediumFixture& f) {
         f.WriteMenu("lumoplay.ini", Linking("lumo2.ini"));
         // The German start menu leads to lumo2.ini, which has no German variant, so its users
         // fall back to the plain menu. That is a note, since they still get a menu.
         f.WriteMenu("lumoplay-de.ini", Linking("lumo2.ini"));
         f.WriteMenu("lumo2.ini", BaseMenu());
       },
       {"lumo2.ini:0: note: translation-missing"}},
      {"a region's chain through its language's menus",
       [](MediumFixture& f) {
         f.WriteMenu("lumoplay.ini", Linking("lumo2.ini"));
         // For de-AT the link to lumo2.ini is looked up as lumo2-de-AT.ini, then lumo2-de.ini,
         // then the plain file. The second exists, so no translation counts as missing.
         f.WriteMenu("lumoplay-de-AT.ini", Linking("lumo2.ini"));
         f.WriteMenu("lumo2.ini", BaseMenu());
         f.WriteMenu("lumo2-de.ini", German());
       },
       {}},
      {"a chained menu in one language only",
       [](MediumFixture& f) {
         f.WriteMenu("lumoplay.ini", Linking("lumo2.ini"));
         // The link to lumo2.ini gives no menu-missing on lumoplay.ini as well: the lone variant
         // is the one problem reported.
         f.WriteMenu("lumo2-el.ini", BaseMenu());
       },
       {"lumo2-el.ini:0: warning: variant-without-plain"}},
      {"the start menu in one language only",
       [](MediumFixture& f) {
         // The fixture has written a plain start menu, which must go for the Greek one to stand
         // alone.
         fs::remove(f.folder() / "lumoplay.ini");
         f.WriteMenu("lumoplay-el.ini", BaseMenu());
       },
       {"lumoplay-el.ini:0: warning: variant-without-plain"}},
      {"a missing menu in a translation's own chain",
       [](MediumFixture& f) {
         // Only the German start menu links to lumo3.ini, so the error appears only if the German
         // chain is followed from its own start, and it names the German file.
         f.WriteMenu("lumoplay-de.ini", Translated({{"&Weiter", "lumo3.ini"}, {"&Beenden", ""}}));
       },
       {"lumoplay-de.ini:13: error: menu-missing"}},
      {"a translation's own picture missing",
       [](MediumFixture& f) {
         f.WriteMenu(
             "lumoplay-fr.ini",
             Translated({{"&Lisez-moi", "%docs\\readme.txt"}, {"&Quitter", ""}}, "logo-fr.bmp"));
       },
       {"lumoplay-fr.ini:1: error: picture-missing"}},
      {"a language met only in a chained menu's translation",
       [](MediumFixture& f) {
         f.WriteMenu("lumoplay.ini", Linking("lumo2.ini"));
         f.WriteMenu("lumo2.ini", Linking("lumoplay.ini"));
         // There is no lumoplay-fr.ini: a French user starts on the plain menu and gets French at
         // lumo2. The languages to follow must therefore come from the chained menus too, and the
         // loop back to the start must end.
         f.WriteMenu("lumo2-fr.ini", Linking("lumo9.ini"));
       },
       {"lumo2-fr.ini:13: error: menu-missing"}},
      {"a problem of a menu every language reaches, once",
       [](MediumFixture& f) {
         f.WriteMenu("lumoplay.ini", Linking("lumo2.ini"));
         f.WriteMenu("lumoplay-de.ini", Linking("lumo2.ini"));
         f.WriteMenu("lumoplay-fr.ini", Linking("lumo2.ini"));
         // Three start menus link to lumo2.ini, but its missing picture may be listed just once.
         // The variants below keep logo.bmp and the single button, so they add nothing.
         f.WriteMenu("lumo2.ini", Translated({{"&Back", "lumoplay.ini"}}, "gone.bmp"));
         f.WriteMenu("lumo2-de.ini", Translated({{"&Back", "lumoplay.ini"}}));
         f.WriteMenu("lumo2-fr.ini", Translated({{"&Back", "lumoplay.ini"}}));
       },
       {"lumo2.ini:1: error: picture-missing"}},
      {"a translation found in another case, by design",
       [](MediumFixture& f) {
         f.WriteMenu("lumoplay.ini", Linking("lumo2.ini"));
         // Both variants are found whatever the case of their names, and the difference brings no
         // case-mismatch warning. Were Lumo2-De.Ini not found, a translation-missing note would
         // appear.
         f.WriteMenu("LUMOPLAY-DE.INI", Linking("lumo2.ini"));
         f.WriteMenu("lumo2.ini", BaseMenu());
         f.WriteMenu("Lumo2-De.Ini", German());
       },
       {}},
  };
  return rows;
}

class LanguageCheckTable : public ::testing::TestWithParam<std::size_t> {};

// Comparing whole lists makes a repeated, additional or reordered problem fail the row, not just
// an absent one.
TEST_P(LanguageCheckTable, ReportsEachLanguagesProblemsOnce) {
  const Row& row = Rows()[GetParam()];
  MediumFixture fixture;
  row.setup(fixture);
  EXPECT_EQ(row.expected, fixture.Check()) << row.name;
}

// The parameter is an index into Rows(), so the test and the name function look up the same row.
INSTANTIATE_TEST_SUITE_P(Rows, LanguageCheckTable, ::testing::Range<std::size_t>(0, Rows().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& row) {
                           // GoogleTest takes only letters, digits and underscores in a name and
                           // wants each name unique, so rows must still differ after the
                           // replacement: "a region's chain" becomes "a_region_s_chain". The cast
                           // matters because isalnum is undefined for negative char values.
                           std::string name = Rows()[row.param].name;
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

// The messages say what each user meets, and every variant reached is
// among the menus checked.
TEST(LanguageCheck, SaysWhatEachUserSees) {
  MediumFixture f;
  f.WriteMenu("lumoplay.ini", Linking("lumo2.ini"));
  f.WriteMenu("lumoplay-de.ini", Linking("lumo3.ini"));
  MenuDefinition more = Linking("lumo2.ini");
  more.buttons.push_back({"&Hilfe", ""});
  f.WriteMenu("lumoplay-de-AT.ini", more);
  f.WriteMenu("lumo2.ini", BaseMenu());
  // The German chain goes to lumo3 and never meets lumo2.ini, which is why the note on lumo2.ini
  // speaks of de-AT and not of de.
  f.WriteMenu("lumo3-de.ini", BaseMenu());
  std::string why;
  const std::optional<Medium> medium =
      OpenMedium(f.folder(), FindMediumRoot(f.folder(), std::nullopt, f.root()), &why);
  ASSERT_TRUE(medium) << why;
  Windows1252CodePage code_page;
  const CheckResult result = CheckPlayerFolder(*medium, code_page);
  ASSERT_TRUE(result.readable);
  // The plain chain comes first, then German, then de-AT. The last adds only its start menu,
  // because lumo2.ini is already listed.
  EXPECT_EQ(result.menus, (std::vector<std::string>{"lumoplay.ini", "lumo2.ini", "lumoplay-de.ini",
                                                    "lumo3-de.ini", "lumoplay-de-AT.ini"}));
  std::vector<std::string> messages;
  for (const Problem& p : result.problems)
    messages.push_back(p.file + ":" + std::to_string(p.line) + " " + p.code + ": " + p.message);
  EXPECT_EQ(messages,
            (std::vector<std::string>{
                "lumo2.ini:0 translation-missing: no translation for de-AT, which the start menu "
                "has: its users see this menu (the player finds no \"lumo2-de-AT.ini\" or "
                "\"lumo2-de.ini\")",
                "lumo3-de.ini:0 variant-without-plain: \"lumo3-de.ini\" translates \"lumo3.ini\", "
                "which does not exist: users of other languages see \"That INI File does not "
                "exist...\"",
                "lumoplay-de-AT.ini:16 translation-differs: this translation has 3 buttons, its "
                "plain menu \"lumoplay.ini\" 2 buttons"}));
}

}  // namespace
}  // namespace lumo::disc::testing
