// Undo and redo: every kind of change undone and redone puts the model back
// exactly, the views follow, dirty follows the state last written or read,
// the grouping of changes that go on over several events, and the bound.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "designer/edit_history.h"
#include "tests/support/picture_files.h"
#include "tests/unit/designer/designer_fixture.h"

namespace lumo {
namespace {

// Everything the designer holds of the menu and shows of it.
struct Model {
  PanelState panel;
  std::array<PreviewButton, kMaxButtons> buttons;
  PixelSize outer;
  int left = 0, top = 0;
  std::optional<ButtonStyle> style;

  // The panel is compared field by field and dirty is left out, since the same content can be
  // clean or dirty depending on what was last written; the tests check dirty apart. A new field of
  // PanelState must be added here, or an undo that loses it would still pass.
  bool operator==(const Model& o) const {
    const PanelState& a = panel;
    const PanelState& b = o.panel;
    if (a.slider_values != b.slider_values || a.bitmap_name != b.bitmap_name ||
        a.menu_name != b.menu_name || a.menu_name_enabled != b.menu_name_enabled ||
        a.position_code != b.position_code || a.exit_after_launch != b.exit_after_launch ||
        a.default_name != b.default_name || a.orientation != b.orientation || a.links != b.links ||
        a.reserved1 != b.reserved1 || a.reserved2 != b.reserved2)
      return false;
    for (int i = 0; i < kMaxButtons; ++i) {
      const PreviewButton& x = buttons[i];
      const PreviewButton& y = o.buttons[i];
      // A hidden button's place is the chain's when it is shown again.
      if (x.caption != y.caption || x.visible != y.visible) return false;
      if (!x.visible) continue;
      if (x.left != y.left || x.top != y.top || x.width != y.width || x.height != y.height ||
          x.visible != y.visible || x.struck != y.struck)
        return false;
    }
    return outer == o.outer && left == o.left && top == o.top && style == o.style;
  }
};

// EXPECT_EQ prints both models through this when they differ. The first four buttons are printed
// and the style is not, so a mismatch in a later button or in the style can fail with two texts
// that look alike.
std::ostream& operator<<(std::ostream& out, const Model& m) {
  out << "sliders " << m.panel.slider_values[0] << "/" << m.panel.slider_values[1] << "/"
      << m.panel.slider_values[2] << "/" << m.panel.slider_values[3] << " bitmap "
      << m.panel.bitmap_name << " menu " << m.panel.menu_name << " pos " << m.panel.position_code
      << " orient " << m.panel.orientation.value_or(-1) << " exit "
      << static_cast<int>(m.panel.exit_after_launch) << " default " << m.panel.default_name
      << " line10 '" << m.panel.reserved1 << "' outer " << m.outer.width << "x" << m.outer.height
      << " at " << m.left << "," << m.top;
  for (int i = 0; i < 4; ++i) {
    const PreviewButton& b = m.buttons[i];
    out << " | " << i << " '" << b.caption << "' -> '" << m.panel.links[i] << "' " << b.left << ","
        << b.top << " " << b.width << "x" << b.height << (b.visible ? "" : " hidden")
        << (b.struck ? " struck" : "");
  }
  return out;
}

std::string PictureBytes() {
  const test::Bytes bytes = test::BmpFile(3, 2);
  return std::string(bytes.begin(), bytes.end());
}

// Each helper plays one whole gesture of the user as the row of events the designer would get,
// down to the event that ends it, because that end is what closes a step of the history.
class UndoTest : public DesignerTest {
 public:
  // The changes of the table below work the fixture from outside.
  using DesignerTest::designer;
  using DesignerTest::desktop;

  void SetUp() override {
    AddBitmap();
    AddBitmap("D:\\MENU\\wide.bmp", {520, 180});
    desktop.files["D:\\MENU\\wide.bmp"] = PictureBytes();
    desktop.files["D:\\MENU\\guide.pdf"] = "pdf";
    // Button 0 starts at left 30 and top 40; the drag and nudge tests expect exactly these numbers
    // after an undo.
    Header h;
    h.top = "40";
    h.left = "30";
    h.align = "0";
    StartWithMenu(MenuWithEntries(3, 2, h));
  }

  // Copies everything by value, so a model taken earlier stays as it was while the designer moves
  // on. The values stand in the order of Model's members and must be kept in step with them.
  Model Now() const {
    return {Panel(),        Preview().buttons, Preview().outer,
            Preview().left, Preview().top,     Preview().button_style};
  }
  // Goes through the designer's key handler, not straight to the history, so that refreshing the
  // views and holding off during a drag are tested too.
  void Undo() { designer->OnUndoPressed(); }
  void Redo() { designer->OnRedoPressed(); }

  // A held arrow: `steps` scroll actions, then the end of the scroll.
  void HoldArrow(Slider s, int steps, ScrollAction action = ScrollAction::kLineRight) {
    // The position passed is 0 throughout, as a line step counts from the present value: five of
    // them take a count of 3 to 8.
    for (int i = 0; i < steps; ++i) designer->OnSliderScrolled(s, action, 0);
    // Without this end two holds of the same arrow would run together into one step.
    designer->OnSliderScrollEnded(s);
  }
  // Each prefix of `text` typed into the box, then the box left.
  void Type(NameBox box, const std::string& text) {
    // "wide.bmp" gives eight edits, from "w" to the full name, which must add up to one step. An
    // empty text sends no edit at all.
    for (std::size_t n = 1; n <= text.size(); ++n) designer->OnNameEdited(box, text.substr(0, n));
    designer->OnNameBoxLeft(box);
  }
  void Drag(int moves, int x, int y) {
    PressButton(0);
    // The offsets shrink to nothing, so the last move lands exactly on x, y. Drag(60, 131, 7)
    // starts at 131 - 59 / 4 = 117 and 7 + 59 / 7 = 15 and ends at 131, 7.
    for (int i = 0; i < moves; ++i)
      designer->OnPreviewPointerMoved(0, x - (moves - 1 - i) / 4, y + (moves - 1 - i) / 7);
    ReleaseButton(0);
    // Elsewhere this same call asks for a caption and a link. Here it must add no second step,
    // which the count of one in the table's test proves.
    designer->OnPreviewButtonClicked(0);  // the Click that ends the drag
  }
  void Nudge(int key, int ticks) {
    PressNudgeKey(key);
    for (int i = 0; i < ticks; ++i) designer->OnNudgeTimerTick();
    ReleaseNudgeKey(key);
  }
};

struct ChangeCase {
  const char* name;
  // Takes the fixture as an argument because the table is built before any test object exists.
  std::function<void(UndoTest&)> change;
};

class UndoEachChangeTest : public UndoTest, public ::testing::WithParamInterface<ChangeCase> {};

// Walks one change through undo, redo, undo and redo, comparing whole models. The second round
// catches an undo or redo that itself records a step or alters a stored state.
TEST_P(UndoEachChangeTest, UndoPutsTheModelBackAndRedoMakesItAgain) {
  const Model read = Now();
  ASSERT_FALSE(Panel().dirty);
  GetParam().change(*this);
  const Model changed = Now();
  // Stops here if the gesture had no effect, since all the comparisons below would then hold
  // without proving anything.
  ASSERT_FALSE(changed == read) << "the change changed nothing";
  EXPECT_EQ(designer->history().UndoSteps(), 1u) << "one change, one step";

  Undo();
  EXPECT_EQ(Now(), read);
  EXPECT_FALSE(Panel().dirty) << "back at the state read";
  ExpectViewsMatch();
  // Some changes, such as blank_link, raise boxes of their own; clearing the calls leaves just
  // those that EXIT causes.
  desktop.calls.clear();
  // The call reports that the program should end but leaves the designer alive, so the redo below
  // can go on with it.
  EXPECT_EQ(designer->OnExitClicked(), AfterEvent::kEndProgram);
  EXPECT_TRUE(BoxTitles().empty()) << "EXIT asks nothing";

  Redo();
  EXPECT_EQ(Now(), changed);
  ExpectViewsMatch();
  EXPECT_EQ(designer->history().RedoSteps(), 0u);

  // Again, and back: the same states each time.
  Undo();
  EXPECT_EQ(Now(), read);
  Redo();
  EXPECT_EQ(Now(), changed);
}

// A new row must change something that Model compares, starting from the menu of SetUp, and must
// come to exactly one step. An option that is already chosen, for instance, would fail the check
// that something changed.
const ChangeCase kChanges[] = {
    {"count_arrow_held", [](UndoTest& t) { t.HoldArrow(Slider::kCount, 4); }},
    {"gap_track_clicked",
     [](UndoTest& t) { t.HoldArrow(Slider::kGap, 2, ScrollAction::kPageRight); }},
    {"width_thumb_dragged",
     [](UndoTest& t) {
       // Tracks through 101, 108 and so on to 178, twelve positions, before the thumb is let go at
       // 183. All of them must fold into one step that leads back to 100.
       for (int p = 101; p < 180; p += 7)
         t.designer->OnSliderScrolled(Slider::kWidth, ScrollAction::kThumbTrack, p);
       t.designer->OnSliderScrolled(Slider::kWidth, ScrollAction::kThumbPosition, 183);
       t.designer->OnSliderScrollEnded(Slider::kWidth);
     }},
    {"height_to_min", [](UndoTest& t) { t.HoldArrow(Slider::kHeight, 1, ScrollAction::kToMin); }},
    {"position_option", [](UndoTest& t) { t.designer->OnPositionOptionClicked(4); }},
    {"orientation_option", [](UndoTest& t) { t.designer->OnOrientationOptionClicked(1); }},
    {"exit_after_launch", [](UndoTest& t) { t.designer->OnExitAfterLaunchClicked(); }},
    {"default_name", [](UndoTest& t) { t.designer->OnDefaultNameClicked(); }},
    {"bitmap_name_typed", [](UndoTest& t) { t.Type(NameBox::kBitmap, "wide.bmp"); }},
    {"menu_name_typed", [](UndoTest& t) { t.Type(NameBox::kMenuFile, "lumo2.ini"); }},
    {"caption_and_link",
     [](UndoTest& t) {
       // The answers are taken in order, the caption first and then the link, and must be set
       // before the click that asks for them.
       t.desktop.input_answers = {"&Guide", "%guide.pdf"};
       t.designer->OnPreviewButtonClicked(1);
     }},
    {"blank_link",
     [](UndoTest& t) {
       // Cancel on the link, Yes to a blank one: an exit button, struck.
       t.desktop.input_answers = {"", ""};
       t.desktop.message_answers = {MessageAnswer::kOk, MessageAnswer::kYes};
       t.designer->OnPreviewButtonClicked(2);
     }},
    {"drag_of_many_moves", [](UndoTest& t) { t.Drag(60, 131, 7); }},
    {"nudge_held", [](UndoTest& t) { t.Nudge(5, 25); }},
    {"nudge_diagonal", [](UndoTest& t) { t.Nudge(6, 12); }},
    {"button_style",
     [](UndoTest& t) {
       ButtonStyle style;
       style.face = 0x1E2A44;
       style.radius = 6;
       t.designer->SetButtonStyle(style);
     }},
    {"picture_dropped",
     [](UndoTest& t) {
       t.designer->OnFilesDropped(DropTarget::Preview(), {"D:\\MENU\\wide.bmp"});
     }},
    {"link_dropped",
     [](UndoTest& t) {
       t.designer->OnFilesDropped(DropTarget::PreviewButton(2), {"D:\\MENU\\guide.pdf"});
     }},
};

INSTANTIATE_TEST_SUITE_P(Changes, UndoEachChangeTest, ::testing::ValuesIn(kChanges), CaseName());

// The count starts at 3; the held arrow takes it to 8 and the two clicks to 9 and 10. The undos
// therefore give 9, 8 and 3, the last one taking back five scroll actions at once.
TEST_F(UndoTest, AHeldArrowIsOneChangeAndTwoClicksAreTwo) {
  HoldArrow(Slider::kCount, 5);
  EXPECT_EQ(Panel().slider_value(Slider::kCount), 8);
  HoldArrow(Slider::kCount, 1);
  HoldArrow(Slider::kCount, 1);
  EXPECT_EQ(designer->history().UndoSteps(), 3u);
  Undo();
  EXPECT_EQ(Panel().slider_value(Slider::kCount), 9);
  Undo();
  EXPECT_EQ(Panel().slider_value(Slider::kCount), 8);
  Undo();
  EXPECT_EQ(Panel().slider_value(Slider::kCount), 3);
  EXPECT_EQ(panel_view.label[0], "3");
  // Buttons count from 0, so with three shown this is the first hidden one.
  EXPECT_FALSE(Button(3).visible);
  ExpectViewsMatch();
}

TEST_F(UndoTest, AnotherControlEndsTheChangeUnderWay) {
  // Steps of one slider with no end of the scroll between them, then an
  // option: the option is a change of its own.
  designer->OnSliderScrolled(Slider::kGap, ScrollAction::kLineRight, 0);
  designer->OnSliderScrolled(Slider::kGap, ScrollAction::kLineRight, 0);
  designer->OnPositionOptionClicked(2);
  // The same slider as before, yet a new step, because the option came between. The gap goes from
  // 5 to 7 in the first step, stays at 7 in the second and reaches 8 in the third.
  designer->OnSliderScrolled(Slider::kGap, ScrollAction::kLineRight, 0);
  EXPECT_EQ(designer->history().UndoSteps(), 3u);
  Undo();
  EXPECT_EQ(Panel().slider_value(Slider::kGap), 7);
  EXPECT_EQ(Panel().position_code, 2);
  Undo();
  EXPECT_EQ(Panel().position_code, 0);
  EXPECT_EQ(Panel().slider_value(Slider::kGap), 7);
  Undo();
  EXPECT_EQ(Panel().slider_value(Slider::kGap), 5);
}

TEST_F(UndoTest, TypingIsOneChangeUntilTheBoxLosesTheFocus) {
  Type(NameBox::kMenuFile, "lumo2.ini");
  Type(NameBox::kMenuFile, "lumo3.ini");
  EXPECT_EQ(designer->history().UndoSteps(), 2u);
  Undo();
  EXPECT_EQ(Panel().menu_name, "lumo2.ini");
  EXPECT_EQ(panel_view.menu_name, "lumo2.ini");
  Undo();
  EXPECT_EQ(Panel().menu_name, "lumoplay.ini");

  // Undo while still typing takes back what was typed so far.
  for (const char* text : {"l", "lu", "lum"}) designer->OnNameEdited(NameBox::kMenuFile, text);
  // The box has not been left, so the undo has to close the change under way itself. The three
  // edits go back together, and the redo brings "lum", not "l".
  Undo();
  EXPECT_EQ(Panel().menu_name, "lumoplay.ini");
  Redo();
  EXPECT_EQ(Panel().menu_name, "lum");
}

TEST_F(UndoTest, TheViewsEchoOfAnUndoneTextIsNoChange) {
  // Makes the view act like an edit control that reports a text set by the program as if it had
  // been typed. The designer is thus called again from inside its own undo.
  panel_view.on_text_set = [this](NameBox box, const std::string& text) {
    designer->OnNameEdited(box, text);
  };
  Type(NameBox::kBitmap, "wide.bmp");
  EXPECT_EQ(Preview().outer, (PixelSize{520, 180}));
  Undo();
  EXPECT_EQ(Panel().bitmap_name, "logo.bmp");
  EXPECT_EQ(Preview().outer, (PixelSize{400, 300})) << "the old picture again";
  EXPECT_EQ(preview_view.loads.back(), kBitmapPath);
  // An echo taken for typing would be a new change, and a new change drops the steps that could be
  // redone.
  EXPECT_TRUE(designer->history().CanRedo()) << "the echo recorded nothing";
  ExpectViewsMatch();
}

TEST_F(UndoTest, UndoDuringADragOrANudgeWaitsForTheRelease) {
  PressButton(0);
  for (int i = 0; i < 10; ++i) designer->OnPreviewPointerMoved(0, 80 + i, 20);
  Undo();
  // The undo came while the button was down and must not pull it back to its start under the
  // pointer.
  EXPECT_NE(Button(0).left, 30) << "the drag goes on";
  ReleaseButton(0);
  Undo();
  EXPECT_EQ(Button(0).left, 30);
  EXPECT_EQ(Button(0).top, 40);

  PressNudgeKey(1);
  designer->OnNudgeTimerTick();
  Undo();
  // The key has taken top from 40 to 39, and the undo pressed while it is held must leave it
  // there.
  EXPECT_EQ(Button(0).top, 39);
  ReleaseNudgeKey(1);
  Undo();
  EXPECT_EQ(Button(0).top, 40);
}

// The width is written at 103. Undo to 100 makes the menu dirty although that is the state first
// read, because the file now holds 103; redo makes it clean again.
TEST_F(UndoTest, DirtyFollowsTheStateLastWritten) {
  HoldArrow(Slider::kWidth, 3);
  designer->OnWriteClicked();
  EXPECT_FALSE(Panel().dirty);
  EXPECT_TRUE(designer->history().CanUndo()) << "WRITE keeps the history";
  Undo();
  EXPECT_TRUE(Panel().dirty) << "before what was written";
  EXPECT_EQ(Panel().slider_value(Slider::kWidth), 100);
  Redo();
  EXPECT_FALSE(Panel().dirty) << "what was written again";
  desktop.calls.clear();
  EXPECT_EQ(designer->OnExitClicked(), AfterEvent::kEndProgram);
  EXPECT_TRUE(BoxTitles().empty());

  // A name is no content of the file: a name typed after the write leaves
  // the menu unchanged, as it always has.
  Type(NameBox::kMenuFile, "lumo4.ini");
  Undo();
  Redo();
  EXPECT_FALSE(Panel().dirty);
}

TEST_F(UndoTest, ANewChangeDropsTheStepsUndone) {
  designer->OnPositionOptionClicked(1);
  designer->OnPositionOptionClicked(2);
  Undo();
  EXPECT_TRUE(designer->history().CanRedo());
  designer->OnOrientationOptionClicked(1);
  EXPECT_FALSE(designer->history().CanRedo());
  // With nothing left to redo the press must do nothing: the position stays 1 and does not become
  // the 2 that was undone.
  Redo();
  EXPECT_EQ(Panel().position_code, 1);
  EXPECT_EQ(Panel().orientation, 1);
}

// The width read is 100, and both positions belong to one scroll. The change ends equal to its
// start, so the step must vanish and not leave an undo without effect.
TEST_F(UndoTest, AThumbDraggedBackWhereItBeganIsNoChange) {
  designer->OnSliderScrolled(Slider::kWidth, ScrollAction::kThumbPosition, 140);
  designer->OnSliderScrolled(Slider::kWidth, ScrollAction::kThumbPosition, 100);
  designer->OnSliderScrollEnded(Slider::kWidth);
  EXPECT_FALSE(designer->history().CanUndo());
}

// Sets up its own designer because the menu read by UndoTest already brings an orientation. Here
// the value is still empty, and undo must restore that emptiness, not a default of 0.
TEST(UndoWithoutMenuTest, TheOrientationNotYetChosenComesBack) {
  FakeDesktop desktop;
  desktop.files["LUMOedit.ini"] = "flag\r\n";
  FakePanelView panel_view{desktop};
  FakePreviewView preview_view{desktop};
  Designer designer(desktop.services(), panel_view, preview_view);
  designer.OnPanelLoad();
  designer.OnPanelResized(WindowSizeState::kNormal);
  ASSERT_FALSE(designer.panel().orientation);
  designer.OnOrientationOptionClicked(1);
  designer.OnUndoPressed();
  EXPECT_FALSE(designer.panel().orientation);
  EXPECT_EQ(panel_view.orientation, -1) << "neither option shown selected";
  designer.OnRedoPressed();
  EXPECT_EQ(panel_view.orientation, 1);
}

// ---- The bound ----

TEST_F(UndoTest, HoldsTheLastFiveHundredChanges) {
  // The options alternate so that every click changes the model and counts as a step.
  for (int i = 0; i < 700; ++i) designer->OnPositionOptionClicked(i % 2 == 0 ? 1 : 2);
  EXPECT_EQ(designer->history().UndoSteps(), EditHistory::kMaxSteps);
  int undone = 0;
  while (designer->history().CanUndo()) {
    Undo();
    ++undone;
  }
  EXPECT_EQ(undone, 500);
  // The 500 steps kept are changes 201 to 700. Undoing them all leads to the state after change
  // 200, where i was 199, an odd number, hence option 2; the 0 of the start can no longer be
  // reached.
  EXPECT_EQ(Panel().position_code, 2) << "the state before change 201";
}

TEST_F(UndoTest, LongCaptionsKeepAtLeastAHundredChangesWithinTheBound) {
  // Every change a new caption of 1,024 characters on every button, far
  // more text than the bound holds for 500 steps.
  const std::string long_text(1024, 'x');
  for (int i = 0; i < 300; ++i) {
    std::vector<std::string> answers;
    // The number at the end makes every caption different, so that each click is a real change and
    // no two steps can share a text.
    desktop.input_answers = {long_text + std::to_string(i), "%doc.txt"};
    designer->OnPreviewButtonClicked(i % 3);
  }
  const EditHistory& h = designer->history();
  EXPECT_GE(h.UndoSteps(), EditHistory::kKeptSteps);
  EXPECT_LE(h.UndoSteps(), 300u);
  EXPECT_LE(h.Bytes(), EditHistory::kMaxBytes + 8 * 1024);
}

TEST(EditHistoryTest, SharedTextsAreCountedOnce) {
  EditHistory h;
  DesignSnapshot s;
  // The text is held by a shared pointer, so copying a snapshot copies the pointer and not the
  // 100,000 characters.
  s.content.captions[0] = std::make_shared<const std::string>(std::string(100000, 'a'));
  h.Reset(s);
  const std::size_t one = h.Bytes();
  EXPECT_GT(one, 100000u);
  for (int i = 0; i < 50; ++i) {
    DesignSnapshot next = h.Present();
    // Starts from 1 because the first state holds 0; each recorded state thus differs from the one
    // before it.
    next.content.sliders[0] = i + 1;
    h.Record(next, ChangeKind::kAtOnce);
  }
  // Counting the caption in all 51 states would give over 5,000,000 bytes. The limit allows
  // 102,400 beyond the first state, which leaves 2,048 for each step.
  EXPECT_LT(h.Bytes(), one + 50 * 2048) << "the long caption is held once";
  while (h.CanUndo()) h.Undo();
  EXPECT_EQ(h.Present().content.sliders[0], 0);
}

}  // namespace
}  // namespace lumo
