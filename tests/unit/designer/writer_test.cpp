// WRITE: the bytes of the menu file, its path and the failure message.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/test_menus.h"
#include "tests/unit/designer/designer_fixture.h"

namespace lumo {
namespace {

using ::testing::ElementsAre;

constexpr char kWriteFailed[] = "Unable to write, please check filename entered and try again";

TEST_F(DesignerTest, AFreshDesignWritesAnEmptyOrientationLineAndAnExitButton) {
  Start();
  designer->OnWriteClicked();
  EXPECT_THAT(desktop.CallsOf("write"), ElementsAre(DesktopCall{"write", kMenuPath, "", ""}));
  // Line 8 empty; the only button has no link, so three empty lines end it.
  EXPECT_EQ(desktop.files[kMenuPath],
            "logo.bmp\r\n0\r\n5\r\n100\r\n25\r\n0\r\n0\r\n\r\n0\r\n\r\n\r\nBlank Button\r\n\r\n"
            "\r\n\r\n");
  EXPECT_FALSE(Panel().dirty);
}

TEST_F(DesignerTest, WritesThePanelAndThePreview) {
  AddBitmap("D:\\MENU\\back.bmp", {640, 480});
  Header h;
  h.logo = "back.bmp";
  h.reserved1 = "kept one";
  h.reserved2 = "kept two";
  StartWithMenu(MenuWithEntries(5, 2, h));
  designer->OnPositionOptionClicked(2);
  designer->OnOrientationOptionClicked(1);
  SetSliderTo(Slider::kGap, 12);
  SetSliderTo(Slider::kWidth, 140);
  SetSliderTo(Slider::kHeight, 30);
  SetSliderTo(Slider::kCount, 3);  // lowered from 5: only 0 to 2 are written
  designer->OnExitAfterLaunchClicked();
  desktop.input_answers = {"E&xit", ""};
  desktop.message_answers = {MessageAnswer::kOk, MessageAnswer::kYes};
  designer->OnPreviewButtonClicked(2);
  designer->OnWriteClicked();
  EXPECT_EQ(desktop.files[kMenuPath],
            Lines({"back.bmp", "2", "12", "140", "30", "0", "0", "1", "1", "kept one", "kept two",
                   "Button 0", "%doc0.txt", "Button 1", "%doc1.txt", "E&xit", "", "", ""}));
}

TEST_F(DesignerTest, AFractionOfAPixelReachesLinesSixAndSeven) {
  AddBitmap();
  Start();
  PressButton(0);
  for (int i = 0; i < 7; ++i) designer->OnPreviewPointerMoved(0, 71, 20);
  ReleaseButton(0);
  ASSERT_EQ(Button(0).top, 7.5);
  ASSERT_EQ(Button(0).left, 21);
  designer->OnWriteClicked();
  std::string text = desktop.files[kMenuPath];
  EXPECT_EQ(text.substr(0, text.find("\r\n\r\n")), "logo.bmp\r\n0\r\n5\r\n100\r\n25\r\n7.5\r\n21");
}

TEST_F(DesignerTest, WritingTwiceReplacesTheFileAndClearsTheFlagEachTime) {
  Start();
  StepSlider(Slider::kGap);
  designer->OnWriteClicked();
  EXPECT_FALSE(Panel().dirty);
  StepSlider(Slider::kGap);
  EXPECT_TRUE(Panel().dirty);
  designer->OnWriteClicked();
  EXPECT_FALSE(Panel().dirty);
  EXPECT_EQ(desktop.CallsOf("write").size(), 2u);
  EXPECT_EQ(desktop.files[kMenuPath].substr(0, 14), "logo.bmp\r\n0\r\n7");
}

struct PathCase {
  const char* name;
  const char* text5;
  bool default_checked;
  const char* path;  // written, or "" for the failure
};

class WritePathTest : public DesignerTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(WritePathTest, ChoosesTheNameOrFails) {
  const PathCase& c = GetParam();
  Start();
  StepSlider(Slider::kGap);
  designer->OnNameEdited(NameBox::kMenuFile, c.text5);
  if (c.default_checked) designer->OnDefaultNameClicked();
  desktop.calls.clear();
  designer->OnWriteClicked();
  if (std::string(c.path).empty()) {
    EXPECT_THAT(desktop.calls, ElementsAre(DesktopCall{"message", kWriteFailed, "", ""}));
    EXPECT_TRUE(Panel().dirty);
  } else {
    EXPECT_THAT(desktop.calls, ElementsAre(DesktopCall{"write", c.path, "", ""}));
    EXPECT_FALSE(Panel().dirty);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Names, WritePathTest,
    ::testing::Values(PathCase{"TypedName", "lumo3.ini", false, "D:\\MENU\\lumo3.ini"},
                      PathCase{"DefaultWins", "lumo3.ini", true, "D:\\MENU\\lumoplay.ini"},
                      PathCase{"DefaultWithEmptyName", "", true, "D:\\MENU\\lumoplay.ini"},
                      // The path would name the program folder itself.
                      PathCase{"EmptyName", "", false, ""}),
    CaseName());

TEST_F(DesignerTest, AFailedWriteKeepsTheFlagAndTheOldFile) {
  desktop.files[kMenuPath] = MenuWithEntries(2);
  Start();
  desktop.unwritable.insert(kMenuPath);
  StepSlider(Slider::kGap);
  desktop.calls.clear();
  designer->OnWriteClicked();
  EXPECT_THAT(desktop.Kinds(), ElementsAre("write", "message"));
  EXPECT_EQ(desktop.CallsOf("message")[0].text, kWriteFailed);
  EXPECT_TRUE(Panel().dirty);
  EXPECT_EQ(desktop.files[kMenuPath], MenuWithEntries(2));

  // Corrected, the next write goes through.
  desktop.unwritable.clear();
  designer->OnWriteClicked();
  EXPECT_FALSE(Panel().dirty);
}

// A menu as the designer writes it comes back byte for byte.
class RoundTripTest : public DesignerTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(RoundTripTest, ReadAtStartUpAndWrittenAgainGivesTheSameBytes) {
  AddBitmap("D:\\MENU\\logo.bmp", {640, 480});
  StartWithMenu(GetParam());
  designer->OnWriteClicked();
  EXPECT_EQ(desktop.files[kMenuPath], GetParam());
}

INSTANTIATE_TEST_SUITE_P(Menus, RoundTripTest,
                         ::testing::Values(Lines({"logo.bmp", "0", "5", "100", "25", "40", "30",
                                                  "0", "1", "reserved one", "reserved two",
                                                  "&Install", "%setup.exe", "E&xit", "", "", ""}),
                                           Lines({"logo.bmp", "4", "0", "500", "15", "-3", "7", "1",
                                                  "0", "", "", "One", "http://example.org", "Two",
                                                  "lumo2.ini", "Three", "\\docs\\a.txt", "", ""}),
                                           MenuWithEntries(20)));

}  // namespace
}  // namespace lumo

namespace lumo {
namespace {

// The encoding a menu is written in: 8-bit text as before while it fits
// the code page and was read as such; otherwise UTF-8 with the mark.
struct EncodingCase {
  const char* name;
  std::string file;     // empty: no menu file to read
  std::string caption;  // typed for button 0; empty: none typed
  std::string written;  // the bytes of the file written
};

class WriterEncodingTest : public DesignerTest,
                           public ::testing::WithParamInterface<EncodingCase> {};

TEST_P(WriterEncodingTest, KeepsEightBitTextWhileItFits) {
  const EncodingCase& c = GetParam();
  AddBitmap();
  if (!c.file.empty()) desktop.files[kMenuPath] = c.file;
  Start();
  if (!c.caption.empty()) {
    desktop.input_answers = {c.caption, "%a.txt"};
    designer->OnPreviewButtonClicked(0);
  }
  designer->OnWriteClicked();
  EXPECT_EQ(desktop.files[kMenuPath], c.written);
}

const std::string kMark = "\xEF\xBB\xBF";
// A one-button menu as the designer writes it; line 8 is empty when no
// orientation was chosen (no file was read).
std::string File(const std::string& caption, const std::string& link,
                 const std::string& orientation = "0") {
  return test_menus::Join({"logo.bmp", "0", "5", "100", "25", "0", "0", orientation, "0", "", "",
                           caption, link, "", ""});
}

INSTANTIATE_TEST_SUITE_P(
    Encodings, WriterEncodingTest,
    ::testing::Values(
        // An 8-bit file with an e acute is read and written back byte for byte.
        EncodingCase{"EightBitUnchanged", File("Caf\xE9", "%caf\xE9.txt"), "",
                     File("Caf\xE9", "%caf\xE9.txt")},
        // A caption the code page holds keeps the file 8-bit.
        EncodingCase{"EightBitFits", File("A", "%a.txt"), "R\xC3\xA9sum\xC3\xA9",
                     File("R\xE9sum\xE9", "%a.txt")},
        // One that it does not hold makes the whole file UTF-8.
        EncodingCase{"EightBitToUtf8", File("Caf\xE9", "%a.txt"), "\xCE\xA9mega",
                     kMark + File("\xCE\xA9mega", "%a.txt")},
        EncodingCase{"NoFileEightBit", "", "&Caf\xC3\xA9", File("&Caf\xE9", "%a.txt", "")},
        // A file read as UTF-8 is written as UTF-8 with the mark, with or
        // without one before.
        EncodingCase{"Utf8WithMark", kMark + File("\xE6\x97\xA5", "x"), "",
                     kMark + File("\xE6\x97\xA5", "x")},
        EncodingCase{"Utf8WithoutMark", File("Caf\xC3\xA9", "x"), "",
                     kMark + File("Caf\xC3\xA9", "x")}),
    CaseName());

}  // namespace
}  // namespace lumo
