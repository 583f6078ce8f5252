// Files dropped on lumoedit's windows as a file manager drops them (the
// XDND protocol, a text/uri-list): a picture from elsewhere on the panel
// copied in after the question and shown, files on preview buttons as
// their links, several files refused with a message, a name that would
// write outside the menu's folder refused.
#include <gtest/gtest.h>

#include <functional>

#include "tests/gtk/support/designer_e2e.h"
#include "tests/gtk/support/xdnd_source.h"

namespace gtk_e2e {
namespace {

using lumo::PanelControl;

std::vector<std::string> FileLines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
    lines.push_back(text.substr(at, end - at));
  return lines;
}

// Where on a window of the report a drop lands, in the window.
struct Place {
  int x;
  int y;
};
using PlaceIn = std::function<Place(const Report&)>;

// Drops `paths` on the window of kind `window` ("panel", "preview") at the
// place `at` finds in a fresh report. A refused drop changes nothing, so it
// is tried again while a window manager may still be placing the window.
::testing::AssertionResult Drop(DesignerApp& d, const std::string& window, const PlaceIn& at,
                                const std::vector<std::string>& paths) {
  std::string list;
  for (const std::string& p : paths) list += FileUri(p) + "\r\n";
  std::string problem;
  const bool dropped = WaitFor([&] {
    const Report r = d.app.Ask();
    const ReportLine w = r.First(window);
    if (w.Get("xid").empty()) {
      problem = "no " + window + " window in the report";
      return false;
    }
    const Place p = at(r);
    return DropUriList(Server().display(), static_cast<unsigned long>(std::stoll(w.Get("xid"))),
                       w.Int("x") + p.x, w.Int("y") + p.y, list, &problem);
  });
  if (dropped) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << problem;
}

// The middle of preview button `index`, in the preview window.
PlaceIn MiddleOfButton(int index) {
  return [index](const Report& r) {
    const ReportLine client = r.First("client");
    const ReportLine b = r.ButtonLine(index);
    return Place{client.Int("x") + b.Int("x") + b.Int("width") / 2,
                 client.Int("y") + b.Int("y") + b.Int("height") / 2};
  };
}

struct DropFolder : DesignerFolder {
  explicit DropFolder(const std::string& name) : DesignerFolder(name) {
    Write("logo.bmp", SolidBmp(300, 200));
    Write("lumoplay.ini",
          "logo.bmp\r\n0\r\n5\r\n100\r\n25\r\n40\r\n30\r\n0\r\n0\r\n\r\n\r\n&One\r\n%one.txt\r\n"
          "&Two\r\n%two.txt\r\n\r\n\r\n");
  }
};

TEST(DesignerDropTest, APictureFromElsewhereDroppedOnThePanelIsCopiedInAndShown) {
  DropFolder f("drop_picture");
  MenuFolder elsewhere("drop_picture_elsewhere", false);
  elsewhere.Write("Bild \xCE\xA9.bmp", SolidBmp(240, 160, 0x806040));
  DesignerApp d;
  ASSERT_TRUE(d.Start(f));
  Report r;
  ASSERT_TRUE(d.WaitReady(&r));

  // Beside the controls, at the panel's bottom-right corner.
  ASSERT_TRUE(Drop(d, "panel",
                   [](const Report& now) {
                     const ReportLine panel = now.First("panel");
                     return Place{panel.Int("width") - 8, panel.Int("height") - 8};
                   },
                   {elsewhere.At("Bild \xCE\xA9.bmp")}));
  ASSERT_TRUE(d.WaitBox(&r, "Copy File"));
  ASSERT_TRUE(d.Answer(r, kYes));
  ASSERT_TRUE(d.WaitReport(
      [](const Report& now) {
        return ControlLine(now, PanelControl::kBitmapNameBox).Get("text") == "Bild \xCE\xA9.bmp" &&
               now.First("client").Int("picture_width") == 240;
      },
      &r));
  std::string copied;
  EXPECT_TRUE(ReadFile(f.At("Bild \xCE\xA9.bmp"), &copied));
  EXPECT_EQ(copied, SolidBmp(240, 160, 0x806040));
}

TEST(DesignerDropTest, FilesDroppedOnPreviewButtonsBecomeTheirLinks) {
  DropFolder f("drop_link");
  f.Write("docs/read me.txt", "text");
  MenuFolder elsewhere("drop_link_elsewhere", false);
  elsewhere.Write("setup.sh", "#!/bin/sh\n", 0755);
  DesignerApp d;
  ASSERT_TRUE(d.Start(f));
  Report r;
  ASSERT_TRUE(d.WaitReady(&r));
  ASSERT_TRUE(Drop(d, "preview", MiddleOfButton(1), {f.At("docs/read me.txt")}));
  ASSERT_TRUE(Drop(d, "preview", MiddleOfButton(0), {elsewhere.At("setup.sh")}));
  ASSERT_TRUE(d.WaitBox(&r, "Copy File"));
  ASSERT_TRUE(d.Answer(r, kYes));
  ASSERT_TRUE(d.WaitReady(&r));

  ClickMiddle(ControlLine(r, PanelControl::kWriteButton));
  std::vector<std::string> lines;
  ASSERT_TRUE(d.WaitReport([&](const Report&) {
    std::string text;
    lines = ReadFile(f.At("lumoplay.ini"), &text) ? FileLines(text) : lines;
    return lines.size() >= 15 && lines[12] != "%one.txt";
  }));
  EXPECT_EQ(lines[0], "logo.bmp");
  EXPECT_EQ(lines[12], "%setup.sh");
  EXPECT_EQ(lines[14], "%docs\\read me.txt");
  std::string copied;
  EXPECT_TRUE(ReadFile(f.At("setup.sh"), &copied));
  EXPECT_EQ(copied, "#!/bin/sh\n");
}

TEST(DesignerDropTest, SeveralFilesAreRefusedWithAMessageAndOneOnTheBitmapBoxIsTaken) {
  DropFolder f("drop_several");
  f.Write("a.bmp", SolidBmp(20, 20));
  f.Write("b.bmp", SolidBmp(20, 20));
  DesignerApp d;
  ASSERT_TRUE(d.Start(f));
  Report r;
  ASSERT_TRUE(d.WaitReady(&r));
  ASSERT_TRUE(Drop(d, "preview",
                   [](const Report&) {
                     return Place{5, 5};
                   },
                   {f.At("a.bmp"), f.At("b.bmp")}));
  ASSERT_TRUE(d.WaitBox(&r, "Drag and Drop"));
  EXPECT_EQ(BoxLine(r).Get("text").substr(0, 31), "Please drop one file at a time.");
  ASSERT_TRUE(d.Answer(r, kOk));
  ASSERT_TRUE(d.WaitReady(&r));
  EXPECT_EQ(ControlLine(r, PanelControl::kBitmapNameBox).Get("text"), "logo.bmp");

  // One of them on the bitmap box itself: the panel's, not text for the box.
  ASSERT_TRUE(Drop(d, "panel",
                   [](const Report& now) {
                     const ReportLine panel = now.First("panel");
                     const ReportLine box = ControlLine(now, PanelControl::kBitmapNameBox);
                     return Place{box.Int("root_x") - panel.Int("x") + box.Int("width") / 2,
                                  box.Int("root_y") - panel.Int("y") + box.Int("height") / 2};
                   },
                   {f.At("a.bmp")}));
  EXPECT_TRUE(d.WaitReport([](const Report& now) {
    return ControlLine(now, PanelControl::kBitmapNameBox).Get("text") == "a.bmp";
  }));
}

TEST(DesignerDropTest, ANameThatWouldLeadOutOfTheFolderIsRefusedAndNothingIsWritten) {
  // Four folders deep, so that what the name reaches lies inside the test's
  // own tree, where a stray copy shows.
  const std::string top = WorkFolder() + "/menus/drop_escape";
  RemoveTree(top);
  DropFolder f("drop_escape/one/two/three/menu");
  f.Write("lumoplay.ini",
          "logo.bmp\r\n0\r\n5\r\n100\r\n25\r\n40\r\n30\r\n0\r\n0\r\n\r\n\r\n&One\r\n%one.txt\r\n"
          "&Two\r\n%two.txt\r\n\r\n\r\n");
  MenuFolder elsewhere("drop_escape_source", false);
  // A legal Linux name; a picture, so that the panel would take it too.
  const std::string name = "..\\..\\..\\..\\ESCAPED.bmp";
  elsewhere.Write(name, SolidBmp(30, 20));
  DesignerApp d;
  ASSERT_TRUE(d.Start(f));
  Report r;
  ASSERT_TRUE(d.WaitReady(&r));

  const std::string panel_corner = "panel";
  for (const std::string& window : {std::string("preview"), panel_corner}) {
    SCOPED_TRACE(window);
    const PlaceIn at = window == "preview" ? MiddleOfButton(1) : [](const Report& now) {
      const ReportLine panel = now.First("panel");
      return Place{panel.Int("width") - 8, panel.Int("height") - 8};
    };
    ASSERT_TRUE(Drop(d, window, at, {elsewhere.At(name)}));
    ASSERT_TRUE(d.WaitBox(&r, "Drag and Drop"));
    if (window == "preview") {
      const std::string shots = WorkFolder() + "/../../screenshots";
      MakeFolders(shots);
      RunCommand("import -window root " +
                 Quoted(shots + (Server().managed() ? "/designer-drop-refused-openbox.png"
                                                    : "/designer-drop-refused.png")));
    }
    EXPECT_EQ(BoxLine(r).Get("text"),
              "A menu cannot name this file:\r\n" + elsewhere.At(name) + "\r\n\r\nThe name \"" +
                  name +
                  "\" holds \"\\\", which a menu reads as a separator between names.\r\n\r\n"
                  "Rename it and drop it again.");
    ASSERT_TRUE(d.Answer(r, kOk));
    ASSERT_TRUE(d.WaitReady(&r));
  }
  EXPECT_EQ(ControlLine(r, PanelControl::kBitmapNameBox).Get("text"), "logo.bmp");
  // No copy in the menu's folder, nothing at all in the tree above it.
  EXPECT_EQ(
      RunCommand("cd " + Quoted(top) +
                 " && find . -name '*ESCAPED*' -o -type f -not -path './one/two/three/menu/*'"),
      "");
  EXPECT_EQ(RunCommand("find " + Quoted(f.path) + " -type f -newer " + Quoted(f.At("logo.bmp")) +
                       " -name '*.bmp'"),
            "");
}

}  // namespace
}  // namespace gtk_e2e
