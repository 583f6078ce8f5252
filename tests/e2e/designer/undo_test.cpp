// Undo and redo on the real LUMOedit.exe with real input: a drag of button 0
// made of many small moves and a held nudge arrow, each taken back with
// Ctrl+Z and made again with Ctrl+Y and Ctrl+Shift+Z, the preview's buttons
// back on their pixels each time; a held slider arrow is one change; undone
// back to the file read, E&XIT asks nothing.
#include <string>
#include <vector>

#include "designer_support.h"

using designer_e2e::Designer;
using designer_e2e::RectIn;
using designer_e2e::RectText;
namespace ids = lumo::ids;
using C = lumo::PanelControl;

namespace {

// Where the preview's first three buttons stand, and the preview itself.
std::string Places(const Designer& d) {
  std::string out = designer_e2e::OuterText(d.preview);
  for (int i = 0; i < 3; ++i) out += " | " + RectText(RectIn(d.preview, d.Button(i)));
  return out;
}

// Waits until the places are `expected` (a redraw may still be on its way).
void ExpectPlaces(const Designer& d, const std::string& expected) {
  d.Settle();
  e2e::WaitFor([&] { return Places(d) == expected; });
  CHECK_EQ(expected, Places(d));
}

}  // namespace

E2E_CASE(undo_and_redo_put_the_preview_back_on_its_pixels) {
  const std::string folder = designer_e2e::MenuFolder("undo");
  designer_e2e::MarkUsed(folder);
  REQUIRE(designer_e2e::WriteBitmap(e2e::Join(folder, "logo.bmp"), 400, 300));
  // Three buttons in a column at (30, 40), off the centre of the picture so
  // that a mirrored or flipped place would show.
  REQUIRE(e2e::WriteText(
      e2e::Join(folder, "lumoplay.ini"),
      designer_e2e::Lines({"logo.bmp", "0", "6", "110", "26", "40", "30", "0", "0", "", "", "&One",
                           "%a.txt", "&Two", "%b.txt", "&Three", "%c.txt", "", ""})));
  Designer d;
  d.Start(folder);
  d.WaitReady();
  const std::string read = Places(d);
  CHECK_EQ(std::string("312,234 400x300 | 30,40 110x26 | 30,72 110x26 | 30,104 110x26"), read);

  // A drag of 48 small moves, the centre to (251, 173) of the picture.
  const RECT client = e2e::ClientRect(d.preview);
  const POINT from = e2e::CentreOf(d.Button(0));
  const POINT to = {client.left + 251, client.top + 173};
  designer_e2e::PressAt(from.x, from.y);
  d.Settle();
  constexpr int kMoves = 48;
  for (int i = 1; i <= kMoves; ++i) {
    designer_e2e::PointerTo(from.x + (to.x - from.x) * i / kMoves,
                            from.y + (to.y - from.y) * i / kMoves);
    d.Settle();
  }
  designer_e2e::ReleaseAt(to.x, to.y);
  d.WaitReleased();
  REQUIRE(e2e::WaitFor([&] {
    return RectIn(d.preview, d.Button(1)).top == RectIn(d.preview, d.Button(0)).top + 32;
  }));
  const std::string dragged = Places(d);
  CHECK_NE(read, dragged);

  // A held "down" arrow of the pad: a few steps, one change.
  const POINT down = e2e::CentreOf(d.Control(ids::Of(C::kNudgeKey, 7)));
  const LONG top_before = RectIn(d.preview, d.Button(0)).top;
  designer_e2e::PressAt(down.x, down.y);
  CHECK(e2e::WaitFor([&] { return RectIn(d.preview, d.Button(0)).top >= top_before + 3; }));
  designer_e2e::ReleaseAt(down.x, down.y);
  d.WaitReleased();
  REQUIRE(e2e::WaitFor([&] {
    return RectIn(d.preview, d.Button(1)).top == RectIn(d.preview, d.Button(0)).top + 32;
  }));
  const std::string nudged = Places(d);
  CHECK_NE(dragged, nudged);

  // Undone from the panel, step by step; redone from the preview.
  SetForegroundWindow(d.panel);
  d.Settle();
  designer_e2e::PressChord('Z', true);
  ExpectPlaces(d, dragged);
  designer_e2e::PressChord('Z', true);
  ExpectPlaces(d, read);
  designer_e2e::PressChord('Z', true);  // nothing more to undo
  ExpectPlaces(d, read);
  // Redone from the preview.
  SetForegroundWindow(d.preview);
  d.Settle();
  designer_e2e::PressChord('Y', true);
  ExpectPlaces(d, dragged);
  designer_e2e::PressChord('Z', true, true);
  ExpectPlaces(d, nudged);

  // Two held arrows of the count slider, each one change.
  SetForegroundWindow(d.panel);
  const RECT bar = e2e::WindowRect(d.Control(ids::Of(C::kCountSlider)));
  const int arrow_x = bar.right - GetSystemMetrics(SM_CXHSCROLL) / 2 - 1;
  const int arrow_y = (bar.top + bar.bottom) / 2;
  for (int hold = 0; hold < 2; ++hold) {
    const std::string before = e2e::TextOf(d.Control(ids::Of(C::kCountValue)));
    designer_e2e::PressAt(arrow_x, arrow_y);
    CHECK(e2e::WaitFor([&] {
      return std::atoi(e2e::TextOf(d.Control(ids::Of(C::kCountValue))).c_str()) >=
             std::atoi(before.c_str()) + 2;
    }));
    designer_e2e::ReleaseAt(arrow_x, arrow_y);
    d.WaitReleased();
  }
  const std::string count = e2e::TextOf(d.Control(ids::Of(C::kCountValue)));
  CHECK(std::atoi(count.c_str()) >= 7);
  designer_e2e::PressChord('Z', true);
  d.Settle();
  const std::string once = e2e::TextOf(d.Control(ids::Of(C::kCountValue)));
  CHECK(std::atoi(once.c_str()) >= 5 && std::atoi(once.c_str()) < std::atoi(count.c_str()));
  designer_e2e::PressChord('Z', true);
  CHECK(e2e::WaitFor([&] { return e2e::TextOf(d.Control(ids::Of(C::kCountValue))) == "3"; }));
  ExpectPlaces(d, nudged);
  CHECK(!e2e::IsVisible(d.Button(3)));

  // Back to the file as read: E&XIT ends the designer without a question.
  designer_e2e::PressChord('Z', true);
  designer_e2e::PressChord('Z', true);
  ExpectPlaces(d, read);
  e2e::Click(d.Control(ids::Of(C::kExitButton)));
  CHECK(d.process.WaitExit());
  CHECK(e2e::FindMessageBox(d.process.pid()) == nullptr);
}
