// The player's Win32 window, driven in this process over the real desktop
// with the sound and the end of the program recorded instead of done: what a
// user sees while the exit sound plays.
#include <windows.h>

#include <string>
#include <vector>

#include "desktop/win32/win32_desktop.h"
#include "player/player.h"
#include "player/win32/player_window.h"
#include "tests/e2e/player/player_e2e.h"

using namespace player_e2e;

namespace {

// The real desktop, in a menu folder of the test's own, with the sounds
// recorded and message boxes answered at once.
class RecordingDesktop : public lumo::Environment,
                         public lumo::Sounds,
                         public lumo::Dialogs,
                         public lumo::InstanceLock {
 public:
  RecordingDesktop(std::string folder, const HWND* window)
      : folder_(std::move(folder)), window_(window) {}

  struct Sound {
    std::string path;
    bool window_visible;
  };
  std::vector<Sound> sounds;
  std::vector<std::string> messages;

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
  void Play(const std::string& path, lumo::SoundMode) override {
    sounds.push_back({path, *window_ != nullptr && IsWindowVisible(*window_) != FALSE});
  }
  lumo::MessageAnswer ShowMessage(const std::string& text, lumo::MessageIcon, lumo::MessageButtons,
                                  const std::string&) override {
    messages.push_back(text);
    return lumo::MessageAnswer::kOk;
  }
  std::string AskText(const std::string&, const std::string&, const std::string&) override {
    return "";
  }

 private:
  std::string folder_;
  const HWND* window_;
  lumo::win32::Win32Launcher launcher_;
  lumo::win32::Win32Files files_;
  lumo::win32::Win32EventLoop events_;
  lumo::win32::Win32Environment real_;
  lumo::win32::AnsiCodePage code_page_;
};

bool g_ended = false;  // this test program's record of the player's end
void RecordEnd() {
  g_ended = true;
}

// One player window in this process: the window class is registered anew
// for each case.
struct InProcessPlayer {
  HWND hwnd = nullptr;
  RecordingDesktop desktop;
  lumo::Win32PlayerWindow window{&RecordEnd};
  lumo::Player player{window, desktop.services()};

  explicit InProcessPlayer(const std::string& folder) : desktop(folder, &hwnd) {
    REQUIRE(window.Create(GetModuleHandleA(nullptr)));
    hwnd = window.hwnd();
    window.Attach(&player);
  }
  ~InProcessPlayer() {
    UnregisterClassA(lumo::Win32PlayerWindow::kClassName, GetModuleHandleA(nullptr));
  }

  // Runs the window's messages until `done`.
  template <typename Done>
  bool RunUntil(Done done) {
    return e2e::WaitFor([&] {
      MSG m;
      while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
        if (m.message == WM_QUIT) continue;
        TranslateMessage(&m);
        DispatchMessageA(&m);
      }
      return done();
    });
  }
  bool RunUntilGone() {
    return RunUntil([&] { return window.hwnd() == nullptr; });
  }
};

}  // namespace

// The window's close plays "exit.wav" to its end while the menu is still on
// the screen, then the window goes; whichever road closes it.
E2E_CASE(exit_sound_plays_while_the_window_is_still_shown) {
  struct Row {
    const char* name;
    void (*close)(InProcessPlayer&);
  };
  const Row rows[] = {
      {"system close", [](InProcessPlayer& p) { PostMessageA(p.hwnd, WM_CLOSE, 0, 0); }},
      {"end of the session",
       [](InProcessPlayer& p) { PostMessageA(p.hwnd, WM_ENDSESSION, TRUE, 0); }},
      {"exit button",
       [](InProcessPlayer& p) {
         PostMessageA(p.hwnd, WM_COMMAND, MAKEWPARAM(kFirstButtonId + 1, BN_CLICKED), 0);
       }},
  };
  for (const Row& row : rows) {
    e2e::Scope s(row.name);
    const std::string folder = e2e::Join(e2e::Paths().work, "exit_sound");
    e2e::RemoveTree(folder);
    REQUIRE(e2e::MakeFolders(folder));
    REQUIRE(e2e::WriteText(e2e::Join(folder, "logo.bmp"), SolidBmp(200, 100)));
    REQUIRE(e2e::WriteText(e2e::Join(folder, "exit.wav"), "RIFF"));
    REQUIRE(e2e::WriteText(e2e::Join(folder, "lumoplay.ini"),
                           lumo::WriteMenuText(Menu({{"&Stay", "%x.txt"}, {"E&xit", ""}}))));
    InProcessPlayer p(folder);
    REQUIRE(p.player.Start() == lumo::AfterEvent::kKeepRunning);
    // The start-up shows the window in a step of its own, posted.
    REQUIRE(p.RunUntil([&] { return IsWindowVisible(p.hwnd) != FALSE; }));
    REQUIRE(p.desktop.sounds.empty());
    row.close(p);
    CHECK(p.RunUntilGone());
    REQUIRE_EQ(static_cast<size_t>(1), p.desktop.sounds.size());
    CHECK_EQ(e2e::Join(folder, "exit.wav"), p.desktop.sounds[0].path);
    CHECK(p.desktop.sounds[0].window_visible);
    CHECK(p.desktop.messages.empty());
  }
}
