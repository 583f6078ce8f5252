// LUMOplay.exe in the user's language. Wine takes the user's language from
// the Unix locale the test runs in; the test is registered once for each
// locale, --user naming the language it gives (de-AT, el-GR, en-US in C).
// Every menu's first caption is its own file's name, so the window tells
// which file it shows; names are found as Windows finds them, in any case.
#include <string>
#include <vector>

#include "tests/e2e/player/player_e2e.h"

using namespace player_e2e;

namespace {

const char kNoSuchMenu[] = "That INI File does not exist...";

// The start menus link to lumo2.ini (button 0), lumo3.ini (1, in German
// only), lumoμενού.ini (2, in Greek too) and exactly lumo2-fr.ini (3); each
// chained menu's button 0 goes back to lumoplay.ini.
void WriteLanguageFolder(const MenuFolder& f) {
  f.Write("logo.bmp", SolidBmp(300, 200));
  f.Write("logo-de.bmp", SolidBmp(360, 220, 0x00806040));
  const struct {
    const char* name;
    const char* picture;
    int width;
  } starts[] = {{"lumoplay.ini", "logo.bmp", 100},
                {"LUMOPLAY-DE.INI", "logo-de.bmp", 160},
                {"lumoplay-el.ini", "logo.bmp", 120},
                {"lumoplay-old.ini", "logo.bmp", 100}};
  for (const auto& s : starts) {
    lumo::MenuDefinition m = Menu({{s.name, "lumo2.ini"},
                                   {"Extras", "lumo3.ini"},
                                   {"Μενού", "lumoμενού.ini"},
                                   {"Français", "lumo2-fr.ini"}},
                                  s.picture);
    m.button_width = s.width;
    f.WriteMenu(s.name, m);
  }
  // "lumo2-fr-de.ini" is lumo2.ini in the French of Germany: what a player
  // would wrongly take for a German "lumo2-fr.ini".
  for (const char* name : {"lumo2.ini", "lumo2-DE.ini", "lumo2-fr.ini", "lumo2-fr-de.ini",
                           "lumo3-de.ini", "lumoμενού.ini", "lumoΜΕΝΟΎ-el.ini"})
    f.WriteMenu(name, Menu({{name, "lumoplay.ini"}, {"E&xit", ""}}));
}

struct Step {
  int click;          // -1: the start
  const char* shows;  // the file shown afterwards, or the message that ends the player
};

std::vector<Step> RoadOf(const std::string& user) {
  if (user == "de-AT")
    return {{-1, "LUMOPLAY-DE.INI"}, {0, "lumo2-DE.ini"},    {0, "LUMOPLAY-DE.INI"},
            {1, "lumo3-de.ini"},     {0, "LUMOPLAY-DE.INI"}, {2, "lumoμενού.ini"},
            {0, "LUMOPLAY-DE.INI"},  {3, "lumo2-fr.ini"}};
  if (user == "el-GR")
    return {{-1, "lumoplay-el.ini"}, {0, "lumo2.ini"},       {0, "lumoplay-el.ini"},
            {2, "lumoΜΕΝΟΎ-el.ini"}, {0, "lumoplay-el.ini"}, {1, kNoSuchMenu}};
  // English: the plain menus, as an old player shows them.
  return {{-1, "lumoplay.ini"}, {0, "lumo2.ini"},    {0, "lumoplay.ini"}, {2, "lumoμενού.ini"},
          {0, "lumoplay.ini"},  {3, "lumo2-fr.ini"}, {0, "lumoplay.ini"}, {1, kNoSuchMenu}};
}

std::string FirstCaption(HWND window) {
  const std::vector<HWND> buttons = ButtonsOf(window);
  return buttons.empty() || buttons[0] == nullptr ? "" : e2e::TextOf(buttons[0]);
}

}  // namespace

E2E_CASE(the_menus_of_the_users_language_through_the_chain) {
  NeedPlayer();
  const std::string user = e2e::Arg("user");
  if (user.empty()) e2e::Skip("needs --user");
  MenuFolder f("languages");
  WriteLanguageFolder(f);
  RunningPlayer p;
  for (const Step& step : RoadOf(user)) {
    e2e::Scope s(std::to_string(step.click) + " -> " + step.shows);
    if (step.click < 0) {
      REQUIRE(p.Start(f));
    } else {
      const std::vector<HWND> buttons = ButtonsOf(p.window);
      REQUIRE(static_cast<int>(buttons.size()) > step.click);
      e2e::Click(buttons[step.click]);
    }
    if (step.shows == std::string(kNoSuchMenu)) {
      const e2e::MessageBoxInfo box = WaitBox(p.process.pid());
      CHECK_EQ(std::string(kNoSuchMenu), box.text);
      e2e::AnswerMessageBox(e2e::FindMessageBox(p.process.pid()), IDOK);
      CHECK(p.process.WaitExit());
      return;
    }
    CHECK(e2e::WaitFor([&] { return FirstCaption(p.window) == step.shows; }));
    CHECK_EQ(std::string(step.shows), FirstCaption(p.window));
  }
  // The German start menu is a menu of its own: its picture, its buttons.
  if (user == "de-AT") {
    e2e::Click(ButtonsOf(p.window)[0]);
    REQUIRE(e2e::WaitFor([&] { return FirstCaption(p.window) == "LUMOPLAY-DE.INI"; }));
    CHECK(e2e::WaitFor([&] { return Width(e2e::WindowRect(p.window)) == 362; }));
    CHECK_EQ(362, Width(e2e::WindowRect(p.window)));
    CHECK_EQ(222, Height(e2e::WindowRect(p.window)));
    CHECK_EQ(160, Width(e2e::WindowRect(ButtonsOf(p.window)[0])));
  }
  CHECK(p.Close());
}
