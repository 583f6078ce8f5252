// The nudge pad: presses, ticks of the timer and releases.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "designer/edit_history.h"
#include "designer/nudge_pad.h"
#include "tests/unit/designer/designer_fixture.h"

namespace lumo {
namespace {

using ::testing::ElementsAre;

// Starts with three buttons, the first at top 100 and left 200, and with nothing unsaved, so that
// an unsaved mark seen later comes from the nudging.
class NudgeTest : public DesignerTest {
 protected:
  void SetUp() override {
    AddBitmap();
    Header h;
    h.top = "100";
    h.left = "200";
    StartWithMenu(MenuWithEntries(3, 2, h));
    designer->OnWriteClicked();  // no longer changed
    desktop.calls.clear();
  }
  void Ticks(int n) {
    // Calls the timer's handler directly, so no real time passes and the number of ticks is exact.
    for (int i = 0; i < n; ++i) designer->OnNudgeTimerTick();
  }
  double Top() const { return Button(0).top; }
  double Left() const { return Button(0).left; }
};

// After n ticks of a held "up" arrow, pressed with the counter at 0.
struct TickCase {
  int ticks;
  int steps;
};

class NudgeTickTest : public NudgeTest, public ::testing::WithParamInterface<TickCase> {};

// The first tick steps, ticks 2 to 9 are the pause, and from the tenth on each tick steps. From 10
// ticks up that makes n - 8 steps: 25 ticks give 17.
TEST_P(NudgeTickTest, StepsOnTheFirstTickThenAfterAPause) {
  PressNudgeKey(1);
  EXPECT_EQ(Panel().nudge.timer_period, 40);
  EXPECT_TRUE(Panel().nudge.border[1]);
  Ticks(GetParam().ticks);
  EXPECT_EQ(Top(), 100 - GetParam().steps);
  EXPECT_EQ(Left(), 200);
  EXPECT_EQ(Button(1).top, 130) << "the others wait for the release";

  ReleaseNudgeKey(1);
  EXPECT_EQ(Top(), 100 - GetParam().steps);
  // The release adds no step of its own; it only brings the other buttons after the first. After
  // 25 ticks the first stands at 83 and the second at 113.
  EXPECT_EQ(Button(1).top, 130 - GetParam().steps);
  EXPECT_EQ(Panel().nudge.timer_period, 0);
  EXPECT_FALSE(Panel().nudge.border[1]);
  EXPECT_EQ(Panel().nudge.ticks, 0);
  EXPECT_TRUE(Panel().dirty) << "the release redraws, also when nothing moved";
  ExpectViewsMatch();
}

INSTANTIATE_TEST_SUITE_P(Ticks, NudgeTickTest,
                         ::testing::Values(TickCase{0, 0}, TickCase{1, 1}, TickCase{5, 1},
                                           TickCase{9, 1}, TickCase{10, 2}, TickCase{25, 17}));

// Keys are numbered row by row from the top left, so down is k / 3 - 1 and right is k % 3 - 1: key
// 5 gives 0 and 1.
struct DirectionCase {
  int k;
  int down, right;  // one step
};

class NudgeDirectionTest : public NudgeTest, public ::testing::WithParamInterface<DirectionCase> {};

TEST_P(NudgeDirectionTest, StepsByItsArrowTopFirst) {
  const DirectionCase& c = GetParam();
  PressNudgeKey(c.k);
  preview_view.first_button_moves.clear();
  Ticks(1);
  EXPECT_EQ(Top(), 100 + c.down);
  EXPECT_EQ(Left(), 200 + c.right);
  // The pairs are left, then top. A diagonal step is two moves: key 8 goes to (200, 101) first and
  // then to (201, 101), while the centre key makes none.
  std::vector<std::pair<int, int>> expected;
  if (c.down != 0) expected.push_back({200, 100 + c.down});
  if (c.right != 0) expected.push_back({200 + c.right, 100 + c.down});
  EXPECT_EQ(preview_view.first_button_moves, expected);
  ReleaseNudgeKey(c.k);
}

INSTANTIATE_TEST_SUITE_P(Pictures, NudgeDirectionTest,
                         ::testing::Values(DirectionCase{0, -1, -1}, DirectionCase{1, -1, 0},
                                           DirectionCase{2, -1, 1}, DirectionCase{3, 0, -1},
                                           DirectionCase{4, 0, 0}, DirectionCase{5, 0, 1},
                                           DirectionCase{6, 1, -1}, DirectionCase{7, 1, 0},
                                           DirectionCase{8, 1, 1}));

TEST_F(NudgeTest, TheCentreShowsTheHintAndMovesNothing) {
  PressNudgeKey(4);
  // The whole list of calls is compared, so the order counts: the border is already off again when
  // the box closes, before any release.
  EXPECT_THAT(desktop.calls,
              ElementsAre(DesktopCall{"panel.border", "on", "", "", 4},
                          DesktopCall{"message",
                                      "If you hold the arrows down the button will continue to "
                                      "move.\r\nYou can also move the buttons directly on the "
                                      "form,\r\nby clicking and dragging the topmost button.",
                                      "Handy Hints", "information"},
                          DesktopCall{"panel.border", "off", "", "", 4}));
  EXPECT_EQ(Panel().nudge.timer_period, 40) << "the timer goes on ticking";
  Ticks(30);
  EXPECT_EQ(Top(), 100);
  EXPECT_EQ(Left(), 200);
  // The ticks are counted for the centre key too, although none of them moves anything; only the
  // release sets the count back to 0.
  EXPECT_EQ(Panel().nudge.ticks, 30);
  ReleaseNudgeKey(4);
  EXPECT_EQ(Panel().nudge.ticks, 0);
  EXPECT_EQ(Panel().nudge.timer_period, 0);
}

TEST_F(NudgeTest, APressWithoutAReleaseContinuesTheCount) {
  PressNudgeKey(7);
  Ticks(12);         // 1 + 3 steps
  PressNudgeKey(5);  // no release came in between
  // A new press does not reset the count. It stands at 12, past the pause, so the next three ticks
  // move the button from 200 to 203.
  EXPECT_EQ(Panel().nudge.ticks, 12);
  Ticks(3);  // a step at every tick, no pause
  EXPECT_EQ(Top(), 104);
  EXPECT_EQ(Left(), 203);
  EXPECT_EQ(Panel().nudge.ticks, 15);
}

TEST_F(NudgeTest, TheCounterStopsAtItsTopAndTheStepsGoOn) {
  PressNudgeKey(5);
  // Goes well past 32767, where the count has to stay. If it began again from a low value, the
  // pause would come back and steps would be lost.
  Ticks(40000);
  EXPECT_EQ(Panel().nudge.ticks, 32767);
  EXPECT_EQ(Left(), 200 + 40000 - 8);
  Ticks(1);
  EXPECT_EQ(Left(), 200 + 40001 - 8);
  ReleaseNudgeKey(5);
  EXPECT_EQ(Panel().nudge.ticks, 0);
}

TEST_F(NudgeTest, ATickAfterTheReleaseDoesNothing) {
  PressNudgeKey(1);
  ReleaseNudgeKey(1);
  // A tick that arrives after the release must not move the button or start a new count.
  Ticks(3);
  EXPECT_EQ(Top(), 100);
  EXPECT_EQ(Panel().nudge.ticks, 0);
}

}  // namespace
}  // namespace lumo

namespace lumo {
namespace {

// A step is given as down, then right. The centre is left out of the loop and checked by itself
// with the step {0, 0}.
TEST(NudgeKeyOfTest, IsTheInverseOfTheStep) {
  for (int k = 0; k < kNudgeKeys; ++k) {
    if (k == kNudgeCentreKey) continue;
    EXPECT_EQ(NudgeKeyOf(NudgeStepOf(k)), k) << k;
  }
  EXPECT_EQ(NudgeKeyOf({0, 0}), kNudgeCentreKey);
  // -5 is up and 9 is right, whatever their size, which makes the top right key, number 2.
  EXPECT_EQ(NudgeKeyOf({-5, 9}), 2) << "only the direction counts";
}

class NudgeByKeysTest : public DesignerTest {
 protected:
  void SetUp() override {
    AddBitmap();
    Header h;
    h.top = "100";
    h.left = "200";
    StartWithMenu(MenuWithEntries(2, 2, h));
  }
};

TEST_F(NudgeByKeysTest, AnArrowHeldIsOneNudgePressAndOneChange) {
  designer->OnNudgeArrowPressed({0, 1});  // right
  EXPECT_TRUE(Panel().nudge.border[5]);
  // Twelve ticks give four steps: the first, the tenth, the eleventh and the twelfth.
  for (int i = 0; i < 12; ++i) designer->OnNudgeTimerTick();
  designer->OnNudgeArrowReleased({0, 1});
  EXPECT_FALSE(Panel().nudge.border[5]);
  EXPECT_EQ(Panel().nudge.timer_period, 0);
  const double moved = Button(0).left;
  EXPECT_GT(moved, 200);
  EXPECT_EQ(Button(1).left, moved) << "chained at the release";
  designer->OnNudgeArrowPressed({-1, -1});  // up and left, once
  designer->OnNudgeTimerTick();
  designer->OnNudgeArrowReleased({-1, -1});
  EXPECT_EQ(Button(0).top, 99);
  // Each press up to its release is one change, however many ticks it lasted: the twelve ticks and
  // the single one give two steps to undo.
  EXPECT_EQ(designer->history().UndoSteps(), 2u);
  designer->OnUndoPressed();
  designer->OnUndoPressed();
  EXPECT_EQ(Button(0).left, 200);
  EXPECT_EQ(Button(0).top, 100);
  // No step: no press, no hint.
  desktop.calls.clear();
  // {0, 0} would stand for the centre key, whose press shows the hint box, so the arrows must stop
  // before they get that far.
  designer->OnNudgeArrowPressed({0, 0});
  EXPECT_TRUE(BoxTitles().empty());
  ExpectViewsMatch();
}

}  // namespace
}  // namespace lumo
