// Soak: the programs repeat their heaviest work many times and their use of
// memory and of window objects stays flat. Samples are taken at fixed points;
// after a warm-up every later sample must stay within a small fixed margin of
// the first one after the warm-up. A leak of one 640x480 bitmap per load, of
// a button per menu or of a font per redraw grows far beyond the margins.
//
// --soak=player    2,000 switches between two chained 20-button menus
// --soak=designer  2,000 slider steps, then 200 reloads of the bitmap
#include <algorithm>
#include <cstdio>

#include "driver/driver.h"
#include "soak/menu_fixture.h"

namespace {

using fixture::Usage;

// Growth allowed after the warm-up: far below one leaked object per step
// (a 640x480 bitmap is 900 KB; a button or a font per step adds thousands).
constexpr SIZE_T kMemoryMargin = 4u << 20;
constexpr DWORD kGuiObjectMargin = 8;

struct Sample {
  int step;
  Usage usage;
};

void Print(const char* what, const std::vector<Sample>& samples) {
  std::printf("    %s: step, working set KB, private KB, windows, GDI, USER\n", what);
  for (const auto& s : samples) {
    std::printf("      %5d %8lu %8lu %4u %5lu %5lu\n", s.step,
                static_cast<unsigned long>(s.usage.working_set >> 10),
                static_cast<unsigned long>(s.usage.private_bytes >> 10),
                static_cast<unsigned>(s.usage.windows), s.usage.gdi, s.usage.user);
  }
}

// Every sample after `reference` stays within the margins of it.
void CheckFlat(const char* what, const std::vector<Sample>& samples, size_t reference) {
  Print(what, samples);
  REQUIRE(samples.size() > reference + 1);
  const Usage& base = samples[reference].usage;
  const bool gui_counted = std::any_of(samples.begin(), samples.end(), [](const Sample& s) {
    return s.usage.gdi != 0 || s.usage.user != 0;
  });
  if (!gui_counted) {
    std::printf(
        "    GetGuiResources counts nothing on this system (always 0): GDI and USER objects are "
        "watched through the working set, the private bytes and the window count only\n");
  }
  // The first sample out of bounds tells the story; the table above shows the rest.
  for (size_t i = reference + 1; i < samples.size(); ++i) {
    const Usage& u = samples[i].usage;
    const long long ws_growth = static_cast<long long>(u.working_set) - base.working_set;
    const long long private_growth = static_cast<long long>(u.private_bytes) - base.private_bytes;
    e2e::Scope s(std::string(what) + " at step " + std::to_string(samples[i].step) + ", grown by " +
                 std::to_string(ws_growth >> 10) + " KB working set, " +
                 std::to_string(private_growth >> 10) + " KB private");
    bool flat = ws_growth <= static_cast<long long>(kMemoryMargin) &&
                private_growth <= static_cast<long long>(kMemoryMargin) &&
                base.windows == u.windows;
    CHECK(ws_growth <= static_cast<long long>(kMemoryMargin));
    CHECK(private_growth <= static_cast<long long>(kMemoryMargin));
    CHECK_EQ(base.windows, u.windows);
    if (gui_counted) {
      flat = flat && u.gdi <= base.gdi + kGuiObjectMargin && u.user <= base.user + kGuiObjectMargin;
      CHECK(u.gdi <= base.gdi + kGuiObjectMargin);
      CHECK(u.user <= base.user + kGuiObjectMargin);
    }
    if (!flat) break;
  }
}

// A folder of its own under the test's work folder, holding a copy of the
// program under its own name.
std::string PrepareFolder(const std::string& name, const std::string& exe,
                          const std::string& exe_name) {
  const std::string folder = e2e::Join(e2e::Paths().work, name);
  e2e::EmptyFolder(folder);
  e2e::CopyTo(exe, e2e::Join(folder, exe_name));
  return folder;
}

void SoakPlayer() {
  const auto& paths = e2e::Paths();
  if (paths.player.empty()) e2e::Skip("no LUMOplay.exe in this build");
  const std::string folder = PrepareFolder("player", paths.player, "LUMOplay.exe");
  REQUIRE(fixture::WriteBmp(e2e::Join(folder, "alpha.bmp"), 640, 480, RGB(40, 80, 120)));
  REQUIRE(fixture::WriteBmp(e2e::Join(folder, "beta.bmp"), 640, 480, RGB(120, 80, 40)));
  REQUIRE(e2e::WriteText(e2e::Join(folder, "lumoplay.ini"),
                         fixture::Join(fixture::MenuLines("alpha.bmp", 20, "Alpha", "lumo2.ini"))));
  REQUIRE(
      e2e::WriteText(e2e::Join(folder, "lumo2.ini"),
                     fixture::Join(fixture::MenuLines("beta.bmp", 20, "Beta", "lumoplay.ini"))));

  e2e::Process p;
  REQUIRE(p.Start(e2e::Join(folder, "LUMOplay.exe")));
  HWND window = e2e::WaitTopWindow(p.pid(), fixture::kPlayerClass);
  REQUIRE(window != nullptr);
  REQUIRE(e2e::WaitFor([&] { return fixture::ShowsMenu(window, "Alpha", 20); }));
  // Button 0 is never destroyed: one handle serves every menu.
  HWND button0 = fixture::ButtonCaptioned(window, "Alpha &0");
  REQUIRE(button0 != nullptr);

  constexpr int kSwitches = 2000, kEvery = 100, kWarmUp = 200;
  std::vector<Sample> samples;
  for (int i = 1; i <= kSwitches; ++i) {
    const std::string to = i % 2 ? "Beta" : "Alpha";
    e2e::Click(button0);
    const bool switched = e2e::WaitFor([&] {
      return e2e::TextOf(button0) == to + " &0" && fixture::VisibleButtons(window).size() == 20;
    });
    if (!switched) {
      e2e::Scope s("switch " + std::to_string(i));
      REQUIRE(switched);
    }
    if (i % kEvery == 0) {
      e2e::Scope s("switch " + std::to_string(i));
      CHECK(fixture::ShowsMenu(window, to, 20));
      samples.push_back({i, fixture::Measure(p)});
    }
  }
  REQUIRE(p.Running());
  CheckFlat("player", samples, kWarmUp / kEvery - 1);
}

struct Designer {
  e2e::Process process;
  HWND panel = nullptr;
  HWND preview = nullptr;
  std::vector<HWND> sliders;  // count, gap, width, height: top to bottom
  HWND bitmap_name_box = nullptr;
};

void SoakDesigner() {
  const auto& paths = e2e::Paths();
  if (paths.editor.empty()) e2e::Skip("no LUMOedit.exe in this build");
  const std::string folder = PrepareFolder("designer", paths.editor, "LUMOedit.exe");
  // Two sizes, so that each reload shows in the preview's size.
  REQUIRE(fixture::WriteBmp(e2e::Join(folder, "alpha.bmp"), 640, 480, RGB(40, 80, 120)));
  REQUIRE(fixture::WriteBmp(e2e::Join(folder, "beta.bmp"), 600, 440, RGB(120, 80, 40)));
  REQUIRE(e2e::WriteText(e2e::Join(folder, "lumoplay.ini"),
                         fixture::Join(fixture::MenuLines("alpha.bmp", 20, "Alpha", "%a.txt"))));
  // No first-use notice: the flag file is in the current folder.
  REQUIRE(e2e::WriteText(e2e::Join(folder, "LUMOedit.ini"), "used\r\n"));

  Designer d;
  REQUIRE(d.process.Start(e2e::Join(folder, "LUMOedit.exe"), "", folder));
  d.panel = e2e::WaitTopWindow(d.process.pid(), "", fixture::kPanelTitle);
  REQUIRE(d.panel != nullptr);
  REQUIRE(e2e::WaitFor([&] {
    for (HWND w : e2e::TopWindows(d.process.pid())) {
      if (w != d.panel && fixture::ShowsMenu(w, "Alpha", 20)) d.preview = w;
    }
    return d.preview != nullptr;
  }));
  d.sliders = e2e::Children(d.panel, "ScrollBar");
  std::sort(d.sliders.begin(), d.sliders.end(),
            [](HWND a, HWND b) { return e2e::WindowRect(a).top < e2e::WindowRect(b).top; });
  REQUIRE(d.sliders.size() >= 4);
  const auto edits = e2e::Children(d.panel, "Edit", "alpha.bmp");
  REQUIRE(!edits.empty());
  d.bitmap_name_box = edits.front();

  // Gap, width and height in turn, 50 steps up then 50 down, 20 times over.
  constexpr int kSteps = 2000, kEvery = 200;
  std::vector<Sample> steps;
  for (int i = 1; i <= kSteps; ++i) {
    HWND slider = d.sliders[1 + i % 3];
    const WPARAM action = (i / 50) % 2 == 0 ? SB_LINERIGHT : SB_LINELEFT;
    DWORD_PTR result = 0;
    const bool answered =
        SendMessageTimeoutA(GetParent(slider), WM_HSCROLL, action, reinterpret_cast<LPARAM>(slider),
                            SMTO_ABORTIFHUNG, 10000, &result) != 0;
    if (!answered) {
      e2e::Scope s("slider step " + std::to_string(i));
      REQUIRE(answered);
    }
    if (i % kEvery == 0) {
      e2e::Scope s("slider step " + std::to_string(i));
      CHECK(fixture::ShowsMenu(d.preview, "Alpha", 20));
      steps.push_back({i, fixture::Measure(d.process)});
    }
  }
  CheckFlat("designer slider steps", steps, 0);

  // Retyping the bitmap's name changes the bitmap-name box, which reloads the file.
  constexpr int kReloads = 200, kEveryReload = 20;
  std::vector<Sample> reloads;
  for (int i = 1; i <= kReloads; ++i) {
    const bool beta = i % 2 == 1;
    const char* name = beta ? "beta.bmp" : "alpha.bmp";
    DWORD_PTR result = 0;
    SendMessageTimeoutA(d.bitmap_name_box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(name),
                        SMTO_ABORTIFHUNG, 10000, &result);
    const LONG width = beta ? 600 : 640;
    const bool reloaded = e2e::WaitFor([&] {
      const RECT r = e2e::WindowRect(d.preview);
      return r.right - r.left == width;
    });
    if (!reloaded) {
      e2e::Scope s(std::string("reload ") + std::to_string(i) + " of " + name);
      REQUIRE(reloaded);
    }
    if (i % kEveryReload == 0) reloads.push_back({i, fixture::Measure(d.process)});
  }
  REQUIRE(d.process.Running());
  CheckFlat("designer bitmap reloads", reloads, 0);
}

}  // namespace

E2E_CASE(soak) {
  const std::string which = e2e::Arg("soak");
  if (which == "player") {
    SoakPlayer();
  } else if (which == "designer") {
    SoakDesigner();
  } else {
    REQUIRE(!"--soak=player or --soak=designer");
  }
}
