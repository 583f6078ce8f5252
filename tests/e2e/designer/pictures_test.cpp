// The pictures that LUMOedit.exe draws at run time, read back from the
// screen: the preview's placeholder and the nudge pad. And a screenshot of
// the designer. Other programs' windows must not cover the designer, so the
// test runs alone.
#include <vector>

#include "designer_support.h"

using designer_e2e::Designer;
using designer_e2e::Lines;
namespace ids = lumo::ids;
using C = lumo::PanelControl;

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kStripeOrange = RGB(0xFF, 0xCC, 0x66);
constexpr COLORREF kGrey = RGB(0xB2, 0xB2, 0xB2);
constexpr COLORREF kKeyOrange = RGB(255, 204, 0);

using Screen = designer_e2e::ScreenPixels;

std::string Colour(COLORREF c) {
  char text[16];
  wsprintfA(text, "#%02X%02X%02X", GetRValue(c), GetGValue(c), GetBValue(c));
  return text;
}

struct PixelRow {
  const char* what;
  int x, y;
  COLORREF colour;
};

void CheckPixels(const Screen& screen, POINT origin, const std::vector<PixelRow>& rows) {
  for (const PixelRow& row : rows) {
    e2e::Scope s(std::string(row.what) + " at " + std::to_string(row.x) + "," +
                 std::to_string(row.y));
    CHECK_EQ(Colour(row.colour), Colour(screen.At(origin, row.x, row.y)));
  }
}

POINT ClientOrigin(HWND w) {
  const RECT r = e2e::ClientRect(w);
  return {r.left, r.top};
}

// Where the orange run of a stripe row begins (0 to 7), or -1 when the row
// is not three orange and five grey pixels.
int RunStart(const Screen& screen, POINT origin, int x, int y) {
  int orange = 0, start = -1;
  for (int i = 0; i < 8; ++i) {
    const COLORREF c = screen.At(origin, x + i, y);
    if (c == kStripeOrange) {
      ++orange;
      if (start < 0 || (i > 0 && screen.At(origin, x + i - 1, y) != kStripeOrange)) start = i;
    } else if (c != kGrey) {
      return -1;
    }
  }
  // A run that wraps round the tile begins after the grey pixels.
  if (orange == 3 && screen.At(origin, x, y) == kStripeOrange &&
      screen.At(origin, x + 7, y) == kStripeOrange) {
    for (int i = 7; i > 0; --i)
      if (screen.At(origin, x + i - 1, y) != kStripeOrange) return i;
  }
  return orange == 3 ? start : -1;
}

}  // namespace

E2E_CASE(the_placeholder_and_the_nudge_pad_are_drawn_as_described) {
  const std::string folder = designer_e2e::MenuFolder("pictures");
  designer_e2e::MarkUsed(folder);
  Designer d;
  d.Start(folder);
  d.WaitReady();
  // Button 0 stands over the picture's top-left corner: out of the way.
  ShowWindow(d.Button(0), SW_HIDE);
  // A paint comes only once the designer's queue is empty, after what
  // Settle waits for; both windows are painted now, and the screen is read
  // once the nudge pad, painted last, has reached it.
  for (HWND w : {d.preview, d.panel})
    RedrawWindow(w, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  d.Settle();
  const POINT frame = ClientOrigin(d.Control(ids::Of(C::kNudgeFrame)));
  const POINT pad = {frame.x + 8, frame.y + 16};
  CHECK(e2e::WaitFor([&] { return Screen().At(pad, 1, 1) == kKeyOrange; }));
  const Screen screen;

  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  CheckPixels(screen, ClientOrigin(d.preview),
              {
                  {"outside the frame", 0, 0, face},
                  {"outside the frame", 1, 100, face},
                  {"outside the frame", 266, 100, face},
                  {"outside the frame", 100, 218, face},
                  {"frame", 2, 2, kBlack},
                  {"frame", 265, 2, kBlack},
                  {"frame", 2, 217, kBlack},
                  {"frame", 265, 217, kBlack},
                  {"frame", 130, 2, kBlack},
                  {"frame", 2, 150, kBlack},
                  {"top box border", 42, 26, kStripeOrange},
                  {"top box border", 45, 29, kStripeOrange},
                  {"top box inside", 46, 30, kGrey},
                  {"top box border", 227, 78, kStripeOrange},
                  {"top box border", 224, 75, kStripeOrange},
                  {"top box inside", 223, 74, kGrey},
                  {"lower box border", 18, 98, kStripeOrange},
                  {"lower box border", 20, 100, kStripeOrange},
                  {"lower box inside", 21, 101, kGrey},
                  {"lower box border", 250, 199, kStripeOrange},
                  {"lower box border", 248, 197, kStripeOrange},
                  {"lower box inside", 247, 196, kGrey},
              });

  // The stripes: every row of the tile three orange and five grey pixels,
  // the run one pixel further left on each row down.
  const POINT origin = ClientOrigin(d.preview);
  int previous = RunStart(screen, origin, 8, 4);
  CHECK(previous >= 0);
  for (int y = 5; y < 20; ++y) {
    e2e::Scope s("stripe row " + std::to_string(y));
    const int start = RunStart(screen, origin, 8, y);
    REQUIRE(start >= 0);
    CHECK_EQ((previous + 7) % 8, start);
    previous = start;
  }
  // Black text in both boxes.
  int black = 0;
  for (int y = 40; y <= 64; ++y)
    for (int x = 54; x < 200; ++x) black += screen.At(origin, x, y) == kBlack;
  CHECK(black > 100);
  black = 0;
  for (int y = 105; y <= 190; ++y)
    for (int x = 29; x < 200; ++x) black += screen.At(origin, x, y) == kBlack;
  CHECK(black > 100);

  // The nudge pad: a 49 x 49 square at (8, 16) in its frame, black lines
  // at 0, 16, 32 and 48 around nine orange keys.
  std::vector<PixelRow> pad_rows;
  for (int line : {0, 16, 32, 48}) {
    for (int along : {5, 20, 40}) {
      pad_rows.push_back({"line", line, along, kBlack});
      pad_rows.push_back({"line", along, line, kBlack});
    }
  }
  for (int key : {1, 17, 33}) {
    pad_rows.push_back({"key corner", key, key, kKeyOrange});
    pad_rows.push_back({"key corner", key + 14, key, kKeyOrange});
  }
  // The arrow of the top-middle key (up) has its tip in the middle of the
  // key's top; the question mark's arc passes the centre key's top.
  pad_rows.push_back({"up arrow tip", 17 + 7, 1 + 1, kBlack});
  pad_rows.push_back({"question mark", 17 + 7, 17 + 1, kBlack});
  CheckPixels(screen, pad, pad_rows);

  e2e::Click(d.Control(ids::Of(C::kExitButton)));
  CHECK(d.process.WaitExit());
}

E2E_CASE(screenshot) {
  const std::string folder = designer_e2e::MenuFolder("screenshot");
  designer_e2e::MarkUsed(folder);
  REQUIRE(designer_e2e::WriteBitmap(e2e::Join(folder, "logo.bmp"), 400, 300));
  REQUIRE(e2e::WriteText(
      e2e::Join(folder, "lumoplay.ini"),
      Lines({"logo.bmp", "0", "5", "100", "25", "40", "30", "0", "0", "", "", "&Install",
             "%setup.exe", "&Read me", "%readme.txt", "E&xit", "", "", ""})));
  Designer d;
  d.Start(folder);
  d.WaitReady();
  CHECK(e2e::WaitFor([&] { return e2e::IsVisible(d.Button(2)); }));
  d.Settle();
  const std::string shot = e2e::Arg("screenshot");
  REQUIRE(!shot.empty());
  CHECK(designer_e2e::SaveScreen(shot));
  e2e::Click(d.Control(ids::Of(C::kExitButton)));
  CHECK(d.process.WaitExit());
}
