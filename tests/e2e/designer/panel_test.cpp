// The designer's settings panel on the real LUMOedit.exe: its window and
// controls, the first-use notice, the exit question and the readme.
#include <vector>

#include "designer_support.h"

using designer_e2e::Designer;
using designer_e2e::Lines;
using designer_e2e::RectText;
namespace ids = lumo::ids;
using C = lumo::PanelControl;

namespace {

// The test compares the whole file with this text, so the closing line break and each character
// count. Ending it differently would make the wait for the flag file's contents run out.
const char kFlagText[] =
    "This file is a flag that just says you have previously used the program, delete it to bring "
    "up the first use message.\r\n";

// The expected text of the notice box, with CR LF between the lines and none after the last. It is
// compared as one string, so wording, spelling and the empty line must match the designer's
// exactly.
std::string NoticeText() {
  return "Before begining, please read the Information screen fully,\r\n"
         "it will allow you to make full use of LUMOmenu in a minimum time.\r\n"
         "Scroll down to read the text fully.\r\n"
         "\r\n"
         "Remember you can click \"More Info\" (the blue text) to bring\r\n"
         "the Information Screen up again";
}

// The expected text of the information box, one entry per line, joined by Lines. The spaces at the
// ends of many entries are part of the comparison, so an editor that trims them inside the quotes
// would break the test.
std::string InformationText() {
  return Lines({
      "Buttons with Strikethru Text ",
      "have no link associated with ",
      "them. If they are clicked in ",
      "LUMOmenu the program will exit. ",
      "You would typically have one ",
      "button named EXIT or similar ",
      "with no link to function as an ",
      "exit button.",
      "",
      "You enter the button text and ",
      "command by clicking (and not ",
      "dragging) on the indiviual ",
      "buttons.",
      "",
      "You can drag the buttons on ",
      "the form directly, or for pixel by ",
      "pixel movement use the orange ",
      "area here.",
      "",
      "The \"Bitmap to be Used\" Field ",
      "is for the background bitmap. ",
      "You have to place all ",
      "background bitmaps and INIs in ",
      "the same directoy as ",
      "LUMOmenu, therefore these ",
      "fields cannot have path ",
      "information in them.",
      "",
      "To use Autorun you must have ",
      "a \"Autorun.inf\" file in the root ",
      "directory of your CD. The ",
      "contents of this file are in the ",
      "format:",
      "",
      "[autorun]",
      "open=LUMOplay\\LUMOplay.exe",
      "icon=LUMOplay\\LUMOplay.exe",
      "",
      "See readme.txt for more ",
      "information on the program",
      "",
      "Click on \"More Info\" to bring ",
      "this up again.",
  });
}

// The part of the panel that the layout fixes, control by control: place
// inside the panel or inside its frame, size and text.
struct ControlRow {
  // Also used to label the row while it is checked, so a failure can be traced to its control by
  // number.
  int id;
  int frame;  // 0: on the panel itself
  int x, y, w, h;
  // A null pointer leaves the text unchecked, while "" demands that the control has no text.
  const char* text;
};

// The texts are those of a start in a folder without a menu: one button, gap 5, width 100, height
// 25. The rows say nothing about visibility: the information frame covers 8,8 to 201,505 and so
// lies over the other controls, which are still checked beneath it.
const ControlRow kLayout[] = {
    {ids::Of(C::kCountCaption), 0, 8, 8, 121, 17, "No of Buttons"},
    {ids::Of(C::kCountValue), 0, 144, 8, 57, 17, "1"},
    {ids::Of(C::kCountSlider), 0, 8, 24, 193, 17, ""},
    {ids::Of(C::kGapCaption), 0, 8, 48, 121, 17, "Gap between Buttons"},
    {ids::Of(C::kGapValue), 0, 152, 48, 49, 17, "5"},
    {ids::Of(C::kGapSlider), 0, 8, 64, 193, 17, ""},
    {ids::Of(C::kWidthCaption), 0, 8, 88, 121, 17, "Width of Buttons"},
    {ids::Of(C::kWidthValue), 0, 152, 88, 49, 17, "100"},
    {ids::Of(C::kWidthSlider), 0, 8, 104, 193, 17, ""},
    {ids::Of(C::kHeightCaption), 0, 8, 128, 121, 17, "Height of Buttons"},
    {ids::Of(C::kHeightValue), 0, 152, 128, 49, 17, "25"},
    {ids::Of(C::kHeightSlider), 0, 8, 144, 193, 17, ""},
    {ids::Of(C::kBitmapCaption), 0, 8, 168, 121, 17, "Bitmap to be used*"},
    {ids::Of(C::kMoreInfoLink), 0, 152, 168, 49, 17, "More Info"},
    {ids::Of(C::kBitmapNameBox), 0, 8, 184, 193, 19, "logo.bmp"},
    {ids::Of(C::kExitAfterLaunchCheck), 0, 8, 212, 193, 17, "Exit when any button is clicked"},
    {ids::Of(C::kOrientationFrame), 0, 8, 232, 193, 41, "Button Orientation"},
    {ids::Of(C::kOrientationOption), ids::Of(C::kOrientationFrame), 8, 16, 73, 17, "Horizontal"},
    {ids::Of(C::kOrientationOption, 1), ids::Of(C::kOrientationFrame), 104, 16, 65, 17, "Vertical"},
    // The free space below it: the button style, the language, the menus,
    // Play and the problems, row by row.
    {ids::Of(C::kButtonStyleButton), 0, 8, 288, 193, 25, "Button Style..."},
    {ids::Of(C::kLanguageLabel), 0, 8, 318, 105, 17, "Language: plain"},
    {ids::Of(C::kLanguagesButton), 0, 120, 316, 81, 21, "&Languages..."},
    {ids::Of(C::kMenusButton), 0, 8, 339, 94, 21, "&Menus..."},
    {ids::Of(C::kPlayButton), 0, 107, 339, 94, 21, "&Play"},
    {ids::Of(C::kProblemsCaption), 0, 8, 364, 55, 17, "Pro&blems:"},
    {ids::Of(C::kProblemsLine), 0, 64, 362, 137, 21, nullptr},
    {ids::Of(C::kMenuNameCaption), 0, 8, 384, 81, 17, "INI File Name"},
    {ids::Of(C::kDefaultNameCheck), 0, 136, 384, 65, 17, "Default"},
    {ids::Of(C::kMenuNameBox), 0, 8, 400, 193, 19, "lumoplay.ini"},
    {ids::Of(C::kNudgeFrame), 0, 8, 432, 65, 73, "Buttons"},
    {ids::Of(C::kPositionFrame), 0, 80, 432, 65, 73, "Where?"},
    {ids::Of(C::kWriteButton), 0, 152, 432, 49, 33, "&WRITE"},
    {ids::Of(C::kExitButton), 0, 152, 472, 49, 33, "E&XIT"},
    {ids::Of(C::kInformationFrame), 0, 8, 8, 193, 497, "Information"},
    {ids::Of(C::kInformationBox), ids::Of(C::kInformationFrame), 8, 16, 177, 393, nullptr},
    {ids::Of(C::kDoneReadingButton), ids::Of(C::kInformationFrame), 8, 416, 177, 25,
     "Thanks, I'm done reading this..."},
    {ids::Of(C::kReadmeButton), ids::Of(C::kInformationFrame), 8, 440, 177, 25, "View Readme File"},
    // The position picker: the monitor and its five option buttons.
    {ids::Of(C::kMonitorScreen), ids::Of(C::kPositionFrame), 8, 16, 49, 41, ""},
    {ids::Of(C::kMonitorNeck), ids::Of(C::kPositionFrame), 24, 56, 17, 11, ""},
    {ids::Of(C::kPositionOption, 0), ids::Of(C::kPositionFrame), 24, 32, 17, 17, ""},
    {ids::Of(C::kPositionOption, 1), ids::Of(C::kPositionFrame), 8, 16, 17, 17, ""},
    {ids::Of(C::kPositionOption, 2), ids::Of(C::kPositionFrame), 40, 16, 17, 17, ""},
    {ids::Of(C::kPositionOption, 3), ids::Of(C::kPositionFrame), 8, 48, 17, 17, ""},
    {ids::Of(C::kPositionOption, 4), ids::Of(C::kPositionFrame), 40, 48, 17, 17, ""},
    // The nudge pad: nine touching cells, 17 pixels in the first row and
    // column, 16 in the others.
    {ids::Of(C::kNudgeKey, 0), ids::Of(C::kNudgeFrame), 8, 16, 17, 17, ""},
    {ids::Of(C::kNudgeKey, 1), ids::Of(C::kNudgeFrame), 25, 16, 16, 17, ""},
    {ids::Of(C::kNudgeKey, 2), ids::Of(C::kNudgeFrame), 41, 16, 16, 17, ""},
    {ids::Of(C::kNudgeKey, 4), ids::Of(C::kNudgeFrame), 25, 33, 16, 16, ""},
    {ids::Of(C::kNudgeKey, 8), ids::Of(C::kNudgeFrame), 41, 49, 16, 16, ""},
};

// Range and starting position of one slider, as its scroll bar reports them.
struct SliderRow {
  int id;
  int min, max, value;
};
// The last number of each row is also the text of the matching value label in kLayout (1, 5, 100
// and 25), so a changed default has to be changed in both tables.
const SliderRow kSliders[] = {
    {ids::Of(C::kCountSlider), 1, 20, 1},
    {ids::Of(C::kGapSlider), 0, 100, 5},
    {ids::Of(C::kWidthSlider), 20, 500, 100},
    {ids::Of(C::kHeightSlider), 15, 100, 25},
};

// Compares a freshly started panel with the tables above. It only reads, so the caller can go on
// with the same designer afterwards, but it has to run before anything moves a slider or picks an
// option, because the default values are part of what it expects.
void CheckLayout(const Designer& d) {
  const RECT outer = e2e::WindowRect(d.panel);
  const RECT client = e2e::ClientRect(d.panel);
  CHECK_EQ(0, outer.left);
  // The panel stands at the left edge, centred vertically by its outer height, title bar included.
  // With a screen 768 high and a window 540 high, for example, the top would be (768 - 540) / 2 =
  // 114.
  CHECK_EQ((designer_e2e::kScreenHeight - (outer.bottom - outer.top)) / 2, outer.top);
  // Only the client area has a fixed size. The outer size depends on the system's caption and
  // border widths, so it is not compared with a number.
  CHECK_EQ(RectText(0, 0, 209, 513),
           RectText(0, 0, client.right - client.left, client.bottom - client.top));
  const LONG style = e2e::StyleOf(d.panel);
  CHECK((style & WS_MINIMIZEBOX) != 0);
  CHECK((style & WS_SYSMENU) != 0);
  // Both bits are tested together: a result of zero means that the panel has neither a maximise
  // box nor a sizing border.
  CHECK_EQ(0L, style & (WS_MAXIMIZEBOX | WS_THICKFRAME));
  CHECK(e2e::IsTopmost(d.panel));

  for (const ControlRow& row : kLayout) {
    e2e::Scope s("control " + std::to_string(row.id));
    HWND control = d.Control(row.id);
    REQUIRE(control != nullptr);
    // Places are measured from the frame when the row names one. "Horizontal" at 8,16 in the frame
    // at 8,232 therefore stands at 16,248 on the panel, and moving a frame needs no change to the
    // rows inside it.
    HWND parent = row.frame ? d.Control(row.frame) : d.panel;
    CHECK_EQ(RectText(row.x, row.y, row.w, row.h), RectText(designer_e2e::RectIn(parent, control)));
    if (row.text) CHECK_EQ(std::string(row.text), e2e::TextOf(control));
  }

  struct StyleRow {
    int id;
    // The mask picks the part of the style to compare and bits is its expected value. A plain test
    // for a set bit would not do: BS_PUSHBUTTON and SBS_HORZ are zero, and the static and button
    // types are numbers within a field, not separate flags.
    LONG mask, bits;
    const char* what;
  };
  const StyleRow kStyles[] = {
      {ids::Of(C::kCountValue), SS_TYPEMASK, SS_RIGHT, "right-aligned"},
      {ids::Of(C::kGapValue), SS_TYPEMASK, SS_RIGHT, "right-aligned"},
      {ids::Of(C::kWidthValue), SS_TYPEMASK, SS_RIGHT, "right-aligned"},
      {ids::Of(C::kHeightValue), SS_TYPEMASK, SS_RIGHT, "right-aligned"},
      {ids::Of(C::kMoreInfoLink), SS_NOTIFY, SS_NOTIFY, "clickable"},
      {ids::Of(C::kCountCaption), SS_TYPEMASK, SS_LEFTNOWORDWRAP, "left-aligned"},
      {ids::Of(C::kDefaultNameCheck), BS_LEFTTEXT, BS_LEFTTEXT, "box right of its caption"},
      {ids::Of(C::kWriteButton), BS_TYPEMASK, BS_DEFPUSHBUTTON, "default button"},
      {ids::Of(C::kExitButton), BS_TYPEMASK, BS_PUSHBUTTON, "plain button"},
      {ids::Of(C::kInformationBox), ES_MULTILINE | ES_READONLY | WS_VSCROLL,
       ES_MULTILINE | ES_READONLY | WS_VSCROLL, "read-only, several lines, scroll bar"},
      {ids::Of(C::kCountSlider), SBS_VERT, SBS_HORZ, "horizontal"},
      {ids::Of(C::kPositionOption), BS_TYPEMASK, BS_RADIOBUTTON, "option button"},
      {ids::Of(C::kOrientationOption), BS_TYPEMASK, BS_RADIOBUTTON, "option button"},
  };
  for (const StyleRow& row : kStyles) {
    e2e::Scope s(std::to_string(row.id) + " " + row.what);
    CHECK_EQ(row.bits, e2e::StyleOf(d.Control(row.id)) & row.mask);
  }

  for (const SliderRow& row : kSliders) {
    e2e::Scope s("slider " + std::to_string(row.id));
    // GetScrollInfo needs the structure's size filled in beforehand and fills only the members
    // that fMask asks for, here the range and the position.
    SCROLLINFO si = {};
    si.cbSize = sizeof(si);
    si.fMask = SIF_RANGE | SIF_POS;
    REQUIRE(GetScrollInfo(d.Control(row.id), SB_CTL, &si));
    CHECK_EQ(row.min, si.nMin);
    CHECK_EQ(row.max, si.nMax);
    CHECK_EQ(row.value, si.nPos);
  }

  // The table leaves this box's text null because the long text is compared here.
  CHECK_EQ(InformationText(), e2e::TextOf(d.Control(ids::Of(C::kInformationBox))));
  // Option 0 is the one in the middle of the monitor, at 24,32 in its frame; the other four stand
  // at the corners.
  CHECK_EQ(static_cast<LRESULT>(BST_CHECKED),
           SendMessageA(d.Control(ids::Of(C::kPositionOption)), BM_GETCHECK, 0, 0));
  // At the start neither orientation is chosen, although the two are option buttons.
  for (int i = 0; i < 2; ++i)
    CHECK_EQ(static_cast<LRESULT>(BST_UNCHECKED),
             SendMessageA(d.Control(ids::Of(C::kOrientationOption, i)), BM_GETCHECK, 0, 0));
}

}  // namespace

// Three starts in one folder, linked only by the flag file: the first creates it, the second finds
// it and the third runs after it was deleted. Each Designer has its own block, so one is destroyed
// before the next is started.
E2E_CASE(first_use_shows_the_information_and_the_notice_once) {
  const std::string folder = designer_e2e::MenuFolder("first_use");
  const std::string flag = e2e::Join(folder, "LUMOedit.ini");
  {
    Designer d;
    d.Start(folder);
    // The notice is awaited in place of WaitReady, which the later starts use when no box is
    // expected.
    const e2e::MessageBoxInfo info = d.WaitBox();
    HWND box = info.hwnd;
    REQUIRE(box != nullptr);
    CHECK_EQ(std::string("Please Note"), info.title);
    CHECK_EQ(NoticeText(), info.text);
    CHECK_EQ(e2e::BoxIcon::Information, info.icon);
    CHECK(info.buttons == std::vector<int>{IDOK});
    CHECK(e2e::IsVisible(d.Control(ids::Of(C::kInformationFrame))));
    REQUIRE(e2e::AnswerMessageBox(box, IDOK));

    REQUIRE(e2e::WaitFor([&] { return e2e::FileExists(flag); }));
    std::string text;
    // The file can exist before its text is complete, so the contents are polled as well. The
    // comparison after it uses the text last read and shows both strings if they differ.
    CHECK(e2e::WaitFor([&] { return e2e::ReadText(flag, &text) && text == kFlagText; }));
    CHECK_EQ(std::string(kFlagText), text);
    d.Settle();
    CheckLayout(d);

    // "Thanks..." hides the information frame and "More Info" brings it back.
    e2e::Click(d.Control(ids::Of(C::kDoneReadingButton)));
    CHECK(e2e::WaitFor([&] { return !e2e::IsVisible(d.Control(ids::Of(C::kInformationFrame))); }));
    // This is the message a static control with SS_NOTIFY sends to its parent when clicked: the
    // control's id in the low word, STN_CLICKED in the high word and its window handle in the last
    // parameter.
    PostMessageA(d.panel, WM_COMMAND, MAKEWPARAM(ids::Of(C::kMoreInfoLink), STN_CLICKED),
                 reinterpret_cast<LPARAM>(d.Control(ids::Of(C::kMoreInfoLink))));
    CHECK(e2e::WaitFor([&] { return e2e::IsVisible(d.Control(ids::Of(C::kInformationFrame))); }));

    // Nothing changed since the start: E&XIT asks nothing.
    e2e::Click(d.Control(ids::Of(C::kExitButton)));
    // The exit itself proves that no question came: an open box would keep the process running
    // until someone answered.
    CHECK(d.process.WaitExit());
  }
  {
    Designer d;
    d.Start(folder);
    // The designer has to be up before the next line looks for a box; finding none during the
    // start would prove nothing.
    d.WaitReady();
    CHECK(e2e::FindMessageBox(d.process.pid()) == nullptr);
    CHECK(!e2e::IsVisible(d.Control(ids::Of(C::kInformationFrame))));
    e2e::Click(d.Control(ids::Of(C::kExitButton)));
    CHECK(d.process.WaitExit());
  }
  // Without the flag file the notice comes back.
  REQUIRE(DeleteFileA(flag.c_str()));
  {
    Designer d;
    d.Start(folder);
    // A single title is enough here to recognise the notice, since the first start has checked the
    // box in full.
    HWND box = e2e::WaitMessageBox(d.process.pid());
    REQUIRE(box != nullptr);
    CHECK_EQ(std::string("Please Note"), e2e::ReadMessageBox(box).title);
    e2e::AnswerMessageBox(box, IDOK);
  }
}

E2E_CASE(a_change_makes_exit_and_the_close_box_ask) {
  const std::string folder = designer_e2e::MenuFolder("exit_question");
  // Marks the folder as used before the start, so that the box awaited later is the exit question
  // and not the first-use notice.
  designer_e2e::MarkUsed(folder);
  Designer d;
  d.Start(folder);
  d.WaitReady();

  // One step of the count slider's right arrow, as the scroll bar reports it.
  PostMessageA(d.panel, WM_HSCROLL, MAKEWPARAM(SB_LINERIGHT, 0),
               reinterpret_cast<LPARAM>(d.Control(ids::Of(C::kCountSlider))));
  // A scroll bar ends every scroll action with this message, so the pair looks to the panel like
  // one complete click on the arrow.
  PostMessageA(d.panel, WM_HSCROLL, MAKEWPARAM(SB_ENDSCROLL, 0),
               reinterpret_cast<LPARAM>(d.Control(ids::Of(C::kCountSlider))));
  // Posted messages are handled later by the designer's own thread, so the results are polled.
  // Buttons count from 0: a count of 2 makes Button(1) visible.
  CHECK(e2e::WaitFor([&] { return e2e::TextOf(d.Control(ids::Of(C::kCountValue))) == "2"; }));
  CHECK(e2e::WaitFor([&] { return e2e::IsVisible(d.Button(1)); }));
  // Button 1 chained under button 0: 25 high, gap 5.
  CHECK_EQ(RectText(0, 30, 100, 25), RectText(designer_e2e::RectIn(d.preview, d.Button(1))));

  struct Way {
    const char* name;
    bool close_box;
  };
  // Both ways run against the same process. Each is answered with No, which must keep the change
  // unsaved, or the second way would get no question.
  for (const Way& way : {Way{"E&XIT", false}, Way{"close box", true}}) {
    e2e::Scope s(way.name);
    // Both are started without waiting for the outcome. A close command that was sent rather than
    // posted would return only after the question was answered, and this thread is the one that
    // answers it.
    if (way.close_box)
      PostMessageA(d.panel, WM_SYSCOMMAND, SC_CLOSE, 0);
    else
      e2e::Click(d.Control(ids::Of(C::kExitButton)));
    const e2e::MessageBoxInfo info = d.WaitBox();
    HWND box = info.hwnd;
    REQUIRE(box != nullptr);
    CHECK_EQ(std::string("Confirm Scrap Modifications"), info.title);
    CHECK_EQ(std::string("Are you sure you want to exit without Writing INI?"), info.text);
    CHECK_EQ(e2e::BoxIcon::Question, info.icon);
    // The extra parentheses are needed because the preprocessor would otherwise split the macro's
    // argument at the comma inside the braces.
    CHECK(info.buttons == (std::vector<int>{IDYES, IDNO}));
    REQUIRE(e2e::AnswerMessageBox(box, IDNO));
    // The old box must be gone before the next round, which could otherwise take it for the new
    // question.
    CHECK(e2e::WaitGone(box));
    // Gives the designer time to act on the No, so that a wrong exit would show in the next check.
    d.Settle();
    CHECK(d.process.Running());
    CHECK(e2e::IsVisible(d.panel));
  }

  e2e::Click(d.Control(ids::Of(C::kExitButton)));
  HWND box = e2e::WaitMessageBox(d.process.pid());
  REQUIRE(box != nullptr);
  // Only Yes lets the unsaved change go and ends the process.
  REQUIRE(e2e::AnswerMessageBox(box, IDYES));
  CHECK(d.process.WaitExit());
}

E2E_CASE(minimising_the_panel_hides_the_preview_and_restoring_shows_it) {
  const std::string folder = designer_e2e::MenuFolder("minimise");
  designer_e2e::MarkUsed(folder);
  Designer d;
  d.Start(folder);
  d.WaitReady();
  PostMessageA(d.panel, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  // Minimising goes through the designer's message queue, so both its effects are polled: first
  // the panel becomes an icon, then the preview, a window of its own, disappears.
  CHECK(e2e::WaitFor([&] { return IsIconic(d.panel) != FALSE; }));
  CHECK(e2e::WaitFor([&] { return !e2e::IsVisible(d.preview); }));
  PostMessageA(d.panel, WM_SYSCOMMAND, SC_RESTORE, 0);
  CHECK(e2e::WaitFor([&] { return e2e::IsVisible(d.preview); }));
  CHECK(!IsIconic(d.panel));
  // Hiding and showing the preview changed nothing: no question at E&XIT.
  e2e::Click(d.Control(ids::Of(C::kExitButton)));
  CHECK(d.process.WaitExit());
}

E2E_CASE(write_stores_the_menu_in_the_program_folder_under_the_chosen_name) {
  const std::string folder = designer_e2e::MenuFolder("write_names");
  designer_e2e::MarkUsed(folder);
  // The menu is read from a folder other than the program's. A write that went back to the
  // source's folder would thus leave the awaited file missing.
  const std::string menus = e2e::Join(e2e::Paths().work, "write_names_menus");
  REQUIRE(e2e::EmptyFolder(menus));
  // The written files must equal this text byte for byte, including the two "kept" lines and the
  // empty lines at the end. Its two captions, "&Install" and "E&xit", give the button count of 2
  // checked below.
  const std::string original =
      Lines({"logo.bmp", "0", "5", "100", "25", "40", "30", "0", "1", "kept one", "kept two",
             "&Install", "%setup.exe", "E&xit", "", "", ""});
  const std::string source = e2e::Join(menus, "lumo2.ini");
  REQUIRE(e2e::WriteText(source, original));

  Designer d;
  d.Start(folder, source);
  d.WaitReady();
  // The box shows the file's name alone, although the command line gave its full path.
  CHECK_EQ(std::string("lumo2.ini"), e2e::TextOf(d.Control(ids::Of(C::kMenuNameBox))));
  CHECK_EQ(std::string("2"), e2e::TextOf(d.Control(ids::Of(C::kCountValue))));
  CHECK_EQ(static_cast<LRESULT>(BST_CHECKED),
           SendMessageA(d.Control(ids::Of(C::kExitAfterLaunchCheck)), BM_GETCHECK, 0, 0));

  struct Write {
    const char* name;
    bool check_default;  // click "Default" first
    const char* written;
  };
  // The order matters: the second round ticks "Default" and leaves it ticked, and the click after
  // the loop relies on that to switch back to the typed name.
  for (const Write& w : {Write{"the command line's name", false, "lumo2.ini"},
                         Write{"Default", true, "lumoplay.ini"}}) {
    e2e::Scope s(w.name);
    if (w.check_default) {
      e2e::Click(d.Control(ids::Of(C::kDefaultNameCheck)));
      // The disabled name box shows that the designer has handled the click; only then is WRITE
      // pressed, so the new name applies.
      CHECK(e2e::WaitFor([&] { return !IsWindowEnabled(d.Control(ids::Of(C::kMenuNameBox))); }));
    }
    const std::string path = e2e::Join(folder, w.written);
    e2e::Click(d.Control(ids::Of(C::kWriteButton)));
    REQUIRE(e2e::WaitFor([&] { return e2e::FileExists(path); }));
    std::string text;
    // As with the flag file, the name can appear before the contents are complete, so the text is
    // polled until it matches.
    CHECK(e2e::WaitFor([&] { return e2e::ReadText(path, &text) && text == original; }));
    CHECK_EQ(original, text);
  }
  // The file read stays as it was.
  std::string text;
  CHECK(e2e::ReadText(source, &text));
  CHECK_EQ(original, text);

  // Back to the typed name, emptied: the write fails with the message and
  // changes nothing else.
  e2e::Click(d.Control(ids::Of(C::kDefaultNameCheck)));
  // The click has to be handled before the name is emptied, so that the write uses the box and not
  // the default name.
  REQUIRE(
      e2e::WaitFor([&] { return IsWindowEnabled(d.Control(ids::Of(C::kMenuNameBox))) != FALSE; }));
  // Sent, not posted: Windows copies the string into the other process for a sent WM_SETTEXT, and
  // the call returns once the box has handled it, before WRITE is clicked.
  SendMessageA(d.Control(ids::Of(C::kMenuNameBox)), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
  e2e::Click(d.Control(ids::Of(C::kWriteButton)));
  const e2e::MessageBoxInfo failed = d.WaitBox();
  REQUIRE(failed.hwnd != nullptr);
  CHECK_EQ(std::string("LUMOedit"), failed.title);
  CHECK_EQ(std::string("Unable to write, please check filename entered and try again"),
           failed.text);
  CHECK_EQ(e2e::BoxIcon::None, failed.icon);
  REQUIRE(e2e::AnswerMessageBox(failed.hwnd, IDOK));
  // The message must be gone before E&XIT is clicked, so that the click does not meet a panel
  // still waiting for the answer.
  REQUIRE(e2e::WaitGone(failed.hwnd));
  // Nothing changed since the last successful write: E&XIT asks nothing.
  e2e::Click(d.Control(ids::Of(C::kExitButton)));
  // Neither the emptied name nor the failed write may count as a change to the menu: a question
  // here would keep the process from ending.
  CHECK(d.process.WaitExit());
}
