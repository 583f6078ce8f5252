// Menus in every script through the real player: captions, links to files
// and folders named in other scripts, and a player in such a folder.
#include "tests/e2e/player/player_e2e.h"

using namespace player_e2e;

namespace {

const std::string kMark = "\xEF\xBB\xBF";

std::vector<std::string> Captions(HWND window) {
  std::vector<std::string> out;
  for (HWND b : VisibleButtons(window)) out.push_back(e2e::TextOf(b));
  return out;
}

}  // namespace

// A menu saved as UTF-8 (with the mark, as Windows Notepad does, and
// without) and one in the 8-bit code page show the same characters.
E2E_CASE(captions_in_every_script) {
  NeedPlayer();
  const std::vector<std::string> captions = {
      "&\xC3\x9C"
      "bersicht",                                                                  // Übersicht
      "&\xCE\xA9mega",                                                             // Ωmega
      "\xD0\x9A\xD0\xB8\xD1\x80\xD0\xB8\xD0\xBB\xD0\xBB\xD0\xB8\xD1\x86\xD0\xB0",  // Кириллица
      "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E",                                      // 日本語
      "Caf\xC3\xA9",                                                               // Café
  };
  std::vector<lumo::MenuButton> buttons;
  for (const std::string& c : captions) buttons.push_back({c, ""});
  struct Row {
    const char* name;
    std::string bytes;
    std::vector<std::string> shown;
  } rows[] = {
      {"UTF-8 with the mark", kMark + lumo::WriteMenuText(Menu(buttons)), captions},
      {"UTF-8 without the mark", lumo::WriteMenuText(Menu(buttons)), captions},
      {"8-bit text",
       lumo::WriteMenuText(Menu({{"Caf\xE9", ""},
                                 {"&\xDC"
                                  "bersicht",
                                  ""}})),
       {"Caf\xC3\xA9",
        "&\xC3\x9C"
        "bersicht"}},
  };
  for (const Row& row : rows) {
    e2e::Scope s(row.name);
    MenuFolder f("unicode_captions");
    f.Write("logo.bmp", SolidBmp(300, 300));
    f.Write("lumoplay.ini", row.bytes);
    RunningPlayer p;
    REQUIRE(p.Start(f));
    CHECK_EQ(row.shown, Captions(p.window));
    CHECK(p.Close());
  }
}

// A link to a program in a folder and of a name in other scripts starts it
// in its own folder; the recorder writes what it was started with.
E2E_CASE(links_to_files_named_in_other_scripts) {
  NeedPlayer();
  MenuFolder f("unicode_links");
  const std::string folder = "docs\\a\xC3\xB1o \xCE\xB1\xCE\xB2";       // "año αβ"
  const std::string program = "r\xC3\xA9sum\xC3\xA9_\xE6\x97\xA5.exe";  // "résumé_日.exe"
  REQUIRE(e2e::MakeFolders(f.At(folder)));
  REQUIRE(e2e::CopyTo(e2e::Paths().recorder, f.At(folder + "\\" + program)));
  const std::string records = f.At("records.txt");
  SetEnvironmentVariableW(L"LUMO_RECORD", e2e::Wide(records).c_str());
  f.Write("logo.bmp", SolidBmp(300, 200));
  f.Write("lumoplay.ini",
          kMark + lumo::WriteMenuText(Menu({{"&Run", "%" + folder + "\\" + program}})));
  RunningPlayer p;
  REQUIRE(p.Start(f));
  e2e::Click(ButtonsOf(p.window)[0]);
  std::vector<e2e::Record> got;
  REQUIRE(e2e::WaitRecords(records, 1, &got));
  CHECK(got[0].command_line.find(program) != std::string::npos);
  CHECK_EQ(f.At(folder), got[0].folder);
  CHECK(p.Close());
  SetEnvironmentVariableW(L"LUMO_RECORD", nullptr);
}

// A player copied into a folder named in Greek or Japanese finds its menu,
// its picture and its documents there.
E2E_CASE(player_in_a_folder_named_in_another_script) {
  NeedPlayer();
  for (const char* name : {"\xCE\x9C\xCE\xB5\xCE\xBD\xCE\xBF\xCF\x8D",             // Μενού
                           "\xE3\x83\xA1\xE3\x83\x8B\xE3\x83\xA5\xE3\x83\xBC"}) {  // メニュー
    e2e::Scope s(name);
    MenuFolder f(name);
    f.Write("logo.bmp", SolidBmp(220, 120));
    f.WriteMenu("lumoplay.ini", Menu({{"&One", ""}, {"&Two", ""}}));
    RunningPlayer p;
    REQUIRE(p.Start(f));
    CHECK_EQ(222, Width(e2e::WindowRect(p.window)));
    CHECK_EQ((std::vector<std::string>{"&One", "&Two"}), Captions(p.window));
    CHECK(p.Close());
  }
}

// An access key that is no ASCII letter, typed as the caption writes it,
// clicks its button.
E2E_CASE(access_keys_in_other_scripts) {
  NeedPlayer();
  MenuFolder f("unicode_keys");
  REQUIRE(e2e::MakeFolders(f.At("tools")));
  REQUIRE(e2e::CopyTo(e2e::Paths().recorder, f.At("tools\\rec.exe")));
  const std::string records = f.At("records.txt");
  SetEnvironmentVariableW(L"LUMO_RECORD", e2e::Wide(records).c_str());
  f.Write("logo.bmp", SolidBmp(300, 200));
  f.Write(
      "lumoplay.ini",
      kMark + lumo::WriteMenuText(Menu({{"&Start", ""}, {"&\xCE\xA9mega", "%tools\\rec.exe"}})));
  RunningPlayer p;
  REQUIRE(p.Start(f));
  HWND focused = ButtonsOf(p.window)[0];
  // The character as a keyboard of that script types it.
  PostMessageW(focused, WM_CHAR, 0x03A9, 0);  // Ω
  std::vector<e2e::Record> got;
  CHECK(e2e::WaitRecords(records, 1, &got));
  CHECK(p.Close());
  SetEnvironmentVariableW(L"LUMO_RECORD", nullptr);
}

// A caption of 60 MB (made here, never kept) and one of 3,000 Greek
// letters: each button shows the first 1,024 characters, cut between
// characters.
E2E_CASE(a_long_caption_shows_its_first_1024_characters) {
  NeedPlayer();
  MenuFolder f("long_caption");
  f.Write("logo.bmp", SolidBmp(300, 200));
  std::string greek;
  for (int i = 0; i < 3000; ++i) greek += "\xCE\xA9";
  const std::string huge(60u * 1024 * 1024, 'L');
  f.Write("lumoplay.ini", kMark + lumo::WriteMenuText(Menu({{huge, ""}, {greek, ""}})));
  RunningPlayer p;
  REQUIRE(p.Start(f));
  const std::vector<std::string> shown = Captions(p.window);
  REQUIRE(shown.size() == 2u);
  CHECK_EQ(std::string(1024, 'L'), shown[0]);
  CHECK_EQ(greek.substr(0, 2048), shown[1]);
  CHECK(p.Close());
}
