// `lumo check` on crafted folders: one planted problem per row, reported
// once, at its file and line, with its code.
#include <functional>

#include "tests/unit/disc/disc_fixture.h"

namespace lumo::disc::testing {
namespace {

using Setup = std::function<void(MediumFixture&)>;

// One table entry: the setup plants its problem in a fresh fixture, and expected holds the whole
// report in order. The untouched fixture reports nothing, as the "clean" row shows, so what a row
// reports comes from its own setup.
struct Row {
  const char* name;
  Setup setup;
  std::vector<std::string> expected;
  // Symbolic links, or a file whose name Windows cannot even create.
  bool posix_only = false;
};

MenuDefinition WithLink(const std::string& link) {
  MenuDefinition menu = BaseMenu();
  menu.buttons[0].link = link;
  return menu;
}

Setup Link(const std::string& link) {
  // The link is captured by value because the setup runs only when its test does, long after Link
  // has returned and a reference to its argument would dangle. The other helpers capture the same
  // way.
  return [link](MediumFixture& f) { f.WriteMenu("lumoplay.ini", WithLink(link)); };
}

// The base menu's file with one line replaced (1-based).
Setup Line(int line, const std::string& text) {
  return [line, text](MediumFixture& f) {
    std::vector<std::string> lines = test_menus::Lines(BaseMenu());
    lines[static_cast<std::size_t>(line - 1)] = text;
    // Writing joined lines instead of a MenuDefinition lets a row hold text that the definition's
    // numeric fields cannot, such as "wide" in place of a number.
    WriteFile(f.folder() / "lumoplay.ini", test_menus::Join(lines));
  };
}

// Runs a to its end before b, on the same fixture. The result is a Setup again, so calls can be
// nested where a row needs three steps.
Setup Both(Setup a, Setup b) {
  return [a, b](MediumFixture& f) {
    a(f);
    b(f);
  };
}

Setup File(const std::string& name, const std::string& bytes) {
  // The name is read as UTF-8 on each platform, which the rows with "\xC3\xA9" in a file name
  // depend on. It may contain folders, separated by "/".
  return [name, bytes](MediumFixture& f) { WriteFile(f.folder() / fs::u8path(name), bytes); };
}

// The target is stored as given and need not exist. A relative one is resolved from the folder
// that holds the link: "docs/loop" to "loop" points at itself, and "docs/up" to ".." leads to the
// player's folder.
Setup Symlink(const std::string& name, const std::string& target) {
  return [name, target](MediumFixture& f) {
    // Creating a symbolic link does not create the folders above it, so they have to be there
    // first.
    fs::create_directories((f.folder() / name).parent_path());
    fs::create_symlink(target, f.folder() / name);
  };
}

Setup Outside(const std::string& name) {
  // A file beside the medium's root, and a link to it from the player's folder.
  return [name](MediumFixture& f) {
    // The folder is a sibling of the root, named after it with "-outside" added, so no path below
    // the medium's root contains it.
    const fs::path outside = f.root().parent_path() / (f.root().filename().u8string() + "-outside");
    // The target exists and is a picture of 400 by 300, so a row that reports it missing does so
    // because of where it lies, not because the link is broken.
    WriteFile(outside / "target", Bmp(400, 300));
    fs::create_directories((f.folder() / name).parent_path());
    fs::create_symlink(outside / "target", f.folder() / name);
  };
}

// Counts copies, not bytes: 60 copies of "\xC3\xA9" are 60 characters in 120 bytes. Zero copies
// give an empty string.
std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// Built on the first call and kept, so the suite's size, the test names and the test bodies all
// index the same table. Rows may be added anywhere, as no index is written down elsewhere.
const std::vector<Row>& Rows() {
  static const std::vector<Row> rows = {
      {"clean", [](MediumFixture&) {}, {}},
      // ---- errors
      {"picture missing", Line(1, "nope.bmp"), {"lumoplay.ini:1: error: picture-missing"}},
      {"no picture named", Line(1, ""), {"lumoplay.ini:1: error: picture-missing"}},
      {"picture a folder",
       Both(Line(1, "docs"), [](MediumFixture&) {}),
       {"lumoplay.ini:1: error: picture-missing"}},
      {"picture not a picture",
       File("logo.bmp", "BM this is no bitmap"),
       {"lumoplay.ini:1: error: picture-unreadable"}},
      {"link missing", Link("%docs\\gone.txt"), {"lumoplay.ini:13: error: link-missing"}},
      {"drive rule: link missing on the medium",
       Link("\\setup\\setup.exe"),
       {"lumoplay.ini:13: error: link-missing"}},
      {"drive rule: link found on the medium",
       Both(Link("\\setup\\setup.exe"),
            [](MediumFixture& f) { WriteFile(f.root() / "setup" / "setup.exe", "MZ"); }),
       {}},
      {"chained menu missing", Link("lumo2.ini"), {"lumoplay.ini:13: error: menu-missing"}},
      {"chained menu a folder",
       Both(Link("lumo2.ini"),
            [](MediumFixture& f) { fs::create_directories(f.folder() / "lumo2.ini"); }),
       {"lumoplay.ini:13: error: menu-missing"}},
      {"bad number", Line(4, "wide"), {"lumoplay.ini:4: error: bad-number"}},
      {"bad orientation", Line(8, "column"), {"lumoplay.ini:8: error: bad-number"}},
      {"empty orientation is a column", Line(8, ""), {}},
      {"too many buttons",
       [](MediumFixture& f) {
         MenuDefinition menu = BaseMenu();
         menu.first_top = 0;
         menu.button_height = 10;
         menu.button_gap = 0;
         menu.buttons = test_menus::Buttons(21, "B", "", false);
         f.WriteMenu("lumoplay.ini", menu);
       },
       {"lumoplay.ini:52: error: too-many-buttons"}},
      {"twenty buttons are fine",
       [](MediumFixture& f) {
         MenuDefinition menu = BaseMenu();
         menu.first_top = 0;
         menu.button_height = 10;
         menu.button_gap = 0;
         // The largest count that passes; together with the row above it pins the limit between 20
         // and 21.
         menu.buttons = test_menus::Buttons(20, "B", "", false);
         f.WriteMenu("lumoplay.ini", menu);
       },
       {}},
      // ---- warnings
      {"link in another case",
       Link("%DOCS\\ReadMe.TXT"),
       {"lumoplay.ini:13: warning: case-mismatch"}},
      {"picture in another case", Line(1, "LOGO.bmp"), {"lumoplay.ini:1: warning: case-mismatch"}},
      {"chained menu in another case",
       Both(Link("LUMO2.INI"), [](MediumFixture& f) { f.WriteMenu("lumo2.ini", BaseMenu()); }),
       {"lumoplay.ini:13: warning: case-mismatch"}},
      {"button partly outside",
       [](MediumFixture& f) {
         MenuDefinition menu = BaseMenu();
         menu.first_left = 350;
         f.WriteMenu("lumoplay.ini", menu);
       },
       {"lumoplay.ini:12: warning: button-outside", "lumoplay.ini:14: warning: button-outside"}},
      {"button wholly outside (the second one, in a row)",
       [](MediumFixture& f) {
         MenuDefinition menu = BaseMenu();
         menu.first_left = 250;
         menu.orientation = 1;
         menu.button_gap = 50;
         f.WriteMenu("lumoplay.ini", menu);
       },
       {"lumoplay.ini:14: warning: button-outside"}},
      {"buttons touching the edges are inside",
       [](MediumFixture& f) {
         MenuDefinition menu = BaseMenu();
         menu.first_left = 300;  // right edge at 400
         menu.first_top = 0;
         // The first button covers 0 to 150 and the second 150 to 300. An edge equal to the
         // picture's size still counts as inside.
         menu.button_height = 150;
         menu.button_gap = 0;  // the second ends at 300
         f.WriteMenu("lumoplay.ini", menu);
       },
       {}},
      {"duplicate access key",
       [](MediumFixture& f) {
         MenuDefinition menu = BaseMenu();
         menu.buttons = {{"&Read me", ""}, {"&Next", ""}, {"&run", ""}};
         f.WriteMenu("lumoplay.ini", menu);
       },
       {"lumoplay.ini:16: warning: duplicate-access-key"}},
      {"sound not a WAV",
       File("start.wav", "ID3 an mp3"),
       {"start.wav:0: warning: sound-unreadable"}},
      {"compressed sound",
       File("click.wav", Wav(2, 4)),
       {"click.wav:0: warning: sound-unreadable"}},
      {"playable sounds", Both(File("exit.wav", Wav()), File("change.wav", Wav(3, 32))), {}},
      {"sound in another case", File("Start.WAV", Wav()), {"Start.WAV:0: warning: case-mismatch"}},
      {"name longer than Joliet's",
       Both(Link("%docs\\" + Repeat("a", 61) + ".txt"),
            File("docs/" + Repeat("a", 61) + ".txt", "x")),
       {"lumoplay.ini:13: warning: name-not-portable"}},
      {"64 characters of two bytes each are portable",
       Both(Link("%docs\\" + Repeat("\xC3\xA9", 60) + ".txt"),
            File("docs/" + Repeat("\xC3\xA9", 60) + ".txt", "x")),
       {}},
      {"two long parts, one warning each",
       Both(Link("%" + Repeat("d", 65) + "\\" + Repeat("f", 65)),
            File(Repeat("d", 65) + "/" + Repeat("f", 65), "x")),
       {"lumoplay.ini:13: warning: name-not-portable",
        "lumoplay.ini:13: warning: name-not-portable"}},
      {"device name",
       Both(Link("%docs\\aux.txt"), File("docs/aux.txt", "x")),
       {"lumoplay.ini:13: warning: name-not-portable"},
       true},
      {"a caption of 60 MB",
       Line(12, std::string(60u * 1024 * 1024, 'c')),
       {"lumoplay.ini:12: warning: caption-too-long"}},
      {"the second caption, one character too long",
       Line(14, "E&xit" + Repeat("\xCE\xA9", 1020)),
       {"lumoplay.ini:14: warning: caption-too-long"}},
      {"a caption of 1,024 characters", Line(12, Repeat("\xCE\xA9", 1024)), {}},
      {"absolute link",
       Link("C:\\Work\\brochure.doc"),
       {"lumoplay.ini:13: warning: absolute-link"}},
      {"last button never shown",
       [](MediumFixture& f) {
         std::vector<std::string> lines = test_menus::Lines(BaseMenu());
         lines.resize(lines.size() - 2);
         WriteFile(f.folder() / "lumoplay.ini", test_menus::Join(lines));
       },
       {"lumoplay.ini:14: warning: button-hidden", "lumoplay.ini:15: note: not-canonical"}},
      // ---- notes and what is fine
      {"internet address", Link("http://127.0.0.1/"), {"lumoplay.ini:13: note: not-checked"}},
      {"mail address", Link("mailto:a@example.com"), {"lumoplay.ini:13: note: not-checked"}},
      {"bare name", Link("readme.txt"), {"lumoplay.ini:13: note: not-checked"}},
      {"the player's folder", Link("%"), {}},
      {"a folder", Link("%docs"), {}},
      {"a missing folder", Link("%manuals\\"), {"lumoplay.ini:13: error: link-missing"}},
      {"LF line ends",
       File("lumoplay.ini", test_menus::Join(test_menus::Lines(BaseMenu()), "\n")),
       {"lumoplay.ini:1: note: not-canonical"}},
      {"a lone CR further down",
       [](MediumFixture& f) {
         std::string text = MenuFileText(BaseMenu());
         std::size_t at = 0;
         for (int line = 1; line <= 5; ++line) at = text.find("\r\n", at) + 2;
         text.erase(at - 1, 1);  // line 5 ends with a lone CR
         WriteFile(f.folder() / "lumoplay.ini", text);
       },
       {"lumoplay.ini:5: note: not-canonical"}},
      {"one closing line",
       [](MediumFixture& f) {
         std::vector<std::string> lines = test_menus::Lines(BaseMenu());
         lines.pop_back();
         WriteFile(f.folder() / "lumoplay.ini", test_menus::Join(lines));
       },
       {"lumoplay.ini:16: note: not-canonical"}},
      {"designer's files",
       Both(File("LUMOedit.exe", "MZ"), File("LUMOedit.ini", "")),
       {"LUMOedit.exe:0: note: authoring-file", "LUMOedit.ini:0: note: authoring-file"}},
      {"player in the medium's root",
       [](MediumFixture& f) {
         // Both steps make the plant: the medium's root loses its autorun.inf and the player's
         // folder gains one.
         fs::remove(f.root() / "autorun.inf");
         WriteFile(f.folder() / "autorun.inf", "[autorun]\r\n");
       },
       {"lumoplay.ini:0: error: player-in-root"}},
      // ---- chained menus
      {"a chained menu's own problem, at its own line",
       Both(Link("lumo2.ini"),
            [](MediumFixture& f) {
              MenuDefinition menu = BaseMenu();
              // The second link leads back to the first menu, which has no problem of its own, so
              // the missing file is the only finding and it carries the chained menu's name.
              menu.buttons = {{"&Gone", "%gone.txt"}, {"&Back", "lumoplay.ini"}};
              f.WriteMenu("lumo2.ini", menu);
            }),
       {"lumo2.ini:13: error: link-missing"}},
      {"a loop of menus checks each once",
       Both(Link("lumo2.ini"),
            [](MediumFixture& f) {
              MenuDefinition menu = BaseMenu();
              menu.buttons = {
                  {"&Back", "lumoplay.ini"}, {"&Self", "LUMO2.ini"}, {"&Gone", "lumo3.ini"}};
              f.WriteMenu("lumo2.ini", menu);
            }),
       {"lumo2.ini:15: warning: case-mismatch", "lumo2.ini:17: error: menu-missing"}},
      {"a chained menu outside the player's folder",
       Both(Link("lumo\\..\\..\\o\\lumoX.ini"),
            [](MediumFixture& f) {
              // The link climbs through "lumo" before it leaves the player's folder, and a file
              // system that walks the path step by step needs that folder to exist.
              fs::create_directories(f.folder() / "lumo");
              WriteFile(f.root() / "o" / "lumoX.ini", MenuFileText(BaseMenu()));
            }),
       {"lumoplay.ini:13: warning: menu-outside-folder"}},
      {"a chained menu below the player's folder",
       Both(Link("lumo\\de.ini"), [](MediumFixture& f) { f.WriteMenu("lumo/de.ini", BaseMenu()); }),
       {}},
      {"a chained menu that is a symbolic link out of the player's folder",
       Both(Link("lumo2.ini"),
            [](MediumFixture& f) {
              // The name lumo2.ini lies in the player's folder but the menu behind it does not.
              // The warning shows that the place a link leads to decides, not the name.
              WriteFile(f.root() / "o" / "lumoX.ini", MenuFileText(BaseMenu()));
              fs::create_symlink("../o/lumoX.ini", f.folder() / "lumo2.ini");
            }),
       {"lumoplay.ini:13: warning: menu-outside-folder"},
       true},
      {"a menu no chain reaches is not checked",
       [](MediumFixture& f) { f.WriteMenu("lumo9.ini", WithLink("%gone.txt")); },
       {}},
      {"a chained menu in 8-bit text",
       Both(Link("lumo2.ini"),
            File("lumo2.ini", test_menus::Join(test_menus::Lines(WithLink("%docs\\caf\xE9.txt"))))),
       {"lumo2.ini:13: error: link-missing"}},
      {"a chained menu in 8-bit text finds its file",
       Both(Both(Link("lumo2.ini"), File("lumo2.ini", test_menus::Join(test_menus::Lines(
                                                          WithLink("%docs\\caf\xE9.txt"))))),
            File("docs/caf\xC3\xA9.txt", "x")),
       {}},
      // ---- symbolic links
      {"link to a file off the medium",
       Both(Link("%docs\\out.txt"), Outside("docs/out.txt")),
       {"lumoplay.ini:13: error: link-missing"},
       true},
      {"picture off the medium",
       Both(Line(1, "out.bmp"), Outside("out.bmp")),
       {"lumoplay.ini:1: error: picture-missing"},
       true},
      {"chained menu off the medium",
       Both(Link("lumo2.ini"), Outside("lumo2.ini")),
       {"lumoplay.ini:13: error: menu-missing"},
       true},
      {"link on the medium through a symbolic link",
       Both(Link("%manual\\readme.txt"), Symlink("manual", "docs")),
       {},
       true},
      {"a loop of symbolic links",
       Both(Link("%docs\\loop\\x.txt"), Symlink("docs/loop", "loop")),
       {"lumoplay.ini:13: error: link-missing"},
       true},
      {"a folder linking to its parent",
       Both(Link("%docs\\up\\docs\\up\\docs\\readme.txt"), Symlink("docs/up", "..")),
       {},
       true},
      {"Windows forbids the character",
       Both(Link("%docs\\what?.txt"), File("docs/what?.txt", "x")),
       {"lumoplay.ini:13: warning: name-not-portable"},
       true},
  };
  return rows;
}

class CheckTable : public ::testing::TestWithParam<std::size_t> {};

TEST_P(CheckTable, ReportsThePlantedProblemOnceAtItsLine) {
  const Row& row = Rows()[GetParam()];
  // This comes before the fixture is built, so a skipped row creates no files and no symbolic
  // links.
  if (row.posix_only && !PosixFiles())
    GTEST_SKIP() << "needs symbolic links or names Windows forbids";
  MediumFixture fixture;
  row.setup(fixture);
  // The lists are compared whole, so an extra finding, a repeated one or a different order fails
  // as well as a missing one. The parameter is a bare index, so the row's name is added to the
  // message.
  EXPECT_EQ(row.expected, fixture.Check()) << row.name;
}

INSTANTIATE_TEST_SUITE_P(Rows, CheckTable, ::testing::Range<std::size_t>(0, Rows().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& row) {
                           // GoogleTest accepts only letters, digits and underscores here, and
                           // names must be unique. Two rows whose names differ only in punctuation
                           // would therefore clash.
                           std::string name = Rows()[row.param].name;
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

}  // namespace
}  // namespace lumo::disc::testing
