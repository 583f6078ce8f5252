// What lumoplay does when it starts and when its buttons are clicked, on a
// real X server with real input (xdotool): message boxes and their
// answers, programs, scripts, documents and addresses started as a Linux
// desktop starts them, chained menus, names in another case, the keys.
#include <gtest/gtest.h>
#include <unistd.h>

#include <tuple>

#include "tests/gtk/support/player_menus.h"

namespace gtk_e2e {
namespace {

// The open box of a report, by kind.
ReportLine BoxOf(const Report& r) {
  // With no box open, First gives back a line whose kind is empty; HasBox tests for that.
  return r.First("box");
}

// Has the signature WaitReport wants of a predicate, so the tests pass it by name to wait for a
// box to open, and Answer negates it to wait for the box to go.
bool HasBox(const Report& r) {
  return !BoxOf(r).kind.empty();
}

// Clicks the box's button of that response (GTK_RESPONSE_OK -5, YES -8,
// NO -9, CANCEL -6) and waits for the box to go.
void Answer(App& app, const Report& r, int response) {
  // Buttons are matched by response number, not by label, so the wording on them does not matter
  // here.
  for (const ReportLine& b : r.All("box_button")) {
    if (b.Int("response") != response) continue;
    // The middle of the button: one at x 100 with width 80 is clicked at 140. The position goes to
    // ClickAt without a window origin added.
    ClickAt(b.Int("x") + b.Int("width") / 2, b.Int("y") + b.Int("height") / 2);
    // Answering a start-up box ends the player, and then no report without a box may ever come. A
    // player that has exited therefore counts as answered too; Running is asked after the wait has
    // failed.
    EXPECT_TRUE(app.WaitReport([](const Report& now) { return !HasBox(now); }) || !app.Running());
    return;
  }
  // Reached when no button matched, since a match returns above. The failure is recorded without
  // stopping the caller.
  ADD_FAILURE() << "no button for response " << response;
}

// One row of the table below. A non-empty box_text selects the message box checks and the recorded
// fields go unused; an empty one means that something must have been started and left a record.
struct ClickCase {
  const char* name;
  std::string link;
  // Files of the folder: name, content, mode.
  std::vector<std::tuple<std::string, std::string, int>> files;
  // The box expected ("" none): title, text, type.
  std::string box_text;
  std::string box_type;
  // Or the record expected: its arguments' end and its working folder
  // below the menu folder ("" for the folder itself).
  std::string recorded_arguments_end;
  // "*" skips the folder check, as for the address, which has no folder of its own in the menu.
  std::string recorded_folder;
};

// Each row gets a fresh menu folder and player, whose single button carries the row's link. After
// the click the row goes one of two ways: a box is read and answered, or a record left by the
// started program is compared.
TEST(PlayerActionsTest, EachKindOfLinkOpensAsTheDesktopOpensIt) {
  // Two record files tell the ways of starting apart: the application registered here writes to
  // this one, and scripts run directly write to the one named in LUMO_RECORD.
  const std::string record = WorkFolder() + "/app-record.txt";
  // The recorder stands in for the desktop's handler of text files, http addresses and folders, so
  // the document, address and "%" rows end in a record rather than in a real program.
  RegisterRecorderApplication({"text/plain", "x-scheme-handler/http", "inode/directory"}, record);
  const std::string program_record = WorkFolder() + "/program-record.txt";
  const std::string script = RecorderScript();
  const ClickCase cases[] = {
      {"a script with the execute bit runs in its folder",
       "%tools\\rec.sh",
       {{"tools/rec.sh", script, 0755}},
       "",
       "",
       "rec.sh",
       "/tools"},
      {"a script without it runs through its interpreter",
       "%tools\\plain.sh",
       {{"tools/plain.sh", script, 0644}},
       "",
       "",
       "plain.sh",
       "/tools"},
      {"a document opens with its application",
       "%docs\\read.txt",
       {{"docs/read.txt", "hello\n", 0644}},
       "",
       "",
       "/docs/read.txt",
       "/docs"},
      {"the execute bit a stick gives every file makes no program",
       "%docs\\x.txt",
       {{"docs/x.txt", "hello\n", 0755}},
       "",
       "",
       "/docs/x.txt",
       "/docs"},
      {"names in another case are found",
       "%DOCS\\READ.TXT",
       {{"Docs/Read.txt", "hello\n", 0644}},
       "",
       "",
       "/Docs/Read.txt",
       "/Docs"},
      {"the program folder itself", "%", {}, "", "", "/click", ""},
      {"an address", "http://127.0.0.1:9/menu", {}, "", "", "http://127.0.0.1:9/menu", "*"},
      {"a missing file",
       "%docs\\gone.txt",
       {},
       "LUMOmenu cannot find the specified file:\r\n",
       "error",
       "",
       ""},
      {"a file of no known kind",
       "%data.lumoxyz",
       {{"data.lumoxyz", std::string("\x01\x02\x03\x04", 4), 0644}},
       "You do not appear to have a program able to open the file:\r\n",
       "warning",
       "",
       ""},
      {"a Windows program with nothing to run it",
       "%setup.exe",
       {{"setup.exe", std::string("MZ\x90\x00\x03\x00\x00\x00", 8) + std::string(120, '\0'), 0755}},
       "You do not appear to have a program able to open the file:\r\n",
       "warning",
       "",
       ""},
  };
  for (const ClickCase& c : cases) {
    SCOPED_TRACE(c.name);
    MenuFolder f("click");
    f.Write("logo.bmp", SolidBmp(200, 100));
    for (const auto& [name, content, mode] : c.files) f.Write(name, content, mode);
    WriteMenu(f, "lumoplay.ini", Menu({{"&Go", c.link}}));
    // Both records go before the player starts; otherwise a record left by the previous row would
    // satisfy WaitRecords at once, and the wrong launch would be compared.
    unlink(record.c_str());
    unlink(program_record.c_str());
    App app;
    ASSERT_TRUE(app.Start(f.player, {}, {"LUMO_RECORD=" + program_record}));
    Report r;
    ASSERT_TRUE(app.WaitShown(&r));
    ClickButton(r.VisibleButtons()[0]);
    if (!c.box_text.empty()) {
      ASSERT_TRUE(app.WaitReport(HasBox, &r));
      const ReportLine box = BoxOf(r);
      EXPECT_EQ(box.Get("title"), "LUMOmenu");
      EXPECT_EQ(box.Get("type"), c.box_type);
      // Compared as a prefix, because the message goes on with the path of the file, which differs
      // with the work folder. The next check reads on from where this prefix ends.
      EXPECT_EQ(box.Get("text").substr(0, c.box_text.size()), c.box_text);
      // The path in Linux form.
      EXPECT_EQ(box.Get("text").substr(c.box_text.size(), f.path.size()), f.path);
      Answer(app, r, -5);
      // The menu stays, still on top.
      ASSERT_TRUE(app.Running());
      // Asked anew, since r dates from before the answer and still describes the open box.
      EXPECT_EQ(app.Ask().First("window").Int("keep_above"), 1);
      continue;
    }
    std::vector<Record> records;
    // The expected end picks the file to read: "rec.sh" and "plain.sh" contain ".sh" and lead to
    // the program record, while "/docs/read.txt" leads to the application's.
    const std::string& from =
        c.recorded_arguments_end.find(".sh") != std::string::npos ? program_record : record;
    ASSERT_TRUE(WaitRecords(from, 1, &records));
    std::string args = records[0].arguments;
    while (!args.empty() && args.back() == ' ') args.pop_back();
    // Compares the tail, as what precedes it depends on the work folder. With 30 characters of
    // arguments and "rec.sh" expected, the comparison starts at 24. The min keeps the subtraction
    // from wrapping round when the arguments are shorter than expected; the whole string is then
    // compared.
    EXPECT_EQ(args.substr(args.size() - std::min(args.size(), c.recorded_arguments_end.size())),
              c.recorded_arguments_end)
        << args;
    if (c.recorded_folder != "*") {
      // For the "%docs\\read.txt" row this is the menu folder plus "/docs"; for "%" the suffix is
      // empty and the menu folder itself is expected.
      EXPECT_EQ(records[0].folder, f.path + c.recorded_folder);
    }
    // After a launch the menu is no longer on top, and stays open.
    EXPECT_TRUE(app.WaitReport(
        [](const Report& now) { return now.First("window").Int("keep_above") == 0; }));
    // _NET_WM_STATE is kept up to date by a window manager, so the property is compared on a
    // managed server, in addition to the player's own report above.
    if (Server().managed()) {
      EXPECT_EQ(WindowProperty(app.Ask().First("window").Get("xid"), "_NET_WM_STATE")
                    .find("_NET_WM_STATE_ABOVE"),
                std::string::npos);
    }
  }
}

TEST(PlayerActionsTest, ExitAfterLaunchEndsThePlayerAndAnExitButtonCloses) {
  MenuFolder f("exit");
  f.Write("logo.bmp", SolidBmp(200, 100));
  f.Write("rec.sh", RecorderScript(), 0755);
  const std::string record = WorkFolder() + "/exit-record.txt";
  unlink(record.c_str());
  lumo::MenuDefinition m = Menu({{"&Run", "%rec.sh"}, {"E&xit", ""}});
  // Without this the player stays open after a launch, as EnterClicksTheFocusedButton expects of a
  // menu that leaves it unset.
  m.exit_after_launch = 1;
  WriteMenu(f, "lumoplay.ini", m);
  {
    App app;
    ASSERT_TRUE(app.Start(f.player, {}, {"LUMO_RECORD=" + record}));
    Report r;
    ASSERT_TRUE(app.WaitShown(&r));
    ClickButton(r.ButtonLine(0));
    // Starts at -1 so that the 0 checked below must have come from WaitExit.
    int code = -1;
    ASSERT_TRUE(app.WaitExit(&code));
    EXPECT_EQ(code, 0);
    std::vector<Record> records;
    // The script is a process of its own and can write its record after the player has gone, hence
    // a wait rather than a single read.
    EXPECT_TRUE(WaitRecords(record, 1, &records));
  }
  {
    // The access key of the exit button, pressed on the window.
    App app;
    ASSERT_TRUE(app.Start(f.player, {}, {"LUMO_RECORD=" + record}));
    Report r;
    ASSERT_TRUE(app.WaitShown(&r));
    const ReportLine w = r.First("window");
    ClickAt(w.Int("x") + 5, w.Int("y") + 5);  // the pointer on the window: its keys go there
    // The letter comes from the "&" in "E&xit".
    PressKeys("alt+x");
    int code = -1;
    ASSERT_TRUE(app.WaitExit(&code));
    EXPECT_EQ(code, 0);
  }
}

TEST(PlayerActionsTest, EnterClicksTheFocusedButton) {
  MenuFolder f("enter");
  f.Write("logo.bmp", SolidBmp(200, 100));
  f.Write("rec.sh", RecorderScript(), 0755);
  const std::string record = WorkFolder() + "/enter-record.txt";
  unlink(record.c_str());
  WriteMenu(f, "lumoplay.ini", Menu({{"&One", "%rec.sh"}, {"&Two", ""}}));
  App app;
  ASSERT_TRUE(app.Start(f.player, {}, {"LUMO_RECORD=" + record}));
  Report r;
  ASSERT_TRUE(app.WaitShown(&r));
  const ReportLine w = r.First("window");
  ClickAt(w.Int("x") + 5, w.Int("y") + 5);
  // No button has been clicked or tabbed to, so this also checks that the first button has the
  // focus from the start.
  PressKeys("Return");
  std::vector<Record> records;
  ASSERT_TRUE(WaitRecords(record, 1, &records));
  // The launch must leave the player open, or the keys below would have no window to go to.
  EXPECT_TRUE(app.Running());
  PressKeys("Tab Return");  // button 1, the exit button
  EXPECT_TRUE(app.WaitExit());
}

TEST(PlayerActionsTest, ChainedMenusReplaceTheMenuInTheSameWindow) {
  MenuFolder f("chained");
  f.Write("logo.bmp", SolidBmp(400, 300));
  f.Write("Logo2.BMP", SolidBmp(300, 200, 0x804020));
  // The links "x" and "y" are fillers that are not clicked. "LUMO2.INI" differs in case from the
  // file written as lumo2.ini, as "logo2.bmp" does from Logo2.BMP, so chaining and picture loading
  // both depend on names being found in another case.
  lumo::MenuDefinition first = Menu({{"&A", "x"}, {"&More", "LUMO2.INI"}, {"&C", "y"}});
  lumo::MenuDefinition second = Menu({{"&Back", "lumoplay.ini"}}, "logo2.bmp");
  second.first_left = 60;
  second.first_top = 20;
  second.position_code = 1;
  // The menu file itself in another case than the program asks for.
  WriteMenu(f, "LumoPlay.INI", first);
  WriteMenu(f, "lumo2.ini", second);
  App app;
  ASSERT_TRUE(app.Start(f.player));
  Report r;
  ASSERT_TRUE(app.WaitShown(&r));
  ASSERT_EQ(r.VisibleButtons().size(), 3u);
  const std::string xid = r.First("window").Get("xid");
  ClickButton(r.ButtonLine(1));
  ASSERT_TRUE(app.WaitReport(
      [](const Report& now) {
        // 302 is the 300 pixels of the second picture plus a one-pixel border on each side.
        // Waiting for the button and the width together avoids taking a report from the middle of
        // the change.
        return now.VisibleButtons().size() == 1 && now.ButtonLine(0).Get("shown") == "Back" &&
               now.First("window").Int("width") == 302;
      },
      &r));
  EXPECT_EQ(r.First("window").Get("xid"), xid);  // the same window
  // The position is the second menu's first_left and first_top, and the size is the one Menu gives
  // by default.
  EXPECT_EQ(RectOf(r.ButtonLine(0)), (Rect{60, 20, 100, 25}));
  EXPECT_TRUE(r.ButtonLine(1).kind.empty());  // destroyed
  // This geometry is read from the X server rather than from the player's report, so it is polled
  // until the move and the resize have both arrived there.
  EXPECT_TRUE(WaitFor([&] {
    const Geometry g = WindowGeometry(xid);
    return g.x == 0 && g.y == 0 && g.width == 302 && g.height == 202;
  }));
  ClickButton(r.ButtonLine(0));
  EXPECT_TRUE(
      app.WaitReport([](const Report& now) { return now.VisibleButtons().size() == 3; }, &r));
  EXPECT_EQ(r.First("window").Int("keep_above"), 1);
}

TEST(PlayerActionsTest, StartUpMessagesAndTheirEnds) {
  {
    MenuFolder f("no-menu");
    App app;
    ASSERT_TRUE(app.Start(f.player));
    Report r;
    // Waits for a box and not with WaitShown, because in these cases the message comes in place of
    // the menu.
    ASSERT_TRUE(app.WaitReport(HasBox, &r));
    EXPECT_EQ(BoxOf(r).Get("text"), "Initialisation File \"lumoplay.ini\" is missing, Exiting...");
    EXPECT_EQ(BoxOf(r).Get("title"), "LUMOplay");
    EXPECT_EQ(BoxOf(r).Get("type"), "other");
    Answer(app, r, -5);
    EXPECT_TRUE(app.WaitExit());
  }
  {
    // A menu of 1 GB, a hole after its lines: it costs no disk.
    MenuFolder f("huge-menu");
    f.Write("logo.bmp", SolidBmp(200, 100));
    WriteMenu(f, "lumoplay.ini", Menu({{"&A", ""}}));
    // Must follow WriteMenu: truncate extends the finished file to 1,073,741,824 bytes, keeping
    // the valid menu lines at its start, so that the size alone is what the player can object to.
    ASSERT_EQ(truncate(f.At("lumoplay.ini").c_str(), 1024l * 1024 * 1024), 0);
    App app;
    ASSERT_TRUE(app.Start(f.player));
    Report r;
    ASSERT_TRUE(app.WaitReport(HasBox, &r));
    EXPECT_EQ(BoxOf(r).Get("text"),
              "Initialisation File \"lumoplay.ini\" is too large to read, Exiting...");
    EXPECT_EQ(BoxOf(r).Get("title"), "LUMOplay");
    Answer(app, r, -5);
    EXPECT_TRUE(app.WaitExit());
    unlink(f.At("lumoplay.ini").c_str());
  }
  {
    MenuFolder f("no-picture");
    WriteMenu(f, "lumoplay.ini", Menu({{"&A", ""}}));
    App app;
    ASSERT_TRUE(app.Start(f.player));
    Report r;
    ASSERT_TRUE(app.WaitReport(HasBox, &r));
    EXPECT_EQ(BoxOf(r).Get("text"),
              "Logo Image \"" + f.path + "/logo.bmp\" is missing, Exiting...");
    PressKeys("Escape");  // answered from the keyboard too
    // r was taken before Escape was pressed, so the click goes to where the button was at that
    // time.
    ClickButton(r.First("box_button"));
    EXPECT_TRUE(app.WaitExit());
  }
  {
    // "/R": no window, nothing read.
    MenuFolder f("hidden");
    App app;
    // The player may have ended before Start could see it running, so a failed start is accepted
    // as long as the process is gone.
    ASSERT_TRUE(app.Start(f.player, {"/R"}) || !app.Running());
    int code = -1;
    EXPECT_TRUE(app.WaitExit(&code));
    EXPECT_EQ(code, 0);
  }
}

TEST(PlayerActionsTest, OneCopyPerSession) {
  MenuFolder f("single");
  f.Write("logo.bmp", SolidBmp(200, 100));
  WriteMenu(f, "lumoplay.ini", Menu({{"&A", ""}}));
  App first;
  ASSERT_TRUE(first.Start(f.player));
  ASSERT_TRUE(first.WaitShown());
  App second;
  // The result is left unchecked, since this copy may quit before Start returns; the exit code
  // below is what counts. The first player stays in scope and keeps running throughout.
  second.Start(f.player);
  int code = -1;
  EXPECT_TRUE(second.WaitExit(&code));  // silently
  EXPECT_EQ(code, 0);
  // Another session (its own runtime folder) runs a copy of its own.
  const std::string other_run = WorkFolder() + "/other-run";
  // The folder must exist before the third player is pointed at it. That player shows its window
  // while the first is still open, so the limit of one copy follows XDG_RUNTIME_DIR and not the
  // menu folder or the display.
  MakeFolders(other_run);
  App third;
  ASSERT_TRUE(third.Start(f.player, {}, {"XDG_RUNTIME_DIR=" + other_run}));
  EXPECT_TRUE(third.WaitShown());
}

}  // namespace
}  // namespace gtk_e2e
