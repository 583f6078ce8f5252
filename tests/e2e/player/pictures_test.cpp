// Every good sample bitmap shows at its size; every bad one is refused
// without a crash, and the window still holds its buttons.
#include "tests/e2e/player/player_e2e.h"

using namespace player_e2e;

namespace {

// Returns bare file names, not paths, so callers join them to the folder again. A missing folder
// and one without a match both give an empty list; the good and bad cases fail on that, the
// questionable one skips.
std::vector<std::string> BmpFiles(const std::string& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA found;
  HANDLE h = FindFirstFileA(e2e::Join(folder, "*.bmp").c_str(), &found);
  if (h == INVALID_HANDLE_VALUE) return names;
  // FindFirstFileA has already filled in the first match, so it is stored before the next one is
  // asked for.
  do names.push_back(found.cFileName);
  while (FindNextFileA(h, &found));
  FindClose(h);
  return names;
}

// Width and height as the file's header states them.
bool HeaderSize(const std::string& bytes, int* width, int* height) {
  // The furthest field read below is the four bytes at offset 22, which end at byte 26.
  if (bytes.size() < 26) return false;
  // Reads n bytes at an offset as a little-endian number, highest byte first: 2C 01 gives 1, then
  // 1 << 8 | 0x2C = 300. The unsigned cast keeps bytes from 0x80 up from being sign-extended.
  auto u = [&](int at, int n) {
    unsigned v = 0;
    for (int i = n - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
    return v;
  };
  // A 12-byte info header holds 16-bit sizes. The longer ones hold 32-bit sizes, where a negative
  // height marks rows stored top-down, hence the abs.
  if (u(14, 4) == 12) {
    *width = static_cast<int>(u(18, 2));
    *height = static_cast<int>(u(20, 2));
  } else {
    *width = static_cast<int>(u(18, 4));
    *height = std::abs(static_cast<int>(u(22, 4)));
  }
  return true;
}

void NeedSuite() {
  NeedPlayer();
  if (e2e::Paths().bmpsuite.empty()) e2e::Skip("no BMP test images on this machine");
}

// One button at 10,10, 100 x 25: without a picture the client area is the
// buttons' box with the same margin on the far side, at least 120 x 40.
lumo::MenuDefinition OneButton() {
  // The box is 10 + 100 + 10 = 120 by 10 + 25 + 10 = 45; the window is 2 larger each way, which
  // gives the 122 x 47 of a refused picture.
  lumo::MenuDefinition m = Menu({{"&Exit", ""}});
  m.first_left = 10;
  m.first_top = 10;
  return m;
}

}  // namespace

E2E_CASE(good_bitmaps_show_at_their_size) {
  NeedSuite();
  const std::string folder = e2e::Join(e2e::Paths().bmpsuite, "g");
  const auto names = BmpFiles(folder);
  REQUIRE(!names.empty());
  MenuFolder f("good");
  f.WriteMenu("lumoplay.ini", OneButton());
  for (const std::string& name : names) {
    e2e::Scope s(name);
    std::string bytes;
    REQUIRE(e2e::ReadText(e2e::Join(folder, name), &bytes));
    int width = 0, height = 0;
    REQUIRE(HeaderSize(bytes, &width, &height));
    f.Write("logo.bmp", bytes);
    RunningPlayer p;
    REQUIRE(p.Start(f));
    const RECT w = e2e::WindowRect(p.window);
    CHECK_EQ(width + 2, Width(w));
    CHECK_EQ(height + 2, Height(w));
    // Close waits for the process to end. A player still running would make the next pass's player
    // quit as a second instance.
    CHECK(p.Close());
  }
}

E2E_CASE(bad_bitmaps_are_refused_cleanly) {
  NeedSuite();
  const std::string folder = e2e::Join(e2e::Paths().bmpsuite, "b");
  const auto names = BmpFiles(folder);
  REQUIRE(!names.empty());
  MenuFolder f("bad");
  f.WriteMenu("lumoplay.ini", OneButton());
  for (const std::string& name : names) {
    e2e::Scope s(name);
    REQUIRE(e2e::CopyTo(e2e::Join(folder, name), f.At("logo.bmp")));
    RunningPlayer p;
    REQUIRE(p.Start(f));
    const RECT w = e2e::WindowRect(p.window);
    CHECK_EQ(122, Width(w));
    CHECK_EQ(47, Height(w));
    CHECK(e2e::FindMessageBox(p.process.pid()) == nullptr);
    CHECK_EQ(static_cast<size_t>(1), VisibleButtons(p.window).size());
    CHECK(p.process.Running());
    // Starts at a value other than 0, so the check below passes only if a real exit code of 0 was
    // stored.
    DWORD code = 99;
    PostMessageA(p.window, WM_CLOSE, 0, 0);
    CHECK(p.process.WaitExit(e2e::kDefaultTimeoutMs, &code));
    CHECK_EQ(0u, code);
  }
}

// Questionable bitmaps may show or be refused; either way the player runs.
E2E_CASE(questionable_bitmaps_show_or_are_refused) {
  NeedSuite();
  const std::string folder = e2e::Join(e2e::Paths().bmpsuite, "q");
  const auto names = BmpFiles(folder);
  if (names.empty()) e2e::Skip("no questionable images");
  MenuFolder f("questionable");
  f.WriteMenu("lumoplay.ini", OneButton());
  for (const std::string& name : names) {
    e2e::Scope s(name);
    std::string bytes;
    REQUIRE(e2e::ReadText(e2e::Join(folder, name), &bytes));
    int width = 0, height = 0;
    // The result is not needed: a file too short for a header leaves 0 x 0, and the refused size
    // can still match.
    HeaderSize(bytes, &width, &height);
    f.Write("logo.bmp", bytes);
    RunningPlayer p;
    REQUIRE(p.Start(f));
    const RECT w = e2e::WindowRect(p.window);
    // Both sides must fit the same outcome; the picture's width with a height of 47 fails, unless
    // the picture is 45 high.
    const bool shown = Width(w) == width + 2 && Height(w) == height + 2;
    const bool refused = Width(w) == 122 && Height(w) == 47;
    CHECK(shown || refused);
    CHECK(p.process.Running());
    CHECK(p.Close());
  }
}
