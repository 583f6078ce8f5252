// The menu in the user's language: at start-up and at every chained load,
// the variant of the first preferred language that has one, else the plain
// menu; a link to a variant loads exactly that file.
#include "tests/unit/player/player_fixture.h"

namespace lumo {
namespace {

// A folder of a disc in several languages. Every menu's first caption is
// its own file's name, so the captions tell which file the window shows.
// The start menus link to lumo2.ini (button 0), lumo3.ini (1, which has
// a German variant only), exactly lumo2-fr.ini (2) and lumo4.ini (3, which
// is nowhere); each chained menu's button 0 links back to lumoplay.ini.
const char* const kStartMenus[] = {"lumoplay.ini", "lumoplay-de.ini", "lumoplay-de-AT.ini",
                                   "lumoplay-pt-BR.ini", "lumoplay-old.ini"};
// "lumo2-fr-de.ini" is lumo2.ini in the French of Germany: what a player
// would wrongly take for a German "lumo2-fr.ini".
const char* const kChainedMenus[] = {"lumo2.ini", "lumo2-de.ini", "lumo2-fr.ini", "lumo2-fr-de.ini",
                                     "lumo3-de.ini"};

struct Step {
  int click;          // -1: the start-up
  const char* shows;  // the menu file shown afterwards, or the message that ends the player
};

struct Road {
  const char* name;
  std::vector<LanguageTag> languages;
  std::vector<Step> steps;
};

const char kNoSuchMenu[] = "That INI File does not exist...";

void AddLanguageFolder(PlayerRig* rig) {
  rig->AddPicture("logo.bmp", 400, 300);
  for (const char* name : kStartMenus)
    rig->AddMenu(name, test_menus::Menu({{name, "lumo2.ini"},
                                         {"Extras", "lumo3.ini"},
                                         {"Français", "lumo2-fr.ini"},
                                         {"Gone", "lumo4.ini"}}));
  for (const char* name : kChainedMenus)
    rig->AddMenu(name, test_menus::Menu({{name, "lumoplay.ini"}, {"Exit", ""}}));
}

// What the window shows now: the caption of button 0, or the message that
// ended the program.
std::string Shown(const PlayerRig& rig) {
  if (rig.ended) {
    const auto messages = rig.desktop.CallsOf("message");
    return messages.empty() ? "(ended)" : messages.back().text;
  }
  auto it = rig.window.buttons.find(0);
  return it == rig.window.buttons.end() ? "(none)" : it->second.caption;
}

TEST(PlayerLanguageTest, FollowsEachUsersLanguageThroughTheChain) {
  const Road roads[] = {
      {"no language: the plain menus, as always",
       {},
       {{-1, "lumoplay.ini"}, {0, "lumo2.ini"}, {0, "lumoplay.ini"}, {1, kNoSuchMenu}}},
      {"German of Austria: de-AT where it exists, de where not",
       {{"de", "AT"}},
       {{-1, "lumoplay-de-AT.ini"},
        {0, "lumo2-de.ini"},
        {0, "lumoplay-de-AT.ini"},
        {1, "lumo3-de.ini"},
        {0, "lumoplay-de-AT.ini"},
        {2, "lumo2-fr.ini"},  // a link to a variant names exactly that file
        {0, "lumoplay-de-AT.ini"},
        {3, kNoSuchMenu}}},
      {"German", {{"de", ""}}, {{-1, "lumoplay-de.ini"}, {0, "lumo2-de.ini"}}},
      {"French before German: each menu by the whole list",
       {{"fr", "FR"}, {"de", ""}},
       {{-1, "lumoplay-de.ini"}, {0, "lumo2-fr.ini"}, {0, "lumoplay-de.ini"}, {1, "lumo3-de.ini"}}},
      {"Brazilian Portuguese: its start menu, the plain chained menu",
       {{"pt", "BR"}},
       {{-1, "lumoplay-pt-BR.ini"}, {0, "lumo2.ini"}, {0, "lumoplay-pt-BR.ini"}, {1, kNoSuchMenu}}},
      {"Portuguese of Portugal: no variant of its own",
       {{"pt", "PT"}},
       {{-1, "lumoplay.ini"}, {0, "lumo2.ini"}}},
      {"English: the plain menus",
       {{"en", "US"}, {"en", ""}},
       {{-1, "lumoplay.ini"}, {2, "lumo2-fr.ini"}, {0, "lumoplay.ini"}, {1, kNoSuchMenu}}},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    PlayerRig rig;
    AddLanguageFolder(&rig);
    rig.desktop.preferred_languages = road.languages;
    for (const Step& step : road.steps) {
      SCOPED_TRACE(step.click);
      ASSERT_FALSE(rig.ended);
      if (step.click < 0) {
        rig.Start();
      } else {
        rig.Click(step.click);
      }
      EXPECT_EQ(step.shows, Shown(rig));
    }
    rig.ExpectNoProblems();
  }
}

TEST(PlayerLanguageTest, AStartMenuInOneLanguageOnly) {
  const struct {
    std::vector<LanguageTag> languages;
    const char* shows;
  } cases[] = {
      {{{"el", "GR"}}, "lumoplay-el.ini"},
      {{{"de", ""}}, "Initialisation File \"lumoplay.ini\" is missing, Exiting..."},
      {{}, "Initialisation File \"lumoplay.ini\" is missing, Exiting..."},
  };
  for (const auto& c : cases) {
    PlayerRig rig;
    rig.AddPicture("logo.bmp", 400, 300);
    rig.AddMenu("lumoplay-el.ini", test_menus::Menu({{"lumoplay-el.ini", ""}}));
    rig.desktop.preferred_languages = c.languages;
    rig.Start();
    EXPECT_EQ(c.shows, Shown(rig));
  }
}

// The variant is a menu of its own: its picture, its layout and its
// buttons, in the same window.
TEST(PlayerLanguageTest, AVariantBringsItsOwnPictureAndLayout) {
  PlayerRig rig;
  rig.AddPicture("logo.bmp", 400, 300);
  rig.AddPicture("logo-de.bmp", 500, 320);
  rig.AddMenu("lumoplay.ini", test_menus::Menu({{"&Manual", "lumo2.ini"}}));
  MenuDefinition german =
      test_menus::Menu({{"&Handbuch", "lumo2.ini"}, {"&Beenden", ""}}, "logo-de.bmp");
  german.button_width = 160;
  german.position_code = 4;
  rig.AddMenu("lumoplay-de.ini", german);
  rig.desktop.preferred_languages = {{"de", "CH"}};
  rig.Start();
  EXPECT_EQ(rig.Captions(), (std::vector<std::string>{"&Handbuch", "&Beenden"}));
  EXPECT_EQ(rig.window.buttons[0].width, 160);
  EXPECT_EQ(rig.window.background, InFolder("logo-de.bmp"));
  EXPECT_EQ(rig.window.outer_width, 502);
  EXPECT_EQ(rig.window.left, 1024 - 502);
  rig.ExpectNoProblems();
}

// A user with a language on a folder without variants: the same calls as
// ever, and the same window.
TEST(PlayerLanguageTest, AFolderWithoutVariantsPlaysAsBefore) {
  std::vector<std::vector<std::string>> kinds;
  std::vector<std::vector<std::string>> captions;
  for (const std::vector<LanguageTag>& languages :
       {std::vector<LanguageTag>{}, std::vector<LanguageTag>{{"de", "AT"}, {"en", ""}}}) {
    PlayerRig rig;
    rig.AddPicture("logo.bmp", 400, 300);
    rig.AddPicture("two.bmp", 200, 100);
    rig.AddMenu("lumoplay.ini", test_menus::Menu({{"&One", "lumo2.ini"}, {"&Two", ""}}));
    rig.AddMenu("lumo2.ini", test_menus::Menu({{"&Back", "lumoplay.ini"}}, "two.bmp"));
    rig.desktop.preferred_languages = languages;
    rig.Start();
    rig.Click(0);
    captions.push_back(rig.Captions());
    rig.Click(0);
    kinds.push_back(rig.desktop.Kinds());
    rig.ExpectNoProblems();
  }
  EXPECT_EQ(captions[0], (std::vector<std::string>{"&Back"}));
  EXPECT_EQ(captions[0], captions[1]);
  EXPECT_EQ(kinds[0], kinds[1]);
}

}  // namespace
}  // namespace lumo
