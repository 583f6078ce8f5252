// `lumo autorun`: the two files, their encodings and line ends, and when
// nothing is written.
#include "disc/autorun.h"
#include "disc/cli/lumo_cli.h"
#include "disc/names.h"
#include "menu/name_fold.h"
#include "tests/unit/disc/disc_fixture.h"

namespace lumo::disc::testing {
namespace {

// Slashes in the player's path become backslashes. A path with a space is quoted after open= but
// not after icon=, and an empty label still gets its line, "label=" with nothing after it.
TEST(AutorunInf, ContentForEachPlayerPlace) {
  struct Row {
    const char* player;
    const char* label;
    const char* open;
    const char* icon;
  } rows[] = {
      {"menu/LUMOplay.exe", "Demo", "open=menu\\LUMOplay.exe", "icon=menu\\LUMOplay.exe"},
      {"a b/menu/LUMOplay.exe", "Demo", "open=\"a b\\menu\\LUMOplay.exe\"",
       "icon=a b\\menu\\LUMOplay.exe"},
      {"menu\\de\\LUMOplay.exe", "", "open=menu\\de\\LUMOplay.exe", "icon=menu\\de\\LUMOplay.exe"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.player);
    EXPECT_EQ(std::string("[autorun]\r\n") + row.open + "\r\n" + row.icon +
                  "\r\nlabel=" + row.label + "\r\naction=Start the menu\r\n",
              AutorunInfText(row.player, row.label));
  }
}

// Pure ASCII text is written byte for byte. One character beyond it turns the whole file into
// little-endian UTF-16 with the mark FF FE in front.
TEST(AutorunInf, EightBitWhenAsciiElseUtf16WithItsMark) {
  EXPECT_EQ(AutorunInfText("m/LUMOplay.exe", "Disc"),
            MakeAutorunFiles("m/LUMOplay.exe", "Disc").inf);
  // The note lies beyond 16 bits: 0x1F3B5 - 0x10000 = 0xF3B5, whose upper ten bits give D83C and
  // lower ten DFB5, stored as 3C D8 B5 DF.
  const std::string inf = MakeAutorunFiles("m/LUMOplay.exe", "Caf\xC3\xA9 \xF0\x9F\x8E\xB5").inf;
  ASSERT_GE(inf.size(), 2u);
  EXPECT_EQ("\xFF\xFE", inf.substr(0, 2));
  // The length is passed because the text holds zero bytes, at which a plain literal would end.
  EXPECT_EQ(std::string("[\0a\0", 4), inf.substr(2, 4));
  // é as one unit, the note (U+1F3B5) as a surrogate pair, then CR LF.
  EXPECT_NE(std::string::npos, inf.find(std::string("\xE9\0 \0\x3C\xD8\xB5\xDF\r\0\n\0", 12)));
}

// Writer and reader have to agree, since a later run with --force takes the label from the file
// already there.
TEST(AutorunInf, LabelReadBackInEveryEncodingItIsWrittenIn) {
  const Windows1252CodePage code_page;
  // The files this tool writes, 8-bit and UTF-16, give their label back.
  for (const char* label : {"Demo", "Sommer 2026", "Caf\xC3\xA9 \xF0\x9F\x8E\xB5",
                            "\xCE\x9C\xCE\xB5\xCE\xBD\xCE\xBF\xCF\x8D \xE6\x97\xA5\xE6\x9C\xAC"}) {
    SCOPED_TRACE(label);
    EXPECT_EQ(label, ReadAutorunLabel(MakeAutorunFiles("m/LUMOplay.exe", label).inf, code_page));
  }
  // The file does hold a "label=" line here; an empty value reads back as no label at all.
  EXPECT_EQ(std::nullopt, ReadAutorunLabel(MakeAutorunFiles("m/LUMOplay.exe", "").inf, code_page));
}

// Bytes without a mark are read in the code page passed in, so E9 becomes é; a UTF-8 or UTF-16
// mark overrides it. The label counts only inside [autorun], the first one wins, and an empty one
// is the same as none. The last row's 43 bytes are the mark, 20 units and a single Z: the lone
// surrogate D800 turns into U+FFFD, and the odd byte is dropped.
TEST(AutorunInf, LabelAsWindowsReadsTheFile) {
  const Windows1252CodePage code_page;
  struct Row {
    const char* name;
    std::string bytes;
    std::optional<std::string> label;
  } rows[] = {
      {"written by hand, LF lines", "[autorun]\nopen=m\\LUMOplay.exe\nlabel=Hand\n", "Hand"},
      {"CR lines", "[autorun]\ropen=x\rlabel=Old Mac\r", "Old Mac"},
      {"key and section in any case, spaces around", "[AutoRun]\r\n  LABEL  =  Spaced Out  \r\n",
       "Spaced Out"},
      {"quotes dropped", "[autorun]\r\nlabel=\"Quoted Disc\"\r\n", "Quoted Disc"},
      {"8-bit in the code page", "[autorun]\r\nlabel=Caf\xE9\r\n", "Caf\xC3\xA9"},
      {"UTF-8 after its mark", "\xEF\xBB\xBF[autorun]\r\nlabel=\xC3\x9C-Bahn\r\n", "\xC3\x9C-Bahn"},
      {"the first of two", "[autorun]\r\nlabel=One\r\nlabel=Two\r\n", "One"},
      {"another section's label", "[other]\r\nlabel=No\r\n[autorun]\r\nopen=x\r\n", std::nullopt},
      {"a comment", "[autorun]\r\n;label=No\r\n", std::nullopt},
      {"no label", "[autorun]\r\nopen=x\r\n", std::nullopt},
      {"an empty label", "[autorun]\r\nlabel=\r\n", std::nullopt},
      {"no section at all", "label=No\r\n", std::nullopt},
      {"nothing", "", std::nullopt},
      {"an odd UTF-16 byte and a lone surrogate",
       std::string("\xFF\xFE[\0a\0u\0t\0o\0r\0u\0n\0]\0\n\0l\0a\0b\0e\0l\0=\0X\0\x00\xD8Y\0\n\0Z",
                   43),
       "X\xEF\xBF\xBDY"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.label, ReadAutorunLabel(row.bytes, code_page));
  }
}

// Looks for the lines that matter and leaves the rest of the script open, so its wording can
// change without touching this test.
TEST(AutorunSh, ShellScriptWithLfLines) {
  const std::string sh = MakeAutorunFiles("my menu/LUMOplay.exe", "x").sh;
  // Searching backwards from position 0 can match nowhere but at the very start, where the kernel
  // looks for "#!".
  EXPECT_EQ(0u, sh.rfind("#!/bin/sh\n", 0));
  // A CR at the end of the first line would become part of the interpreter's name, and the script
  // would not start.
  EXPECT_EQ(std::string::npos, sh.find('\r'));
  // $medium stands in double quotes so that the shell fills it in, the folder in single quotes so
  // that its blank doesn't split it.
  EXPECT_NE(std::string::npos, sh.find("folder=\"$medium\"/'my menu'\n"));
  EXPECT_NE(std::string::npos, sh.find("exec ./lumoplay"));
  EXPECT_NE(std::string::npos, sh.find("exec wine ./'LUMOplay.exe'"));
  EXPECT_NE(std::string::npos, sh.find("xdg-open"));
  // Nothing can be escaped inside single quotes, so the quoting ends, an escaped apostrophe
  // follows, and the quoting starts again.
  EXPECT_EQ("'it'\\''s'", ShellQuoted("it's"));
}

// Runs the command inside the test process on a medium in a temporary folder. The medium's folder
// is called "Disc One", and that name is the label expected when nothing else gives one.
class AutorunCommand : public ::testing::Test {
 protected:
  // The platform is built anew for each call, so a test can run the command twice in a row, as the
  // one for --force does.
  CommandResult Run(std::vector<std::string> args) {
    const TestPlatform platform(temp_.path());
    return RunLumo(args, platform);
  }
  fs::path Root() const { return temp_.path() / "Disc One"; }
  std::string RootArg() const { return Root().u8string(); }
  // Lists regular files at the top level, so the player's folder is left out, and sorts them
  // because a directory is read in no fixed order.
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(Root()))
      if (e.is_regular_file()) names.push_back(e.path().filename().u8string());
    std::sort(names.begin(), names.end());
    return names;
  }

  TempFolder temp_;
};

// Without --player the command finds the one LUMOplay.exe by itself, and without --label it takes
// the folder's name.
TEST_F(AutorunCommand, WritesBothFilesForTheOnePlayer) {
  WriteFile(Root() / "menu" / "LUMOplay.exe", "MZ");
  const CommandResult result = Run({"autorun", RootArg()});
  EXPECT_EQ(0, result.exit_code) << result.err;
  EXPECT_EQ((std::vector<std::string>{"autorun.inf", "autorun.sh"}), Files());
  EXPECT_EQ(AutorunInfText("menu/LUMOplay.exe", "Disc One"), ReadFile(Root() / "autorun.inf"));
#ifndef _WIN32
  // The script must be executable for others too, not just for the user who wrote it.
  const fs::perms perms = fs::status(Root() / "autorun.sh").permissions();
  EXPECT_NE(fs::perms::none, perms & fs::perms::owner_exec);
  EXPECT_NE(fs::perms::none, perms & fs::perms::others_exec);
#endif
}

// With two players on the medium --player has to choose. It is given with a backslash here and
// still finds the file under de.
TEST_F(AutorunCommand, LabelAndPlayerGiven) {
  WriteFile(Root() / "en" / "LUMOplay.exe", "MZ");
  WriteFile(Root() / "de" / "LUMOplay.exe", "MZ");
  const CommandResult result =
      Run({"autorun", RootArg(), "--label", "Sommer", "--player", "de\\LUMOplay.exe"});
  EXPECT_EQ(0, result.exit_code) << result.err;
  EXPECT_EQ(AutorunInfText("de/LUMOplay.exe", "Sommer"), ReadFile(Root() / "autorun.inf"));
}

// With no player, or several and no choice made, there is nothing definite to start: exit code 2,
// a message on the error output alone, and neither file written. The second row spells one name as
// lumoplay.EXE, which counts as a player all the same.
TEST_F(AutorunCommand, NothingWrittenWithoutOnePlayer) {
  struct Row {
    const char* name;
    std::vector<std::string> players;
    std::vector<std::string> extra;
  } rows[] = {
      {"no player", {}, {}},
      {"several players", {"en/LUMOplay.exe", "de/lumoplay.EXE"}, {}},
      {"the player given is missing", {"en/LUMOplay.exe"}, {"--player", "fr/LUMOplay.exe"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row starts from an empty medium, or the players of the row before would be counted too.
    fs::remove_all(Root());
    fs::create_directories(Root());
    for (const std::string& p : row.players) WriteFile(Root() / fs::u8path(p), "MZ");
    std::vector<std::string> args = {"autorun", RootArg()};
    args.insert(args.end(), row.extra.begin(), row.extra.end());
    const CommandResult result = Run(args);
    EXPECT_EQ(2, result.exit_code);
    EXPECT_FALSE(result.err.empty());
    EXPECT_TRUE(result.out.empty());
    EXPECT_FALSE(fs::exists(Root() / "autorun.inf"));
    EXPECT_FALSE(fs::exists(Root() / "autorun.sh"));
  }
}

// The existing file is spelled in capitals, and it still counts as autorun.inf. The refusal has
// exit code 1, unlike the 2 for a missing player, and names the option that helps.
TEST_F(AutorunCommand, ExistingFilesReplacedOnlyWithForce) {
  WriteFile(Root() / "menu" / "LUMOplay.exe", "MZ");
  WriteFile(Root() / "AUTORUN.INF", "[autorun]\r\nopen=old.exe\r\n");
  CommandResult result = Run({"autorun", RootArg()});
  EXPECT_EQ(1, result.exit_code);
  EXPECT_NE(std::string::npos, result.err.find("--force"));
  // autorun.sh is held back as well, although no file of that name was in the way: both are
  // written or neither.
  EXPECT_EQ((std::vector<std::string>{"AUTORUN.INF"}), Files());

  result = Run({"autorun", RootArg(), "--force"});
  EXPECT_EQ(0, result.exit_code) << result.err;
  // One file of each name; where case does not matter the old name may stay.
  std::vector<std::string> files = Files();
  // Folding the case lets one expectation serve every file system. Had AUTORUN.INF stayed beside a
  // new autorun.inf, the list would have three names.
  for (std::string& name : files) name = LowerAscii(name);
  EXPECT_EQ((std::vector<std::string>{"autorun.inf", "autorun.sh"}), files);
  EXPECT_EQ(AutorunInfText("menu/LUMOplay.exe", "Disc One"), ReadFile(Root() / "autorun.inf"));
}

// The label comes from --label first, then from the autorun.inf being replaced, and last from the
// folder's name. The old one must be read before the file is overwritten.
TEST_F(AutorunCommand, ReplacingKeepsTheMediumsLabelUnlessAnotherIsGiven) {
  WriteFile(Root() / "menu" / "LUMOplay.exe", "MZ");
  struct Row {
    std::string old_inf;  // bytes of the autorun.inf already there
    std::vector<std::string> extra;
    const char* label;
  } rows[] = {
      {"[autorun]\r\nopen=old.exe\r\nlabel=Summer 2026\r\n", {}, "Summer 2026"},
      {"[AutoRun]\r\n LABEL = \"Sommer\xE4\"\r\n", {}, "Sommer\xC3\xA4"},
      {"[autorun]\r\nlabel=Summer 2026\r\n", {"--label", "Winter"}, "Winter"},
      {"[autorun]\r\nopen=old.exe\r\n", {}, "Disc One"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.old_inf);
    WriteFile(Root() / "autorun.inf", row.old_inf);
    std::vector<std::string> args = {"autorun", RootArg(), "--force"};
    args.insert(args.end(), row.extra.begin(), row.extra.end());
    const CommandResult result = Run(args);
    EXPECT_EQ(0, result.exit_code) << result.err;
    // Compared with MakeAutorunFiles rather than AutorunInfText because the row with ä, byte E4 in
    // the old file, comes out as UTF-16.
    EXPECT_EQ(MakeAutorunFiles("menu/LUMOplay.exe", row.label).inf,
              ReadFile(Root() / "autorun.inf"));
  }
}

// The values go into the file as plain lines, so a line break in one would begin a new entry such
// as a second open=. The first offender is named: CR in the first row, though an LF follows.
// U+0085 is two bytes in UTF-8, so the check goes by characters and not by bytes. Shell signs and
// % pass, as they don't break a line of this file.
TEST(AutorunInf, NamesTheFirstCharacterItCannotHold) {
  struct Row {
    std::string text;
    const char* named;  // "" when it can hold the text
  } rows[] = {
      {"m\r\nopen=evil.exe\r\n[x", "a carriage return (CR)"},
      {"m\nopen=evil.exe", "a line feed (LF)"},
      {"say \"hi\"", "a double quote (\")"},
      {std::string("a\0b", 3), "the control character U+0000"},
      {"\x1b]0;title\x07", "the control character U+001B"},
      {"tab\there", "the control character U+0009"},
      {"del\x7f", "the control character U+007F"},
      {"next\xC2\x85line", "the control character U+0085"},
      {"caf\xE9", "the byte 0xE9, which is not UTF-8"},
      {"menu/LUMOplay.exe", ""},
      {"Caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC", ""},
      {"$(touch x) `touch y` it's; [x] a=b %PATH%", ""},
  };
  for (const Row& row : rows) EXPECT_EQ(row.named, AutorunCannotHold(row.text)) << row.text;
}

// The whole message is compared. Control characters appear in it as \x0d or \x1b, so that printing
// the message can't break its line or steer the terminal, while a double quote is shown as it is.
TEST_F(AutorunCommand, APathOrLabelThatWouldChangeTheFileIsRefusedAndNothingWritten) {
  struct Row {
    const char* name;
    std::string folder;  // holds the player
    std::vector<std::string> extra;
    std::string err;
    // Set for folder names that Windows does not allow, with line breaks or double quotes in them;
    // those rows are skipped where such a folder can't be made.
    bool posix_only;
  };
  const std::vector<Row> rows = {
      {"lines in the player's folder",
       "m\r\nopen=evil.exe\r\n[x",
       {},
       "lumo autorun: the player's path 'm\\x0d\\x0aopen=evil.exe\\x0d\\x0a[x/LUMOplay.exe' holds "
       "a carriage return (CR), which autorun.inf cannot hold; nothing written\n",
       true},
      {"a quote in the player's folder",
       "say \"hi\"",
       {},
       "lumo autorun: the player's path 'say \"hi\"/LUMOplay.exe' holds a double quote (\"), "
       "which autorun.inf cannot hold; nothing written\n",
       true},
      {"lines in the label",
       "menu",
       {"--label", "Disc\r\nopen=evil.exe"},
       "lumo autorun: the label 'Disc\\x0d\\x0aopen=evil.exe' holds a carriage return (CR), which "
       "autorun.inf cannot hold; nothing written\n",
       false},
      {"a line feed in the label",
       "menu",
       {"--label", "Disc\nopen=evil.exe"},
       "lumo autorun: the label 'Disc\\x0aopen=evil.exe' holds a line feed (LF), which autorun.inf "
       "cannot hold; nothing written\n",
       false},
      {"an escape in the label",
       "menu",
       {"--label", "\x1b]0;owned\x07"},
       "lumo autorun: the label '\\x1b]0;owned\\x07' holds the control character U+001B, which "
       "autorun.inf cannot hold; nothing written\n",
       false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    if (row.posix_only && !PosixFiles()) continue;
    fs::remove_all(Root());
    WriteFile(Root() / fs::u8path(row.folder) / "LUMOplay.exe", "MZ");
    std::vector<std::string> args = {"autorun", RootArg()};
    args.insert(args.end(), row.extra.begin(), row.extra.end());
    const CommandResult result = Run(args);
    // The same exit code as for a missing player: the arguments or the medium have to change, and
    // --force is not the answer.
    EXPECT_EQ(2, result.exit_code);
    EXPECT_EQ(row.err, result.err);
    EXPECT_EQ("", result.out);
    EXPECT_FALSE(fs::exists(Root() / "autorun.inf"));
    EXPECT_FALSE(fs::exists(Root() / "autorun.sh"));
  }
}

// Inside single quotes the shell expands neither $( ) nor backquotes and doesn't end the command
// at a semicolon, so the name reaches it as one word. Just the apostrophe in "it's" needs the '\''
// form.
TEST(AutorunSh, NamesStayWordsOfTheShell) {
  const std::string folder = "a $(touch x) `touch y` it's; b";
  const std::string sh = MakeAutorunFiles(folder + "/LUMOplay.exe", "x").sh;
  EXPECT_NE(std::string::npos, sh.find("folder=\"$medium\"/'a $(touch x) `touch y` it'\\''s; b'\n"))
      << sh;
}

}  // namespace
}  // namespace lumo::disc::testing
