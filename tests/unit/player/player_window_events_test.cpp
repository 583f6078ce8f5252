// The window's events: when a click runs, Enter, the focus and closing.
#include "tests/unit/player/player_fixture.h"

namespace lumo {
namespace {

using ::testing::ElementsAre;

class WindowEventsTest : public PlayerTest {
 protected:
  void SetUp() override {
    MenuDefinition m = SimpleMenu(3);
    m.buttons[0].link = "lumo2.ini";
    m.buttons[2].link = "";
    AddMenu("lumo2.ini", SimpleMenu(1));
    StartWith(m);
    desktop.calls.clear();
  }
};

// A click runs only after the event that caused it: the button's own
// handling must be over before a chained load destroys that very button.
TEST_F(WindowEventsTest, AClickRunsOnceTheEventHasReturned) {
  player.OnButtonClicked(1);
  EXPECT_THAT(window.posted_clicks, ElementsAre(1));
  EXPECT_TRUE(desktop.calls.empty());
  RunClick(1);
  EXPECT_THAT(desktop.Kinds(), ElementsAre("open", "pending", "pending", "topmost"));
}

// A click posted for a button that a chained load took away meanwhile, or
// one that arrives while the menu closes, does nothing.
TEST_F(WindowEventsTest, ClicksForGoneButtonsOrAClosingWindowDoNothing) {
  player.OnButtonClicked(0);
  player.OnButtonClicked(2);
  RunClick(0);  // loads lumo2.ini, one button
  desktop.calls.clear();
  RunClick(2);
  EXPECT_TRUE(desktop.calls.empty());
  EXPECT_FALSE(ended);

  PlayerRig r;
  r.StartWith(SimpleMenu(2));
  r.player.OnCloseRequest();
  r.desktop.calls.clear();
  r.player.OnButtonClicked(1);
  r.RunClick(1);
  EXPECT_TRUE(r.window.posted_clicks.empty());
  EXPECT_TRUE(r.desktop.calls.empty());
}

TEST_F(WindowEventsTest, EnterClicksTheFocusedButton) {
  window.focused = 1;
  player.OnEnterPressed();
  window.focused = -1;
  player.OnEnterPressed();
  EXPECT_THAT(window.posted_clicks, ElementsAre(1));
}

// The button that had the focus gets it back when the window is active
// again; button 0 when that button is gone.
TEST_F(WindowEventsTest, FocusReturnsToTheButtonThatHadIt) {
  window.focused = 2;
  player.OnDeactivated();
  window.focused = -1;
  player.OnWindowFocused();
  EXPECT_EQ(window.focused, 2);

  LoadMenuFile("lumo2.ini");  // button 2 goes
  window.focused = -1;
  player.OnWindowFocused();
  EXPECT_EQ(window.focused, 0);
}

}  // namespace
}  // namespace lumo

namespace lumo {
namespace {

// No handler lets other events run inside it: what must follow a repaint
// is posted, and runs once the handler has returned.
TEST(HandlersTest, NoHandlerRunsTheWaitingEventsInsideIt) {
  PlayerRig r;
  int inside = 0;
  r.desktop.on_pending = [&inside] { ++inside; };
  r.AddFile("start.wav");
  r.AddFile("click.wav");
  r.AddFile("exit.wav");
  MenuDefinition m = SimpleMenu(4);
  m.buttons[0].link = "lumo2.ini";
  m.buttons[1].link = "x.exe";
  m.buttons[2].link = "";
  r.AddMenu("lumo2.ini", SimpleMenu(3));
  r.StartWith(m);
  r.player.OnButtonClicked(1);
  r.RunClick(1);
  r.player.OnDeactivated();
  r.player.OnWindowFocused();
  r.player.OnDpiChanged(144, {0, 0});
  r.RunClick(0);
  r.player.OnCloseRequest();
  EXPECT_EQ(inside, 0);
  // Each step that waits for the window ran as a continuation of its own.
  EXPECT_EQ(r.window.continuations, 2 + 2 + 2);
}

}  // namespace
}  // namespace lumo

namespace lumo {
namespace {

// The end of the session: the program ends once the handler returns, so
// the exit sound plays to its end inside it, then the window goes; nothing
// is posted, and no later close or click does anything.
TEST(SessionEndTest, TheMenuClosesAtOnceWithItsExitSound) {
  for (bool with_sound : {false, true}) {
    PlayerRig r;
    if (with_sound) r.AddFile("exit.wav");
    r.StartWith(SimpleMenu(2));
    r.desktop.calls.clear();
    const int posted = r.window.continuations;
    r.player.OnSessionEnd();
    r.player.OnCloseRequest();
    r.player.OnButtonClicked(1);
    std::vector<DesktopCall> expected;
    if (with_sound) expected.push_back({"sound", InFolder("exit.wav"), "sync", ""});
    expected.push_back({"close", "", "", ""});
    EXPECT_EQ(r.desktop.calls, expected) << with_sound;
    EXPECT_EQ(r.window.continuations, posted);
    EXPECT_TRUE(r.window.posted_clicks.empty());
    EXPECT_FALSE(r.ended);
  }
}

}  // namespace
}  // namespace lumo
