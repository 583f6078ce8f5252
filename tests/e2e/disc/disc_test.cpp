// lumo.exe as Windows runs it: a console program whose output goes to files,
// checking a menu folder, resolving "\" links on the drive, and writing an
// autorun.inf that Windows' own profile reader reads back.
#include <string>
#include <vector>

#include "driver/bitmaps.h"
#include "driver/driver.h"
#include "tests/support/test_menus.h"

namespace {

// What one run of the program left behind. The exit code starts at 0xFFFFFFFF, so a process that
// could not be started matches none of the codes the tests expect (0, 1 and 2).
struct Ran {
  DWORD exit_code = 0xFFFFFFFF;
  std::string out;
  std::string err;
};

// UTF-8 to UTF-16 in two calls: the first, without a buffer, gives the length and the second fills
// the string. The length is passed in, so no terminating null is counted; an empty string gives 0
// and stays empty. "Caf\xC3\xA9" is 5 bytes and becomes 4 units.
std::wstring Wide(const std::string& utf8) {
  const int n =
      MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), n);
  return wide;
}

// The way back from Wide, in the same two calls, so that what Windows reads can be compared with
// the UTF-8 text of the tests.
std::string Narrow(const std::wstring& wide) {
  const int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr,
                                    0, nullptr, nullptr);
  std::string utf8(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), n,
                      nullptr, nullptr);
  return utf8;
}

// Creates the file, or empties an old one, with a handle that a child process can inherit; without
// the TRUE in the attributes the child could not write to it. The caller closes the handle.
HANDLE Inheritable(const std::string& path) {
  SECURITY_ATTRIBUTES sa = {sizeof sa, nullptr, TRUE};
  return CreateFileW(Wide(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, &sa, CREATE_ALWAYS,
                     FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Runs lumo.exe with the arguments (each quoted), its output in files.
Ran Lumo(const std::vector<std::string>& args) {
  const std::string exe = e2e::Arg("lumo");
  std::string line = "\"" + exe + "\"";
  // The quotes are put around each argument as it is, so an argument must not hold a quote or end
  // in a backslash, which would escape the closing one.
  for (const std::string& arg : args) line += " \"" + arg + "\"";
  // Files of each run's own: a handle of the run before may still be open.
  static int run = 0;
  ++run;
  const std::string out_path =
      e2e::Join(e2e::Paths().work, "stdout" + std::to_string(run) + ".txt");
  const std::string err_path =
      e2e::Join(e2e::Paths().work, "stderr" + std::to_string(run) + ".txt");
  HANDLE out = Inheritable(out_path);
  HANDLE err = Inheritable(err_path);
  STARTUPINFOW si = {};
  si.cb = sizeof si;
  si.dwFlags = STARTF_USESTDHANDLES;
  si.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  si.hStdOutput = out;
  si.hStdError = err;
  PROCESS_INFORMATION pi = {};
  // A string of its own, because CreateProcessW may write into the command line it is given.
  std::wstring command = Wide(line);
  Ran ran;
  // The TRUE lets the child inherit the handles; the output files named in the startup info depend
  // on it.
  if (CreateProcessW(Wide(exe).c_str(), command.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW,
                     nullptr, nullptr, &si, &pi)) {
    // Waits a minute at most. For a process still running then, the code read is STILL_ACTIVE
    // (259), which fails the tests' checks too.
    WaitForSingleObject(pi.hProcess, 60000);
    GetExitCodeProcess(pi.hProcess, &ran.exit_code);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
  }
  CloseHandle(out);
  CloseHandle(err);
  e2e::ReadText(out_path, &ran.out);
  e2e::ReadText(err_path, &ran.err);
  return ran;
}

// A player's folder with the picture, the readme and a menu of the buttons.
void MenuFolder(const std::string& folder, const std::vector<lumo::MenuButton>& buttons) {
  e2e::MakeFolders(e2e::Join(folder, "docs"));
  e2e::WriteText(e2e::Join(folder, "logo.bmp"), e2e::SolidBmp(400, 300));
  e2e::WriteText(e2e::Join(folder, "docs\\readme.txt"), "read me\r\n");
  e2e::WriteText(e2e::Join(folder, "lumoplay.ini"),
                 lumo::test_menus::Join(lumo::test_menus::Lines(lumo::test_menus::Menu(buttons))));
}

// Reads one key of the [autorun] section through Windows. A missing key gives "(none)", which
// tells it from an empty value. The file needs its full path, since Windows looks for a bare name
// in its own folder.
std::string Profile(const std::string& file, const char* key) {
  wchar_t value[512] = {};
  GetPrivateProfileStringW(L"autorun", Wide(key).c_str(), L"(none)", value, 512,
                           Wide(file).c_str());
  return Narrow(value);
}

}  // namespace

// Goes through the exit codes: 0 for a menu without findings, 1 when the check finds errors, 2
// when the command cannot be carried out.
E2E_CASE(check_on_a_folder) {
  if (e2e::Arg("lumo").empty()) e2e::Skip("no lumo.exe in this build");
  const std::string root = e2e::Join(e2e::Paths().work, "checked");
  e2e::RemoveTree(root);
  const std::string folder = e2e::Join(root, "menu");
  e2e::MakeFolders(folder);
  e2e::WriteText(e2e::Join(root, "autorun.inf"), "[autorun]\r\n");
  MenuFolder(folder, {{"&Read me", "%docs\\readme.txt"}, {"E&xit", ""}});
  Ran ran = Lumo({"check", folder});
  CHECK_EQ(0u, ran.exit_code);
  CHECK_EQ(std::string("0 errors, 0 warnings, 0 notes\n"), ran.out);
  CHECK_EQ(std::string(), ran.err);

  MenuFolder(folder, {{"&Read me", "%docs\\gone.txt"}, {"&More", "lumo2.ini"}, {"E&xit", ""}});
  ran = Lumo({"check", "--json", folder});
  CHECK_EQ(1u, ran.exit_code);
  CHECK(ran.out.find("{\"file\": \"lumoplay.ini\", \"line\": 13, \"severity\": \"error\", "
                     "\"code\": \"link-missing\"") != std::string::npos);
  CHECK(ran.out.find("\"line\": 15, \"severity\": \"error\", \"code\": \"menu-missing\"") !=
        std::string::npos);

  // A folder that does not exist is a failure of the command, not a finding: nothing on the
  // output, and a message on the error stream that begins with the command's name.
  ran = Lumo({"check", e2e::Join(root, "nowhere")});
  CHECK_EQ(2u, ran.exit_code);
  CHECK_EQ(std::string(), ran.out);
  CHECK(ran.err.rfind("lumo check: ", 0) == 0);

  ran = Lumo({"iso", root, "-o", e2e::Join(e2e::Paths().work, "x.iso")});
  CHECK_EQ(2u, ran.exit_code);
  CHECK(ran.err.find("not available on Windows") != std::string::npos);
}

// Without an autorun.inf the drive's root is the medium's root: "\" links
// resolve on R:\, as the player's drive rule has it.
E2E_CASE(backslash_links_on_the_drive) {
  if (e2e::Arg("lumo").empty()) e2e::Skip("no lumo.exe in this build");
  const std::string own = "lumo_disc_drive";
  // The same folder under two names: the test makes the files through this path, and the program
  // is given it as R:\lumo_disc_drive. It is removed before and after, because it lies on the
  // drive and not in the work folder.
  const std::string base = e2e::Join(e2e::WinePath(e2e::Paths().rdrive), own);
  e2e::RemoveTree(base);
  e2e::MakeFolders(e2e::Join(base, "setup"));
  e2e::WriteText(e2e::Join(base, "setup\\setup.exe"), "MZ");
  const std::string folder = "R:\\" + own + "\\menu";
  MenuFolder(e2e::Join(base, "menu"), {{"&Setup", "\\" + own + "\\setup\\setup.exe"},
                                       {"&Gone", "\\" + own + "\\setup\\gone.exe"}});
  const Ran ran = Lumo({"check", folder});
  CHECK_EQ(1u, ran.exit_code);
  CHECK_EQ(std::string::npos, ran.out.find("lumoplay.ini:13:"));
  CHECK(ran.out.find("lumoplay.ini:15: error: ") != std::string::npos);
  CHECK(ran.out.find("[link-missing]") != std::string::npos);
  e2e::RemoveTree(base);
}

// Each row builds a medium, has the program write its autorun.inf, and compares what Windows reads
// back with the row.
E2E_CASE(autorun_inf_read_back) {
  if (e2e::Arg("lumo").empty()) e2e::Skip("no lumo.exe in this build");
  struct Row {
    const char* name;
    std::string label;
    std::string folder;
    std::string open;
  } rows[] = {
      {"ASCII", "Summer 2026", "menu", "menu\\LUMOplay.exe"},
      {"Unicode", "Caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC", "menu", "menu\\LUMOplay.exe"},
      // Windows' reader takes the quotes off; the file holds them.
      {"a folder with a space", "Disc", "the menu", "the menu\\LUMOplay.exe"},
  };
  for (const Row& row : rows) {
    e2e::Scope scope(row.name);
    const std::string root = e2e::Join(e2e::Paths().work, "medium");
    // All rows use the same folder, and the program does not replace an autorun.inf that is there,
    // so the last row's files have to go first.
    e2e::RemoveTree(root);
    e2e::MakeFolders(e2e::Join(root, row.folder));
    e2e::WriteText(e2e::Join(root, row.folder + "\\LUMOplay.exe"), "MZ");
    // Only the root is passed, so the program has to find the folder with LUMOplay.exe by itself,
    // "the menu" in the last row.
    const Ran ran = Lumo({"autorun", root, "--label", row.label});
    REQUIRE_EQ(0u, ran.exit_code);
    const std::string inf = e2e::Join(root, "autorun.inf");
    CHECK_EQ(row.open, Profile(inf, "open"));
    CHECK_EQ(row.folder + "\\LUMOplay.exe", Profile(inf, "icon"));
    CHECK_EQ(row.label, Profile(inf, "label"));
    CHECK_EQ(std::string("Start the menu"), Profile(inf, "action"));
    CHECK(e2e::FileExists(e2e::Join(root, "autorun.sh")));
    // Profile cannot show the quotes, so the raw text is searched for them. Only the last row has
    // a space in its path.
    if (row.open.find(' ') != std::string::npos) {
      std::string text;
      e2e::ReadText(inf, &text);
      CHECK(text.find("open=\"" + row.open + "\"\r\n") != std::string::npos);
    }
    // Written once: a second run leaves the files alone.
    CHECK_EQ(1u, Lumo({"autorun", root}).exit_code);
    // The second run was given no label, so finding the row's label still there shows that the
    // file was not written anew.
    CHECK_EQ(row.label, Profile(inf, "label"));
  }
}
