// The mouse rules of the preview's buttons and the nudge keys: any mouse
// button presses; only the release of a press that began on the same
// control counts; a control that lost the mouse takes no release. (The
// program's own click is in editing_test.cpp.)
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/unit/designer/designer_fixture.h"

namespace lumo {
namespace {

enum class Did { kPress, kRelease, kLoseMouse };

struct MouseEvent {
  Did did;
  int index;
  MouseButton button = MouseButton::kLeft;
};

struct MouseCase {
  const char* name;
  std::vector<MouseEvent> events;
  int releases;  // how many releases count
};

constexpr MouseButton kRight = MouseButton::kRight;
constexpr MouseButton kMiddle = MouseButton::kMiddle;

const MouseCase kMouseCases[] = {
    {"LeftPressAndRelease", {{Did::kPress, 1}, {Did::kRelease, 1}}, 1},
    {"RightPressAndRelease", {{Did::kPress, 1, kRight}, {Did::kRelease, 1, kRight}}, 1},
    {"MiddlePressAndRelease", {{Did::kPress, 1, kMiddle}, {Did::kRelease, 1, kMiddle}}, 1},
    {"ReleaseWithoutAPress", {{Did::kRelease, 1}}, 0},
    {"ReleasedOverAnotherControl", {{Did::kPress, 1}, {Did::kRelease, 2}}, 0},
    {"ASecondReleaseOfTheSamePress", {{Did::kPress, 1}, {Did::kRelease, 1}, {Did::kRelease, 1}}, 1},
    // Each button's release counts while the press lasts.
    {"TwoButtonsHeld",
     {{Did::kPress, 1}, {Did::kPress, 1, kRight}, {Did::kRelease, 1, kRight}, {Did::kRelease, 1}},
     2},
    {"LostTheMouse", {{Did::kPress, 1}, {Did::kLoseMouse, 1}, {Did::kRelease, 1}}, 0},
    {"AnotherControlLostTheMouse", {{Did::kPress, 1}, {Did::kLoseMouse, 2}, {Did::kRelease, 1}}, 1},
    // The press of a control whose release never came is over once another
    // control is pressed.
    {"APressElsewhereEndsAnOldPress",
     {{Did::kPress, 1}, {Did::kPress, 2}, {Did::kRelease, 1}, {Did::kRelease, 2}},
     1},
};

class MouseRulesTest : public DesignerTest, public ::testing::WithParamInterface<MouseCase> {
 protected:
  void SetUp() override {
    StartWithMenu(MenuWithEntries(3));
    desktop.calls.clear();
    preview_view.outer_sets = 0;  // the start-up's own
  }
};

// A counted release of a preview button re-chains the preview, which sets
// the window's size.
TEST_P(MouseRulesTest, PreviewButtons) {
  for (const MouseEvent& e : GetParam().events) {
    if (e.did == Did::kPress) designer->OnPreviewButtonPressed(e.index, e.button);
    if (e.did == Did::kRelease) designer->OnPreviewButtonReleased(e.index, e.button);
    if (e.did == Did::kLoseMouse) designer->OnPreviewButtonLostMouse(e.index);
  }
  EXPECT_EQ(preview_view.outer_sets, GetParam().releases);
}

// A counted release of a nudge key stops the timer and takes the key's
// border away.
TEST_P(MouseRulesTest, NudgeKeys) {
  int presses = 0;
  for (const MouseEvent& e : GetParam().events) {
    if (e.did == Did::kPress) designer->OnNudgeKeyPressed(e.index, e.button), ++presses;
    if (e.did == Did::kRelease) designer->OnNudgeKeyReleased(e.index, e.button);
    if (e.did == Did::kLoseMouse) designer->OnNudgeKeyLostMouse(e.index);
  }
  const auto borders = desktop.CallsOf("panel.border");
  const auto off = std::count_if(borders.begin(), borders.end(),
                                 [](const DesktopCall& c) { return c.text == "off"; });
  EXPECT_EQ(borders.size() - off, static_cast<std::size_t>(presses));
  EXPECT_EQ(off, GetParam().releases);
  EXPECT_EQ(Panel().nudge.timer_period, presses > 0 && GetParam().releases == 0 ? 40 : 0);
}

INSTANTIATE_TEST_SUITE_P(Events, MouseRulesTest, ::testing::ValuesIn(kMouseCases), CaseName());

}  // namespace
}  // namespace lumo
