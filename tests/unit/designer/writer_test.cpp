// WRITE: the bytes of the menu file, its path and the failure message.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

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
