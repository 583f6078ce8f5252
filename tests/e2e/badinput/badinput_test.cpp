// The bad-input matrix: one table of damaged menu files and broken pictures,
// each run through one of the three readers of the real programs:
//
// --reader=first    the player's start-up reads it as "lumoplay.ini"
// --reader=chained  the player's chained load reads it after a click
// --reader=designer the designer's start-up reads it as "lumoplay.ini"
//
// For every row the program shows the message or the fallback it is meant to
// show, never faults (an exception exit code or a crash dialog) nor hangs,
// and keeps working afterwards: the player can still load a chained menu, the
// designer can still write its menu file.
#include <cstdio>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "driver/pictures.h"
#include "soak/menu_fixture.h"

namespace {

using fixture::Lines;

// How a reader must answer a row.
enum class Expect {
  kShown,           // no message; the menu window shows
  kLogoEnds,        // the start-up's missing-bitmap message, then the program ends
  kTooManyEnds,     // the more-than-20-buttons message, then the program ends
  kLogoGoesOn,      // the chained load's missing-bitmap message, then the menu shows
  kShownMaybeLogo,  // the menu shows, after the chained load's bitmap message or none
  kAny,             // any of the reader's own messages; shown or ended, never a fault
};

struct Row {
  std::string name;
  std::string file;  // the damaged menu file's bytes
  Expect first;      // the player's start-up
  Expect chained;    // the player's chained load
  // Button 0 keeps the chained-menu link "lumonext.ini" through the damage, so
  // a click on it must load that menu (in the chained load button 0 also keeps
  // its old link when the damaged file gives it none).
  bool link_kept_first;
  bool link_kept_chained;
  // The row's picture must be refused as a broken BMP is: in the first load
  // the window holds its buttons, in the chained load the old picture stays.
  bool picture_refused = false;
  // The one box the designer shows for the row besides the fit message
  // (none when empty): it keeps a caption longer than a button shows cut.
  std::string designer_notice = "";
};

// The window of SoundLines() without a picture: its buttons' box (30 + 100
// + 30 by 10 + 2 * 23 + 20 + 10) inside the border; and with logo.bmp.
constexpr int kButtonsOnlyWidth = 162, kButtonsOnlyHeight = 88;
constexpr int kLogoWidth = 322, kLogoHeight = 242;

const char kNext[] = "lumonext.ini";
const char kTooMany[] = "No more than 20 buttons allowed. Please define fewer and restart";
const char kFitMessage[] =
    "The Buttons appeared to be placed off the form,\rand so have been readjusted to appear on "
    "the form";

bool StartsWith(const std::string& text, const std::string& head) {
  return text.compare(0, head.size(), head) == 0;
}
bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}
bool IsStartLogoMessage(const std::string& t) {
  return StartsWith(t, "Logo Image \"") && EndsWith(t, "\" is missing, Exiting...");
}
bool IsChainedLogoMessage(const std::string& t) {
  return StartsWith(t, "Logo image: \r\n") &&
         EndsWith(t, "\r\n is missing, background image cannot be changed...");
}

// A sound three-button menu: button 0 chains to lumonext.ini, button 1 opens a
// document, button 2 is an exit button.
Lines SoundLines() {
  return {"logo.bmp",
          "0",
          "3",
          "100",
          "20",
          "10",
          "30",
          "0",
          "0",
          "reserved one",
          "reserved two",
          "Damaged &0",
          kNext,
          "Damaged &1",
          "%two.txt",
          "Damaged &2",
          "",
          "",
          ""};
}

std::string Junk(size_t size, unsigned seed) {
  std::string bytes(size, '\0');
  for (auto& b : bytes) {
    seed = seed * 1103515245u + 12345u;
    b = static_cast<char>(seed >> 16);
  }
  return bytes;
}

std::string Entries(int count) {
  const Lines sound = SoundLines();
  Lines lines(sound.begin(), sound.begin() + 11);
  for (int i = 0; i < count; ++i) {
    lines.push_back("Damaged &" + std::to_string(i));
    lines.push_back(kNext);
  }
  lines.push_back("");
  lines.push_back("");
  return fixture::Join(lines);
}

// The images of the sample suite that are broken (b) or questionable (q),
// copied into `folder` as b_<name> and q_<name>.
std::vector<std::string> CopySuiteImages(const std::string& folder) {
  std::vector<std::string> names;
  const std::string suite = e2e::Paths().bmpsuite;
  if (suite.empty()) return names;
  for (const char* kind : {"b", "q"}) {
    WIN32_FIND_DATAA found;
    HANDLE h = FindFirstFileA(e2e::Join(e2e::Join(suite, kind), "*.bmp").c_str(), &found);
    if (h == INVALID_HANDLE_VALUE) continue;
    do {
      const std::string name = std::string(kind) + "_" + found.cFileName;
      if (e2e::CopyTo(e2e::Join(e2e::Join(suite, kind), found.cFileName),
                      e2e::Join(folder, name))) {
        names.push_back(name);
      }
    } while (FindNextFileA(h, &found));
    FindClose(h);
  }
  return names;
}

std::vector<Row> Table(const std::vector<std::string>& images,
                       const std::vector<std::string>& damaged_pictures) {
  using E = Expect;
  std::vector<Row> rows;
  const Lines sound = SoundLines();
  const auto with_line = [&](size_t index, const std::string& text) {
    Lines lines = sound;
    lines[index] = text;
    return fixture::Join(lines);
  };

  rows.push_back({"empty file", "", E::kLogoEnds, E::kShownMaybeLogo, false, true});
  for (size_t kept = 1; kept <= 11; ++kept) {
    rows.push_back({"header cut after line " + std::to_string(kept),
                    fixture::Join(Lines(sound.begin(), sound.begin() + kept)), E::kShown, E::kShown,
                    false, true});
  }
  rows.push_back(
      {"header cut inside line 1", "logo.b", E::kLogoEnds, E::kShownMaybeLogo, false, true});
  for (size_t line = 2; line <= 8; ++line) {
    const std::string at = " in line " + std::to_string(line);
    rows.push_back({"letters" + at, with_line(line - 1, "abc"), E::kShown, E::kShown, true, true});
    rows.push_back({"letters after digits" + at, with_line(line - 1, "12abc"), E::kShown, E::kShown,
                    true, true});
    rows.push_back({"huge number" + at, with_line(line - 1, "99999999999999999999"), E::kShown,
                    E::kShown, true, true});
    rows.push_back(
        {"huge exponent" + at, with_line(line - 1, "1E+300"), E::kShown, E::kShown, true, true});
    rows.push_back({"negative number" + at, with_line(line - 1, "-2147483649"), E::kShown,
                    E::kShown, true, true});
  }
  rows.push_back({"21 entries", Entries(21), E::kTooManyEnds, E::kTooManyEnds, false, false});
  rows.push_back({"40 entries", Entries(40), E::kTooManyEnds, E::kTooManyEnds, false, false});
  {
    Lines open = sound;
    open.resize(open.size() - 2);
    rows.push_back(
        {"no closing empty lines", fixture::Join(open), E::kShown, E::kShown, true, true});
  }
  rows.push_back({"LF line ends", fixture::Join(sound, "\n"), E::kShown, E::kShown, true, true});
  rows.push_back({"CR line ends", fixture::Join(sound, "\r"), E::kShown, E::kShown, true, true});
  {
    Lines nul = sound;
    nul[9] = std::string("reserved\0one", 12);
    nul[13] = std::string("Dam\0aged &1", 11);
    nul[14] = std::string("%two\0.txt", 9);
    rows.push_back({"NUL bytes in texts", fixture::Join(nul), E::kShown, E::kShown, true, true});
    rows.push_back({"NUL bytes in a number",
                    with_line(2, std::string("3\0"
                                             "7",
                                             3)),
                    E::kShown, E::kShown, true, true});
    rows.push_back({"NUL byte in the bitmap name", with_line(0, std::string("logo.bmp\0x", 10)),
                    E::kAny, E::kAny, false, false});
  }
  rows.push_back({"binary junk", Junk(4096, 7), E::kAny, E::kAny, false, false});
  rows.push_back({"binary junk after the header",
                  fixture::Join(Lines(sound.begin(), sound.begin() + 11)) + Junk(4096, 11), E::kAny,
                  E::kAny, false, false});
  rows.push_back({"10 MB caption", with_line(13, std::string(10u << 20, 'W')), E::kShown, E::kShown,
                  true, true});
  rows.back().designer_notice =
      "The caption of button 2 is longer than 1,024 characters, more than any button can "
      "show.\r\nLUMOedit keeps the first 1,024 characters, as the players show them; WRITE "
      "saves the shortened caption.";
  rows.push_back({"bitmap name that is a folder", with_line(0, "images"), E::kLogoEnds,
                  E::kLogoGoesOn, false, true});
  for (const auto& image : images) {
    rows.push_back({"background " + image, with_line(0, image), E::kShown, E::kShown, true, true});
  }
  for (const auto& picture : damaged_pictures) {
    rows.push_back(
        {"background " + picture, with_line(0, picture), E::kShown, E::kShown, true, true, true});
  }
  return rows;
}

// ---- running a program -----------------------------------------------------

// What a program did while it was served.
struct Observed {
  std::vector<std::string> messages;  // the texts of the message boxes, in order
  bool ended = false;
  DWORD exit_code = 0;
  bool hung = false;
};

void NoteEnd(e2e::Process& p, Observed& o) {
  o.ended = true;
  p.WaitExit(e2e::kDefaultTimeoutMs, &o.exit_code);
}

// Answers the program's message boxes with OK, recording them, until `done`
// holds, the program ends, or a minute passes without either (a hang).
template <typename Done>
void Serve(e2e::Process& p, Observed& o, Done done) {
  for (;;) {
    HWND box = nullptr;
    const bool moved = e2e::WaitFor(
        [&] { return !p.Running() || (box = e2e::FindMessageBox(p.pid())) != nullptr || done(); });
    if (!moved) {
      o.hung = true;
      return;
    }
    if (!p.Running()) {
      NoteEnd(p, o);
      return;
    }
    if (!box) return;
    o.messages.push_back(e2e::ReadMessageBox(box).text);
    e2e::AnswerMessageBox(box, IDOK);
    e2e::WaitGone(box);
    if (o.messages.size() > 5) {  // a box that keeps coming back
      o.hung = true;
      return;
    }
  }
}

// What can be seen of a program from outside: its visible windows, where they
// stand and how many visible children each has.
std::vector<long> Snapshot(DWORD pid) {
  std::vector<long> seen;
  for (HWND w : e2e::TopWindows(pid)) {
    const RECT r = e2e::WindowRect(w);
    seen.insert(seen.end(), {r.left, r.top, r.right, r.bottom});
    long shown = 0;
    for (HWND c : e2e::Children(w)) shown += IsWindowVisible(c) ? 1 : 0;
    seen.push_back(shown);
  }
  return seen;
}

// Waits until the program is quiet: it answers messages and nothing of it
// changes for 200 ms. Work that a handler leaves queued for later (a click
// that the window posts to itself) runs and ends within that time, and every
// message box it opens is served.
void Settle(e2e::Process& p, Observed& o) {
  for (int round = 0; round < 60; ++round) {
    if (!p.Running()) {
      NoteEnd(p, o);
      return;
    }
    if (!e2e::FindMessageBox(p.pid())) {
      for (HWND w : e2e::TopWindows(p.pid())) {
        if (!fixture::Responds(w)) {
          o.hung = true;
          return;
        }
      }
    }
    const auto before = Snapshot(p.pid());
    HWND box = nullptr;
    const bool changed = e2e::WaitFor(
        [&] {
          return !p.Running() || (box = e2e::FindMessageBox(p.pid())) != nullptr ||
                 Snapshot(p.pid()) != before;
        },
        200);
    if (!changed) return;
    if (box) {
      o.messages.push_back(e2e::ReadMessageBox(box).text);
      e2e::AnswerMessageBox(box, IDOK);
      e2e::WaitGone(box);
    }
  }
  o.hung = true;
}

struct SendJob {
  HWND window;
  UINT message;
  WPARAM wparam;
  LPARAM lparam;
  volatile LONG finished;
};

DWORD WINAPI SendAndWait(LPVOID data) {
  auto* job = static_cast<SendJob*>(data);
  DWORD_PTR result = 0;
  SendMessageTimeoutA(job->window, job->message, job->wparam, job->lparam, SMTO_NORMAL, 60000,
                      &result);
  InterlockedExchange(&job->finished, 1);
  return 0;
}

// Sends a message and serves the message boxes its handling opens, until the
// handler has returned and the program is quiet again.
void SendAndServe(e2e::Process& p, Observed& o, HWND window, UINT message, WPARAM wparam,
                  LPARAM lparam, bool settle = true) {
  SendJob job{window, message, wparam, lparam, 0};
  HANDLE thread = CreateThread(nullptr, 0, SendAndWait, &job, 0, nullptr);
  Serve(p, o, [&] { return job.finished != 0; });
  if (o.hung) p.Kill();  // the sender gives up once its target is gone
  WaitForSingleObject(thread, 65000);
  CloseHandle(thread);
  if (settle && !o.hung && !o.ended) Settle(p, o);
}

// A click on button 0 as its window receives it, whatever the button's size.
// The window may run the click later, from its own queue; a marker posted
// behind it, the button's pushed look (which no load touches), shows when the
// queue has got past the click.
void ClickAndServe(e2e::Process& p, Observed& o, HWND button0) {
  SendAndServe(p, o, GetParent(button0), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button0), BN_CLICKED),
               reinterpret_cast<LPARAM>(button0), false);
  if (o.hung || o.ended) return;
  PostMessageA(button0, BM_SETSTATE, TRUE, 0);
  Serve(p, o, [&] {
    DWORD_PTR state = 0;
    return SendMessageTimeoutA(button0, BM_GETSTATE, 0, 0, SMTO_ABORTIFHUNG, 5000, &state) &&
           (state & BST_PUSHED);
  });
  if (!o.hung && !o.ended) PostMessageA(button0, BM_SETSTATE, FALSE, 0);
}

HWND MenuWindow(const e2e::Process& p) {
  auto found = e2e::TopWindows(p.pid(), fixture::kPlayerClass);
  return found.empty() ? nullptr : found.front();
}

// The window's button whose caption begins with `head` (read from the window
// manager's copy: a 10 MB caption is not fetched).
HWND ButtonStarting(HWND window, const std::string& head) {
  for (HWND b : e2e::Children(window, "Button")) {
    char text[64] = {};
    GetWindowTextA(b, text, sizeof text);
    if (StartsWith(text, head)) return b;
  }
  return nullptr;
}

// The checks every run ends with: no fault, no hang, no crash dialog.
void CheckSound(const Observed& o) {
  CHECK(!o.hung);
  if (o.ended) CHECK(!fixture::IsFault(o.exit_code));
  CHECK(!fixture::CrashDialogShown());
}

// The row's outcome in the test's output: what the program showed and did.
void Report(const Observed& o, bool shown) {
  for (const auto& text : o.messages) {
    std::string printable;
    for (char c : text.substr(0, 160)) {
      printable += c == '\r'              ? std::string("\\r")
                   : c == '\n'            ? std::string("\\n")
                   : (c >= 32 && c < 127) ? std::string(1, c)
                                          : std::string("?");
    }
    std::printf("      message \"%s\"\n", printable.c_str());
  }
  if (o.hung) std::printf("      no answer within 30 s\n");
  if (o.ended) std::printf("      ended, exit code 0x%lX\n", o.exit_code);
  if (shown) std::printf("      shown\n");
}

void CheckExpected(Expect expect, bool chained, const Observed& o, bool shown) {
  const auto& m = o.messages;
  Report(o, shown);
  switch (expect) {
    case Expect::kShown:
      CHECK(m.empty());
      CHECK(shown);
      break;
    case Expect::kLogoEnds:
      REQUIRE_EQ(size_t{1}, m.size());
      CHECK(IsStartLogoMessage(m[0]));
      CHECK(o.ended);
      break;
    case Expect::kTooManyEnds:
      REQUIRE_EQ(size_t{1}, m.size());
      CHECK_EQ(std::string(kTooMany), m[0]);
      CHECK(o.ended);
      break;
    case Expect::kLogoGoesOn:
      REQUIRE_EQ(size_t{1}, m.size());
      CHECK(IsChainedLogoMessage(m[0]));
      CHECK(shown);
      break;
    case Expect::kShownMaybeLogo:
      CHECK(m.size() <= 1);
      if (!m.empty()) CHECK(IsChainedLogoMessage(m[0]));
      CHECK(shown);
      break;
    case Expect::kAny:
      for (const auto& text : m) {
        CHECK(text == kTooMany ||
              (chained ? IsChainedLogoMessage(text) : IsStartLogoMessage(text)));
      }
      CHECK(shown || o.ended);
      break;
  }
}

// ---- the three readers -----------------------------------------------------

struct Folder {
  std::string path;
  std::vector<std::string> images;
  std::vector<std::string> damaged_pictures;  // PNG, JPEG, GIF and metafiles
};

Folder Prepare(const std::string& name, const std::string& exe, const std::string& exe_name) {
  Folder f;
  f.path = e2e::Join(e2e::Paths().work, name);
  e2e::EmptyFolder(f.path);
  e2e::CopyTo(exe, e2e::Join(f.path, exe_name));
  fixture::WriteBmp(e2e::Join(f.path, "logo.bmp"), 320, 240, RGB(40, 80, 120));
  e2e::MakeFolders(e2e::Join(f.path, "images"));
  f.images = CopySuiteImages(f.path);
  if (f.images.empty()) std::printf("    no sample images: the background rows are left out\n");
  // Named by no kind of their own: the programs decide by the content.
  for (const e2e::NamedPicture& picture : e2e::DamagedPictures()) {
    const std::string file = "damaged_" + picture.name + ".pic";
    if (e2e::WriteText(e2e::Join(f.path, file), picture.bytes)) f.damaged_pictures.push_back(file);
  }
  return f;
}

const std::string& Good() {
  static const std::string text = fixture::Join(fixture::MenuLines("logo.bmp", 2, "Good", ""));
  return text;
}

// After the damage, button 0 still loads a chained menu.
void CheckChainStillLoads(e2e::Process& p, HWND window, HWND button0) {
  Observed o;
  ClickAndServe(p, o, button0);
  CheckSound(o);
  const bool loaded = e2e::WaitFor([&] { return fixture::ShowsMenu(window, "Good", 2); });
  std::printf("      then a click on button 0:\n");
  Report(o, loaded);
  CHECK(o.messages.empty());
  CHECK(loaded);
}

void RunPlayerFirst(const Folder& f, const Row& row) {
  const std::string exe = e2e::Join(f.path, "LUMOplay.exe");
  REQUIRE(e2e::WriteText(e2e::Join(f.path, "lumoplay.ini"), row.file));
  REQUIRE(e2e::WriteText(e2e::Join(f.path, kNext), Good()));
  e2e::Process p;
  REQUIRE(p.Start(exe));
  Observed o;
  HWND window = nullptr;
  // Every message of the start-up comes before its window shows.
  Serve(p, o, [&] { return (window = MenuWindow(p)) != nullptr && fixture::Responds(window); });
  CheckSound(o);
  const bool shown = !o.ended && !o.hung && window && e2e::IsVisible(window);
  CheckExpected(row.first, false, o, shown);
  if (!shown) return;
  if (row.picture_refused) {
    const RECT r = e2e::WindowRect(window);
    CHECK_EQ(kButtonsOnlyWidth, static_cast<int>(r.right - r.left));
    CHECK_EQ(kButtonsOnlyHeight, static_cast<int>(r.bottom - r.top));
  }
  if (row.link_kept_first) {
    HWND button0 = ButtonStarting(window, "Damaged &0");
    REQUIRE(button0 != nullptr);
    CheckChainStillLoads(p, window, button0);
  } else {
    CHECK(fixture::Responds(window));
  }
}

void RunPlayerChained(const Folder& f, const Row& row) {
  const std::string exe = e2e::Join(f.path, "LUMOplay.exe");
  REQUIRE(e2e::WriteText(e2e::Join(f.path, "lumoplay.ini"),
                         fixture::Join(fixture::MenuLines("logo.bmp", 2, "Start", kNext))));
  REQUIRE(e2e::WriteText(e2e::Join(f.path, kNext), row.file));
  e2e::Process p;
  REQUIRE(p.Start(exe));
  HWND window = e2e::WaitTopWindow(p.pid(), fixture::kPlayerClass);
  REQUIRE(window != nullptr);
  REQUIRE(e2e::WaitFor([&] { return fixture::ShowsMenu(window, "Start", 2); }));
  // Button 0 outlives every load: the same handle serves after the damage.
  HWND button0 = ButtonStarting(window, "Start &0");
  REQUIRE(button0 != nullptr);

  Observed o;
  ClickAndServe(p, o, button0);
  CheckSound(o);
  const bool shown = !o.ended && !o.hung && e2e::IsVisible(window) && fixture::Responds(window);
  CheckExpected(row.chained, true, o, shown);
  if (!shown) return;
  if (row.picture_refused) {
    const RECT r = e2e::WindowRect(window);
    CHECK_EQ(kLogoWidth, static_cast<int>(r.right - r.left));
    CHECK_EQ(kLogoHeight, static_cast<int>(r.bottom - r.top));
  }
  if (row.link_kept_chained) {
    REQUIRE(e2e::WriteText(e2e::Join(f.path, kNext), Good()));
    CheckChainStillLoads(p, window, button0);
  } else {
    CHECK(fixture::Responds(window));
  }
}

void RunDesigner(const Folder& f, const Row& row) {
  const std::string menu = e2e::Join(f.path, "lumoplay.ini");
  REQUIRE(e2e::WriteText(menu, row.file));
  e2e::Process p;
  REQUIRE(p.Start(e2e::Join(f.path, "LUMOedit.exe"), "", f.path));
  Observed o;
  HWND panel = nullptr;
  Serve(p, o, [&] {
    auto found = e2e::TopWindows(p.pid(), "", fixture::kPanelTitle);
    panel = found.empty() ? nullptr : found.front();
    return panel && fixture::Responds(panel) && !e2e::FindMessageBox(p.pid());
  });
  if (!o.hung && !o.ended) Settle(p, o);
  CheckSound(o);
  REQUIRE(!o.ended && !o.hung && panel);
  Report(o, true);
  int notices = 0;
  for (const auto& text : o.messages) {
    if (!row.designer_notice.empty() && text == row.designer_notice) {
      ++notices;
    } else {
      CHECK_EQ(std::string(kFitMessage), text);
    }
  }
  CHECK_EQ(row.designer_notice.empty() ? 0 : 1, notices);

  // The designer can still write: the file comes back, complete.
  REQUIRE(DeleteFileA(menu.c_str()));
  const auto write = e2e::Children(panel, "Button", "&WRITE");
  REQUIRE(!write.empty());
  Observed w;
  SendAndServe(p, w, write.front(), BM_CLICK, 0, 0);
  CheckSound(w);
  std::printf("      then WRITE:\n");
  Report(w, false);
  CHECK(w.messages.empty());
  std::string written;
  REQUIRE(e2e::WaitFor([&] { return e2e::ReadText(menu, &written); }));
  CHECK(EndsWith(written, "\r\n\r\n"));
  size_t lines = 0;
  for (size_t at = written.find("\r\n"); at != std::string::npos;
       at = written.find("\r\n", at + 2)) {
    ++lines;
  }
  CHECK(lines >= 15);  // eleven header lines, one entry, two closing lines
}

}  // namespace

E2E_CASE(bad_input) {
  const std::string reader = e2e::Arg("reader");
  const auto& paths = e2e::Paths();
  const bool designer = reader == "designer";
  REQUIRE(designer || reader == "first" || reader == "chained");
  const std::string exe = designer ? paths.editor : paths.player;
  if (exe.empty()) e2e::Skip("the program is not in this build");
  const Folder f = Prepare(reader, exe, designer ? "LUMOedit.exe" : "LUMOplay.exe");
  if (designer) REQUIRE(e2e::WriteText(e2e::Join(f.path, "LUMOedit.ini"), "used\r\n"));
  for (const auto& row : Table(f.images, f.damaged_pictures)) {
    e2e::Scope s(row.name);
    std::printf("    %s\n", row.name.c_str());
    std::fflush(stdout);
    try {
      if (designer) {
        RunDesigner(f, row);
      } else if (reader == "first") {
        RunPlayerFirst(f, row);
      } else {
        RunPlayerChained(f, row);
      }
    } catch (const e2e::CaseAborted&) {
      // A REQUIRE ended this row; the failure is recorded, the next row runs.
    }
  }
}
