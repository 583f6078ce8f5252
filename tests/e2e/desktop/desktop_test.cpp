// Win32Desktop under Wine: each service through the probe program, with the
// boxes worked from outside.
#include <string>
#include <vector>

#include "desktop/probe_client.h"
#include "driver/driver.h"

namespace {

// Checks the desktop services from outside, by running the probe program and comparing the exact
// text it reports. Where a box opens, a case starts the probe, waits for the box, reads and
// answers it, and only then collects the result; other cases get the result from a single
// probe::Run. Most tables hold one probe run per row, with a Scope naming the row. Environment
// variables set here are inherited by the probe, so a case that sets an action or record variable
// clears it at its end. The constants at the top repeat the probe's own and must change together
// with them.
const char* const kProgramName = "DesktopProbe";
// Holds a CR LF and a lone CR on purpose; the box must hand back both unchanged.
const char* const kMultiLineText = "First line\r\nSecond line\rThird line";
const char* const kInputPrompt =
    "Type the Text for this Button\r\n\r\nMust be at least one character long\r\n"
    "Use the & Symbol to designate the keyboard shortcut";

std::string Work(const std::string& name) {
  return e2e::Join(e2e::Paths().work, name);
}

// An empty list counts as false; otherwise a probe whose windows were not found would pass as
// fully disabled.
bool AllDisabled(const std::vector<HWND>& windows) {
  for (HWND w : windows) {
    if (IsWindowEnabled(w)) return false;
  }
  return !windows.empty();
}

// Names in a folder, "." and ".." left out.
std::vector<std::string> Listing(const std::string& folder) {
  // Names stay in the order the system lists them. The cases that compare a whole folder as one
  // string depend on that order, since nothing is sorted here.
  std::vector<std::string> names;
  WIN32_FIND_DATAA fd;
  HANDLE h = FindFirstFileA(e2e::Join(folder, "*").c_str(), &fd);
  // A folder that cannot be searched gives an empty list, just as one with no entries does.
  if (h == INVALID_HANDLE_VALUE) return names;
  do {
    std::string n = fd.cFileName;
    if (n != "." && n != "..") names.push_back(n);
  } while (FindNextFileA(h, &fd));
  FindClose(h);
  return names;
}

std::string Joined(const std::vector<std::string>& names) {
  std::string out;
  for (const auto& n : names) out += (out.empty() ? "" : ",") + n;
  return out;
}

}  // namespace

// Each row is one probe run that differs in icon, title, buttons and answer; the three-line text
// is the same throughout. Where the title argument is "-", the probe passes an empty title and the
// box must show the program's name instead.
E2E_CASE(message_box_styles_titles_and_answers) {
  struct Row {
    const char* name;
    const char* style;      // icon and buttons, as the probe takes them
    const char* title_arg;  // "-": none of the caller's
    const char* title;
    e2e::BoxIcon icon;
    // Compared as a whole vector, so the order counts too: Yes before No.
    std::vector<int> buttons;
    int answer;
    const char* result;
  } rows[] = {
      {"plain", "none ok", "-", kProgramName, e2e::BoxIcon::None, {IDOK}, IDOK, "ok"},
      {"stop", "stop ok", "LUMOmenu", "LUMOmenu", e2e::BoxIcon::Stop, {IDOK}, IDOK, "ok"},
      {"question", "question ok", "-", kProgramName, e2e::BoxIcon::Question, {IDOK}, IDOK, "ok"},
      {"exclamation",
       "exclamation ok",
       "Caller title",
       "Caller title",
       e2e::BoxIcon::Exclamation,
       {IDOK},
       IDOK,
       "ok"},
      {"information",
       "information ok",
       "Please Note",
       "Please Note",
       e2e::BoxIcon::Information,
       {IDOK},
       IDOK,
       "ok"},
      {"yes",
       "question yesno",
       "Confirm Scrap Modifications",
       "Confirm Scrap Modifications",
       e2e::BoxIcon::Question,
       {IDYES, IDNO},
       IDYES,
       "yes"},
      {"no",
       "question yesno",
       "-",
       kProgramName,
       e2e::BoxIcon::Question,
       {IDYES, IDNO},
       IDNO,
       "no"},
  };
  for (const auto& row : rows) {
    e2e::Scope scope(row.name);
    e2e::Process p;
    // The "stop" row becomes: message stop ok, then the quoted title LUMOmenu, then breaks. In the
    // probe these are arg(2) to arg(5), so the order of the pieces matters.
    REQUIRE(probe::Start(
        p, std::string("message ") + row.style + " " + probe::Quote(row.title_arg) + " breaks"));
    HWND box = e2e::WaitMessageBox(p.pid());
    REQUIRE(box != nullptr);
    e2e::MessageBoxInfo info = e2e::ReadMessageBox(box);
    CHECK_EQ(std::string(row.title), info.title);
    CHECK_EQ(std::string(kMultiLineText), info.text);
    CHECK_EQ(row.icon, info.icon);
    CHECK_EQ(row.buttons, info.buttons);
    // Modal for the whole program: both of its windows wait.
    CHECK(AllDisabled(probe::Windows(p)));
    // The probe writes its result only after the box has closed, so the answer has to come before
    // Finish.
    REQUIRE(e2e::AnswerMessageBox(box, row.answer));
    CHECK_EQ(std::string(row.result), probe::Finish(p));
  }
}

E2E_CASE(message_box_icon_read_under_another_topmost_window) {
  // Tests share the display: a topmost window of another program comes up
  // over the whole screen, and the box's icon is still told.
  e2e::Process p;
  // The "-" asks for no title and "one" for the single-line text; only the icon matters in this
  // case.
  REQUIRE(probe::Start(p, "message exclamation ok - one"));
  HWND box = e2e::WaitMessageBox(p.pid());
  REQUIRE(box != nullptr);
  const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
  // WS_POPUP has no frame or caption, so the plain window covers the screen from corner to corner.
  HWND cover = CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, "STATIC", "", WS_POPUP, 0, 0, w, h,
                               nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  REQUIRE(cover != nullptr);
  // Shown without being activated, so the cover lies over the box but does not take the
  // activation.
  ShowWindow(cover, SW_SHOWNOACTIVATE);
  // This process has no message loop of its own, so the cover's waiting messages are handled here,
  // before the grey is drawn, and their painting cannot go over it afterwards.
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
  HDC dc = GetDC(cover);
  RECT all{0, 0, w, h};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
  ReleaseDC(cover, dc);
  // GDI may hold drawing calls back in a batch; the flush gets the grey out before the icon is
  // read.
  GdiFlush();
  // Taken before the icon is read, so that the comparison afterwards shows whether the reading
  // moved the box to another layer.
  const bool was_topmost = e2e::IsTopmost(box);
  CHECK_EQ(e2e::BoxIcon::Exclamation, e2e::ReadMessageBox(box).icon);
  CHECK_EQ(was_topmost, e2e::IsTopmost(box));  // the box's layer is left as it was
  e2e::AnswerMessageBox(box, IDOK);
  CHECK_EQ(std::string("ok"), probe::Finish(p));
  // A window can be destroyed only by the thread that made it, so the cover is removed here.
  DestroyWindow(cover);
}

E2E_CASE(message_box_breaks_lines_at_cr_lf_and_lone_cr) {
  // Gives the height of the box's text in pixels, or 0 when the probe did not start or no box came
  // up.
  auto text_height = [](const char* which) {
    e2e::Process p;
    if (!probe::Start(p, std::string("message none ok - ") + which)) return 0L;
    HWND box = e2e::WaitMessageBox(p.pid());
    if (!box) return 0L;
    // Measured while the box is still open; once it is answered its child windows are gone.
    RECT r = e2e::WindowRect(e2e::ChildById(box, 0xFFFF));
    e2e::AnswerMessageBox(box, IDOK);
    probe::Finish(p);
    return r.bottom - r.top;
  };
  long one = text_height("one");
  long three = text_height("breaks");
  REQUIRE(one > 0);
  // Three lines: one after CR LF, one after the lone CR.
  CHECK(three >= 3 * one - 2);
}

// Reads everything from the open box before cancelling it, since its windows do not outlive the
// answer.
E2E_CASE(input_box_shows_prompt_title_and_selected_default) {
  e2e::Process p;
  REQUIRE(probe::Start(p, "input \"Button Text\" \"Old &caption\""));
  HWND box = e2e::WaitInputBox(p.pid());
  REQUIRE(box != nullptr);
  e2e::InputBoxInfo info = e2e::ReadInputBox(box);
  CHECK_EQ(std::string("Button Text"), info.title);
  CHECK_EQ(std::string(kInputPrompt), info.prompt);
  CHECK_EQ(std::string("Old &caption"), info.text);
  CHECK_EQ(0, info.selection_start);
  // "Old &caption" has 12 characters with the ampersand, which counts like any other here, so 0 to
  // 12 is the whole default text.
  CHECK_EQ(12, info.selection_end);
  CHECK(e2e::ChildById(box, IDOK) != nullptr);
  CHECK(e2e::ChildById(box, IDCANCEL) != nullptr);
  CHECK_EQ(std::string("OK"), e2e::TextOf(e2e::ChildById(box, IDOK)));
  CHECK_EQ(std::string("Cancel"), e2e::TextOf(e2e::ChildById(box, IDCANCEL)));
  // The prompt's four lines fit inside the box, above the edit box.
  RECT prompt = e2e::WindowRect(e2e::ChildById(box, 1000));
  // Ids 1000 and 1001 are the prompt and the edit box; their rectangles are in screen coordinates,
  // so they compare directly.
  RECT edit = e2e::WindowRect(e2e::ChildById(box, 1001));
  CHECK(prompt.bottom <= edit.top);
  // Asks for half an edit box's height per prompt line: with an edit box 20 pixels high, the
  // prompt must have at least 40.
  CHECK(prompt.bottom - prompt.top >= 4 * (edit.bottom - edit.top) / 2);
  CHECK(AllDisabled(probe::Windows(p)));
  // The default text is still in the box at this point, yet cancelling must give an empty answer
  // and not that text.
  e2e::InputBoxCancel(box);
  CHECK_EQ(std::string("[]"), probe::Finish(p));
}

// Three ways lead to the same "[]": confirming an emptied box, Cancel and the close box. The two
// rows that leave without OK type a text first, so an answer that kept it would show.
E2E_CASE(input_box_answers) {
  enum How { kOk, kCancel, kClose };
  struct Row {
    const char* name;
    const char* title;
    // nullptr and "" differ: nullptr skips the typing and keeps the default, while "" is typed and
    // empties the box.
    const char* typed;  // nullptr: leave the default
    How how;
    const char* title_shown;
    const char* result;
  } rows[] = {
      {"typed text on OK", "Link Information", "%docs\\a b.txt", kOk, "Link Information",
       "[%docs\\a b.txt]"},
      {"default kept on OK", "Link Information", nullptr, kOk, "Link Information", "[default]"},
      {"emptied on OK", "Button Text", "", kOk, "Button Text", "[]"},
      {"Cancel gives empty", "Button Text", "typed", kCancel, "Button Text", "[]"},
      {"close box gives empty", "Button Text", "typed", kClose, "Button Text", "[]"},
      {"no title: program's name", "", "x", kOk, kProgramName, "[x]"},
  };
  for (const auto& row : rows) {
    e2e::Scope scope(row.name);
    e2e::Process p;
    // The quotes keep an empty title as an argument of its own. Without them "default" would move
    // up one place and become the title.
    REQUIRE(probe::Start(p, "input " + probe::Quote(row.title) + " default"));
    HWND box = e2e::WaitInputBox(p.pid());
    REQUIRE(box != nullptr);
    CHECK_EQ(std::string(row.title_shown), e2e::TextOf(box));
    if (row.typed) {
      e2e::TypeInInputBox(box, row.typed);
      // Confirms that the text arrived before the box is answered, so a typing failure is not
      // mistaken for a wrong answer.
      CHECK_EQ(std::string(row.typed), e2e::ReadInputBox(box).text);
    }
    switch (row.how) {
      case kOk:
        e2e::InputBoxOk(box);
        break;
      case kCancel:
        e2e::InputBoxCancel(box);
        break;
      case kClose:
        // Posted and not sent, so the test does not wait inside the box's own handling of the
        // message.
        PostMessageA(box, WM_CLOSE, 0, 0);
        break;
    }
    CHECK_EQ(std::string(row.result), probe::Finish(p));
  }
}

// Covers both ways a launch can end: failures, told only by their result word, and a real start,
// checked through the record the started program leaves behind.
E2E_CASE(shell_results_and_working_folder) {
  // The blank in the folder name is deliberate: program path and working folder must both survive
  // it.
  const std::string tools = Work("my tools");
  REQUIRE(e2e::MakeFolders(tools));
  const std::string rec = e2e::Join(tools, "rec.exe");
  REQUIRE(e2e::CopyTo(e2e::Paths().recorder, rec));
  // The file exists but its ending belongs to no program, which sets "no-program" apart from a
  // missing file.
  REQUIRE(e2e::WriteText(Work("doc.lumoxyz"), "no program opens this"));
  const std::string record = Work("record.txt");
  // Set in this process, handed down to the probe and from there to the program it starts.
  SetEnvironmentVariableA("LUMO_RECORD", record.c_str());

  struct Row {
    const char* name;
    std::string file, dir;
    // A missing folder is expected as "file-not-found" as well, although the probe also has a word
    // for "path-not-found".
    const char* result;
  } rows[] = {
      {"missing file", Work("nothing.txt"), Work(""), "file-not-found"},
      {"missing folder", Work("no folder\\nothing.txt"), Work("no folder\\"), "file-not-found"},
      {"no association", Work("doc.lumoxyz"), Work(""), "no-program"},
  };
  for (const auto& row : rows) {
    e2e::Scope scope(row.name);
    CHECK_EQ(std::string(row.result),
             probe::Run("shell " + probe::Quote(row.file) + " " + probe::Quote(row.dir)));
  }

  {
    e2e::Scope scope("program started in its folder");
    std::string result =
        probe::Run("shell " + probe::Quote(rec) + " " + probe::Quote(tools + "\\"));
    CHECK_EQ(std::string("started"), result);
    std::vector<e2e::Record> records;
    // "started" can be reported before the new program has done its work, so its record is waited
    // for.
    REQUIRE(e2e::WaitRecords(record, 1, &records));
    CHECK(records[0].command_line.find("rec.exe") != std::string::npos);
    // The folder was passed with a closing backslash, but the program reports its current folder
    // without one.
    CHECK_EQ(tools, records[0].folder);
  }
  // Cleared so that programs started by later cases do not record into this file.
  SetEnvironmentVariableA("LUMO_RECORD", nullptr);
}

// A path exists here only if it is a file that is neither hidden nor a system file; read-only
// makes no difference. A folder, a missing file and an empty name all give "0".
E2E_CASE(file_exists_test) {
  REQUIRE(e2e::WriteText(Work("plain.txt"), "x"));
  REQUIRE(e2e::WriteText(Work("hidden.txt"), "x"));
  REQUIRE(e2e::WriteText(Work("system.txt"), "x"));
  REQUIRE(e2e::WriteText(Work("readonly.txt"), "x"));
  REQUIRE(e2e::MakeFolders(Work("folder")));
  REQUIRE(SetFileAttributesA(Work("hidden.txt").c_str(), FILE_ATTRIBUTE_HIDDEN));
  REQUIRE(SetFileAttributesA(Work("system.txt").c_str(), FILE_ATTRIBUTE_SYSTEM));
  REQUIRE(SetFileAttributesA(Work("readonly.txt").c_str(), FILE_ATTRIBUTE_READONLY));
  // The prefix keeps the attributes (they live in the file system's xattrs).
  REQUIRE((GetFileAttributesA(Work("hidden.txt").c_str()) & FILE_ATTRIBUTE_HIDDEN) != 0);
  // If the attributes did not hold, the hidden and system rows would be testing plain files, so
  // the case stops here.
  REQUIRE((GetFileAttributesA(Work("system.txt").c_str()) & FILE_ATTRIBUTE_SYSTEM) != 0);

  struct Row {
    const char* name;
    std::string path;
    const char* result;
  } rows[] = {
      {"plain file", Work("plain.txt"), "1"},
      {"read-only file", Work("readonly.txt"), "1"},
      {"hidden file", Work("hidden.txt"), "0"},
      {"system file", Work("system.txt"), "0"},
      {"folder", Work("folder"), "0"},
      {"missing", Work("missing.txt"), "0"},
      {"empty name", "", "0"},
  };
  for (const auto& row : rows) {
    e2e::Scope scope(row.name);
    CHECK_EQ(std::string(row.result), probe::Run("exists " + probe::Quote(row.path)));
  }
  // Windows refuses to delete or overwrite a read-only file, so the attribute is taken off again.
  SetFileAttributesA(Work("readonly.txt").c_str(), FILE_ATTRIBUTE_NORMAL);
}

// The names a folder shows its user: files only, none hidden, in their own
// script and case.
E2E_CASE(file_names_in_a_folder) {
  const std::string dir = Work("listing");
  // The listing is compared in full, so a file left from an earlier run would break it.
  e2e::RemoveTree(dir);
  // A folder with a menu file's name: it must be left out for being a folder, whatever its ending.
  REQUIRE(e2e::MakeFolders(e2e::Join(dir, "lumoplay-el.ini")));
  for (const char* name : {"lumoplay.ini", "LUMOPLAY-DE.INI", "lumoplay-fr.ini", "μενού-el.ini"})
    REQUIRE(e2e::WriteText(e2e::Join(dir, name), "x"));
  // Hidden, so lumoplay-fr.ini must be absent from the lists expected below.
  REQUIRE(SetFileAttributesW(e2e::Wide(e2e::Join(dir, "lumoplay-fr.ini")).c_str(),
                             FILE_ATTRIBUTE_HIDDEN));
  // The probe sorts by bytes: "L" comes before "l", and the Greek name, whose UTF-8 bytes are
  // above ASCII, comes last.
  CHECK_EQ(std::string("LUMOPLAY-DE.INI\nlumoplay.ini\nμενού-el.ini\n"),
           probe::Run("files-in " + probe::Quote(dir)));
  // A closing backslash on the folder must make no difference.
  CHECK_EQ(std::string("LUMOPLAY-DE.INI\nlumoplay.ini\nμενού-el.ini\n"),
           probe::Run("files-in " + probe::Quote(dir + "\\")));
  // A folder that does not exist gives an empty list, not an error word.
  CHECK_EQ(std::string(""), probe::Run("files-in " + probe::Quote(e2e::Join(dir, "none"))));
  SetFileAttributesW(e2e::Wide(e2e::Join(dir, "lumoplay-fr.ini")).c_str(), FILE_ATTRIBUTE_NORMAL);
}

// The table runs first and the folder is inspected once at the end, so the final checks cover the
// successes and the failures together.
E2E_CASE(write_file_replaces_whole_or_leaves_old_file) {
  const std::string dir = Work("out");
  REQUIRE(e2e::MakeFolders(e2e::Join(dir, "sub")));
  const std::string menu = e2e::Join(dir, "lumoplay.ini");
  const std::string locked = e2e::Join(dir, "locked.ini");
  REQUIRE(e2e::WriteText(menu, "old content\r\n"));
  REQUIRE(e2e::WriteText(locked, "locked content\r\n"));
  // Read-only stands for a target that cannot be replaced; its old content must come through
  // whole.
  REQUIRE(SetFileAttributesA(locked.c_str(), FILE_ATTRIBUTE_READONLY));

  struct Row {
    const char* name;
    std::string path;
    const char* result;
  } rows[] = {
      {"replaces a file", menu, "1"},
      {"makes a new file", e2e::Join(dir, "lumo2.ini"), "1"},
      {"folder", e2e::Join(dir, "sub"), "0"},
      {"empty path", "", "0"},
      {"missing folder", e2e::Join(dir, "none\\lumo3.ini"), "0"},
      {"read-only file", locked, "0"},
  };
  for (const auto& row : rows) {
    e2e::Scope scope(row.name);
    // The line break travels inside one quoted argument, so the probe receives all 9 bytes as a
    // single text.
    CHECK_EQ(std::string(row.result),
             probe::Run("write " + probe::Quote(row.path) + " \"new\r\ntext\""));
  }
  std::string text;
  CHECK(e2e::ReadText(menu, &text));
  // The old content had 13 bytes and the new has 9, so leftovers of a file merely overwritten from
  // its start would show. It also shows that CR LF is not translated.
  CHECK_EQ(std::string("new\r\ntext"), text);
  CHECK(e2e::ReadText(e2e::Join(dir, "lumo2.ini"), &text));
  CHECK_EQ(std::string("new\r\ntext"), text);
  CHECK(e2e::ReadText(locked, &text));
  CHECK_EQ(std::string("locked content\r\n"), text);
  // The refused write must not have replaced the folder with a file.
  CHECK(e2e::FolderExists(e2e::Join(dir, "sub")));
  // No temporary file stays behind, after success or failure.
  CHECK_EQ(std::string("locked.ini,lumo2.ini,lumoplay.ini,sub"), Joined(Listing(dir)));
  SetFileAttributesA(locked.c_str(), FILE_ATTRIBUTE_NORMAL);
}

// Sources and targets are in separate folders, so the final listing holds only what the copies
// made or left alone.
E2E_CASE(copy_file_replaces_whole_or_leaves_old_file) {
  const std::string from = Work("copy_from");
  const std::string dir = Work("copy_to");
  REQUIRE(e2e::MakeFolders(from));
  REQUIRE(e2e::MakeFolders(e2e::Join(dir, "sub")));
  // Some bytes of every value, more than one chunk of the copy.
  std::string bytes;
  // 7 and 256 share no factor, so each 256 bytes in a row hold every value once: 0, 7, 14 and so
  // on, wrapping after 252 to 3. The 200000 bytes make 781 such rounds and 64 bytes more.
  for (int i = 0; i < 200000; ++i) bytes += static_cast<char>(i * 7 % 256);
  REQUIRE(e2e::WriteText(e2e::Join(from, "movie.bin"), bytes));
  // From a disc: read-only.
  REQUIRE(e2e::WriteText(e2e::Join(from, "disc.txt"), "from a disc"));
  REQUIRE(SetFileAttributesA(e2e::Join(from, "disc.txt").c_str(), FILE_ATTRIBUTE_READONLY));
  REQUIRE(e2e::WriteText(e2e::Join(dir, "old.bin"), "old"));
  REQUIRE(e2e::WriteText(e2e::Join(dir, "locked.txt"), "locked"));
  REQUIRE(SetFileAttributesA(e2e::Join(dir, "locked.txt").c_str(), FILE_ATTRIBUTE_READONLY));

  struct Row {
    const char* name;
    // Success needs an existing source file and a target that can be replaced or created; each
    // failing row breaks one of these conditions.
    std::string from, to;
    const char* result;
  } rows[] = {
      {"makes a new file", e2e::Join(from, "movie.bin"), e2e::Join(dir, "movie.bin"), "1"},
      {"replaces a file", e2e::Join(from, "movie.bin"), e2e::Join(dir, "old.bin"), "1"},
      {"a read-only file", e2e::Join(from, "disc.txt"), e2e::Join(dir, "disc.txt"), "1"},
      {"missing file", e2e::Join(from, "none.bin"), e2e::Join(dir, "none.bin"), "0"},
      {"onto a read-only file", e2e::Join(from, "movie.bin"), e2e::Join(dir, "locked.txt"), "0"},
      {"onto a folder", e2e::Join(from, "movie.bin"), e2e::Join(dir, "sub"), "0"},
      {"a folder", from, e2e::Join(dir, "folder.bin"), "0"},
      {"missing folder", e2e::Join(from, "movie.bin"), e2e::Join(dir, "none\\a.bin"), "0"},
  };
  for (const auto& row : rows) {
    e2e::Scope scope(row.name);
    CHECK_EQ(std::string(row.result),
             probe::Run("copy " + probe::Quote(row.from) + " " + probe::Quote(row.to)));
  }
  std::string text;
  CHECK(e2e::ReadText(e2e::Join(dir, "movie.bin"), &text));
  CHECK(text == bytes);
  CHECK(e2e::ReadText(e2e::Join(dir, "old.bin"), &text));
  // The target held just "old", so this shows a full replacement by a much longer file.
  CHECK(text == bytes);
  CHECK(e2e::ReadText(e2e::Join(dir, "locked.txt"), &text));
  CHECK_EQ(std::string("locked"), text);
  // The copy of a disc's file can be replaced later.
  const DWORD copied = GetFileAttributesA(e2e::Join(dir, "disc.txt").c_str());
  // The source is read-only, but its copy must not be. A copy that is missing fails here too.
  CHECK(copied != INVALID_FILE_ATTRIBUTES && (copied & FILE_ATTRIBUTE_READONLY) == 0);
  // No temporary file stays behind, after success or failure.
  CHECK_EQ(std::string("disc.txt,locked.txt,movie.bin,old.bin,sub"), Joined(Listing(dir)));
  CHECK_EQ(std::string("1"), probe::Run("is-folder " + probe::Quote(from)));
  // "0" has two meanings: a name that is a file, and below it a name that does not exist.
  CHECK_EQ(std::string("0"), probe::Run("is-folder " + probe::Quote(e2e::Join(from, "disc.txt"))));
  CHECK_EQ(std::string("0"), probe::Run("is-folder " + probe::Quote(e2e::Join(from, "none"))));
  // Both read-only files are made writable again, or they could not be deleted or written by
  // another run.
  SetFileAttributesA(e2e::Join(dir, "locked.txt").c_str(), FILE_ATTRIBUTE_NORMAL);
  SetFileAttributesA(e2e::Join(from, "disc.txt").c_str(), FILE_ATTRIBUTE_NORMAL);
}

E2E_CASE(read_file_whole_or_nothing) {
  const std::string content("line 1\r\nline\0two\rend", 20);
  REQUIRE(e2e::WriteText(Work("data.bin"), content));
  REQUIRE(e2e::WriteText(Work("empty.ini"), ""));
  REQUIRE(e2e::MakeFolders(Work("dir.ini")));
  struct Row {
    const char* name;
    std::string path;
    // A std::string, unlike the const char* of other tables, because the first row's result
    // contains the zero byte.
    std::string result;
  } rows[] = {
      {"whole file, any bytes", Work("data.bin"), "1:" + content},
      {"empty file", Work("empty.ini"), "1:"},
      {"folder", Work("dir.ini"), "0:untouched"},
      {"missing", Work("missing.ini"), "0:untouched"},
      {"empty path", "", "0:untouched"},
  };
  for (const auto& row : rows) {
    e2e::Scope scope(row.name);
    // An empty file gives "1:" and a failed read "0:untouched", so a file with nothing in it is
    // not taken for one that could not be read.
    CHECK_EQ(row.result, probe::Run("read " + probe::Quote(row.path)));
  }
}

// The program reports the folder it was started from, so copies of it are placed where the answers
// differ and each is run from there.
E2E_CASE(program_folder_root_and_subfolder) {
  // The files are placed through this path but started through R:, which shows the same folder as
  // a drive.
  const std::string rdrive = e2e::Paths().rdrive;
  REQUIRE(!rdrive.empty());
  // R:\ is shared by the run's tests: names of this test's own.
  const std::string root_copy = e2e::Join(rdrive, "desktop_probe_root.exe");
  const std::string sub = e2e::Join(rdrive, "desktop_probe\\sub");
  REQUIRE(e2e::MakeFolders(sub));
  REQUIRE(e2e::CopyTo(probe::Exe(), root_copy));
  REQUIRE(e2e::CopyTo(probe::Exe(), e2e::Join(sub, "probe.exe")));
  REQUIRE(e2e::CopyTo(probe::Exe(), Work("probe.exe")));

  struct Row {
    const char* name;
    std::string exe;
    // Only a drive's root keeps its closing backslash, "[R:\]"; other folders come without one.
    std::string result;
  } rows[] = {
      {"drive root", "R:\\desktop_probe_root.exe", "[R:\\]"},
      {"subfolder", "R:\\desktop_probe\\sub\\probe.exe", "[R:\\desktop_probe\\sub]"},
      {"folder on Z:", Work("probe.exe"), "[" + e2e::Paths().work + "]"},
  };
  for (const auto& row : rows) {
    e2e::Scope scope(row.name);
    CHECK_EQ(row.result, probe::Run("folder", row.exe));
  }
  // The drive is shared, so both the copy in its root and the folder tree are removed.
  e2e::RemoveTree(root_copy);
  e2e::RemoveTree(e2e::Join(rdrive, "desktop_probe"));
}

// Passes each command line as raw text, because the exact blanks and quotes after the program name
// are what is tested.
E2E_CASE(command_line_after_the_program_name) {
  const std::string spaced = Work("dir with space");
  REQUIRE(e2e::MakeFolders(spaced));
  const std::string spaced_exe = e2e::Join(spaced, "probe.exe");
  REQUIRE(e2e::CopyTo(probe::Exe(), spaced_exe));
  const std::string exe = probe::Exe();
  // One row gives the program's path without quotes; a blank in it would end the program name too
  // early.
  REQUIRE(exe.find(' ') == std::string::npos);

  struct Row {
    const char* name;
    // The line includes the program name. Exactly one blank after it is dropped: two blanks,
    // "two", two blanks, "blanks" and one blank give "[ two  blanks ]", with the rest as typed.
    std::string exe, line;
    const char* result;
  } rows[] = {
      {"nothing", exe, probe::Quote(exe), "[]"},
      {"blank only", exe, probe::Quote(exe) + " ", "[]"},
      {"/R", exe, probe::Quote(exe) + " /R", "[/R]"},
      {"one separating blank only", exe, probe::Quote(exe) + "  two  blanks ", "[ two  blanks ]"},
      {"path kept as typed", exe, probe::Quote(exe) + " C:\\MENUS\\lumo2.ini",
       "[C:\\MENUS\\lumo2.ini]"},
      {"quotes kept", exe, probe::Quote(exe) + " \"C:\\My Menus\\m.ini\"",
       "[\"C:\\My Menus\\m.ini\"]"},
      {"unquoted program", exe, exe + " A:lumo2.ini", "[A:lumo2.ini]"},
      {"quoted program with blanks", spaced_exe, probe::Quote(spaced_exe) + " x y", "[x y]"},
  };
  // The action comes through the environment, since an action word on the command line would
  // become part of the answer.
  SetEnvironmentVariableA("LUMO_PROBE_ACTION", "cmdline");
  for (const auto& row : rows) {
    e2e::Scope scope(row.name);
    // Removes the previous row's answer, so a probe that writes nothing cannot pass with it.
    e2e::RemoveTree(probe::ResultFile());
    SetEnvironmentVariableA("LUMO_PROBE_RESULT", probe::ResultFile().c_str());
    e2e::Process p;
    REQUIRE(p.StartCommandLine(row.exe, row.line, e2e::Paths().work));
    CHECK_EQ(std::string(row.result), probe::Finish(p));
  }
  // Left set, it would override the action word of probes started by later cases.
  SetEnvironmentVariableA("LUMO_PROBE_ACTION", nullptr);
}

// The arguments one by one, as the system splits a command line.
E2E_CASE(arguments_split_as_the_system_splits_them) {
  const std::string exe = probe::Exe();
  struct Row {
    const char* name;
    // In the backslash row the argument ends in two backslashes before its closing quote. The
    // system's rule makes them one backslash and a real closing quote; a single one would turn the
    // quote into a character of the argument.
    std::string line;
    const char* result;
  } rows[] = {
      {"none", probe::Quote(exe), ""},
      {"/R", probe::Quote(exe) + " /R", "[/R]"},
      {"a quoted path", probe::Quote(exe) + " /edit \"C:\\My Menus\\m.ini\"",
       "[/edit][C:\\My Menus\\m.ini]"},
      {"a folder with its backslash", probe::Quote(exe) + " \"D:\\MENU\\\\\"", "[D:\\MENU\\]"},
      {"blanks between", probe::Quote(exe) + "  a   b ", "[a][b]"},
  };
  SetEnvironmentVariableA("LUMO_PROBE_ACTION", "arguments");
  for (const auto& row : rows) {
    e2e::Scope scope(row.name);
    e2e::RemoveTree(probe::ResultFile());
    SetEnvironmentVariableA("LUMO_PROBE_RESULT", probe::ResultFile().c_str());
    e2e::Process p;
    REQUIRE(p.StartCommandLine(exe, row.line, e2e::Paths().work));
    // With no arguments the result is empty and not "[]", because the brackets are written once
    // per argument. The program's own name is not among them.
    CHECK_EQ(std::string(row.result), probe::Finish(p));
  }
  SetEnvironmentVariableA("LUMO_PROBE_ACTION", nullptr);
}

// Folders named on a command line, made full from the current folder and
// split at their drive; the settings folder; a folder that takes files.
E2E_CASE(folders_named_made_full_and_the_settings_folder) {
  const std::string work = e2e::Paths().work;
  // Makes "named" with one entry, "menu"; the last check of the case counts on exactly that.
  REQUIRE(e2e::MakeFolders(Work("named\\menu")));
  struct Row {
    const char* name;
    // If the work folder were Z:\run\work, "named\menu" should give "[Z:][\run\work\named\menu]":
    // the drive with its colon, then the rest without a closing backslash. For a drive's root the
    // second part is empty.
    std::string action, argument, result;
  } rows[] = {
      {"relative", "location", "named\\menu",
       "[" + work.substr(0, 2) + "][" + work.substr(2) + "\\named\\menu]"},
      {"with its backslash", "location", Work("named\\menu\\"),
       "[" + work.substr(0, 2) + "][" + work.substr(2) + "\\named\\menu]"},
      {"the current folder", "location", ".",
       "[" + work.substr(0, 2) + "][" + work.substr(2) + "]"},
      {"a drive's root", "location", "R:\\", "[R:][]"},
      {"a folder that takes files", "can-create", Work("named"), "1"},
      {"no folder", "can-create", Work("named\\gone"), "0"},
      {"folders made", "make-folders", Work("made\\a\\b"), "1"},
      {"folders already there", "make-folders", Work("made\\a"), "1"},
  };
  for (const auto& row : rows) {
    e2e::Scope scope(row.name);
    // The rows name their own action, so the three services share one table. The order counts:
    // "made\a" is already there only because the row before made "made\a\b".
    CHECK_EQ(row.result, probe::Run(row.action + " " + probe::Quote(row.argument)));
  }
  const DWORD made = GetFileAttributesA(Work("made\\a\\b").c_str());
  // INVALID_FILE_ATTRIBUTES has all bits set, the directory bit too, so without the first test a
  // missing folder would pass.
  CHECK(made != INVALID_FILE_ATTRIBUTES && (made & FILE_ATTRIBUTE_DIRECTORY) != 0);
  // Whatever the prefix calls its user: their application data, and ours in it.
  char appdata[MAX_PATH] = {};
  REQUIRE(GetEnvironmentVariableA("APPDATA", appdata, MAX_PATH) > 0);
  CHECK_EQ("[" + std::string(appdata) + "\\LUMOmenu]", probe::Run("settings"));
  // The one entry is "menu", made at the start; asking whether the folder takes files must not
  // leave a file there.
  CHECK(Listing(Work("named")).size() == 1u);  // no probe file left
}

// Each answer is compared as one exact text, so the order and spelling of the fields in the probe
// are fixed by this case.
E2E_CASE(screen_size_topmost_pending_events) {
  // The display of the run, at the 96 dots per inch every layout assumes.
  CHECK_EQ(std::string("1024x768@96"), probe::Run("screen"));
  // Into and out of the topmost layer: shown, same place and size, not activated.
  CHECK_EQ(std::string("before=100,120,300,200\n"
                       "on: visible=1 topmost=1 rect=100,120,300,200 active=0\n"
                       "off: visible=1 topmost=0 rect=100,120,300,200 active=0"),
           probe::Run("topmost"));
  // Pending messages run; a quit request is left for the program's own loop.
  CHECK_EQ(std::string("dispatched=1 quit=5"), probe::Run("pending"));
}

// A short wave file of silence: 8 kHz, 8 bits, mono, a tenth of a second.
static std::string SilentWave() {
  // At 8000 samples a second, 800 last a tenth of a second, short enough to wait for in sync mode.
  const unsigned samples = 800;
  // Lowest byte first, as the format wants it: 8000 is 0x1F40 and becomes 40 1F 00 00.
  auto u32 = [](unsigned v) {
    return std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                       static_cast<char>((v >> 16) & 0xFF), static_cast<char>((v >> 24) & 0xFF)};
  };
  auto u16 = [](unsigned v) {
    return std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
  };
  // The first size counts what follows it: 36 bytes of header and 800 of sound, 836, in a file of
  // 844. Samples of 8 bits are unsigned, so silence is the middle value 0x80 and not 0.
  return "RIFF" + u32(36 + samples) + "WAVEfmt " + u32(16) + u16(1) + u16(1) + u32(8000) +
         u32(8000) + u16(1) + u16(8) + "data" + u32(samples) + std::string(samples, '\x80');
}

E2E_CASE(sounds_return_whatever_the_device) {
  // The machine may have no sound device: playing still returns, and a
  // missing or broken file is silent, not a fault.
  REQUIRE(e2e::WriteText(Work("click.wav"), SilentWave()));
  // Four bytes that begin like a wave file and then stop, so the file is found but cannot be
  // played.
  REQUIRE(e2e::WriteText(Work("broken.wav"), "RIFF"));
  for (const char* mode : {"sync", "async"}) {
    for (const char* file : {"click.wav", "broken.wav", "missing.wav"}) {
      e2e::Scope scope(std::string(file) + " " + mode);
      // The probe writes "played" only after Play has returned, so the word proves the return and
      // says nothing about whether a sound was heard.
      CHECK_EQ(std::string("played"), probe::Run("sound " + probe::Quote(Work(file)) + " " + mode));
    }
  }
}

E2E_CASE(previous_instance_while_a_copy_runs) {
  // Both copies run at the same time, so each needs a result file of its own.
  const std::string first_out = Work("first.txt"), second_out = Work("second.txt");
  e2e::Process first, second;
  REQUIRE(probe::Start(first, "instance", first_out));
  HWND first_box = e2e::WaitMessageBox(first.pid());
  REQUIRE(first_box != nullptr);
  std::string text;
  // The probe writes its answer before it opens the box, so once the box is there the file can be
  // read although the program still runs.
  CHECK(e2e::ReadText(first_out, &text));
  CHECK_EQ(std::string("0"), text);

  // Started while the first box is still unanswered, which keeps the first copy alive for the
  // second to find.
  REQUIRE(probe::Start(second, "instance", second_out));
  HWND second_box = e2e::WaitMessageBox(second.pid());
  REQUIRE(second_box != nullptr);
  CHECK(e2e::ReadText(second_out, &text));
  CHECK_EQ(std::string("1"), text);

  e2e::AnswerMessageBox(second_box, IDOK);
  e2e::AnswerMessageBox(first_box, IDOK);
  // Both copies are waited for before the third starts; one still running would make its answer
  // "1".
  probe::Finish(second, second_out);
  probe::Finish(first, first_out);
  // Once both have ended, a new copy is the only one again.
  e2e::Process third;
  REQUIRE(probe::Start(third, "instance"));
  HWND third_box = e2e::WaitMessageBox(third.pid());
  REQUIRE(third_box != nullptr);
  e2e::AnswerMessageBox(third_box, IDOK);
  CHECK_EQ(std::string("0"), probe::Finish(third));
}
