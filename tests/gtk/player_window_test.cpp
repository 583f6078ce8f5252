// lumoplay's window on a real X server, with no window manager and with
// openbox (the same tests run twice): its outer geometry, place, border,
// topmost state, every button's rectangle, captions and access keys.
#include <gtest/gtest.h>

#include "tests/gtk/support/player_menus.h"

namespace gtk_e2e {
namespace {

TEST(PlayerWindowTest, TheMenuStandsCentredTopmostWithExactButtons) {
  MenuFolder f("example");
  f.Write("logo.bmp", SolidBmp(400, 300));
  lumo::MenuDefinition m =
      Menu({{"&Install", "%setup.sh"}, {"R&&D_notes", "%notes.txt"}, {"E&xit", ""}});
  m.button_width = 150;
  m.button_height = 30;  // the height GTK's theme would make 34
  WriteMenu(f, "lumoplay.ini", m);
  App app;
  ASSERT_TRUE(app.Start(f.player));
  Report r;
  ASSERT_TRUE(app.WaitShown(&r));

  const ReportLine w = r.First("window");
  const Geometry g = WindowGeometry(w.Get("xid"));
  EXPECT_EQ(g.width, 402);
  EXPECT_EQ(g.height, 302);
  EXPECT_EQ(g.x, (1024 - 402) / 2);
  EXPECT_EQ(g.y, (768 - 302) / 2);
  EXPECT_EQ(w.Int("decorated"), 0);
  EXPECT_EQ(w.Int("keep_above"), 1);
  const ReportLine client = r.First("client");
  EXPECT_EQ(client.Int("x"), 1);  // inside the one-pixel border
  EXPECT_EQ(client.Int("y"), 1);
  EXPECT_EQ(client.Int("width"), 400);
  EXPECT_EQ(client.Int("height"), 300);
  if (Server().managed()) {
    // The window manager was told: no decoration, above the others.
    EXPECT_NE(WindowProperty(w.Get("xid"), "_NET_WM_STATE").find("_NET_WM_STATE_ABOVE"),
              std::string::npos);
  }

  const auto buttons = r.VisibleButtons();
  ASSERT_EQ(buttons.size(), 3u);
  const Rect expected[] = {{30, 40, 150, 30}, {30, 75, 150, 30}, {30, 110, 150, 30}};
  const char* shown[] = {"Install", "R&D_notes", "Exit"};
  const char* keys[] = {"i", "", "x"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(RectOf(buttons[i]), expected[i]) << i;
    EXPECT_EQ(buttons[i].Get("shown"), shown[i]) << i;
    EXPECT_EQ(buttons[i].Get("mnemonic"), keys[i]) << i;
    // On the screen where the report says: the window's place, the border
    // and the button's own place.
    EXPECT_EQ(buttons[i].Int("root_x"), g.x + 1 + expected[i].x) << i;
    EXPECT_EQ(buttons[i].Int("root_y"), g.y + 1 + expected[i].y) << i;
  }
  EXPECT_EQ(w.Int("focus"), 0);
}

TEST(PlayerWindowTest, EachPositionCodePlacesTheWindow) {
  struct Row {
    int code, left, top;
  };
  const Row rows[] = {{0, 361, 258}, {1, 0, 0},     {2, 722, 0},
                      {3, 0, 516},   {4, 722, 516}, {9, 361, 258}};
  for (const Row& row : rows) {
    SCOPED_TRACE("position code " + std::to_string(row.code));
    MenuFolder f("position" + std::to_string(row.code));
    f.Write("logo.bmp", SolidBmp(300, 250));
    lumo::MenuDefinition m = Menu({{"&One", ""}});
    m.position_code = row.code;
    WriteMenu(f, "lumoplay.ini", m);
    App app;
    ASSERT_TRUE(app.Start(f.player));
    Report r;
    ASSERT_TRUE(app.WaitShown(&r));
    const Geometry g = WindowGeometry(r.First("window").Get("xid"));
    EXPECT_EQ(g.x, row.left);
    EXPECT_EQ(g.y, row.top);
    EXPECT_EQ(g.width, 302);
    EXPECT_EQ(g.height, 252);
  }
}

TEST(PlayerWindowTest, TwentyButtonsInARowKeepTheirRectanglesWhateverTheirCaptions) {
  MenuFolder f("row");
  f.Write("logo.bmp", SolidBmp(640, 120));
  std::vector<lumo::MenuButton> buttons;
  for (int i = 0; i < 20; ++i)
    buttons.push_back(
        {i == 3 ? "A caption far too long for so small a button" : "&" + std::to_string(i % 10),
         ""});
  lumo::MenuDefinition m = Menu(buttons);
  m.orientation = 1;
  m.button_width = 20;  // the designer's smallest button
  m.button_height = 15;
  m.button_gap = 12;
  m.first_left = 5;
  m.first_top = 50;
  WriteMenu(f, "lumoplay.ini", m);
  App app;
  ASSERT_TRUE(app.Start(f.player));
  Report r;
  ASSERT_TRUE(app.WaitShown(&r));
  const auto shown = r.VisibleButtons();
  ASSERT_EQ(shown.size(), 20u);
  for (int i = 0; i < 20; ++i) {
    // Beyond the picture's right edge the chain goes on, cut off by the window.
    EXPECT_EQ(RectOf(shown[i]), (Rect{5 + i * 32, 50, 20, 15})) << i;
  }
  const Geometry g = WindowGeometry(r.First("window").Get("xid"));
  EXPECT_EQ(g.width, 642);
  EXPECT_EQ(g.height, 122);
}

TEST(PlayerWindowTest, TheDemoMenuForTheReadme) {
  // The demo as it is, beside the player: the README's Linux screenshot.
  MenuFolder f("demo");
  RunCommand("cp -r " + Quoted(std::string(LUMO_SOURCE_DIR) + "/demo/.") + " " + Quoted(f.path));
  App app;
  ASSERT_TRUE(app.Start(f.player));
  Report r;
  ASSERT_TRUE(app.WaitShown(&r));
  ASSERT_EQ(r.VisibleButtons().size(), 3u);
  EXPECT_EQ(r.ButtonLine(0).Get("caption"), "&Read me");
  const std::string shots = WorkFolder() + "/../../screenshots";
  MakeFolders(shots);
  const std::string name = Server().managed() ? "player-linux-openbox.png" : "player-linux.png";
  int status = -1;
  RunCommand("import -window " + r.First("window").Get("xid") + " " + Quoted(shots + "/" + name),
             &status);
  EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace gtk_e2e
