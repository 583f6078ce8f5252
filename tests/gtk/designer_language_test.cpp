// lumoedit's "Languages..." dialog with real input: the translations in the
// folder, "Add a language" writing a copy of the menu in hand and opening
// it, a caption translated into Greek and written there, the question of
// EXIT before a change is left, and the plain menu opened again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "designer/panel_layout.h"
#include "tests/gtk/support/designer_e2e.h"

namespace gtk_e2e {
namespace {

using lumo::PanelControl;

std::string MenuWith(const std::string& first, const std::string& first_link = "%manual.pdf") {
  return "pic.bmp\r\n0\r\n5\r\n120\r\n30\r\n40\r\n60\r\n0\r\n0\r\n\r\n\r\n" + first + "\r\n" +
         first_link + "\r\nE&xit\r\n\r\n\r\n\r\n";
}

ReportLine LanguageControl(const Report& r, const std::string& name) {
  for (const ReportLine& line : r.All("language_control"))
    if (line.Get("name") == name) return line;
  return ReportLine{};
}

std::vector<std::string> Entries(const Report& r, int* selected) {
  std::vector<std::string> texts;
  for (const ReportLine& line : r.All("language_entry")) {
    if (line.Int("selected") == 1) *selected = line.Int("index");
    texts.push_back(line.Get("text"));
  }
  return texts;
}

std::string LanguageLine(const Report& r) {
  return ControlLine(r, PanelControl::kLanguageLabel).Get("text");
}

// Opens the dialog from the panel and waits until it is laid out.
bool OpenDialog(DesignerApp& d, Report* r) {
  ClickMiddle(ControlLine(*r, PanelControl::kLanguagesButton));
  return d.WaitReport(
      [](const Report& now) {
        // Every control at its place, none at GTK's 1 x 1 placeholder
        // allocation, which lies off the dialog.
        for (const char* name : {"open", "add", "close"}) {
          const ReportLine control = LanguageControl(now, name);
          if (control.Int("width") <= 1 || control.Int("height") <= 1) return false;
        }
        return now.First("language_dialog").Int("visible") == 1 &&
               !now.All("language_entry").empty() &&
               now.All("language_entry").front().Int("width") > 1;
      },
      r);
}

bool DialogGone(DesignerApp& d, Report* r) {
  return d.WaitReport([](const Report& now) { return now.All("language_dialog").empty(); }, r);
}

std::string FileText(const MenuFolder& f, const std::string& name) {
  std::string text;
  return ReadFile(f.At(name), &text) ? text : "(none)";
}

TEST(DesignerLanguageTest, ALanguageAddedTranslatedWrittenAndLeft) {
  DesignerFolder f("languages");
  f.Write("pic.bmp", SolidBmp(400, 300));
  const std::string plain = MenuWith("&Manual");
  f.Write("lumoplay.ini", plain);
  f.Write("LUMOPLAY-FR.INI", MenuWith("&Manuel"));
  f.Write("lumoplay-old.ini", plain);
  DesignerApp d;
  ASSERT_TRUE(d.Start(f));
  Report r;
  ASSERT_TRUE(d.WaitReady(&r));
  EXPECT_EQ(LanguageLine(r), "Language: plain");
  EXPECT_EQ(ControlLine(r, PanelControl::kLanguagesButton).Get("text"), "_Languages...");

  ASSERT_TRUE(OpenDialog(d, &r));
  int selected = -1;
  EXPECT_EQ(Entries(r, &selected),
            (std::vector<std::string>{"plain menu (lumoplay.ini)", "fr (LUMOPLAY-FR.INI)"}));
  EXPECT_EQ(selected, 0);
  // Over the panel, which it belongs to.
  EXPECT_EQ(r.First("language_dialog").Get("owner"), r.First("panel").Get("xid"));
  RunCommand("import -window root " + WorkFolder() + "/languages-dialog.png");

  ClickMiddle(LanguageControl(r, "add"));
  ASSERT_TRUE(d.WaitBox(&r, "Add a language"));
  ASSERT_TRUE(d.Type(r, "ελ"));
  ASSERT_TRUE(d.WaitBox(&r, "Add a language"));
  EXPECT_EQ(BoxLine(r).Get("text"),
            "\"ελ\" is no language.\r\nType a language such as de (ISO 639-1), or a language and "
            "region such as pt-BR.");
  ASSERT_TRUE(d.Answer(r, kOk));
  ASSERT_TRUE(d.WaitBox(&r, "Add a language"));
  ASSERT_TRUE(d.Type(r, "EL"));
  ASSERT_TRUE(
      d.WaitReport([](const Report& now) { return LanguageLine(now) == "Language: el"; }, &r));
  ASSERT_TRUE(d.WaitReady(&r));
  EXPECT_EQ(FileText(f, "lumoplay-el.ini"), plain);
  EXPECT_EQ(ControlLine(r, PanelControl::kMenuNameBox).Get("text"), "lumoplay-el.ini");

  // The caption translated, its link a Greek name, WRITE: the translation
  // takes them (in UTF-8, which Greek needs), the plain menu stays as it
  // was. Greek is typed last: xdotool types letters beyond the keyboard's
  // by mapping keys for them, and keys typed into a window that comes
  // after may then be lost under a window manager.
  ClickMiddle(r.ButtonLine(0));
  ASSERT_TRUE(d.WaitBox(&r, "Button Text"));
  ASSERT_TRUE(d.Type(r, "&Egcheiridio"));
  ASSERT_TRUE(d.WaitBox(&r, "Link Information"));
  ASSERT_TRUE(d.Type(r, "\\εγχειρίδιο.pdf"));
  ASSERT_TRUE(d.WaitReport(
      [](const Report& now) {
        return now.ButtonLine(0).Get("caption") == "&Egcheiridio" && now.All("box").empty();
      },
      &r));
  ClickMiddle(ControlLine(r, PanelControl::kWriteButton));
  const std::string greek = "\xEF\xBB\xBF" + MenuWith("&Egcheiridio", "\\εγχειρίδιο.pdf");
  EXPECT_TRUE(WaitFor([&] { return FileText(f, "lumoplay-el.ini") == greek; }));
  EXPECT_EQ(FileText(f, "lumoplay-el.ini"), greek);
  EXPECT_EQ(FileText(f, "lumoplay.ini"), plain);

  // A change left unwritten (a wider button): another language asks the
  // question of EXIT.
  ASSERT_TRUE(d.WaitReady(&r));
  const ReportLine width = ControlLine(r, PanelControl::kWidthSlider);
  ClickAt(width.Int("root_x") + width.Int("width") - 40,
          width.Int("root_y") + width.Int("height") / 2);
  ASSERT_TRUE(
      d.WaitReport([](const Report& now) { return now.ButtonLine(0).Int("width") > 120; }, &r));
  const int wider = r.ButtonLine(0).Int("width");
  ASSERT_TRUE(OpenDialog(d, &r));
  EXPECT_EQ(Entries(r, &selected),
            (std::vector<std::string>{"plain menu (lumoplay.ini)", "el (lumoplay-el.ini)",
                                      "fr (LUMOPLAY-FR.INI)"}));
  EXPECT_EQ(selected, 1);
  // The plain menu by a double click on its entry.
  const ReportLine entry = r.All("language_entry").front();
  const int x = entry.Int("root_x") + entry.Int("width") / 2;
  const int y = entry.Int("root_y") + entry.Int("height") / 2;
  MouseMove(x, y);
  RunCommand("xdotool click --repeat 2 --delay 80 1");
  ASSERT_TRUE(d.WaitBox(&r, "Confirm Scrap Modifications"));
  ASSERT_TRUE(d.Answer(r, kNo));
  ASSERT_TRUE(d.WaitReady(&r));
  EXPECT_EQ(r.ButtonLine(0).Int("width"), wider);
  EXPECT_EQ(LanguageLine(r), "Language: el");

  ASSERT_TRUE(OpenDialog(d, &r));
  ClickMiddle(r.All("language_entry").front());
  ClickMiddle(LanguageControl(r, "open"));
  ASSERT_TRUE(d.WaitBox(&r, "Confirm Scrap Modifications"));
  ASSERT_TRUE(d.Answer(r, kYes));
  ASSERT_TRUE(d.WaitReport(
      [](const Report& now) {
        return now.ButtonLine(0).Get("caption") == "&Manual" && now.All("box").empty();
      },
      &r));
  EXPECT_EQ(LanguageLine(r), "Language: plain");
  EXPECT_EQ(FileText(f, "lumoplay-el.ini"), greek);

  // Close leaves everything as it is; EXIT then asks nothing.
  ASSERT_TRUE(OpenDialog(d, &r));
  ClickMiddle(LanguageControl(r, "close"));
  ASSERT_TRUE(DialogGone(d, &r));
  EXPECT_EQ(LanguageLine(r), "Language: plain");
  ClickMiddle(ControlLine(r, PanelControl::kExitButton));
  EXPECT_TRUE(d.app.WaitExit());
}

}  // namespace
}  // namespace gtk_e2e
