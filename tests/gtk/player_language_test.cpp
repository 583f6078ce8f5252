// lumoplay in the user's language, as the environment names it (LANGUAGE,
// else LC_ALL, LC_MESSAGES, LANG): the variant of each menu in the first
// preferred language that has one, at start-up and at every chained load,
// names found in any case; the plain menus without a language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/gtk/support/player_menus.h"

namespace gtk_e2e {
namespace {

const char kNoSuchMenu[] = "That INI File does not exist...";

// Every menu's first caption is its own file's name. The start menus link
// to lumo2.ini (button 0), lumo3.ini (1, in German only) and exactly
// lumo2-fr.ini (2); the chained menus' button 0 goes back to lumoplay.ini.
void WriteLanguageFolder(const MenuFolder& f) {
  f.Write("logo.bmp", SolidBmp(300, 200));
  f.Write("logo-de.bmp", SolidBmp(360, 220, 0x806040));
  for (const char* name :
       {"lumoplay.ini", "LUMOPLAY-DE.INI", "lumoplay-el.ini", "lumoplay-old.ini"}) {
    lumo::MenuDefinition m =
        Menu({{name, "lumo2.ini"}, {"Extras", "lumo3.ini"}, {"Fran&çais", "lumo2-fr.ini"}},
             std::string(name) == "LUMOPLAY-DE.INI" ? "logo-de.bmp" : "logo.bmp");
    if (std::string(name) == "LUMOPLAY-DE.INI") m.button_width = 160;
    WriteMenu(f, name, m);
  }
  for (const char* name :
       {"lumo2.ini", "lumo2-DE.ini", "lumo2-fr.ini", "lumo2-fr-de.ini", "lumo3-de.ini"})
    WriteMenu(f, name, Menu({{name, "lumoplay.ini"}, {"E&xit", ""}}));
}

struct Step {
  int click;          // -1: the start
  const char* shows;  // the file shown afterwards, or the message that ends the player
};

struct Road {
  const char* name;
  std::vector<std::string> env;
  std::vector<Step> steps;
};

std::string FirstCaption(const Report& r) {
  return r.ButtonLine(0).Get("caption");
}

TEST(PlayerLanguageTest, EachUsersLanguageThroughTheChain) {
  const Road roads[] = {
      {"LANGUAGE, its first language with a variant",
       {"LANGUAGE=fr_CA:de_AT:de", "LC_ALL=", "LC_MESSAGES=", "LANG=C.UTF-8"},
       {{-1, "LUMOPLAY-DE.INI"},
        {0, "lumo2-fr.ini"},  // fr before de, menu by menu
        {0, "LUMOPLAY-DE.INI"},
        {1, "lumo3-de.ini"},
        {0, "LUMOPLAY-DE.INI"},
        {2, "lumo2-fr.ini"}}},
      {"LANG alone",
       {"LANGUAGE=", "LC_ALL=", "LC_MESSAGES=", "LANG=de_AT.UTF-8"},
       {{-1, "LUMOPLAY-DE.INI"}, {0, "lumo2-DE.ini"}, {0, "LUMOPLAY-DE.INI"}}},
      {"LC_MESSAGES before LANG",
       {"LANGUAGE=", "LC_ALL=", "LC_MESSAGES=el_GR.UTF-8", "LANG=de_DE.UTF-8"},
       {{-1, "lumoplay-el.ini"}, {0, "lumo2.ini"}, {0, "lumoplay-el.ini"}, {1, kNoSuchMenu}}},
      {"LC_ALL=C: no language",
       {"LANGUAGE=", "LC_ALL=C", "LC_MESSAGES=", "LANG=de_DE.UTF-8"},
       {{-1, "lumoplay.ini"}, {0, "lumo2.ini"}}},
      {"no LANG at all: the plain menus",
       {"LANGUAGE=", "LC_ALL=", "LC_MESSAGES=", "LANG="},
       {{-1, "lumoplay.ini"},
        {0, "lumo2.ini"},
        {0, "lumoplay.ini"},
        {2, "lumo2-fr.ini"},
        {0, "lumoplay.ini"},
        {1, kNoSuchMenu}}},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    MenuFolder f("languages");
    WriteLanguageFolder(f);
    App app;
    Report r;
    for (const Step& step : road.steps) {
      SCOPED_TRACE(std::to_string(step.click) + " -> " + step.shows);
      if (step.click < 0) {
        ASSERT_TRUE(app.Start(f.player, {}, road.env));
        ASSERT_TRUE(app.WaitShown(&r));
      } else {
        ClickButton(r.ButtonLine(step.click));
      }
      if (step.shows == std::string(kNoSuchMenu)) {
        ASSERT_TRUE(
            app.WaitReport([](const Report& now) { return !now.First("box").kind.empty(); }, &r));
        EXPECT_EQ(r.First("box").Get("text"), kNoSuchMenu);
        app.Kill();
        break;
      }
      const std::string shows = step.shows;
      ASSERT_TRUE(app.WaitReport(
          [&shows](const Report& now) {
            return FirstCaption(now) == shows && now.ButtonLine(0).Int("visible") == 1;
          },
          &r))
          << FirstCaption(r);
    }
    // The German start menu is a menu of its own: its picture and width.
    if (FirstCaption(r) == "LUMOPLAY-DE.INI") {
      EXPECT_EQ(r.First("window").Int("width"), 362);
      EXPECT_EQ(r.ButtonLine(0).Int("width"), 160);
    }
  }
}

}  // namespace
}  // namespace gtk_e2e
