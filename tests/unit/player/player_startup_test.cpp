// Start-up of the player and the first load of "lumoplay.ini".
#include <functional>

#include "tests/unit/player/player_fixture.h"

namespace lumo {
namespace {

using ::testing::ElementsAre;

using StartupTest = PlayerTest;

// The two-button example menu: window centred, buttons chained in a column.
TEST_F(StartupTest, ShowsTheTwoButtonExampleCentredAndTopmost) {
  // SimpleMenu(0) supplies the layout alone: 100 x 25 buttons, gap 5, first at left 30 and top 40.
  // The two entries are then written by hand, one with a link and one without.
  MenuDefinition m = SimpleMenu(0);
  m.exit_after_launch = 1;
  m.buttons = {{"&Install", "%setup.exe"}, {"E&xit", ""}};
  // The sound has to be in the folder before StartWith, which runs the whole start-up before it
  // returns.
  AddFile("start.wav");
  StartWith(m);

  // StartWith gives a 400 x 300 picture, and the border adds 2 pixels each way.
  EXPECT_EQ(window.outer_width, 402);
  EXPECT_EQ(window.outer_height, 302);
  EXPECT_EQ(window.left, (1024 - 402) / 2);
  EXPECT_EQ(window.top, (768 - 302) / 2);
  EXPECT_EQ(window.background, InFolder("logo.bmp"));
  ASSERT_EQ(window.buttons.size(), 2u);
  const FakeButton& b0 = window.buttons[0];
  const FakeButton& b1 = window.buttons[1];
  EXPECT_EQ(b0.caption, "&Install");
  EXPECT_EQ(b1.caption, "E&xit");
  EXPECT_EQ(std::vector<int>({b0.left, b0.top, b0.width, b0.height}),
            std::vector<int>({30, 40, 100, 25}));
  // One step down the column is height plus gap: 40 + 25 + 5 = 70.
  EXPECT_EQ(std::vector<int>({b1.left, b1.top, b1.width, b1.height}),
            std::vector<int>({30, 70, 100, 25}));
  EXPECT_THAT(window.VisibleButtons(), ElementsAre(0, 1));
  EXPECT_EQ(window.focused, 0);
  EXPECT_EQ(player.last_button(), 1);
  EXPECT_EQ(player.button_link(0), "%setup.exe");
  EXPECT_EQ(player.button_link(1), "");
  EXPECT_TRUE(player.menu().exit_after_launch);
  EXPECT_EQ(player.picture_path(), "D:\\MENU\\logo.bmp");
  ExpectNoProblems();

  // Picture, pending events, topmost (which shows it), pending events, then
  // the start sound, which plays on.
  EXPECT_THAT(desktop.Kinds(), ElementsAre("picture", "pending", "topmost", "pending", "sound"));
  EXPECT_EQ(desktop.CallsOf("topmost")[0].detail, "on");
  EXPECT_EQ(desktop.CallsOf("sound")[0],
            (DesktopCall{"sound", InFolder("start.wav"), "async", ""}));
  EXPECT_FALSE(ended);
}

// A missing start.wav is passed over without a message, unlike a missing menu file or picture.
TEST_F(StartupTest, WithoutStartSoundPlaysNothing) {
  StartWith(SimpleMenu(2));
  EXPECT_TRUE(desktop.CallsOf("sound").empty());
  EXPECT_FALSE(ended);
}

// The window is 402 x 302 on a 1024 x 768 screen, which leaves 622 pixels across and 466 down.
// Codes 1 to 4 use none or all of that in each direction, giving the four corners. Code 0 halves
// it to 311 and 233, and the codes outside 0 to 4 tried here, 7 and -1, centre the window too.
TEST_F(StartupTest, PlacesTheWindowByPositionCode) {
  struct Case {
    int code, left, top;
  };
  const Case cases[] = {{0, 311, 233}, {1, 0, 0},     {2, 622, 0},   {3, 0, 466},
                        {4, 622, 466}, {7, 311, 233}, {-1, 311, 233}};
  for (const Case& c : cases) {
    // A rig for each row keeps the window and the call log of one start out of the next.
    PlayerRig r;
    const FakePlayerWindow& w = r.window;
    MenuDefinition m = SimpleMenu(1);
    m.position_code = c.code;
    r.StartWith(m);
    EXPECT_EQ(w.left, c.left) << "code " << c.code;
    EXPECT_EQ(w.top, c.top) << "code " << c.code;
  }
}

// In a row the step is width plus gap, so the lefts are 30, 135 and 240 while the top stays at 40.
TEST_F(StartupTest, OrientationOtherThanZeroMakesARow) {
  MenuDefinition m = SimpleMenu(3);
  m.orientation = 1;
  StartWith(m);
  std::vector<std::pair<int, int>> places;
  for (const auto& [i, b] : window.buttons) places.emplace_back(b.left, b.top);
  EXPECT_THAT(places, ElementsAre(std::pair(30, 40), std::pair(135, 40), std::pair(240, 40)));
}

// Each refusal: the message (if any), then the end; nothing read after it.
TEST_F(StartupTest, RefusesToStartWhereItCannot) {
  // `setup` changes the fake desktop before the start. `calls` is the entire log expected
  // afterwards, so an extra read, sound or topmost call fails the row as well.
  struct Case {
    const char* name;
    std::function<void(FakeDesktop&)> setup;
    std::vector<DesktopCall> calls;
  };
  // The lambdas below hold this string by reference, so it has to outlive the loop that runs them.
  const std::string menu = WriteMenuText(SimpleMenu(1));
  const Case cases[] = {
      {"root folder",
       [&](FakeDesktop& d) {
         // InFolder always points into D:\MENU, so the path is spelled out here. A good menu lies
         // in the root, which leaves the folder itself as the only reason to refuse.
         d.program_folder = WindowsProgramFolder("R:\\");
         d.files["R:\\lumoplay.ini"] = menu;
       },
       {{"message",
         "This Software is not designed to run from the Root Directory\r"
         "Please place the program and its files in a subdirectory and try again",
         "Current Directory Sensed as: R:\\", "stop"},
        {"end", "", "", ""}}},
      {"previous instance",
       [&](FakeDesktop& d) {
         // The second instance ends without a message, even though its menu file is there and
         // readable.
         d.another_instance = true;
         d.files[InFolder("lumoplay.ini")] = menu;
       },
       {{"end", "", "", ""}}},
      {"missing menu file",
       [](FakeDesktop&) {},
       {{"message", "Initialisation File \"lumoplay.ini\" is missing, Exiting...", "", ""},
        {"end", "", "", ""}}},
      {"menu file too large to read",
       [&](FakeDesktop& d) {
         // The file exists and holds a valid menu. Only its entry in too_large makes the read
         // fail, which tells this message apart from the one for a missing file.
         d.files[InFolder("lumoplay.ini")] = menu;
         d.too_large.insert(InFolder("lumoplay.ini"));
         d.files[InFolder("logo.bmp")] = "BM";
       },
       {{"message", "Initialisation File \"lumoplay.ini\" is too large to read, Exiting...", "",
         ""},
        {"end", "", "", ""}}},
      {"21 entries",
       [](FakeDesktop& d) {
         // One more than the 20 that TwentyButtonsAllShow accepts. The picture file exists too, so
         // its absence cannot be what stops the start.
         MenuDefinition m = SimpleMenu(21);
         d.files[InFolder("lumoplay.ini")] = WriteMenuText(m);
         d.files[InFolder("logo.bmp")] = "BM";
       },
       {{"message", "No more than 20 buttons allowed. Please define fewer and restart", "", ""},
        {"end", "", "", ""}}},
  };
  for (const Case& c : cases) {
    PlayerRig r;
    FakeDesktop& d = r.desktop;
    // With both sounds in the program folder, a refusal that went on to the start sound or through
    // the closing steps would leave a "sound" entry in the log.
    d.files[InFolder("start.wav")] = "";
    d.files[InFolder("exit.wav")] = "";
    c.setup(d);
    r.Start();
    EXPECT_EQ(d.calls, c.calls) << c.name;
    EXPECT_TRUE(r.ended) << c.name;
  }
}

// The root test counts characters: "R:\" is a root, "R:\A" is not.
TEST_F(StartupTest, ShortestFolderThatIsNoRootStarts) {
  // Four characters against the three of "R:\". The files are entered by full path because the
  // rig's helpers write to D:\MENU.
  desktop.program_folder = WindowsProgramFolder("R:\\A");
  desktop.files["R:\\A\\lumoplay.ini"] = WriteMenuText(SimpleMenu(1));
  desktop.files["R:\\A\\logo.bmp"] = "BM";
  // The file's bytes and the picture's size are kept apart, one by the desktop and one by the
  // window, so both need an entry under the same path. The width of 50 becomes 52 with the border.
  window.pictures["R:\\A\\logo.bmp"] = {50, 40};
  Start();
  EXPECT_FALSE(ended);
  EXPECT_EQ(window.outer_width, 52);
}

// The folder holds a complete menu and both sounds, so the short log comes from the command line
// and not from missing files.
TEST_F(StartupTest, SlashRHidesTheWindowAndReadsNothing) {
  desktop.command_line = "/R";
  AddFile("start.wav");
  AddFile("exit.wav");
  StartWith(SimpleMenu(2));
  // The end skips every closing step: no exit sound, nothing read.
  EXPECT_THAT(desktop.Kinds(), ElementsAre("hide", "end"));
  // Button 0 is on the window before any menu is read. Loading this two-button menu would have
  // made it 2.
  EXPECT_EQ(window.buttons.size(), 1u);
}

// Only the exact text counts.
TEST_F(StartupTest, OtherCommandLinesStartNormally) {
  // Lower case, a space before, a space after and an extra letter: the comparison neither trims,
  // folds case nor matches a prefix.
  for (const char* line : {"/r", " /R", "/R ", "/RX"}) {
    PlayerRig r;
    FakeDesktop& d = r.desktop;
    FakePlayerWindow& w = r.window;
    d.command_line = line;
    r.StartWith(SimpleMenu(1));
    EXPECT_FALSE(w.hidden) << line;
    EXPECT_EQ(d.CallsOf("topmost").size(), 1u) << line;
  }
}

// The window closes through its Unload, so the exit sound plays to its end
// before the program ends.
TEST_F(StartupTest, MissingBitmapClosesTheWindowWithTheExitSound) {
  AddFile("exit.wav");
  AddFile("start.wav");
  AddMenu("lumoplay.ini", SimpleMenu(2, "gone.bmp"));
  Start();
  // The start sound is absent although start.wav exists, because the picture is checked before
  // that step. "end" has to come last, after "close".
  const std::vector<DesktopCall> expected = {
      {"message", "Logo Image \"D:\\MENU\\gone.bmp\" is missing, Exiting...", "", ""},
      {"pending", "", "", ""},
      {"sound", InFolder("exit.wav"), "sync", ""},
      {"pending", "", "", ""},
      {"close", "", "", ""},
      {"end", "", "", ""}};
  EXPECT_EQ(desktop.calls, expected);
}

// The largest count accepted; the "21 entries" row above covers the first one refused.
TEST_F(StartupTest, TwentyButtonsAllShow) {
  StartWith(SimpleMenu(20));
  EXPECT_EQ(player.last_button(), 19);
  EXPECT_EQ(window.VisibleButtons().size(), 20u);
  // This is 610, below the 300-pixel picture. Buttons outside the client area are still created
  // and count as visible.
  EXPECT_EQ(window.buttons[19].top, 40 + 19 * 30);
  EXPECT_EQ(player.button_link(19), "L19");
  EXPECT_TRUE(desktop.CallsOf("message").empty());
  EXPECT_FALSE(ended);
  ExpectNoProblems();
}

// A header line with no number counts as 0; the others keep their values.
TEST_F(StartupTest, HeaderLineWithoutNumberCountsAsZero) {
  // `line` counts from 1, as the lines of the file do. `field` is a pointer to member, so one loop
  // can check a different setting in each row.
  struct Case {
    int line;
    const char* text;
    int PlayerMenu::*field;
  };
  const Case cases[] = {
      {2, "", &PlayerMenu::position_code}, {3, "x", &PlayerMenu::button_gap},
      {4, "", &PlayerMenu::button_width},  {5, "--", &PlayerMenu::button_height},
      {6, "top", &PlayerMenu::first_top},  {7, "", &PlayerMenu::first_left},
      {8, "", &PlayerMenu::orientation},   {8, "col", &PlayerMenu::orientation},
  };
  for (const Case& c : cases) {
    std::string lines[] = {"logo.bmp", "3", "5", "100", "25", "40", "30", "1", "0", "r1", "r2"};
    lines[c.line - 1] = c.text;
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    // Two entries, the second with an empty link, then two empty lines to close the list. The last
    // button is therefore number 1 in every row.
    text += "A\r\n%a.txt\r\nB\r\n\r\n\r\n\r\n";
    PlayerRig r;
    FakePlayerWindow& w = r.window;
    Player& p = r.player;
    r.StartOn(text);
    EXPECT_EQ(p.menu().*c.field, 0) << "line " << c.line << " \"" << c.text << "\"";
    EXPECT_EQ(p.last_button(), 1) << "line " << c.line;
    EXPECT_FALSE(r.ended) << "line " << c.line;
    EXPECT_EQ(w.VisibleButtons().size(), 2u) << "line " << c.line;
    // Row 3 blanks the gap itself. In the other rows the gap of 5 shows that a bad line does not
    // shift or reset its neighbours.
    if (c.line != 3) {
      EXPECT_EQ(p.menu().button_gap, 5);
    }
  }
}

// With the orientation unset, button 1 goes below button 0 at (30, 70), and not beside it at (135,
// 40).
TEST_F(StartupTest, EmptyLineEightGivesAColumn) {
  MenuDefinition m = SimpleMenu(2);
  m.orientation.reset();
  StartWith(m);
  EXPECT_EQ(window.buttons[1].left, 30);
  EXPECT_EQ(window.buttons[1].top, 70);
}

// Values are rounded down, not towards zero: 66.66666 gives 66, and -2.5 gives -3, where cutting
// off the fraction would give -2.
TEST_F(StartupTest, FractionsOnPositionLinesAreDropped) {
  MenuDefinition m = SimpleMenu(1);
  m.first_top = 66.66666f;
  m.first_left = -2.5f;
  StartWith(m);
  EXPECT_EQ(player.menu().first_top, 66);
  EXPECT_EQ(player.menu().first_left, -3);
}

// The list rules on unusual files.
TEST_F(StartupTest, ButtonListEdgeCases) {
  const std::string header =
      "logo.bmp\r\n0\r\n5\r\n100\r\n25\r\n40\r\n30\r\n0\r\n0\r\nr1\r\nr2\r\n";
  struct Case {
    const char* name;
    std::string list;
    // The index of the last entry counted, so -1 means that the list held none. It can be higher
    // than the last visible button.
    int butt_no;
    std::vector<std::string> captions;  // of the buttons that exist
    std::vector<int> visible;
    std::vector<std::string> links;  // slots 0.. as far as given
  };
  // The empty line after the last link decides whether that entry's button shows. With "B", "b"
  // and an empty line, buttons 0 and 1 are visible; when the file stops right after the line end
  // of "b", only button 0 is, though the last index is 1 both times. An empty caption ends the
  // list, so what follows it creates no button and stores no link.
  const Case cases[] = {
      {"two closing lines", "A\r\na\r\nB\r\nb\r\n\r\n\r\n", 1, {"A", "B"}, {0, 1}, {"a", "b"}},
      {"one closing line", "A\r\na\r\nB\r\nb\r\n\r\n", 1, {"A", "B"}, {0, 1}, {"a", "b"}},
      {"exit button last", "A\r\na\r\nB\r\n\r\n\r\n\r\n", 1, {"A", "B"}, {0, 1}, {"a", ""}},
      // The last entry counts but its button never shows.
      {"ends after a link line",
       "A\r\na\r\nB\r\nb\r\nC\r\nc",
       2,
       {"A", "B", "C"},
       {0, 1},
       {"a", "b", "c"}},
      {"ends after a link line end", "A\r\na\r\nB\r\nb\r\n", 1, {"A", "B"}, {0}, {"a", "b"}},
      // ...unless it is button 0, which is always on the window.
      {"one entry, ends after link", "A\r\na", 0, {"A"}, {0}, {"a"}},
      {"empty first caption", "\r\nlink\r\nB\r\nb\r\n\r\n", -1, {""}, {0}, {""}},
      {"empty caption in the middle",
       "A\r\na\r\n\r\nb\r\nC\r\nc\r\n\r\n",
       0,
       {"A"},
       {0},
       {"a", ""}},
      {"no list at all", "", -1, {""}, {0}, {""}},
      {"caption then end", "A\r\n", 0, {"A"}, {0}, {""}},
  };
  for (const Case& c : cases) {
    PlayerRig r;
    FakePlayerWindow& w = r.window;
    Player& p = r.player;
    // Button 0 exists before the load, so it starts with an empty caption here. Rows without
    // entries can then expect exactly one empty caption.
    w.buttons[0].caption = "";
    r.StartOn(header + c.list);
    EXPECT_EQ(p.last_button(), c.butt_no) << c.name;
    std::vector<std::string> captions;
    for (const auto& [i, b] : w.buttons) captions.push_back(b.caption);
    EXPECT_EQ(captions, c.captions) << c.name;
    EXPECT_EQ(w.VisibleButtons(), c.visible) << c.name;
    for (std::size_t i = 0; i < c.links.size(); ++i)
      EXPECT_EQ(p.button_link(i), c.links[i]) << c.name << " slot " << i;
    EXPECT_TRUE(w.problems.empty()) << c.name << ": " << ::testing::PrintToString(w.problems);
    EXPECT_FALSE(r.ended) << c.name;
  }
}

// A file saved with other line ends reads like the designer's.
TEST_F(StartupTest, ReadsLfOnlyAndCrOnlyFiles) {
  // Position code 4 and a row differ from the centred column of SimpleMenu, so a header split at
  // the wrong places would show up in the checks below.
  MenuDefinition m = SimpleMenu(3);
  m.orientation = 1;
  m.position_code = 4;
  const std::string crlf = WriteMenuText(m);
  for (const char* end : {"\n", "\r"}) {
    std::string text;
    for (std::size_t i = 0; i < crlf.size(); ++i) {
      if (crlf.compare(i, 2, "\r\n") == 0) {
        text += end;
        // Steps over the LF of the pair, while the loop's own step passes the CR. Without it each
        // replaced line end would be followed by a stray LF.
        ++i;
      } else {
        text += crlf[i];
      }
    }
    PlayerRig r;
    FakePlayerWindow& w = r.window;
    const Player& p = r.player;
    r.StartOn(text);
    EXPECT_EQ(p.last_button(), 2);
    EXPECT_EQ(p.menu().position_code, 4);
    EXPECT_EQ(p.menu().orientation, 1);
    EXPECT_EQ(w.VisibleButtons().size(), 3u);
    EXPECT_EQ(p.button_link(2), "L2");
    // Two steps of 105 from left 30. The button lands there only if the gap, width, left and
    // orientation lines were all read.
    EXPECT_EQ(w.buttons[2].left, 240);
  }
}

// A bitmap that exists but is no picture: the window still holds every
// button (bounding box plus the offset of button 0 as margin).
TEST_F(StartupTest, BitmapThatIsNoPictureSizesTheWindowToItsButtons) {
  // AddFile rather than AddPicture: the file passes the check that it exists, but the window knows
  // no picture under that path.
  AddFile("logo.bmp", "not a picture");
  AddMenu("lumoplay.ini", SimpleMenu(3));
  Start();
  EXPECT_FALSE(ended);
  EXPECT_FALSE(window.closed);
  EXPECT_EQ(window.background, "");
  // The client area is 160 x 165: the left offset of 30 and the top offset of 40 are repeated on
  // the far side, and the border adds 2.
  EXPECT_EQ(window.outer_width, 30 + 100 + 30 + 2);
  EXPECT_EQ(window.outer_height, 40 + 3 * 25 + 2 * 5 + 40 + 2);
  EXPECT_EQ(desktop.CallsOf("topmost").size(), 1u);
  EXPECT_EQ(window.VisibleButtons().size(), 3u);
}

// The box of this one button would be just 10 x 5, so the lower limit on the window's size has to
// take over.
TEST_F(StartupTest, BitmapThatIsNoPictureWithTinyButtonsKeepsAMinimumWindow) {
  MenuDefinition m = SimpleMenu(1);
  m.first_left = 0;
  m.first_top = 0;
  m.button_width = 10;
  m.button_height = 5;
  AddFile("logo.bmp", "junk");
  AddMenu("lumoplay.ini", m);
  Start();
  EXPECT_GE(window.outer_width, 100);
  EXPECT_GE(window.outer_height, 30);
}

// A row, and numbers far beyond any screen, still give a sane window.
TEST_F(StartupTest, WindowForButtonsWithoutPictureFollowsTheRowAndStaysBounded) {
  // `align` goes into the menu's orientation, where 1 lays out a row and 0 a column.
  struct Case {
    int wide, high, gap, left, top, align, count;
    int width, height;  // outer
  };
  // The client area is kept between 120 x 40 and 16384 each way, before the border is added. Three
  // buttons of 2000000000 come to 6000000000, more than a 32-bit int holds, yet the width must end
  // at 16384 and not wrap round. In the third row the width of 100 is raised to 120, and the
  // negative sizes of the last row end at both minimums.
  const Case cases[] = {
      {100, 25, 5, 30, 40, 1, 3, 30 + 3 * 100 + 2 * 5 + 30 + 2, 40 + 25 + 40 + 2},
      {2000000000, 25, 5, 30, 40, 1, 3, 16384 + 2, 40 + 25 + 40 + 2},
      {100, 2000000000, 2000000000, 0, 0, 0, 20, 120 + 2, 16384 + 2},
      {-50, -50, -50, -10, -10, 0, 2, 120 + 2, 40 + 2},
  };
  for (const Case& c : cases) {
    PlayerRig r;
    FakeDesktop& d = r.desktop;
    FakePlayerWindow& w = r.window;
    MenuDefinition m = SimpleMenu(c.count);
    m.button_width = c.wide;
    m.button_height = c.high;
    m.button_gap = c.gap;
    m.first_left = static_cast<float>(c.left);
    m.first_top = static_cast<float>(c.top);
    m.orientation = c.align;
    d.files[InFolder("lumoplay.ini")] = WriteMenuText(m);
    d.files[InFolder("logo.bmp")] = "junk";
    r.Start();
    EXPECT_EQ(w.outer_width, c.width) << c.wide << " " << c.high;
    EXPECT_EQ(w.outer_height, c.height) << c.wide << " " << c.high;
  }
}

// Called without a start, so the handler must not depend on a loaded menu.
TEST_F(StartupTest, MinimisedOrMaximisedWindowGoesBackToNormal) {
  player.OnMinimisedOrMaximised();
  EXPECT_EQ(window.restored, 1);
}

// The system's close request: the exit sound plays to its end while the
// menu is still shown, then the window goes; a second request does nothing.
TEST_F(StartupTest, CloseRequestPlaysTheExitSoundSynchronouslyBeforeTheWindowGoes) {
  for (bool with_sound : {false, true}) {
    PlayerRig r;
    if (with_sound) r.AddFile("exit.wav");
    r.StartWith(SimpleMenu(1));
    // Drops the start-up calls, so that the comparison below covers the closing steps alone.
    r.desktop.calls.clear();
    r.player.OnCloseRequest();
    r.player.OnCloseRequest();
    // Pending events are handled twice, before and after the place of the sound, whether or not
    // there is an exit.wav. The list holds one round of steps for two requests.
    std::vector<DesktopCall> expected = {{"pending", "", "", ""}};
    if (with_sound) expected.push_back({"sound", InFolder("exit.wav"), "sync", ""});
    expected.push_back({"pending", "", "", ""});
    expected.push_back({"close", "", "", ""});
    EXPECT_EQ(r.desktop.calls, expected) << with_sound;
    // The handler is called on the player directly, so only the window's `carry` callback could
    // have set this. Closing on request does not ask for the program's end that way.
    EXPECT_FALSE(r.ended);
  }
}

}  // namespace
}  // namespace lumo
