// Files dropped on the designer's Win32 windows through WM_DROPFILES, as
// the shell sends it: a wide file list in movable global memory, with the
// point it landed on. Under Wine a drop handle does not cross processes (the
// receiver cannot read it), so the panel and the preview run in this
// process over the real files, with the message boxes recorded and
// answered from a script.
#include <windows.h>

#include <shellapi.h>
#include <shlobj.h>

#include <deque>
#include <string>
#include <vector>

#include "designer/designer.h"
#include "designer/win32/panel_view.h"
#include "designer/win32/preview_view.h"
#include "designer_support.h"
#include "desktop/win32/win32_desktop.h"

using designer_e2e::Lines;
namespace ids = lumo::ids;
using C = lumo::PanelControl;

namespace {

// The real desktop in the test's menu folder, message boxes recorded and
// answered from `answers` (Yes, or OK, when it runs out).
class ScriptedDesktop : public lumo::Environment,
                        public lumo::Sounds,
                        public lumo::Dialogs,
                        public lumo::InstanceLock {
 public:
  explicit ScriptedDesktop(std::string folder) : folder_(std::move(folder)) {}

  struct Box {
    std::string title;
    std::string text;
  };
  std::vector<Box> boxes;
  std::deque<lumo::MessageAnswer> answers;

  lumo::Desktop services() {
    return lumo::Desktop{launcher_, *this, *this, files_, *this, *this, events_, code_page_};
  }

  lumo::ProgramFolder ProgramLocation() override { return lumo::WindowsProgramFolder(folder_); }
  std::string CommandLine() override { return ""; }
  lumo::PixelSize Screen() override { return real_.Screen(); }
  std::vector<std::string> Arguments() override { return {}; }
  lumo::ProgramFolder LocationOf(const std::string& path) override {
    return real_.LocationOf(path);
  }
  std::string SettingsFolder() override { return real_.SettingsFolder(); }
  std::string InstalledDocumentFolder() override { return ""; }
  std::vector<lumo::LanguageTag> PreferredLanguages() override {
    return real_.PreferredLanguages();
  }
  bool AnotherInstanceRunning() override { return false; }
  void Play(const std::string&, lumo::SoundMode) override {}
  lumo::MessageAnswer ShowMessage(const std::string& text, lumo::MessageIcon,
                                  lumo::MessageButtons buttons, const std::string& title) override {
    boxes.push_back({title, text});
    if (buttons == lumo::MessageButtons::kOk) return lumo::MessageAnswer::kOk;
    if (answers.empty()) return lumo::MessageAnswer::kYes;
    const lumo::MessageAnswer a = answers.front();
    answers.pop_front();
    return a;
  }
  std::string AskText(const std::string&, const std::string&, const std::string& d) override {
    return d;
  }

 private:
  std::string folder_;
  lumo::win32::Win32Launcher launcher_;
  lumo::win32::Win32Files files_;
  lumo::win32::Win32EventLoop events_;
  lumo::win32::Win32Environment real_;
  lumo::win32::AnsiCodePage code_page_;
};

void RunMessages() {
  MSG m;
  while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
    if (m.message == WM_QUIT) continue;
    TranslateMessage(&m);
    DispatchMessageW(&m);
  }
}

// LUMOedit's two windows and its Designer in this process, started in
// `folder` as the program is.
struct InProcessDesigner {
  ScriptedDesktop desktop;
  lumo::Win32PanelView panel;
  lumo::Win32PreviewView preview{GetModuleHandleW(nullptr)};
  lumo::Designer designer{desktop.services(), panel, preview};

  explicit InProcessDesigner(const std::string& folder) : desktop(folder) {
    // The first-use flag is looked for in the current folder.
    REQUIRE(SetCurrentDirectoryW(e2e::Wide(folder).c_str()));
    REQUIRE(panel.Create(GetModuleHandleW(nullptr)));
    panel.Connect(&designer);
    preview.Connect(&designer);
    designer.OnPanelLoad();
    panel.ReportFirstShowing();
    RunMessages();
  }
  ~InProcessDesigner() {
    panel.Connect(nullptr);
    preview.Connect(nullptr);
    if (preview.hwnd()) DestroyWindow(preview.hwnd());
    if (panel.hwnd()) DestroyWindow(panel.hwnd());
    RunMessages();
  }

  // A control of the panel, in a frame too.
  HWND Control(C control, int index = 0) const {
    for (HWND child : e2e::Children(panel.hwnd()))
      if (GetDlgCtrlID(child) == ids::Of(control, index)) return child;
    return nullptr;
  }
  HWND Button(int index) const {
    return GetDlgItem(preview.hwnd(), ids::kPreviewButtonFirst + index);
  }
};

// A drop of `paths` at `point` (client coordinates of the window it is
// posted to), in the form the shell hands to WM_DROPFILES.
HDROP MakeDrop(const std::vector<std::string>& paths, POINT point) {
  std::wstring list;
  for (const std::string& p : paths) list += e2e::Wide(p) + L'\0';
  list += L'\0';
  const SIZE_T bytes = sizeof(DROPFILES) + list.size() * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes);
  if (!memory) return nullptr;
  auto* files = static_cast<DROPFILES*>(GlobalLock(memory));
  files->pFiles = sizeof(DROPFILES);
  files->pt = point;
  files->fNC = FALSE;
  files->fWide = TRUE;
  memcpy(reinterpret_cast<char*>(files) + sizeof(DROPFILES), list.data(),
         list.size() * sizeof(wchar_t));
  GlobalUnlock(memory);
  return static_cast<HDROP>(memory);
}

void DropOn(HWND window, const std::vector<std::string>& paths, POINT point = {5, 5}) {
  HDROP drop = MakeDrop(paths, point);
  REQUIRE(drop != nullptr);
  REQUIRE(PostMessageW(window, WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0));
  RunMessages();
}

}  // namespace

namespace {

// The middle of preview button `index`, in the preview's client area.
POINT MiddleOf(const InProcessDesigner& d, int index) {
  const RECT r = designer_e2e::RectIn(d.preview.hwnd(), d.Button(index));
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

std::string Menu() {
  return Lines({"logo.bmp", "0", "5", "100", "25", "40", "30", "0", "0", "", "", "&One", "%one.txt",
                "&Two", "%two.txt", "", ""});
}

// A menu folder with its menu and picture, and a folder beside it that
// holds files from elsewhere.
struct DropFolders {
  std::string folder;
  std::string elsewhere;
  explicit DropFolders(const std::string& name) {
    folder = e2e::Join(e2e::Paths().work, name);
    elsewhere = folder + "_elsewhere";
    REQUIRE(e2e::EmptyFolder(folder));
    REQUIRE(e2e::EmptyFolder(elsewhere));
    designer_e2e::MarkUsed(folder);
    REQUIRE(designer_e2e::WriteBitmap(e2e::Join(folder, "logo.bmp"), 300, 200));
    REQUIRE(e2e::WriteText(e2e::Join(folder, "lumoplay.ini"), Menu()));
  }
};

// WRITE, then the menu file's lines.
std::vector<std::string> WrittenLines(InProcessDesigner& d, const std::string& folder) {
  SendMessageW(d.Control(C::kWriteButton), BM_CLICK, 0, 0);
  RunMessages();
  std::string text;
  REQUIRE(e2e::ReadText(e2e::Join(folder, "lumoplay.ini"), &text));
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

}  // namespace

E2E_CASE(both_windows_take_dropped_files) {
  DropFolders folders("drop_accept");
  InProcessDesigner d(folders.folder);
  CHECK((e2e::ExStyleOf(d.panel.hwnd()) & WS_EX_ACCEPTFILES) != 0);
  CHECK((e2e::ExStyleOf(d.preview.hwnd()) & WS_EX_ACCEPTFILES) != 0);
}

E2E_CASE(a_picture_from_elsewhere_dropped_on_the_panel_is_copied_in_and_shown) {
  DropFolders folders("drop_picture");
  // A name outside the 8-bit code page (an omega): the list is read wide.
  const std::string name = "Bild \xCE\xA9 \xC3\xBC.bmp";
  const std::string outside = e2e::Join(folders.elsewhere, name);
  REQUIRE(designer_e2e::WriteBitmap(outside, 240, 160));
  InProcessDesigner d(folders.folder);

  DropOn(d.panel.hwnd(), {outside});

  REQUIRE_EQ(static_cast<size_t>(1), d.desktop.boxes.size());
  CHECK_EQ(std::string("Copy File"), d.desktop.boxes[0].title);
  CHECK(d.desktop.boxes[0].text.find(outside) != std::string::npos);
  CHECK_EQ(name, e2e::TextOf(d.Control(C::kBitmapNameBox)));
  CHECK(e2e::FileExists(e2e::Join(folders.folder, name)));
  // The preview takes the picture's size.
  const RECT outer = e2e::WindowRect(d.preview.hwnd());
  CHECK_EQ(240L, outer.right - outer.left);
  CHECK_EQ(160L, outer.bottom - outer.top);
  // Written in UTF-8, since the name does not fit the code page.
  CHECK(WrittenLines(d, folders.folder).at(0).find(name) != std::string::npos);
}

E2E_CASE(a_picture_dropped_on_the_preview_beside_the_buttons_becomes_the_picture) {
  DropFolders folders("drop_on_preview");
  REQUIRE(designer_e2e::WriteBitmap(e2e::Join(folders.folder, "art.bmp"), 320, 240));
  InProcessDesigner d(folders.folder);
  // Above button 0 (at 30, 40).
  DropOn(d.preview.hwnd(), {e2e::Join(folders.folder, "art.bmp")}, {10, 10});
  CHECK(d.desktop.boxes.empty());
  CHECK_EQ(std::string("art.bmp"), e2e::TextOf(d.Control(C::kBitmapNameBox)));
  // The links stayed.
  const std::vector<std::string> lines = WrittenLines(d, folders.folder);
  REQUIRE(lines.size() >= 15u);
  CHECK_EQ(std::string("%one.txt"), lines[12]);
  CHECK_EQ(std::string("%two.txt"), lines[14]);
}

E2E_CASE(a_file_dropped_on_a_preview_button_becomes_its_link) {
  DropFolders folders("drop_link");
  REQUIRE(e2e::MakeFolders(e2e::Join(folders.folder, "docs")));
  REQUIRE(e2e::WriteText(e2e::Join(folders.folder, "docs\\read me.txt"), "text"));
  REQUIRE(e2e::WriteText(e2e::Join(folders.elsewhere, "setup.exe"), "program"));
  InProcessDesigner d(folders.folder);

  // Inside the folder: no question.
  DropOn(d.preview.hwnd(), {e2e::Join(folders.folder, "docs\\read me.txt")}, MiddleOf(d, 1));
  CHECK(d.desktop.boxes.empty());
  // From elsewhere: copied after the question.
  DropOn(d.preview.hwnd(), {e2e::Join(folders.elsewhere, "setup.exe")}, MiddleOf(d, 0));
  REQUIRE_EQ(static_cast<size_t>(1), d.desktop.boxes.size());
  CHECK_EQ(std::string("Copy File"), d.desktop.boxes[0].title);
  std::string copied;
  CHECK(e2e::ReadText(e2e::Join(folders.folder, "setup.exe"), &copied));
  CHECK_EQ(std::string("program"), copied);

  const std::vector<std::string> lines = WrittenLines(d, folders.folder);
  REQUIRE(lines.size() >= 15u);
  CHECK_EQ(std::string("logo.bmp"), lines[0]);
  CHECK_EQ(std::string("&One"), lines[11]);
  CHECK_EQ(std::string("%setup.exe"), lines[12]);
  CHECK_EQ(std::string("&Two"), lines[13]);
  CHECK_EQ(std::string("%docs\\read me.txt"), lines[14]);
}

E2E_CASE(a_copy_refused_or_a_name_kept_changes_nothing) {
  DropFolders folders("drop_kept");
  REQUIRE(designer_e2e::WriteBitmap(e2e::Join(folders.elsewhere, "logo.bmp"), 50, 50));
  REQUIRE(e2e::WriteText(e2e::Join(folders.elsewhere, "one.txt"), "new"));
  REQUIRE(e2e::WriteText(e2e::Join(folders.folder, "one.txt"), "old"));
  InProcessDesigner d(folders.folder);
  std::string before;
  REQUIRE(e2e::ReadText(e2e::Join(folders.folder, "logo.bmp"), &before));

  // Copy: yes; replace the picture of the same name: no.
  d.desktop.answers = {lumo::MessageAnswer::kYes, lumo::MessageAnswer::kNo};
  DropOn(d.panel.hwnd(), {e2e::Join(folders.elsewhere, "logo.bmp")});
  // Copy of a link: no.
  d.desktop.answers = {lumo::MessageAnswer::kNo};
  DropOn(d.preview.hwnd(), {e2e::Join(folders.elsewhere, "one.txt")}, MiddleOf(d, 1));

  REQUIRE_EQ(static_cast<size_t>(3), d.desktop.boxes.size());
  CHECK_EQ(std::string("Replace File"), d.desktop.boxes[1].title);
  std::string after;
  CHECK(e2e::ReadText(e2e::Join(folders.folder, "logo.bmp"), &after));
  CHECK(before == after);
  CHECK(e2e::ReadText(e2e::Join(folders.folder, "one.txt"), &after));
  CHECK_EQ(std::string("old"), after);
  const std::vector<std::string> lines = WrittenLines(d, folders.folder);
  REQUIRE(lines.size() >= 15u);
  CHECK_EQ(std::string("%two.txt"), lines[14]);
}

E2E_CASE(several_files_or_a_folder_are_refused_with_a_message) {
  DropFolders folders("drop_refused");
  REQUIRE(designer_e2e::WriteBitmap(e2e::Join(folders.elsewhere, "a.bmp"), 20, 20));
  REQUIRE(designer_e2e::WriteBitmap(e2e::Join(folders.elsewhere, "b.bmp"), 20, 20));
  InProcessDesigner d(folders.folder);
  DropOn(d.panel.hwnd(),
         {e2e::Join(folders.elsewhere, "a.bmp"), e2e::Join(folders.elsewhere, "b.bmp")});
  DropOn(d.preview.hwnd(), {folders.elsewhere}, MiddleOf(d, 0));
  REQUIRE_EQ(static_cast<size_t>(2), d.desktop.boxes.size());
  CHECK_EQ(std::string("Drag and Drop"), d.desktop.boxes[0].title);
  CHECK_EQ(std::string("Please drop one file at a time."), d.desktop.boxes[0].text.substr(0, 31));
  CHECK_EQ(std::string("A folder cannot be dropped here, only a file."),
           d.desktop.boxes[1].text.substr(0, 45));
  CHECK_EQ(std::string("logo.bmp"), e2e::TextOf(d.Control(C::kBitmapNameBox)));
  CHECK(!e2e::FileExists(e2e::Join(folders.folder, "a.bmp")));
}

E2E_CASE(a_drop_message_without_a_drop_is_ignored) {
  DropFolders folders("drop_forged");
  InProcessDesigner d(folders.folder);
  // What another program may post: a handle of its own, which means
  // nothing here.
  for (HWND window : {d.panel.hwnd(), d.preview.hwnd()}) {
    REQUIRE(PostMessageW(window, WM_DROPFILES, 0x00ba0000, 0));
    REQUIRE(PostMessageW(window, WM_DROPFILES, 0, 0));
    RunMessages();
  }
  CHECK(d.desktop.boxes.empty());
  CHECK_EQ(std::string("logo.bmp"), e2e::TextOf(d.Control(C::kBitmapNameBox)));
}
