// The Desktop of the real Win32 programs: the shell, sound and window
// manager calls, the process environment, modal boxes and safe file writes.
//
// One object per program, made at start-up on the user-interface thread and
// used only there. Construction claims the program's instance name, so that
// a second copy of the program sees PreviousInstance().
#pragma once

#include <string>

#include "desktop/desktop.h"  // also takes back <windows.h>'s macros of three member names

namespace lumo {

class Win32Desktop : public Desktop {
 public:
  // program_name: the default title of message and input boxes ("LUMOplay")
  // and the name of the instance marker shared by all copies of the program.
  explicit Win32Desktop(std::string program_name);
  ~Win32Desktop() override;
  Win32Desktop(const Win32Desktop&) = delete;
  Win32Desktop& operator=(const Win32Desktop&) = delete;

  int ShellExecute(WindowRef owner, const std::string& file, const std::string& directory,
                   ShowState show) override;
  void PlaySound(const std::string& path, SoundMode mode) override;
  void SetTopmost(WindowRef window, bool topmost) override;
  std::string ProgramFolder() override;
  ScreenSize Screen() override;
  bool PreviousInstance() override { return previous_instance_; }
  std::string CommandLine() override;
  bool FileExists(const std::string& path) override;
  int MessageBox(const std::string& text, int style, const std::string& title = "") override;
  std::string InputBox(const std::string& prompt, const std::string& title,
                       const std::string& default_text) override;
  void RunPendingEvents() override;
  void SendBackspace() override;
  void EndProgram() override;
  bool ReadFile(const std::string& path, std::string* text) override;
  bool WriteFile(const std::string& path, const std::string& text) override;

  // The argument text of a full command line: what follows the program's
  // name (quoted or not) and the one blank that separates them.
  static std::string ArgumentsOf(const std::string& command_line);
  // The folder of a module path: no trailing backslash unless it is a
  // drive's root ("R:\").
  static std::string FolderOfModule(const std::string& module_path);

 private:
  std::string program_name_;
  void* instance_marker_ = nullptr;  // the named mutex, held while the program runs
  bool previous_instance_ = false;
};

}  // namespace lumo
