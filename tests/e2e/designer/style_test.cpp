// The "Button Style..." dialog on the real LUMOedit.exe: the preview's
// buttons follow each choice at once, a colour comes from the system's
// colour dialog and the font from its font dialog, Cancel puts the old
// style back and writes nothing, OK and WRITE put the style on line 10.
#include <string>
#include <vector>

#include "designer_support.h"

using designer_e2e::Designer;
using designer_e2e::Lines;
namespace ids = lumo::ids;
using C = lumo::PanelControl;

namespace {

// A menu of two linked buttons with `line10` on line 10.
std::string MenuWith(const std::string& line10) {
  return Lines({"pic.bmp", "0", "5", "120", "30", "40", "60", "1", "0", line10, "", "&Start",
                "%start.txt", "&Help", "%help.txt", "", ""});
}

std::string Line10Of(const std::string& text) {
  std::size_t from = 0;
  for (int i = 1; i < 10; ++i) from = text.find("\r\n", from) + 2;
  return text.substr(from, text.find("\r\n", from) - from);
}

// The system colour dialog's boxes for red, green and blue.
constexpr int kColourRed = 706;
constexpr int kColourGreen = 707;
constexpr int kColourBlue = 708;

bool OwnerDrawn(HWND button) {
  return (e2e::StyleOf(button) & BS_TYPEMASK) == BS_OWNERDRAW;
}

HWND OpenStyleDialog(const Designer& d) {
  HWND opener = d.Control(ids::Of(C::kButtonStyleButton));
  REQUIRE(opener != nullptr);
  CHECK_EQ(std::string("Button Style..."), e2e::TextOf(opener));
  e2e::Click(opener);
  HWND dialog = e2e::WaitTopWindow(d.process.pid(), "#32770", ids::kStyleDialogTitle);
  REQUIRE(dialog != nullptr);
  return dialog;
}

std::string Item(HWND dialog, int id) {
  return e2e::TextOf(e2e::ChildById(dialog, id));
}

// Types a radius as the author would replace the box's text.
void SetRadius(const Designer& d, HWND dialog, const std::string& radius) {
  SetWindowTextW(e2e::ChildById(dialog, ids::kStyleRadius), e2e::Wide(radius).c_str());
  d.Settle();
}

void Start(Designer& d, const std::string& folder, const std::string& line10) {
  designer_e2e::MarkUsed(folder);
  REQUIRE(designer_e2e::WriteBitmap(e2e::Join(folder, "pic.bmp"), 400, 300));
  REQUIRE(e2e::WriteText(e2e::Join(folder, "lumoplay.ini"), MenuWith(line10)));
  d.Start(folder);
  d.WaitReady();
}

}  // namespace

E2E_CASE(cancel_puts_the_old_style_back_and_writes_nothing) {
  const std::string folder = designer_e2e::MenuFolder("style_cancel");
  const std::string menu = MenuWith("lumo-style: face=#1E2A44; text=#FFFFFF; radius=6");
  Designer d;
  Start(d, folder, "lumo-style: face=#1E2A44; text=#FFFFFF; radius=6");
  // A styled menu: the preview draws its buttons itself.
  CHECK(OwnerDrawn(d.Button(0)));
  CHECK(OwnerDrawn(d.Button(1)));

  HWND dialog = OpenStyleDialog(d);
  // Each control has its accessible name: its own text, or the label
  // before it.
  CHECK_EQ(std::string("&Face colour..."), Item(dialog, ids::kStyleColourFirst));
  CHECK_EQ(std::string("#1E2A44"), Item(dialog, ids::kStyleSwatchFirst));
  CHECK_EQ(std::string("#FFFFFF"), Item(dialog, ids::kStyleSwatchFirst + 1));
  CHECK_EQ(std::string("6"), Item(dialog, ids::kStyleRadius));
  CHECK_EQ(std::string("Corner &radius (0 to 20):"), Item(dialog, ids::kStyleRadiusLabel));
  CHECK_EQ(std::string("&System buttons"), Item(dialog, ids::kStyleSystemButtons));
  CHECK(!e2e::IsVisible(e2e::ChildById(dialog, ids::kStyleSystemNote)));

  SetRadius(d, dialog, "12");
  e2e::Click(e2e::ChildById(dialog, ids::kStyleTransparent));
  CHECK(e2e::WaitFor([&] {
    return SendMessageW(e2e::ChildById(dialog, ids::kStyleTransparent), BM_GETCHECK, 0, 0) ==
           BST_CHECKED;
  }));
  // "System buttons": the preview shows the system's buttons at once.
  e2e::Click(e2e::ChildById(dialog, ids::kStyleSystemButtons));
  CHECK(e2e::WaitFor([&] { return !OwnerDrawn(d.Button(0)); }));
  CHECK(!OwnerDrawn(d.Button(1)));
  CHECK(e2e::IsVisible(e2e::ChildById(dialog, ids::kStyleSystemNote)));

  e2e::Command(dialog, IDCANCEL);
  REQUIRE(e2e::WaitGone(dialog));
  d.Settle();
  CHECK(OwnerDrawn(d.Button(0)));
  CHECK(OwnerDrawn(d.Button(1)));

  // Nothing was written, and nothing changed: E&XIT asks no question.
  std::string text;
  REQUIRE(e2e::ReadText(e2e::Join(folder, "lumoplay.ini"), &text));
  CHECK_EQ(menu, text);
  e2e::Click(d.Control(ids::Of(C::kExitButton)));
  CHECK(d.process.WaitExit());
}

E2E_CASE(ok_then_write_puts_the_style_on_line_10) {
  const std::string folder = designer_e2e::MenuFolder("style_ok");
  Designer d;
  Start(d, folder, "notes of the author");
  CHECK(!OwnerDrawn(d.Button(0)));

  HWND dialog = OpenStyleDialog(d);
  CHECK(e2e::IsVisible(e2e::ChildById(dialog, ids::kStyleSystemNote)));
  SetRadius(d, dialog, "6");
  // The preview follows the choice before OK.
  CHECK(e2e::WaitFor([&] { return OwnerDrawn(d.Button(0)); }));
  e2e::Click(e2e::ChildById(dialog, ids::kStyleTransparent));
  CHECK(e2e::WaitFor([&] {
    return SendMessageW(e2e::ChildById(dialog, ids::kStyleTransparent), BM_GETCHECK, 0, 0) ==
           BST_CHECKED;
  }));
  // The face through the system's colour dialog: its red, green and blue
  // boxes, then OK.
  e2e::Click(e2e::ChildById(dialog, ids::kStyleColourFirst));
  HWND colours = nullptr;
  REQUIRE(e2e::WaitFor([&] {
    for (HWND w : e2e::TopWindows(d.process.pid(), "#32770"))
      if (w != dialog) colours = w;
    return colours != nullptr;
  }));
  const struct {
    int id;
    const char* value;
  } kParts[] = {{kColourRed, "30"}, {kColourGreen, "42"}, {kColourBlue, "68"}};
  for (const auto& part : kParts) {
    HWND box = e2e::ChildById(colours, part.id);
    REQUIRE(box != nullptr);
    SetWindowTextW(box, e2e::Wide(part.value).c_str());
  }
  e2e::Command(colours, IDOK);
  REQUIRE(e2e::WaitGone(colours));
  CHECK(e2e::WaitFor([&] { return Item(dialog, ids::kStyleSwatchFirst) == "#1E2A44"; }));
  CHECK_EQ(std::string("#1E2A44"), Item(dialog, ids::kStyleSwatchFirst));

  // The font through the system's font dialog, taken as it opens.
  e2e::Click(e2e::ChildById(dialog, ids::kStyleFont));
  HWND fonts = nullptr;
  REQUIRE(e2e::WaitFor([&] {
    for (HWND w : e2e::TopWindows(d.process.pid(), "#32770"))
      if (w != dialog) fonts = w;
    return fonts != nullptr;
  }));
  d.Settle();
  e2e::Command(fonts, IDOK);
  REQUIRE(e2e::WaitGone(fonts));
  d.Settle();
  // The face the system's font stands for, at its size.
  const std::string font = Item(dialog, ids::kStyleFontText);
  CHECK_EQ(std::string(", 8 pt"), font.substr(font.find(',')));
  const std::string family = font.substr(0, font.find(','));
  CHECK(!family.empty());

  e2e::Command(dialog, IDOK);
  REQUIRE(e2e::WaitGone(dialog));
  CHECK(OwnerDrawn(d.Button(0)));

  // A change for the exit question.
  e2e::Click(d.Control(ids::Of(C::kExitButton)));
  const e2e::MessageBoxInfo question = d.WaitBox();
  REQUIRE(question.hwnd != nullptr);
  REQUIRE(e2e::AnswerMessageBox(question.hwnd, IDNO));
  d.Settle();

  e2e::Click(d.Control(ids::Of(C::kWriteButton)));
  std::string text;
  CHECK(e2e::WaitFor([&] {
    return e2e::ReadText(e2e::Join(folder, "lumoplay.ini"), &text) &&
           Line10Of(text).substr(0, 20) == "lumo-style: face=#1E";
  }));
  CHECK_EQ("lumo-style: face=#1E2A44; radius=6; font=" + family + "; size=8; bold=0; transparent=1",
           Line10Of(text));
  CHECK_EQ(std::string("&Start"), text.substr(text.find("&Start"), 6));
  e2e::Click(d.Control(ids::Of(C::kExitButton)));
  CHECK(d.process.WaitExit());
}
