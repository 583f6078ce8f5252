// The desktop services for the portable tests, in one recording object:
// every call is logged as data, files live in memory (keyed by the exact
// path text), and message and input boxes answer from scripts the test sets
// up.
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
  // "open", "sound", "message", "input", "pending", "write", "copy",
  // "remove", "start", "folders" (MakeFolders); the tests' fake windows add
  // their own ("topmost", "picture", "close", ...).
  std::string what;
  std::string text;    // open: target; sound: path; message/input: text or prompt; write: path;
                       // copy: the copy's path
  std::string detail;  // open: folder; message/input: title; sound: "sync"/"async";
                       // copy: the file copied;
                       // topmost: "on"/"off"
  // open: "normal"/"maximized"; message: the icon ("", "stop", "question",
  // "exclamation", "information"), with "+yes-no" for a Yes/No box.
  std::string how;
  int number = 0;  // for the tests' own kinds: an index
  bool operator==(const DesktopCall& o) const {
    return what == o.what && text == o.text && detail == o.detail && how == o.how &&
           number == o.number;
  }
};

class FakeDesktop : public Launcher,
                    public Sounds,
                    public Dialogs,
                    public Files,
                    public InstanceLock,
                    public Environment,
                    public EventLoop {
 public:
  // Set up by the test.
  ProgramFolder program_folder = WindowsProgramFolder("D:\\MENU");
  std::string command_line;
  std::vector<std::string> arguments;  // Arguments(); none unless the test says
  // LocationOf: a path not in `locations` is full when it begins with a
  // drive, "\\" or (Linux form) "/", else taken in `current_folder`; a Linux
  // path is split at `mount_point`.
  std::map<std::string, ProgramFolder> locations;
  std::string current_folder = "C:\\WORK";
  std::string mount_point = "/";
  std::string settings_folder = "C:\\Users\\author\\AppData\\Roaming\\LUMOmenu";
  std::string document_folder;              // InstalledDocumentFolder()
  std::set<std::string> read_only_folders;  // CanCreateFileIn says no
  bool another_instance = false;
  PixelSize screen{1024, 768};
  // PreferredLanguages(): none unless the test says.
  std::vector<LanguageTag> preferred_languages;
  std::map<std::string, std::string> files;            // path -> content
  std::set<std::string> unreadable;                    // existing paths whose read fails
  std::set<std::string> too_large;                     // existing paths over the read limit
  std::set<std::string> unwritable;                    // paths whose write or copy fails
  std::set<std::string> unremovable;                   // paths whose removal fails
  std::set<std::string> folders;                       // paths that name folders
  std::map<std::string, LaunchResult> launch_results;  // target -> result; default started
  std::string player;                                  // what FindPlayer answers
  bool start_fails = false;                            // StartAndWatch cannot start
  // The ends StartAndWatch was given, in order: the test calls one to end
  // its program.
  std::vector<std::function<void()>> program_ends;
  std::deque<MessageAnswer> message_answers;  // default: OK, or Yes for Yes/No
  std::deque<std::string> input_answers;      // default: the default text
  std::function<void()> on_pending;           // runs inside RunPending
  // Runs inside each message box, as other events run in a box's own loop.
  std::function<void()> on_message;
  Windows1252CodePage code_page;  // the 8-bit menus, as on Linux and most Windows
  // ReadPieces hands a file over in pieces of this many bytes (0: whole).
  std::size_t read_piece_bytes = 7;

  // What the code under test did, in order.
  std::vector<DesktopCall> calls;
  std::vector<std::string> input_defaults;  // default text of each input box, in order

  // All services, for the code under test.
  Desktop services() { return Desktop{*this, *this, *this, *this, *this, *this, *this, code_page}; }

  // Calls of one kind, in order.
  std::vector<DesktopCall> CallsOf(const std::string& what) const;
  // The kinds of all calls, in order, e.g. {"open", "sound", "message"}.
  std::vector<std::string> Kinds() const;

  LaunchOutcome Open(WindowRef owner, const std::string& target, const std::string& folder,
                     WindowShow show) override;
  std::string FindPlayer() override { return player; }
  // Logged as "start": the program, the folder, the arguments joined by "|".
  bool StartAndWatch(const std::string& program, const std::vector<std::string>& arguments,
                     const std::string& folder, std::function<void()> ended) override;
  void Play(const std::string& path, SoundMode mode) override;
  MessageAnswer ShowMessage(const std::string& text, MessageIcon icon, MessageButtons buttons,
                            const std::string& title) override;
  std::string AskText(const std::string& prompt, const std::string& title,
                      const std::string& default_text) override;
  bool Exists(const std::string& path) override;
  bool Read(const std::string& path, std::string* content) override;
  bool TooLargeToRead(const std::string& path) override {
    return files.count(path) != 0 && too_large.count(path) != 0;
  }
  // In pieces of `read_piece_bytes`, so that readers meet every split.
  bool ReadPieces(const std::string& path,
                  const std::function<void(std::string_view)>& take) override;
  bool WriteSafely(const std::string& path, const std::string& content) override;
  bool Copy(const std::string& from, const std::string& to) override;
  bool IsFolder(const std::string& path) override { return folders.count(path) != 0; }
  bool Remove(const std::string& path) override;
  bool CanCreateFileIn(const std::string& folder) override;
  bool MakeFolders(const std::string& folder) override;
  // The names of `files` directly in `folder` ("\\" or "/" after it).
  std::vector<std::string> FileNamesIn(const std::string& folder) override;
  bool AnotherInstanceRunning() override { return another_instance; }
  ProgramFolder ProgramLocation() override { return program_folder; }
  std::string CommandLine() override { return command_line; }
  PixelSize Screen() override { return screen; }
  std::vector<std::string> Arguments() override { return arguments; }
  ProgramFolder LocationOf(const std::string& path) override;
  std::string SettingsFolder() override { return settings_folder; }
  std::string InstalledDocumentFolder() override { return document_folder; }
  std::vector<LanguageTag> PreferredLanguages() override { return preferred_languages; }
  void RunPending() override;
};

}  // namespace lumo
