// The platform services that both programs take from the desktop: the shell,
// sounds, the always-on-top layer, the environment, modal boxes and files.
//
// One interface; desktop/win32 holds the real calls and desktop/fake a
// recording fake for the portable tests. Callers ignore every result that
// is not returned here.
#pragma once

#include <string>

// <windows.h> defines these names as macros for its A/W functions; a
// Win32 file that includes it first would otherwise see renamed members.
#undef MessageBox
#undef PlaySound
#undef ShellExecute

namespace lumo {

// A window of the program, as the front end knows it (an HWND on Win32).
// Portable code only passes it on.
using WindowRef = void*;

// Show states handed to the shell.
enum class ShowState { Normal = 1, Maximized = 3 };

enum class SoundMode { Sync, Async };

// Message box styles: an icon and the buttons.
enum MessageStyle : int {
  kMessagePlain = 0,         // no icon, OK
  kMessageStop = 16,         // stop icon, OK
  kMessageQuestion = 32,     // question icon, OK
  kMessageExclamation = 48,  // exclamation icon, OK
  kMessageInformation = 64,  // information icon, OK
  kMessageYesNoQuestion = 36,
};

// Buttons a message box returns.
enum MessageAnswer : int { kAnswerOk = 1, kAnswerYes = 6, kAnswerNo = 7 };

struct ScreenSize {
  int width = 0;
  int height = 0;
};

class Desktop {
 public:
  virtual ~Desktop() = default;

  // Opens a document, program, folder or address with its associated
  // program (the shell's default action). Returns the shell's result: above
  // 32 is success; 2 file not found, 3 path not found, 31 no association.
  virtual int ShellExecute(WindowRef owner, const std::string& file, const std::string& directory,
                           ShowState show) = 0;

  // Plays a wave file given by full path; Sync returns when it has ended.
  virtual void PlaySound(const std::string& path, SoundMode mode) = 0;

  // Moves the window into or out of the always-on-top layer, keeping its
  // place and size, showing it and not activating it.
  virtual void SetTopmost(WindowRef window, bool topmost) = 0;

  // The folder of the running executable, without a trailing backslash
  // unless it is a drive's root ("D:\MENU", "R:\").
  virtual std::string ProgramFolder() = 0;

  virtual ScreenSize Screen() = 0;

  // Whether another instance of the same program is already running.
  virtual bool PreviousInstance() = 0;

  // The argument text after the program's name.
  virtual std::string CommandLine() = 0;

  // True when the path names an existing file that is neither hidden nor a
  // system file; folders and the empty name count as missing.
  virtual bool FileExists(const std::string& path) = 0;

  // Modal; CR LF or a lone CR break lines. An empty title shows the
  // program's name. Returns the button pressed.
  virtual int MessageBox(const std::string& text, int style, const std::string& title = "") = 0;

  // Modal; returns the text entered, or the empty text on Cancel.
  virtual std::string InputBox(const std::string& prompt, const std::string& title,
                               const std::string& default_text) = 0;

  // Lets pending window events run.
  virtual void RunPendingEvents() = 0;

  // Sends a Backspace keystroke to the focused control.
  virtual void SendBackspace() = 0;

  // Ends the program at once: no window's unload runs, nothing plays.
  // Portable callers return right after it (the fake does return).
  virtual void EndProgram() = 0;

  // The whole content of a file; false when it cannot be read.
  virtual bool ReadFile(const std::string& path, std::string* text) = 0;

  // Writes the file completely or not at all: the text goes to a temporary
  // file in the same folder, which replaces the old file only once it is
  // complete. On failure the old file is untouched.
  virtual bool WriteFile(const std::string& path, const std::string& text) = 0;
};

}  // namespace lumo
