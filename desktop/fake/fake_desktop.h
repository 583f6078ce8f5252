// A Desktop for the portable tests: records every call as data, keeps files
// in memory (keyed by the exact path text) and answers message and input
// boxes from scripts the test sets up.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "desktop/desktop.h"

namespace lumo {

struct DesktopCall {
  std::string what;    // "shell", "sound", "topmost", "message", "input", "pending",
                       // "backspace", "end", "write"
  std::string text;    // shell: file; sound: path; message/input: text or prompt; write: path
  std::string detail;  // shell: directory; message/input: title; sound: "sync"/"async";
                       // topmost: "on"/"off"; input: default text
  int number = 0;      // shell: show state; message: style
  bool operator==(const DesktopCall& o) const {
    return what == o.what && text == o.text && detail == o.detail && number == o.number;
  }
};

class FakeDesktop : public Desktop {
 public:
  // Set up by the test.
  std::string program_folder = "D:\\MENU";
  std::string command_line;
  bool previous_instance = false;
  ScreenSize screen{1024, 768};
  std::map<std::string, std::string> files;  // path -> content
  std::set<std::string> unwritable;          // paths whose write fails
  std::map<std::string, int> shell_results;  // file -> result; default 33
  std::deque<int> message_answers;           // default: OK, or Yes for Yes/No
  std::deque<std::string> input_answers;     // default: the default text
  std::function<void()> on_pending;          // runs inside RunPendingEvents

  // What the code under test did, in order.
  std::vector<DesktopCall> calls;
  std::vector<std::string> input_defaults;  // default text of each input box, in order
  bool ended = false;

  // Calls of one kind, in order.
  std::vector<DesktopCall> CallsOf(const std::string& what) const;
  // The kinds of all calls, in order, e.g. {"shell", "sound", "message"}.
  std::vector<std::string> Kinds() const;

  int ShellExecute(WindowRef owner, const std::string& file, const std::string& directory,
                   ShowState show) override;
  void PlaySound(const std::string& path, SoundMode mode) override;
  void SetTopmost(WindowRef window, bool topmost) override;
  std::string ProgramFolder() override { return program_folder; }
  ScreenSize Screen() override { return screen; }
  bool PreviousInstance() override { return previous_instance; }
  std::string CommandLine() override { return command_line; }
  bool FileExists(const std::string& path) override;
  int MessageBox(const std::string& text, int style, const std::string& title) override;
  std::string InputBox(const std::string& prompt, const std::string& title,
                       const std::string& default_text) override;
  void RunPendingEvents() override;
  void SendBackspace() override;
  void EndProgram() override;
  bool ReadFile(const std::string& path, std::string* text) override;
  bool WriteFile(const std::string& path, const std::string& text) override;
};

}  // namespace lumo
