// The designer's own keys: which chord gives which command, and that the
// panel's and the preview's keys reach the history.
#include <gtest/gtest.h>

#include "designer/shortcuts.h"
#include "tests/unit/designer/designer_fixture.h"

namespace lumo {
namespace {

using Key = KeyChord::Key;

// One row of the table below: a chord, its fields in the order key, Ctrl, Shift, Alt, and the
// command ShortcutOf must give for it. {kZ, true, true, false} is Ctrl+Shift+Z.
struct ChordCase {
  KeyChord chord;
  Shortcut shortcut;
};

// The modifiers must match exactly: Ctrl+Z undoes, yet Ctrl+Alt+Z gives kNone, and Ctrl+Y redoes
// while Ctrl+Shift+Y does not. A new command needs its own row and rows for the near misses that
// stay with the controls.
TEST(ShortcutTest, EachChordGivesItsCommandAndNoOther) {
  const ChordCase cases[] = {
      {{Key::kZ, true, false, false}, Shortcut::kUndo},
      {{Key::kZ, true, true, false}, Shortcut::kRedo},
      {{Key::kY, true, false, false}, Shortcut::kRedo},
      {{Key::kLeft, false, false, true}, Shortcut::kPreviousMenu},
      {{Key::kReturn, true, false, false}, Shortcut::kOpenChainedMenu},
      // What the controls keep: plain letters, arrows and Enter, Alt with a
      // letter (access keys), AltGr (Ctrl+Alt) characters.
      {{Key::kZ, false, false, false}, Shortcut::kNone},
      {{Key::kZ, false, true, false}, Shortcut::kNone},
      {{Key::kZ, true, false, true}, Shortcut::kNone},
      {{Key::kZ, false, false, true}, Shortcut::kNone},
      {{Key::kY, true, true, false}, Shortcut::kNone},
      {{Key::kLeft, false, false, false}, Shortcut::kNone},
      {{Key::kLeft, true, false, false}, Shortcut::kNone},
      {{Key::kLeft, false, true, true}, Shortcut::kNone},
      {{Key::kReturn, false, false, false}, Shortcut::kNone},
      {{Key::kReturn, true, true, false}, Shortcut::kNone},
      {{Key::kOther, true, false, false}, Shortcut::kNone},
  };
  for (const ChordCase& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.chord.key)) + (c.chord.ctrl ? " ctrl" : "") +
                 (c.chord.shift ? " shift" : "") + (c.chord.alt ? " alt" : ""));
    EXPECT_EQ(ShortcutOf(c.chord), c.shortcut);
  }
}

class KeyboardTest : public DesignerTest {
 protected:
  void SetUp() override {
    AddBitmap();
    StartWithMenu(MenuWithEntries(3));
  }
  // A `button` of -1 stands for a key pressed in the panel, 0 or more for one pressed on that
  // preview button. The result tells whether the designer took the key.
  bool Press(Key key, bool ctrl, bool shift, bool alt, int button = -1) {
    return designer->OnKeyPressed({key, ctrl, shift, alt}, button);
  }
};

// The step takes the count from 3 to 4; undo gives 3, redo 4, the second undo 3 again and
// Ctrl+Shift+Z 4. Both redo chords thus work on one history, whichever window the key came from.
TEST_F(KeyboardTest, UndoAndRedoKeysFromThePanelAndThePreview) {
  StepSlider(Slider::kCount);
  designer->OnSliderScrollEnded(Slider::kCount);
  EXPECT_TRUE(Press(Key::kZ, true, false, false));
  EXPECT_EQ(Panel().slider_value(Slider::kCount), 3);
  EXPECT_TRUE(Press(Key::kY, true, false, false, 1));
  EXPECT_EQ(Panel().slider_value(Slider::kCount), 4);
  EXPECT_TRUE(Press(Key::kZ, true, false, false, 0));
  EXPECT_TRUE(Press(Key::kZ, true, true, false));
  EXPECT_EQ(Panel().slider_value(Slider::kCount), 4);
  EXPECT_FALSE(Press(Key::kZ, false, false, false)) << "a plain z is typed";
  EXPECT_FALSE(Press(Key::kReturn, false, false, false)) << "Enter still writes";
}

}  // namespace
}  // namespace lumo
