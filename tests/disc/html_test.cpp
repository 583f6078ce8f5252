// `lumo html` in the real consumers: tidy finds no error in the pages, and
// in headless Chromium every button covers exactly the pixels of the picture
// that the player's button covers.
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>

#include "menu/layout.h"
#include "tests/disc/tool_runner.h"
#include "tests/support/ppm_image.h"

namespace lumo::disc::testing {
namespace {

// The exact colour IsPictureColour looks for, so the two must change together. Red and blue are
// equal, so their order in the file makes no difference.
constexpr std::uint32_t kPictureColour = 0xFF00FF;
// The browser's window size and the size the screenshot must have. It is larger than the 400 x 300
// picture, which leaves a margin to look at on each side.
constexpr int kWindowWidth = 1000;
constexpr int kWindowHeight = 700;

using test::Rgb;
using Picture = test::PpmImage;
using test::ReadPpm;

bool IsPictureColour(Rgb c) {
  return c.r == 0xFF && c.g == 0 && c.b == 0xFF;
}

// The pixels of the 400 x 300 picture at (left, top) of the screenshot that
// show the picture where a button of `rects` stands, or something else
// where none does; the first few are failures of their own.
int WrongPixels(const Picture& shot, const std::vector<std::array<int, 4>>& rects, int left,
                int top) {
  int wrong = 0;
  for (int y = 0; y < 300; ++y) {
    for (int x = 0; x < 400; ++x) {
      bool on_button = false;
      for (const auto& r : rects)
        on_button |= x >= r[0] && x < r[0] + r[2] && y >= r[1] && y < r[1] + r[3];
      if (on_button == IsPictureColour(shot.At(left + x, top + y)) && wrong++ < 5)
        ADD_FAILURE() << "pixel " << x << "," << y << " of the picture";
    }
  }
  return wrong;
}

// Writes a medium with a one-coloured picture and two menus that link to each other, then runs
// `lumo html` on it. Each test gets its own fixture, so the pages are made afresh for each.
class HtmlInBrowsers : public ::testing::Test {
 protected:
  void SetUp() override {
    // The pixel test repeats 400 and 300 as plain numbers; a new size has to be changed there too.
    WriteFile(fixture_.folder() / "logo.bmp", Bmp(400, 300, kPictureColour));
    MenuDefinition start = BaseMenu();
    start.first_left = 17;
    start.first_top = 23;
    start.button_width = 131;
    start.button_height = 27;
    start.button_gap = 9;
    // Captions with <, > and quotes must come out escaped for tidy to accept the page.
    start.buttons = {{"&Read <me>", "%docs\\readme.txt"},
                     {"&More \"menus\"", "lumo2.ini"},
                     {"&Web", "http://127.0.0.1/"},
                     {"E&xit", ""}};
    fixture_.WriteMenu("lumoplay.ini", start);
    // A copy, so the button size and gap stay 131 x 27 and 9. In a row the lefts are 3, 143 and
    // 283, and the third button would end at 414, beyond the picture's 400.
    MenuDefinition row = start;
    row.orientation = 1;
    row.first_left = 3;
    row.first_top = 250;
    row.buttons = {{"&Back", "lumoplay.ini"}, {"&Two", "%"}, {"T&hree", ""}};  // the third is cut
    fixture_.WriteMenu("lumo2.ini", row);
    const Ran ran = Shell(Word(Lumo()) + " html " + Word(fixture_.folder().u8string()),
                          fixture_.root() / "scratch");
    ASSERT_EQ(0, ran.exit_code) << ran.err;
    // A failed ASSERT in SetUp keeps the test body from running, so no test looks at pages that
    // were not written.
    ASSERT_EQ("wrote index.html\nwrote lumo2.html\n", ran.out);
  }

  // The player's rectangles of a menu's buttons on its picture.
  static std::vector<std::array<int, 4>> PlayerRects(const MenuDefinition& menu) {
    // Each entry is left, top, width, height, not cut to the picture. The places come from
    // ChainPlace, the layout code, and not from the page being tested.
    std::vector<std::array<int, 4>> rects;
    for (int i = 0; i < static_cast<int>(menu.buttons.size()); ++i) {
      const ButtonPlace<int> place = ChainPlace<int>(
          {static_cast<int>(menu.first_left), static_cast<int>(menu.first_top)}, i,
          menu.button_width, menu.button_height, menu.button_gap, menu.orientation.value_or(0));
      rects.push_back({place.left, place.top, menu.button_width, menu.button_height});
    }
    return rects;
  }

  // Reads back the numbers the pixel test needs from the written menu file, by line position
  // counted from 0. The top (5) stands before the left (6). The first eight lines must be there,
  // as they are read without a check.
  MenuDefinition Menu(const std::string& name) {
    const std::string text = ReadFile(fixture_.folder() / name);
    const std::vector<std::string> lines = [&] {
      std::vector<std::string> out;
      std::istringstream in(text);
      for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out.push_back(line);
      }
      return out;
    }();
    MenuDefinition menu;
    menu.first_top = std::stof(lines[5]);
    menu.first_left = std::stof(lines[6]);
    menu.button_gap = std::stoi(lines[2]);
    menu.button_width = std::stoi(lines[3]);
    menu.button_height = std::stoi(lines[4]);
    menu.orientation = std::stoi(lines[7]);
    for (std::size_t i = 11; i + 1 < lines.size() && !lines[i].empty(); i += 2)
      menu.buttons.push_back({lines[i], lines[i + 1]});
    return menu;
  }

  // Takes the page as a PNG and converts it to a PPM for ReadPpm. Failures here are EXPECTs, so
  // the method still returns a picture, and the caller must check its size.
  Picture Screenshot(const std::string& page) {
    const fs::path shot = fixture_.root() / "scratch" / (page + ".png");
    const fs::path profile = fixture_.root() / "scratch" / "profile";
    // The flags keep a headless Chromium off the network; as root it also
    // needs --no-sandbox.
    std::string command =
        "chromium --headless --disable-gpu --disable-quic --no-first-run "
        "--disable-background-networking --disable-component-update --disable-sync "
        "--hide-scrollbars --force-device-scale-factor=1 --user-data-dir=" +
        Word(profile.u8string()) + " --window-size=" + std::to_string(kWindowWidth) + "," +
        std::to_string(kWindowHeight) + " --screenshot=" + Word(shot.u8string());
    if (geteuid() == 0) command += " --no-sandbox";
    command += " " + Word("file://" + (fixture_.folder() / page).u8string());
    // A browser that hangs is stopped after 120 seconds; timeout then exits with a code other than
    // 0, which fails the check below.
    const Ran ran = Shell("timeout 120 " + command, fixture_.root() / "scratch");
    EXPECT_EQ(0, ran.exit_code) << ran.err;
    const fs::path ppm = fixture_.root() / "scratch" / (page + ".ppm");
    // -depth 8 gives the maxval of 255 that ReadPpm insists on.
    EXPECT_EQ(0, Shell("convert " + Word(shot.u8string()) + " -depth 8 " + Word(ppm.u8string()),
                       fixture_.root() / "scratch")
                     .exit_code);
    return ReadPpm(ReadFile(ppm));
  }

  MediumFixture fixture_;
};

// tidy finds no error in any of the pages.
void ExpectTidy(const MediumFixture& fixture, const std::vector<std::string>& pages) {
  for (const std::string& page : pages) {
    SCOPED_TRACE(page);
    const Ran ran =
        Shell("tidy -e -q " + Word((fixture.folder() / page).u8string()), fixture.root());
    // 0: nothing to say, 1: warnings only, 2: errors.
    EXPECT_LT(ran.exit_code, 2) << ran.err;
    EXPECT_EQ(std::string::npos, ran.err.find("Error:")) << ran.err;
  }
}

TEST_F(HtmlInBrowsers, TidyFindsNoError) {
  if (!HaveProgram("tidy")) GTEST_SKIP() << "tidy is not installed (apt-get install tidy)";
  ExpectTidy(fixture_, {"index.html", "lumo2.html"});
}

TEST_F(HtmlInBrowsers, EveryButtonOnThePlayersPixels) {
  if (!HaveProgram("chromium"))
    GTEST_SKIP() << "chromium is not installed (apt-get install chromium)";
  if (!HaveProgram("convert"))
    GTEST_SKIP() << "convert is not installed (apt-get install imagemagick)";
  for (const auto& [page, menu_name] :
       {std::pair{"index.html", "lumoplay.ini"}, std::pair{"lumo2.html", "lumo2.ini"}}) {
    SCOPED_TRACE(page);
    const Picture shot = Screenshot(page);
    ASSERT_EQ(kWindowWidth, shot.width);
    ASSERT_EQ(kWindowHeight, shot.height);
    // The panel stands in the middle of the window.
    const int left = (kWindowWidth - 400) / 2;
    const int top = (kWindowHeight - 300) / 2;
    EXPECT_EQ(0, WrongPixels(shot, PlayerRects(Menu(menu_name)), left, top));
    // Outside the panel, no picture.
    EXPECT_FALSE(IsPictureColour(shot.At(left - 2, top + 10)));
    EXPECT_FALSE(IsPictureColour(shot.At(left + 400 + 1, top + 10)));
  }
}

// The same folder with its menus in German too: a page set for each language.
class HtmlInLanguages : public HtmlInBrowsers {
 protected:
  void SetUp() override {
    HtmlInBrowsers::SetUp();
    MenuDefinition german = Menu("lumoplay.ini");
    german.picture = "logo.bmp";
    german.button_width = 171;  // German captions are longer
    german.buttons = {{"&Lies <mich>", "%docs\\readme.txt"},
                      {"&Mehr \"Menüs\"", "lumo2.ini"},
                      {"&Web", "http://127.0.0.1/"},
                      {"&Beenden", ""}};
    german.position_code = 0;
    german.exit_after_launch = 0;
    fixture_.WriteMenu("lumoplay-de.ini", german);
    const Ran ran = Shell(Word(Lumo()) + " html --lang en " + Word(fixture_.folder().u8string()),
                          fixture_.root() / "scratch");
    ASSERT_EQ(0, ran.exit_code) << ran.err;
    ASSERT_EQ("wrote index.html\nwrote lumo2.html\nwrote index-de.html\nwrote lumo2-de.html\n",
              ran.out);
  }
};

TEST_F(HtmlInLanguages, TidyFindsNoErrorInAnyLanguage) {
  if (!HaveProgram("tidy")) GTEST_SKIP() << "tidy is not installed (apt-get install tidy)";
  ExpectTidy(fixture_, {"index.html", "lumo2.html", "index-de.html", "lumo2-de.html"});
}

// The German page: its own buttons on the player's pixels, and the list of
// languages beside the menu, never over it.
TEST_F(HtmlInLanguages, TheGermanPageOnThePlayersPixelsWithItsLanguagesBeside) {
  if (!HaveProgram("chromium"))
    GTEST_SKIP() << "chromium is not installed (apt-get install chromium)";
  if (!HaveProgram("convert"))
    GTEST_SKIP() << "convert is not installed (apt-get install imagemagick)";
  const Picture shot = Screenshot("index-de.html");
  ASSERT_EQ(kWindowWidth, shot.width);
  const int left = (kWindowWidth - 400) / 2;
  const int top = (kWindowHeight - 300) / 2;
  EXPECT_EQ(0, WrongPixels(shot, PlayerRects(Menu("lumoplay-de.ini")), left, top));
  // The list's white letters at the window's top left.
  int light = 0;
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 120; ++x) {
      const Rgb c = shot.At(x, y);
      light += c.r > 200 && c.g > 200 && c.b > 200 ? 1 : 0;
    }
  EXPECT_GT(light, 20);
  const std::string page = ReadFile(fixture_.folder() / "index-de.html");
  EXPECT_NE(std::string::npos, page.find("<html lang=\"de\">"));
  EXPECT_NE(std::string::npos,
            page.find("<a href=\"index.html\" hreflang=\"en\" lang=\"en\">en</a>"));
}

TEST(HtmlLanguageOption, ALanguageThatIsNoneIsRefused) {
  MediumFixture fixture;
  const Ran ran = Shell(Word(Lumo()) + " html --lang english " + Word(fixture.folder().u8string()),
                        fixture.root() / "scratch");
  EXPECT_EQ(2, ran.exit_code);
  EXPECT_NE(std::string::npos, ran.err.find("--lang takes a language such as en")) << ran.err;
  EXPECT_FALSE(fs::exists(fixture.folder() / "index.html"));
}

}  // namespace
}  // namespace lumo::disc::testing
