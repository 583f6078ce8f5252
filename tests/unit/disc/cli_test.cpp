// The command as a user runs it: subcommands, exit codes, standard output
// and error, the JSON form.
#include <cstdio>

#include "disc/cli/lumo_cli.h"
#include "disc/report.h"
#include "tests/unit/disc/disc_fixture.h"

namespace lumo::disc::testing {
namespace {

// GoogleTest makes a new object for each test, so each one starts from its own fixture. Within a
// test the folder persists, and a later Run sees the files written since the earlier one.
class Cli : public ::testing::Test {
 protected:
  // The arguments start at the subcommand, without a program name. Exit code, output and error
  // text come back as values, so nothing has to be captured from the process.
  CommandResult Run(std::vector<std::string> args) {
    const TestPlatform platform(fixture_.root());
    return RunLumo(args, platform);
  }
  std::string Folder() const { return fixture_.folder().u8string(); }

  MediumFixture fixture_;
};

TEST_F(Cli, ExitCodesAndStreams) {
  struct Row {
    const char* name;
    std::vector<std::string> args;
    int exit_code;
    bool out_empty;
    bool err_empty;
  };
  const std::string missing = (fixture_.root() / "nowhere").u8string();
  // This folder serves two rows: as a folder that exists but has no menu, and as a --root that
  // does not contain the player's folder.
  const std::string empty = (fixture_.root() / "empty").u8string();
  fs::create_directories(empty);
  // Exit code and streams go together: 0 writes only to standard output, help included, and 2
  // writes only to standard error. JSON mode does not change this. Exit code 1, for a check that
  // found errors, has its own tests below.
  const std::vector<Row> rows = {
      {"clean folder", {"check", Folder()}, 0, false, true},
      {"clean folder as JSON", {"check", "--json", Folder()}, 0, false, true},
      {"no such folder", {"check", missing}, 2, true, false},
      {"no such folder as JSON", {"check", "--json", missing}, 2, true, false},
      {"no menu in the folder", {"check", empty}, 2, true, false},
      {"no folder given", {"check"}, 2, true, false},
      {"two folders", {"check", Folder(), Folder()}, 2, true, false},
      {"unknown option", {"check", "--fast", Folder()}, 2, true, false},
      {"root outside", {"check", "--root", empty, Folder()}, 2, true, false},
      {"unknown command", {"burn", Folder()}, 2, true, false},
      {"no command", {}, 2, true, false},
      {"help", {"--help"}, 0, false, true},
      {"a command's help", {"check", "--help"}, 0, false, true},
      {"help on a command", {"help", "autorun"}, 0, false, true},
      {"image not available", {"iso", Folder(), "-o", "x.iso"}, 2, true, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const CommandResult result = Run(row.args);
    EXPECT_EQ(row.exit_code, result.exit_code);
    EXPECT_EQ(row.out_empty, result.out.empty()) << result.out;
    EXPECT_EQ(row.err_empty, result.err.empty()) << result.err;
    if (!result.err.empty()) {
      // With a start position of 0, rfind can match only at the beginning, so this tests that the
      // message starts with "lumo".
      EXPECT_EQ(0u, result.err.rfind("lumo", 0)) << result.err;
    }
  }
}

TEST_F(Cli, HelpNamesEveryCommandAndOption) {
  const std::string overview = Run({"--help"}).out;
  for (const char* command : {"check", "autorun", "iso", "html"})
    EXPECT_NE(std::string::npos, overview.find(command)) << command;
  const std::string check = Run({"check", "--help"}).out;
  for (const char* option : {"--json", "--root"})
    EXPECT_NE(std::string::npos, check.find(option)) << option;
  // The usage line has to be the very first text, not merely present.
  EXPECT_EQ(0u, check.rfind("Usage: lumo check", 0));
}

TEST_F(Cli, ErrorsGiveExitOneAndTheCompilersFormat) {
  fixture_.WriteMenu("lumoplay.ini", [] {
    MenuDefinition menu = BaseMenu();
    menu.buttons[0].link = "%docs\\gone.txt";
    menu.buttons[1].link = "http://127.0.0.1/";
    return menu;
  }());
  const CommandResult result = Run({"check", Folder()});
  EXPECT_EQ(1, result.exit_code);
  EXPECT_EQ(
      "lumoplay.ini:13: error: link \"%docs\\gone.txt\" names docs/gone.txt in the player's "
      "folder, which does not exist: the player says \"LUMOmenu cannot find the specified "
      "file\" [link-missing]\n"
      "lumoplay.ini:15: note: internet or mail address \"http://127.0.0.1/\" is not checked "
      "[not-checked]\n"
      "1 errors, 0 warnings, 1 notes\n",
      result.out);
}

TEST_F(Cli, JsonIsOneArrayOfTheFiveFieldsAndNothingElse) {
  fixture_.WriteMenu("lumoplay.ini", [] {
    MenuDefinition menu = BaseMenu();
    menu.buttons[0].link = "%docs\\\"quoted\"\\gone.txt";
    menu.buttons[1].link = "mailto:a@example.com";
    return menu;
  }());
  const CommandResult result = Run({"check", "--json", Folder()});
  EXPECT_EQ(1, result.exit_code);
  EXPECT_EQ(
      "[\n"
      "  {\"file\": \"lumoplay.ini\", \"line\": 13, \"severity\": \"error\", \"code\": "
      "\"link-missing\", \"message\": \"link \\\"%docs\\\\\\\"quoted\\\"\\\\gone.txt\\\" names "
      "docs/\\\"quoted\\\"/gone.txt in the player's folder, which does not exist: the player "
      "says \\\"LUMOmenu cannot find the specified file\\\"\"},\n"
      "  {\"file\": \"lumoplay.ini\", \"line\": 13, \"severity\": \"warning\", \"code\": "
      "\"name-not-portable\", \"message\": \"name \\\"\\\"quoted\\\"\\\" holds \\\"\\\"\\\", "
      "which Windows forbids in names\"},\n"
      "  {\"file\": \"lumoplay.ini\", \"line\": 15, \"severity\": \"note\", \"code\": "
      "\"not-checked\", \"message\": \"internet or mail address \\\"mailto:a@example.com\\\" is "
      "not checked\"}\n"
      "]\n",
      result.out);
  // No problems still give a valid array, on one line and without the inner line break of a filled
  // one.
  EXPECT_EQ("[]\n", JsonArray({}));
}

TEST_F(Cli, NoCaptionOrNameReachesTheTerminalRaw) {
  fixture_.WriteMenu("lumoplay.ini", [] {
    MenuDefinition menu = BaseMenu();
    // A window title set by OSC, and a colour by the one-byte CSI (U+009B).
    menu.buttons[0].link = "%docs\\\x1b]0;owned\x07.txt";
    // The literals are split because a hex escape takes in every hex digit that follows: "\x9B31"
    // would be read as one number instead of a byte and the text "31".
    menu.buttons[1] = {
        "\xC2\x9B"
        "31m&Exit",
        "%docs\\\xC2\x9B"
        "31m.txt"};
    // The access key E repeats that of "&Exit", which gives the check a reason to report on this
    // button and so to print its caption.
    menu.buttons.push_back({"&Esc\x1b[2J", ""});
    return menu;
  }());
  const CommandResult text = Run({"check", Folder()});
  EXPECT_EQ(1, text.exit_code);
  // Two backslashes in a row are expected: the link's own, which stays single in text output, and
  // the one that begins the escape.
  EXPECT_NE(std::string::npos, text.out.find("\"%docs\\\\x1b]0;owned\\x07.txt\""));
  EXPECT_NE(std::string::npos, text.out.find("\"%docs\\\\x9b31m.txt\""));
  EXPECT_NE(std::string::npos, text.out.find("\"&Esc\\x1b[2J\""));
  const CommandResult json = Run({"check", "--json", Folder()});
  EXPECT_NE(std::string::npos, json.out.find("\\u001b]0;owned\\u0007"));
  EXPECT_NE(std::string::npos, json.out.find("\\u009b31m.txt"));
  for (const std::string* out : {&text.out, &json.out}) {
    for (std::size_t i = 0; i < out->size(); ++i) {
      const auto b = static_cast<unsigned char>((*out)[i]);
      EXPECT_TRUE(b >= 0x20 || b == '\n') << "a control character at " << i << " of " << *out;
      // U+0080 to U+009F are encoded as 0xC2 and a byte from 0x80 to 0x9F, so both bytes must be
      // looked at. 0xC2 0xA0 is a no-break space and passes.
      EXPECT_FALSE(b == 0xC2 && i + 1 < out->size() &&
                   static_cast<unsigned char>((*out)[i + 1]) < 0xA0)
          << "a C1 control at " << i << " of " << *out;
    }
  }
}

// A file of `size` bytes that costs no disk: a picture's or a menu's
// first bytes, then a hole.
void LargeFile(const fs::path& path, const std::string& start, long size) {
  WriteFile(path, start);
  // "r+b" opens the file for writing without emptying it; "wb" would lose the first bytes just
  // written.
  std::FILE* file = OpenFile(path, "r+b");
  // A failed ASSERT leaves only this helper, and the calling test goes on.
  ASSERT_NE(file, nullptr);
  // The last byte written past a hole.
  EXPECT_EQ(std::fseek(file, size - 1, SEEK_SET), 0);
  // One byte at offset size - 1 makes the file exactly size bytes long. The size must exceed that
  // of the first bytes, or this would overwrite one of them.
  EXPECT_EQ(std::fputc(0, file), 0);
  EXPECT_EQ(std::fclose(file), 0);
}

TEST_F(Cli, AFileOverTheReadLimitIsReportedWithItsSize) {
  LargeFile(fixture_.folder() / "logo.bmp", Bmp(400, 300), 70l * 1024 * 1024);
  // One byte over 65 MB still shows as 65.0, because sizes are given to one decimal.
  LargeFile(fixture_.folder() / "start.wav", Wav(), 65l * 1024 * 1024 + 1);
  const CommandResult check = Run({"check", Folder()});
  EXPECT_EQ(1, check.exit_code);
  EXPECT_EQ(
      "lumoplay.ini:1: error: picture \"logo.bmp\" is 70.0 MB, over the 64 MB that the players "
      "read [picture-unreadable]\n"
      "start.wav:0: warning: sound \"start.wav\" is 65.0 MB, over the 64 MB that the players "
      "read [sound-unreadable]\n"
      "1 errors, 1 warnings, 0 notes\n",
      check.out);

  // When the folder's own menu is too large there is nothing to check, so this is exit code 2 with
  // a message on standard error, not a finding. 1024 MB is 2^30 bytes, which fits a 32-bit long.
  LargeFile(fixture_.folder() / "lumoplay.ini", MenuFileText(BaseMenu()), 1024l * 1024 * 1024);
  const CommandResult menu = Run({"check", Folder()});
  EXPECT_EQ(2, menu.exit_code);
  EXPECT_EQ("lumo check: 'lumoplay.ini' in '" + Folder() +
                "' is 1024.0 MB, over the 64 MB that the players read\n",
            menu.err);
}

TEST_F(Cli, AChainedMenuOverTheReadLimitIsReportedWithItsSize) {
  MenuDefinition menu = BaseMenu();
  menu.buttons[0].link = "lumo2.ini";
  fixture_.WriteMenu("lumoplay.ini", menu);
  LargeFile(fixture_.folder() / "lumo2.ini", MenuFileText(BaseMenu()), 100l * 1024 * 1024);
  const CommandResult check = Run({"check", Folder()});
  EXPECT_EQ(
      "lumoplay.ini:13: error: chained menu \"lumo2.ini\" is 100.0 MB, over the 64 MB that the "
      "players read: the player stops with \"That INI File is too large to read...\" and the "
      "whole menu closes [menu-missing]\n"
      "1 errors, 0 warnings, 0 notes\n",
      check.out);
}

TEST(TerminalText, EveryControlCharacterAsAnEscape) {
  struct Row {
    std::string text;
    // Spares only LF: "a\r\nb\n" keeps its line breaks, but the CR still appears as \x0d.
    bool keep_line_ends;
    std::string shown;
  } rows[] = {
      {"plain \xC3\xA9 \xE6\x97\xA5", false, "plain \xC3\xA9 \xE6\x97\xA5"},
      {"\x1b]0;t\x07", false, "\\x1b]0;t\\x07"},
      {"a\r\nb\n", false, "a\\x0d\\x0ab\\x0a"},
      {"a\r\nb\n", true, "a\\x0d\nb\n"},
      {std::string("nul\0tab\tdel\x7f", 12), false, "nul\\x00tab\\x09del\\x7f"},
      {"\xC2\x80\xC2\x9B\xC2\x9F\xC2\xA0", false, "\\x80\\x9b\\x9f\xC2\xA0"},
      {"bad \x9B byte", false, "bad \xEF\xBF\xBD byte"},
      {"back\\slash", false, "back\\slash"},
  };
  // A control character of two bytes is shown by its code point, so 0xC2 0x9B becomes \x9b. A lone
  // 0x9B is not valid UTF-8 and becomes U+FFFD instead.
  for (const Row& row : rows)
    EXPECT_EQ(row.shown, TerminalText(row.text, row.keep_line_ends)) << row.text;
}

TEST(Json, StringsAreEscapedAndAlwaysValidUtf8) {
  struct Row {
    std::string text;
    std::string json;
  } rows[] = {
      {"plain", "\"plain\""},
      {"a\"b\\c", "\"a\\\"b\\\\c\""},
      {"tab\tline\r\n", "\"tab\\tline\\r\\n\""},
      {std::string("\x01\x1f", 2), "\"\\u0001\\u001f\""},
      {"caf\xC3\xA9", "\"caf\xC3\xA9\""},
      {"bad \xE9 byte", "\"bad \xEF\xBF\xBD byte\""},
      {"\xC2\x9B"
       "31m\x7f",
       "\"\\u009b31m\\u007f\""},
  };
  // Invalid bytes become U+FFFD, which keeps the result valid UTF-8. DEL and U+009B are escaped
  // too, although JSON would allow them as they are.
  for (const Row& row : rows) EXPECT_EQ(row.json, JsonString(row.text)) << row.text;
}

TEST(Report, SortedByFileInByteOrderThenLine) {
  std::vector<Problem> problems = {
      {"lumo2.ini", 3, Severity::kNote, "b", ""},    {"LUMOedit.exe", 0, Severity::kNote, "a", ""},
      {"lumo2.ini", 1, Severity::kError, "c", ""},   {"lumo10.ini", 9, Severity::kError, "d", ""},
      {"lumo2.ini", 1, Severity::kWarning, "e", ""},
  };
  SortProblems(&problems);
  std::string order;
  for (const Problem& p : problems) order += p.code;
  EXPECT_EQ("adceb", order);
}

}  // namespace
}  // namespace lumo::disc::testing
