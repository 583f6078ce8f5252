// The menu's button style: line 10 as read, carried and written, and the
// "Button Style..." dialog's choices, live preview, OK and Cancel.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "designer/button_style_editing.h"
#include "designer/panel_layout.h"
#include "tests/unit/designer/designer_fixture.h"

namespace lumo {
namespace {

// Records what the editor tells the dialog. The tests read the length of `shown` as the number of
// refreshes and `closes` as proof that the dialog was closed exactly once.
class FakeStyleDialog : public ButtonStyleDialogView {
 public:
  std::vector<StyleShown> shown;  // every ShowStyle, in order
  int closes = 0;
  void ShowStyle(const StyleShown& s) override { shown.push_back(s); }
  void Close() override { ++closes; }
};

// Line `n` (1-based) of a written menu file.
std::string LineOf(const std::string& text, int n) {
  std::size_t from = 0;
  for (int i = 1; i < n; ++i) from = text.find("\r\n", from) + 2;
  return text.substr(from, text.find("\r\n", from) - from);
}

// Starts from a style with every key left out and sets only what `fill` names, so a table row can
// state its expected style in one expression.
ButtonStyle Style(std::function<void(ButtonStyle&)> fill) {
  ButtonStyle s;
  fill(s);
  return s;
}

// Drives the style editor against a running designer and a recording dialog. A test calls
// StartWithLine10() first, because OpenDialog() needs the designer, then makes its choices and
// looks at the preview, the panel and the written file. The editor is declared after the dialog
// and so is destroyed before it.
class ButtonStyleTest : public DesignerTest {
 protected:
  FakeStyleDialog dialog;
  std::unique_ptr<ButtonStyleEditor> editor;

  void StartWithLine10(const std::string& line10) {
    Header h;
    h.reserved1 = line10;
    StartWithMenu(MenuWithEntries(2, 2, h));
  }
  // Opening again replaces the editor but not the fake dialog, so `shown` and `closes` add up over
  // both openings.
  void OpenDialog() { editor = std::make_unique<ButtonStyleEditor>(*designer, dialog); }
  // Presses WRITE for real, which also clears the panel's dirty state. Check dirty before calling
  // this, or the answer is lost.
  std::string WrittenLine10() {
    designer->OnWriteClicked();
    return LineOf(desktop.files[kMenuPath], 10);
  }
};

// Written as WRITE itself would put it. Cases that must tell a carried line from a rewritten one
// use a differently typed line with the same meaning.
constexpr char kStyled[] = "lumo-style: face=#1E2A44; text=#FFFFFF; radius=6";
// The style that kStyled reads as. The two must change together, since tests start from the text
// and compare with this value.
const ButtonStyle kStyledStyle = Style([](ButtonStyle& s) {
  s.face = 0x1E2A44;
  s.text = 0xFFFFFF;
  s.radius = 6;
});

// ---- Line 10 as read and carried ----

struct CarryCase {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores and must
  // differ from the other rows.
  const char* name;
  const char* line10;
  std::optional<ButtonStyle> style;  // what the preview draws
};

// How the author leaves line 10: not opening the dialog, or opening it and
// pressing OK or Cancel without a choice.
enum class Untouched { kNoDialog, kOk, kCancel };

// Runs each of the 6 lines with each of the 3 ways of leaving it alone, 18 tests in all.
class CarriedLine : public ButtonStyleTest,
                    public ::testing::WithParamInterface<std::tuple<CarryCase, Untouched>> {};

// Untouched, line 10 is written back exactly as it was read, and the design
// is unchanged.
TEST_P(CarriedLine, IsWrittenBackAsItWasRead) {
  const auto& [c, how] = GetParam();
  StartWithLine10(c.line10);
  // No style and a style with no keys are different answers: "kept for later" gives nullopt, while
  // a bare "lumo-style:" gives an empty ButtonStyle.
  EXPECT_EQ(designer->ButtonStyleOfMenu(), c.style);
  EXPECT_EQ(Preview().button_style, c.style);
  if (how != Untouched::kNoDialog) {
    OpenDialog();
    if (how == Untouched::kOk) editor->OnOkClicked();
    if (how == Untouched::kCancel) editor->OnCancelClicked();
    // OK and Cancel both close the dialog, and each does so once.
    EXPECT_EQ(dialog.closes, 1);
  }
  EXPECT_EQ(Preview().button_style, c.style);
  // Has to stand before WrittenLine10(), whose write would clear the dirty state and hide a change
  // made by OK.
  EXPECT_FALSE(Panel().dirty);
  EXPECT_EQ(WrittenLine10(), c.line10);
  ExpectViewsMatch();
}

// Joins the row's name and the way of leaving, for example "HandWritten_Cancel". The parameter is
// a tuple, so its name has to be put together from both parts.
std::string CarriedLineName(
    const ::testing::TestParamInfo<std::tuple<CarryCase, Untouched>>& info) {
  // Indexed by the value of Untouched, so the order here must follow the order of that enum.
  static const char* const kHow[] = {"NoDialog", "Ok", "Cancel"};
  return std::string(std::get<0>(info.param).name) + "_" +
         kHow[static_cast<int>(std::get<1>(info.param))];
}

// The prefix counts only at the very start of the line: one blank before it makes the line
// ordinary text. The hand-written row differs from kStyled in key order, letter case, blanks and a
// closing semicolon, yet must read as the same style.
INSTANTIATE_TEST_SUITE_P(
    ButtonStyle, CarriedLine,
    ::testing::Combine(
        ::testing::Values(CarryCase{"Empty", "", std::nullopt},
                          CarryCase{"Ordinary", "kept for later", std::nullopt},
                          CarryCase{"PrefixNotAtStart", " lumo-style: face=#000000", std::nullopt},
                          CarryCase{"Canonical", kStyled, kStyledStyle},
                          // Hand-written: kept as typed, not rewritten canonically.
                          CarryCase{"HandWritten",
                                    "lumo-style:RADIUS=6 ; face=#1e2a44;text=#ffffff;",
                                    kStyledStyle},
                          CarryCase{"EveryKeyLeftOut", "lumo-style:", ButtonStyle{}}),
        ::testing::Values(Untouched::kNoDialog, Untouched::kOk, Untouched::kCancel)),
    CarriedLineName);

TEST_F(ButtonStyleTest, AnUnstyledMenuNeverTellsThePreviewOfAStyle) {
  StartWithLine10("r1");
  // Not even the start-up may set a style: style_sets counts the calls, so setting "no style"
  // would also show here.
  EXPECT_EQ(preview_view.style_sets, 0);
}

// ---- The dialog's choices ----

struct ChoiceCase {
  const char* name;
  // Makes one single choice on the open editor; the test counts on exactly one refresh of the
  // dialog from it.
  std::function<void(ButtonStyleEditor&)> choose;
  ButtonStyle expected;  // from a menu without a style
};

class DialogChoice : public ButtonStyleTest, public ::testing::WithParamInterface<ChoiceCase> {};

// Each choice shows in the dialog and in the preview at once; line 10 waits
// for OK.
TEST_P(DialogChoice, ShowsLiveAndWaitsForOk) {
  const ChoiceCase& c = GetParam();
  StartWithLine10("ordinary");
  OpenDialog();
  // Opening the dialog shows it once; the ASSERT also guards the access to shown[0].
  ASSERT_EQ(dialog.shown.size(), 1u);
  EXPECT_TRUE(dialog.shown[0].system_buttons);

  c.choose(*editor);
  EXPECT_EQ(editor->style(), c.expected);
  EXPECT_EQ(preview_view.button_style, c.expected);
  // One choice gives one refresh, even a font, which sets three keys at once.
  ASSERT_EQ(dialog.shown.size(), 2u);
  // Any choice in the table turns the system buttons off, because the menu now has a style.
  EXPECT_FALSE(dialog.shown[1].system_buttons);
  // Until OK the choice lives only in the editor and the preview, which is why Cancel has nothing
  // to undo in the design.
  EXPECT_EQ(Panel().reserved1, "ordinary");
  EXPECT_FALSE(Panel().dirty);
  EXPECT_EQ(dialog.closes, 0);

  editor->OnOkClicked();
  EXPECT_EQ(dialog.closes, 1);
  EXPECT_TRUE(Panel().dirty);
  EXPECT_EQ(WrittenLine10(), WriteButtonStyle(c.expected));
  EXPECT_EQ(designer->ButtonStyleOfMenu(), c.expected);
  ExpectViewsMatch();
}

// Values out of range are moved to the nearest limit, not refused: radius -3 becomes 0 and 25
// becomes 20. Black is a colour like any other, so choosing 0x000000 for the border sets that key.
INSTANTIATE_TEST_SUITE_P(
    ButtonStyle, DialogChoice,
    ::testing::Values(
        ChoiceCase{"Face", [](auto& e) { e.OnColourChosen(StyleColour::kFace, 0x1E2A44); },
                   Style([](auto& s) { s.face = 0x1E2A44; })},
        ChoiceCase{"Text", [](auto& e) { e.OnColourChosen(StyleColour::kText, 0xFFFFFF); },
                   Style([](auto& s) { s.text = 0xFFFFFF; })},
        ChoiceCase{"Hover", [](auto& e) { e.OnColourChosen(StyleColour::kHover, 0x2E4A7A); },
                   Style([](auto& s) { s.hover = 0x2E4A7A; })},
        ChoiceCase{"Pressed", [](auto& e) { e.OnColourChosen(StyleColour::kPressed, 0xFFCC66); },
                   Style([](auto& s) { s.pressed = 0xFFCC66; })},
        ChoiceCase{"Border", [](auto& e) { e.OnColourChosen(StyleColour::kBorder, 0x000000); },
                   Style([](auto& s) { s.border = 0x000000; })},
        // A colour dialog's value with bits above the colour keeps the colour.
        ChoiceCase{"ColourAboveTwentyFourBits",
                   [](auto& e) { e.OnColourChosen(StyleColour::kFace, 0xFF123456); },
                   Style([](auto& s) { s.face = 0x123456; })},
        ChoiceCase{"Font",
                   [](auto& e) {
                     e.OnFontChosen({"Segoe UI", 10, true});
                   },
                   Style([](auto& s) {
                     // A font choice sets family, size and bold together; the style has no key set
                     // beyond these three.
                     s.font = "Segoe UI";
                     s.size = 10;
                     s.bold = true;
                   })},
        ChoiceCase{"FontTooSmall",
                   [](auto& e) {
                     e.OnFontChosen({"Arial", 3, false});
                   },
                   Style([](auto& s) {
                     s.font = "Arial";
                     // 3 points is below the smallest size a style takes, so it is raised to 6.
                     s.size = 6;
                     // Bold is part of the expected style even when it is false, as the font
                     // chosen carries it.
                     s.bold = false;
                   })},
        ChoiceCase{"FontTooLarge",
                   [](auto& e) {
                     e.OnFontChosen({"Arial", 72, false});
                   },
                   Style([](auto& s) {
                     s.font = "Arial";
                     // 72 points is above the largest size a style takes, so it is cut to 48.
                     s.size = 48;
                     s.bold = false;
                   })},
        ChoiceCase{"Radius", [](auto& e) { e.OnRadiusChanged(6); },
                   Style([](auto& s) { s.radius = 6; })},
        ChoiceCase{"RadiusBelowRange", [](auto& e) { e.OnRadiusChanged(-3); },
                   Style([](auto& s) { s.radius = 0; })},
        ChoiceCase{"RadiusAboveRange", [](auto& e) { e.OnRadiusChanged(25); },
                   Style([](auto& s) { s.radius = 20; })},
        ChoiceCase{"Transparent", [](auto& e) { e.OnTransparentClicked(); },
                   Style([](auto& s) { s.transparent = true; })}),
    CaseName());

TEST_F(ButtonStyleTest, TransparentTogglesAndEachChoiceBuildsOnTheLast) {
  StartWithLine10(kStyled);
  OpenDialog();
  editor->OnTransparentClicked();
  editor->OnColourChosen(StyleColour::kBorder, 0xFFCC66);
  editor->OnTransparentClicked();
  ButtonStyle expected = kStyledStyle;
  expected.transparent = false;
  expected.border = 0xFFCC66;
  EXPECT_EQ(preview_view.button_style, expected);
  // One refresh from opening the dialog and one from each of the three choices.
  EXPECT_EQ(dialog.shown.size(), 4u);
  EXPECT_FALSE(dialog.shown.back().transparent);
  EXPECT_EQ(dialog.shown.back().colour(StyleColour::kBorder), 0xFFCC66u);
}

TEST_F(ButtonStyleTest, AFontNameThatCannotStandOnTheLineIsRefused) {
  StartWithLine10(kStyled);
  OpenDialog();
  // The names that are refused: an empty one, one with a leading blank, one with the semicolon
  // that separates the keys, and one with a tab.
  for (const char* family : {"", " Arial", "A;B", "Tab\there"}) {
    editor->OnFontChosen({family, 10, false});
    // The choice is dropped as a whole: the size of 10 is valid but is not taken over without its
    // font.
    EXPECT_EQ(editor->style(), kStyledStyle) << family;
  }
  EXPECT_EQ(dialog.shown.size(), 1u);
  EXPECT_EQ(preview_view.style_sets, 1);  // the start-up's only
}

// Chooses the face and radius that kStyled already has. The editor compares before it shows, so
// only the refresh from opening is recorded, and OK then has no change to hand to the design.
TEST_F(ButtonStyleTest, AChoiceThatChangesNothingShowsNothingAgain) {
  StartWithLine10(kStyled);
  OpenDialog();
  editor->OnColourChosen(StyleColour::kFace, 0x1E2A44);
  editor->OnRadiusChanged(6);
  EXPECT_EQ(dialog.shown.size(), 1u);
  editor->OnOkClicked();
  EXPECT_FALSE(Panel().dirty);
}

// ---- Cancel, "System buttons", OK ----

TEST_F(ButtonStyleTest, CancelRestoresTheOldStyleAndChangesNothing) {
  StartWithLine10(kStyled);
  OpenDialog();
  // Three changes in a row, the last of which removes the style altogether, so Cancel must go back
  // to the style at opening and not just one step.
  editor->OnColourChosen(StyleColour::kFace, 0x000000);
  editor->OnRadiusChanged(20);
  editor->OnSystemButtonsClicked();
  EXPECT_EQ(preview_view.button_style, std::nullopt);
  editor->OnCancelClicked();
  EXPECT_EQ(dialog.closes, 1);
  EXPECT_EQ(preview_view.button_style, kStyledStyle);
  EXPECT_EQ(Panel().reserved1, kStyled);
  EXPECT_FALSE(Panel().dirty);
  // Nothing to ask on leaving.
  EXPECT_EQ(designer->OnExitClicked(), AfterEvent::kEndProgram);
  // The exit ended the program without a question, since a cancelled dialog leaves no change to
  // save.
  EXPECT_TRUE(BoxTitles().empty());
  ExpectViewsMatch();
}

// Each opening takes its own starting point. Radius 4 is accepted by the first dialog, and the
// second one goes to 9 and is cancelled, so the result is 4 and not the unstyled menu the test
// began with.
TEST_F(ButtonStyleTest, CancelAfterAnEarlierOkRestoresTheStyleOkGave) {
  StartWithLine10("");
  OpenDialog();
  editor->OnRadiusChanged(4);
  editor->OnOkClicked();
  OpenDialog();
  editor->OnRadiusChanged(9);
  editor->OnCancelClicked();
  EXPECT_EQ(preview_view.button_style, Style([](auto& s) { s.radius = 4; }));
  // Only the key that was set is written; the others are left off the line.
  EXPECT_EQ(WrittenLine10(), "lumo-style: radius=4");
}

struct SystemButtonsCase {
  const char* name;
  const char* line10;
  const char* written;  // line 10 after "System buttons", OK and WRITE
  bool dirty;
};

class SystemButtons : public ButtonStyleTest,
                      public ::testing::WithParamInterface<SystemButtonsCase> {};

// "System buttons" clears the style; an ordinary line was no style and
// stays.
TEST_P(SystemButtons, ClearTheStyle) {
  const SystemButtonsCase& c = GetParam();
  StartWithLine10(c.line10);
  OpenDialog();
  // Gives the dialog a style first, so the button has something to clear even in the rows whose
  // menu starts without one.
  editor->OnColourChosen(StyleColour::kText, 0x00FF00);
  editor->OnSystemButtonsClicked();
  EXPECT_EQ(editor->style(), std::nullopt);
  EXPECT_TRUE(dialog.shown.back().system_buttons);
  EXPECT_EQ(preview_view.button_style, std::nullopt);
  editor->OnOkClicked();
  EXPECT_EQ(Panel().dirty, c.dirty);
  EXPECT_EQ(WrittenLine10(), c.written);
  ExpectViewsMatch();
}

INSTANTIATE_TEST_SUITE_P(ButtonStyle, SystemButtons,
                         ::testing::Values(SystemButtonsCase{"Styled", kStyled, "", true},
                                           SystemButtonsCase{"Ordinary", "notes", "notes", false},
                                           SystemButtonsCase{"Empty", "", "", false}),
                         CaseName());

TEST_F(ButtonStyleTest, AStyleGivenByOkIsAChangeForTheExitQuestion) {
  StartWithLine10("notes");
  OpenDialog();
  editor->OnColourChosen(StyleColour::kFace, 0x1E2A44);
  editor->OnOkClicked();
  // The answer must be waiting before the exit click, because the question is asked during that
  // call. "No" keeps the designer running, so the test can go on to write.
  desktop.message_answers = {MessageAnswer::kNo};
  EXPECT_EQ(designer->OnExitClicked(), AfterEvent::kKeepRunning);
  EXPECT_EQ(BoxTitles().size(), 1u);
  // WRITE puts it on line 10 and the design is saved.
  EXPECT_EQ(WrittenLine10(), "lumo-style: face=#1E2A44");
  EXPECT_FALSE(Panel().dirty);
}

TEST_F(ButtonStyleTest, ChoicesAfterTheDialogClosedAreDropped) {
  StartWithLine10("");
  OpenDialog();
  // OK without a choice closes the dialog. The three calls after it must do nothing: no second
  // close, no style in the preview and no change to the design.
  editor->OnOkClicked();
  editor->OnRadiusChanged(5);
  editor->OnCancelClicked();
  editor->OnOkClicked();
  EXPECT_EQ(dialog.closes, 1);
  EXPECT_EQ(preview_view.style_sets, 0);
  EXPECT_FALSE(Panel().dirty);
}

// ---- The panel's button ----

bool Overlap(const PixelRect& a, const PixelRect& b) {
  // The comparisons are strict, so rectangles that only touch do not overlap: with left 0 and
  // width 10 against left 10, the test 10 < 10 fails.
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

// "Button Style..." stands in the panel's free space: on the panel itself,
// a tab stop, clear of every control shown there at the start.
TEST(ButtonStyleRow, StandsInThePanelsFreeSpace) {
  const std::vector<LayoutRow> rows = PanelLayout();
  // Counts the rows for the button. Without it a layout that lacks the button would pass, as the
  // checks in the loop would not run.
  int found = 0;
  for (const LayoutRow& row : rows) {
    if (row.control != PanelControl::kButtonStyleButton) continue;
    ++found;
    EXPECT_EQ(row.kind, ControlKind::kPushButton);
    EXPECT_EQ(row.caption, "Button Style...");
    EXPECT_EQ(row.place, kButtonStyleButtonPlace);
    EXPECT_FALSE(row.frame.has_value());
    EXPECT_TRUE(row.tab_stop);
    EXPECT_FALSE(row.hidden);
    EXPECT_FALSE(row.default_button);
    // The right and bottom edges may lie exactly on the edge of the client area, but not beyond
    // it.
    EXPECT_LE(row.place.left + row.place.width, kPanelClientSize.width);
    EXPECT_LE(row.place.top + row.place.height, kPanelClientSize.height);
  }
  EXPECT_EQ(found, 1);
  for (const LayoutRow& other : rows) {
    // Leaves out the button itself, which would overlap with itself, and the controls that stand
    // in a frame or start hidden.
    if (other.control == PanelControl::kButtonStyleButton || other.frame || other.hidden) continue;
    EXPECT_FALSE(Overlap(other.place, kButtonStyleButtonPlace))
        << "control " << static_cast<int>(other.control) << " index " << other.index;
  }
}

// ---- What the dialog shows ----

TEST(StyleShown, LeftOutKeysShowTheLookTheyDefaultTo) {
  SystemLook system;
  // A face that is not black keeps the face, text and border defaults apart in the checks below.
  system.button_face = 0xD4D0C8;
  system.button_text = 0x000000;
  system.font_family = "Tahoma";
  system.font_points = 8;

  // Without a style the dialog still shows a full set of values, taken from the system's look,
  // with `system_buttons` saying that they are not a style of the menu.
  const StyleShown none = ShownFor(std::nullopt, system);
  EXPECT_TRUE(none.system_buttons);
  EXPECT_EQ(none.colour(StyleColour::kFace), 0xD4D0C8u);
  EXPECT_EQ(none.colour(StyleColour::kText), 0x000000u);
  EXPECT_EQ(none.colour(StyleColour::kBorder), 0x000000u);  // the text's
  // The hover and pressed colours are derived, and only their difference from the face is required
  // here, so the exact shades can change without touching this test.
  EXPECT_NE(none.colour(StyleColour::kHover), none.colour(StyleColour::kFace));
  EXPECT_NE(none.colour(StyleColour::kPressed), none.colour(StyleColour::kFace));
  EXPECT_EQ(none.font.family, "Tahoma");
  EXPECT_EQ(none.font.points, 8);
  EXPECT_FALSE(none.font.bold);
  EXPECT_EQ(none.radius, 0);
  EXPECT_FALSE(none.transparent);

  // Text, border and pressed are left out on purpose: the values given must come through
  // unchanged, and the pressed colour is compared with that of a style that has only the face.
  ButtonStyle style;
  style.face = 0x1E2A44;
  style.hover = 0x2E4A7A;
  style.font = "Segoe UI";
  style.size = 12;
  style.bold = true;
  style.radius = 7;
  style.transparent = true;
  const StyleShown some = ShownFor(style, system);
  EXPECT_FALSE(some.system_buttons);
  EXPECT_EQ(some.colour(StyleColour::kFace), 0x1E2A44u);
  EXPECT_EQ(some.colour(StyleColour::kHover), 0x2E4A7Au);
  // A transparent button's pressed colour still derives from the face.
  EXPECT_EQ(
      some.colour(StyleColour::kPressed),
      ShownFor(Style([](auto& s) { s.face = 0x1E2A44; }), system).colour(StyleColour::kPressed));
  EXPECT_EQ(some.font.family, "Segoe UI");
  EXPECT_EQ(some.font.points, 12);
  EXPECT_TRUE(some.font.bold);
  EXPECT_EQ(some.radius, 7);
  EXPECT_TRUE(some.transparent);
}

}  // namespace
}  // namespace lumo

namespace lumo {
namespace {

// What both platforms' dialogs write on their controls.
TEST(ButtonStyleTexts, ColoursAndFontsAsTheDialogWritesThem) {
  EXPECT_EQ(HexOf(0x000000), "#000000");
  EXPECT_EQ(HexOf(0xFFCC66), "#FFCC66");
  // Each part keeps its leading zero, so the text has six digits, in capitals, whatever the
  // colour.
  EXPECT_EQ(HexOf(0x0A0B0C), "#0A0B0C");
  EXPECT_EQ(HexOf(0xFF123456), "#123456");  // only the colour's 24 bits
  EXPECT_EQ(FontSummary({"Arial", 9, false}), "Arial, 9 pt");
  // The word "bold" is added only for a bold font; the line above shows that a plain one gets no
  // word in its place.
  EXPECT_EQ(FontSummary({"DejaVu Sans", 12, true}), "DejaVu Sans, 12 pt, bold");
  // One caption, name and role for each colour, every caption with its
  // own access key.
  std::set<char> keys;
  for (StyleColour c : kAllStyleColours) {
    const std::string caption = TextsOf(c).caption;
    const std::size_t amp = caption.find('&');
    // Must be an ASSERT: without an ampersand, `amp` would be npos and the lines below would read
    // from a wrong place.
    ASSERT_NE(amp, std::string::npos) << caption;
    // The letter after the ampersand is the access key. It is compared in lower case, as the keys
    // do not tell case apart, and insert() reports false when an earlier colour already took it.
    EXPECT_TRUE(keys.insert(static_cast<char>(std::tolower(caption[amp + 1]))).second) << caption;
    // Taking the ampersand out must leave the colour's name and three dots, so that the caption
    // and the name cannot drift apart.
    EXPECT_EQ(caption.substr(0, amp) + caption.substr(amp + 1),
              std::string(TextsOf(c).name) + "...");
  }
  // One key for each colour in the count, so a colour left out of kAllStyleColours would be
  // noticed here.
  EXPECT_EQ(keys.size(), static_cast<std::size_t>(kStyleColourCount));
}

}  // namespace
}  // namespace lumo
