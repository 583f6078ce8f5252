// The panel on a screen of 120 dots per inch: every position and size of its
// layout grows in proportion. The test changes the prefix's screen setting
// while it runs, so it runs alone and puts the setting back.
#include "designer_support.h"

using designer_e2e::Designer;
using designer_e2e::RectText;
namespace ids = lumo::ids;
using C = lumo::PanelControl;

namespace {

constexpr char kDesktopKey[] = "Control Panel\\Desktop";

bool SetLogPixels(DWORD dpi) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, kDesktopKey, 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS)
    return false;
  const bool ok = RegSetValueExA(key, "LogPixels", 0, REG_DWORD, reinterpret_cast<BYTE*>(&dpi),
                                 sizeof(dpi)) == ERROR_SUCCESS;
  RegCloseKey(key);
  return ok;
}

class ScreenDpi {
 public:
  explicit ScreenDpi(DWORD dpi) { ok_ = SetLogPixels(dpi); }
  ~ScreenDpi() { SetLogPixels(96); }
  bool ok() const { return ok_; }

 private:
  bool ok_ = false;
};

int Scaled(int pixels) {
  return MulDiv(pixels, 120, 96);
}

}  // namespace

E2E_CASE(the_layout_scales_with_the_screen) {
  const std::string folder = designer_e2e::MenuFolder("dpi120");
  designer_e2e::MarkUsed(folder);
  ScreenDpi dpi(120);
  REQUIRE(dpi.ok());
  Designer d;
  d.Start(folder);
  d.WaitReady();
  const RECT client = e2e::ClientRect(d.panel);
  CHECK_EQ(RectText(0, 0, Scaled(209), Scaled(513)),
           RectText(0, 0, client.right - client.left, client.bottom - client.top));
  struct Row {
    int id, frame, x, y, w, h;
  };
  const Row kRows[] = {
      {ids::Of(C::kWidthSlider), 0, 8, 104, 193, 17},
      {ids::Of(C::kWidthValue), 0, 152, 88, 49, 17},
      {ids::Of(C::kWriteButton), 0, 152, 432, 49, 33},
      {ids::Of(C::kPositionOption, 4), ids::Of(C::kPositionFrame), 40, 48, 17, 17},
      {ids::Of(C::kNudgeKey, 8), ids::Of(C::kNudgeFrame), 41, 49, 16, 16},
  };
  for (const Row& row : kRows) {
    e2e::Scope s("control " + std::to_string(row.id));
    HWND parent = row.frame ? d.Control(row.frame) : d.panel;
    CHECK_EQ(RectText(Scaled(row.x), Scaled(row.y), Scaled(row.w), Scaled(row.h)),
             RectText(designer_e2e::RectIn(parent, d.Control(row.id))));
  }
  // The preview's sizes are the menu's pixels, whatever the screen.
  CHECK_EQ(RectText(0, 0, 100, 25), RectText(designer_e2e::RectIn(d.preview, d.Button(0))));
  e2e::Click(d.Control(ids::Of(C::kExitButton)));
  CHECK(d.process.WaitExit());
}
