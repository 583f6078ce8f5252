// The Linux desktop's boxes and sounds through gtk_desktop_probe, on a real
// X server with real input: each icon's GTK message type, the buttons and
// their answers, the input box with Enter and Escape, a sound on a machine
// without a sound device.
#include <gtest/gtest.h>
#include <unistd.h>

#include "tests/gtk/support/gtk_e2e.h"

namespace gtk_e2e {
namespace {

std::string ProbePath() {
  return std::string(std::getenv("LUMO_PROBE"));
}

struct Probe {
  App app;
  std::string result_path = WorkFolder() + "/probe-result.txt";
  bool Start(const std::vector<std::string>& args) {
    unlink(result_path.c_str());
    return app.Start(ProbePath(), args, {"LUMO_PROBE_RESULT=" + result_path}, WorkFolder());
  }
  // The box once it is shown.
  bool WaitBox(Report* r) {
    return app.WaitReport(
        [](const Report& now) {
          return !now.First("box").kind.empty() && now.First("box").Int("visible") == 1 &&
                 !now.All("box_button").empty() && now.All("box_button")[0].Int("width") > 1;
        },
        r);
  }
  std::string Result() {
    app.WaitExit();
    std::string text;
    ReadFile(result_path, &text);
    return text;
  }
};

void ClickResponse(const Report& r, int response) {
  for (const ReportLine& b : r.All("box_button"))
    if (b.Int("response") == response)
      ClickAt(b.Int("x") + b.Int("width") / 2, b.Int("y") + b.Int("height") / 2);
}

TEST(GtkDesktopTest, EachIconHasItsMessageTypeAndTheTextItsLines) {
  struct Case {
    const char* icon;
    const char* type;
    int gtk_type;  // GtkMessageType
  };
  const Case cases[] = {{"none", "other", 4},
                        {"stop", "error", 3},
                        {"question", "question", 2},
                        {"exclamation", "warning", 1},
                        {"information", "info", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.icon);
    Probe p;
    ASSERT_TRUE(p.Start({"message", c.icon, "ok", "", "first\r\nsecond\rthird"}));
    Report r;
    ASSERT_TRUE(p.WaitBox(&r));
    const ReportLine box = r.First("box");
    EXPECT_EQ(box.Get("type"), c.type);
    EXPECT_EQ(box.Int("gtk_type"), c.gtk_type);
    EXPECT_EQ(box.Get("title"), "LUMOprobe");  // no title of its own: the program's name
    EXPECT_EQ(RunCommand("xprop -id " + box.Get("xid") + " _NET_WM_NAME"),
              "_NET_WM_NAME(UTF8_STRING) = \"LUMOprobe\"\n");
    EXPECT_EQ(box.Get("text"), "first\r\nsecond\rthird");
    EXPECT_EQ(box.Get("shown"), "first\nsecond\nthird");  // CR LF and a lone CR break lines
    ASSERT_EQ(r.All("box_button").size(), 1u);
    ClickResponse(r, -5);
    EXPECT_EQ(p.Result(), "ok");
  }
}

TEST(GtkDesktopTest, YesNoBoxesAnswerByButtonAndEscapeSaysNo) {
  struct Case {
    const char* how;
    const char* answer;
  };
  for (const Case& c :
       {Case{"yes", "yes"}, Case{"no", "no"}, Case{"Escape", "no"}, Case{"Return", "yes"}}) {
    SCOPED_TRACE(c.how);
    Probe p;
    ASSERT_TRUE(
        p.Start({"message", "question", "yesno", "Blank Link", "Do you want a Blank Link?"}));
    Report r;
    ASSERT_TRUE(p.WaitBox(&r));
    EXPECT_EQ(r.First("box").Get("title"), "Blank Link");
    const std::string how = c.how;
    if (how == "yes") {
      ClickResponse(r, -8);
    } else if (how == "no") {
      ClickResponse(r, -9);
    } else {
      const ReportLine b = r.All("box_button")[0];
      // The pointer over the box sends it the keys.
      RunCommand("xdotool mousemove " + std::to_string(b.Int("x") + 2) + " " +
                 std::to_string(b.Int("y") - 20));
      PressKeys(how);
    }
    EXPECT_EQ(p.Result(), c.answer);
  }
}

TEST(GtkDesktopTest, TheInputBoxTakesEnterAndEscape) {
  {
    Probe p;
    ASSERT_TRUE(p.Start({"input", "Caption for button 1", "Caption", "&Old"}));
    Report r;
    ASSERT_TRUE(p.WaitBox(&r));
    EXPECT_EQ(r.First("box").Get("kind"), "input");
    EXPECT_EQ(r.First("box").Get("text"), "Caption for button 1");
    const ReportLine ok = r.All("box_button")[0];
    RunCommand("xdotool mousemove " + std::to_string(ok.Int("x")) + " " +
               std::to_string(ok.Int("y") - 30));
    PressKeys("ctrl+a BackSpace");
    RunCommand("xdotool type --delay 5 'E&xit now'");
    PressKeys("Return");
    EXPECT_EQ(p.Result(), "[E&xit now]");
  }
  {
    Probe p;
    ASSERT_TRUE(p.Start({"input", "Link", "", "%docs"}));
    Report r;
    ASSERT_TRUE(p.WaitBox(&r));
    EXPECT_EQ(r.First("box").Get("title"), "LUMOprobe");
    const ReportLine ok = r.All("box_button")[0];
    RunCommand("xdotool mousemove " + std::to_string(ok.Int("x")) + " " +
               std::to_string(ok.Int("y") - 30));
    PressKeys("Escape");
    EXPECT_EQ(p.Result(), "[]");  // Cancel: the empty text
  }
  {
    // OK without a change gives the default text.
    Probe p;
    ASSERT_TRUE(p.Start({"input", "Link", "", "%docs\\a.txt"}));
    Report r;
    ASSERT_TRUE(p.WaitBox(&r));
    ClickResponse(r, -5);
    EXPECT_EQ(p.Result(), "[%docs\\a.txt]");
  }
}

TEST(GtkDesktopTest, ASoundWithoutASoundDeviceIsSilence) {
  // A real wave file of two seconds: with no device the sound is not
  // waited for, and nothing fails.
  std::string wave = "RIFF";
  auto le32 = [](unsigned v) {
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i) s[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    return s;
  };
  const unsigned data = 16000;
  wave += le32(36 + data) + "WAVEfmt " + le32(16) + std::string("\x01\x00\x01\x00", 4) +
          le32(8000) + le32(8000) + std::string("\x01\x00\x08\x00", 4) + "data" + le32(data) +
          std::string(data, '\x80');
  const std::string path = WorkFolder() + "/two-seconds.wav";
  WriteFile(path, wave);
  for (const char* mode : {"sync", "async"}) {
    SCOPED_TRACE(mode);
    Probe p;
    p.Start({"sound", path, mode});
    int code = -1;
    EXPECT_TRUE(p.app.WaitExit(&code));
    EXPECT_EQ(code, 0);
    EXPECT_EQ(p.Result(), "played");
  }
}

}  // namespace
}  // namespace gtk_e2e
