// The end of the session (SIGTERM from the session manager, SIGHUP from a
// terminal that goes) ends lumoplay and lumoedit as the end of a Windows
// session ends them: at once and cleanly, also while a box waits for its
// answer.
#include <gtest/gtest.h>
#include <signal.h>

#include "tests/gtk/support/designer_e2e.h"

namespace gtk_e2e {
namespace {

struct Ending {
  const char* name;
  int signal;
};
const Ending kEndings[] = {{"SIGTERM", SIGTERM}, {"SIGHUP", SIGHUP}};

// Sends the signal and expects the program gone, as a clean exit.
void EndsOn(App& app, int signal) {
  ASSERT_TRUE(app.Running());
  kill(app.pid(), signal);
  int code = -1;
  ASSERT_TRUE(app.WaitExit(&code)) << "still running";
  EXPECT_EQ(code, 0);
}

TEST(SessionEndTest, ThePlayerEndsWithItsMenuOrABoxOpen) {
  MenuFolder f("session-player");
  f.Write("logo.bmp", SolidBmp(200, 100));
  WriteMenu(f, "lumoplay.ini", Menu({{"&Gone", "%gone.txt"}, {"E&xit", ""}}));
  MenuFolder empty("session-no-menu");
  for (const Ending& ending : kEndings) {
    SCOPED_TRACE(ending.name);
    {
      SCOPED_TRACE("the menu shown");
      App app;
      ASSERT_TRUE(app.Start(f.player));
      ASSERT_TRUE(app.WaitShown());
      EndsOn(app, ending.signal);
    }
    {
      SCOPED_TRACE("the box of a failed launch over the menu");
      App app;
      ASSERT_TRUE(app.Start(f.player));
      Report r;
      ASSERT_TRUE(app.WaitShown(&r));
      ClickButton(r.ButtonLine(0));
      ASSERT_TRUE(
          app.WaitReport([](const Report& now) { return !now.First("box").kind.empty(); }, &r));
      EXPECT_NE(r.First("box").Get("text").find("gone.txt"), std::string::npos);
      EndsOn(app, ending.signal);
    }
    {
      SCOPED_TRACE("the start-up box of a missing menu");
      App app;
      ASSERT_TRUE(app.Start(empty.player));
      ASSERT_TRUE(app.WaitReport([](const Report& now) { return !now.First("box").kind.empty(); }));
      EndsOn(app, ending.signal);
    }
  }
}

TEST(SessionEndTest, TheDesignerEndsWithItsPanelOrABoxOpen) {
  for (const Ending& ending : kEndings) {
    SCOPED_TRACE(ending.name);
    {
      SCOPED_TRACE("the panel and the preview shown");
      DesignerFolder f(std::string("session-designer-") + ending.name);
      DesignerApp d;
      ASSERT_TRUE(d.Start(f));
      ASSERT_TRUE(d.WaitReady());
      EndsOn(d.app, ending.signal);
    }
    {
      SCOPED_TRACE("the first-use notice");
      DesignerFolder f(std::string("session-first-use-") + ending.name, false);
      DesignerApp d;
      ASSERT_TRUE(d.Start(f));
      Report r;
      ASSERT_TRUE(d.WaitBox(&r, "Please Note"));
      EndsOn(d.app, ending.signal);
    }
  }
}

}  // namespace
}  // namespace gtk_e2e
