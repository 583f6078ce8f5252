/*
 * Plays the desktop's services out of memory: files are entries in a map from path to content, and
 * launches, messages and questions get their results from tables and queues filled beforehand.
 * Actions that would change or show something append an entry to `calls` before their outcome is
 * decided, so a refused write or a failed start is still on record, in the order it was asked for.
 * Plain queries such as Exists, Read, FileNamesIn and LocationOf leave no entry. Sets of paths
 * such as `unreadable` and `unwritable` make chosen operations fail.
 */
#include "desktop/fake/fake_desktop.h"

namespace lumo {
namespace {

std::string IconName(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::kNone:
      return "";
    case MessageIcon::kStop:
      return "stop";
    case MessageIcon::kQuestion:
      return "question";
    case MessageIcon::kExclamation:
      return "exclamation";
    case MessageIcon::kInformation:
      return "information";
  }
  return "?";
}

}  // namespace

std::vector<DesktopCall> FakeDesktop::CallsOf(const std::string& what) const {
  std::vector<DesktopCall> out;
  for (const auto& c : calls)
    if (c.what == what) out.push_back(c);
  return out;
}

std::vector<std::string> FakeDesktop::Kinds() const {
  std::vector<std::string> out;
  for (const auto& c : calls) out.push_back(c.what);
  return out;
}

LaunchOutcome FakeDesktop::Open(WindowRef, const std::string& target, const std::string& folder,
                                WindowShow show) {
  calls.push_back(
      {"open", target, folder, show == WindowShow::kMaximized ? "maximized" : "normal"});
  // A target with no entry in `launch_results` gets a default-constructed outcome; a listed one
  // gets its result with code 0 when started and 1 otherwise.
  auto it = launch_results.find(target);
  if (it == launch_results.end()) return {};
  return {it->second, it->second == LaunchResult::kStarted ? 0 : 1};
}

bool FakeDesktop::StartAndWatch(const std::string& program, const std::vector<std::string>& args,
                                const std::string& folder, std::function<void()> ended) {
  std::string joined;
  // The arguments become one string for the log: "a" and "b" are recorded as "a|b".
  for (std::size_t i = 0; i < args.size(); ++i) joined += (i ? "|" : "") + args[i];
  calls.push_back({"start", program, folder, joined});
  // A failed start drops `ended`; a successful one keeps it in `program_ends`, and it is not run
  // here.
  if (start_fails) return false;
  program_ends.push_back(std::move(ended));
  return true;
}

void FakeDesktop::Play(const std::string& path, SoundMode mode) {
  calls.push_back({"sound", path, mode == SoundMode::kSync ? "sync" : "async", ""});
}

MessageAnswer FakeDesktop::ShowMessage(const std::string& text, MessageIcon icon,
                                       MessageButtons buttons, const std::string& title) {
  const bool yes_no = buttons == MessageButtons::kYesNo;
  calls.push_back({"message", text, title, IconName(icon) + (yes_no ? "+yes-no" : "")});
  // Runs after the message is logged and before an answer is taken, so the callback can find this
  // message in `calls` and may still queue the answer to it.
  if (on_message) on_message();
  if (!message_answers.empty()) {
    MessageAnswer a = message_answers.front();
    message_answers.pop_front();
    return a;
  }
  return yes_no ? MessageAnswer::kYes : MessageAnswer::kOk;
}

std::string FakeDesktop::AskText(const std::string& prompt, const std::string& title,
                                 const std::string& default_text) {
  calls.push_back({"input", prompt, title, ""});
  input_defaults.push_back(default_text);
  if (!input_answers.empty()) {
    std::string a = input_answers.front();
    input_answers.pop_front();
    return a;
  }
  return default_text;
}

std::vector<std::string> FakeDesktop::FileNamesIn(const std::string& folder) {
  std::vector<std::string> names;
  std::string base = folder;
  // One trailing separator is dropped so that "C:\a\" and "C:\a" list the same files; "/" becomes
  // empty, and "/x" then still matches as "x".
  if (!base.empty() && (base.back() == '\\' || base.back() == '/')) base.pop_back();
  for (const auto& [path, content] : files) {
    // Requires at least one character after the separator, which also keeps the index in the next
    // check within the path.
    if (path.size() <= base.size() + 1 || path.compare(0, base.size(), base) != 0) continue;
    // The prefix alone is not enough: for "C:\a" it also fits "C:\ab\x", which is rejected here.
    if (path[base.size()] != '\\' && path[base.size()] != '/') continue;
    const std::string name = path.substr(base.size() + 1);
    // A further separator means the file lies in a subfolder, so it is not listed.
    if (name.find_first_of("\\/") == std::string::npos) names.push_back(name);
  }
  return names;
}

bool FakeDesktop::Exists(const std::string& path) {
  return !path.empty() && files.count(path) != 0;
}

bool FakeDesktop::Read(const std::string& path, std::string* content) {
  auto it = files.find(path);
  if (it == files.end() || unreadable.count(path) != 0 || too_large.count(path) != 0) return false;
  *content = it->second;
  return true;
}

bool FakeDesktop::ReadPieces(const std::string& path,
                             const std::function<void(std::string_view)>& take) {
  std::string content;
  if (!Read(path, &content)) return false;
  // Zero means the whole content in one piece. With 4, ten bytes arrive as 4, 4 and 2. An empty
  // file succeeds without calling `take`, and the views point into a local copy, so they must not
  // be kept after the call.
  const std::size_t piece = read_piece_bytes > 0 ? read_piece_bytes : content.size();
  for (std::size_t at = 0; at < content.size(); at += piece)
    take(std::string_view(content).substr(at, piece));
  return true;
}

bool FakeDesktop::WriteSafely(const std::string& path, const std::string& content) {
  calls.push_back({"write", path, "", ""});
  if (path.empty() || unwritable.count(path)) return false;
  files[path] = content;
  return true;
}

bool FakeDesktop::Copy(const std::string& from, const std::string& to) {
  // The destination comes first in the entry, as the path acted on, and the source second.
  // `too_large` stops Read but not this copy.
  calls.push_back({"copy", to, from, ""});
  auto it = files.find(from);
  if (it == files.end() || unreadable.count(from) || to.empty() || unwritable.count(to))
    return false;
  files[to] = it->second;
  return true;
}

bool FakeDesktop::Remove(const std::string& path) {
  calls.push_back({"remove", path, "", ""});
  if (unremovable.count(path) || files.count(path) == 0) return false;
  files.erase(path);
  return true;
}

bool FakeDesktop::CanCreateFileIn(const std::string& folder) {
  return !folder.empty() && read_only_folders.count(folder) == 0;
}

bool FakeDesktop::MakeFolders(const std::string& folder) {
  calls.push_back({"folders", folder, "", ""});
  if (folder.empty() || unwritable.count(folder)) return false;
  folders.insert(folder);
  return true;
}

ProgramFolder FakeDesktop::LocationOf(const std::string& path) {
  // A prepared location wins over everything worked out from the text below.
  if (auto it = locations.find(path); it != locations.end()) return it->second;
  const bool linux_form = program_folder.separator == '/';
  // The separator of `program_folder` decides which platform's path rules apply: a leading "/" on
  // Linux, a drive colon or two leading backslashes on Windows.
  const bool full = linux_form ? !path.empty() && path[0] == '/'
                               : (path.size() >= 2 && path[1] == ':') || path.rfind("\\\\", 0) == 0;
  const char separator = linux_form ? '/' : '\\';
  // With the current folder "D:\menu", "docs" becomes "D:\menu\docs" and "." the folder itself;
  // the parts are joined as text, without resolving "..".
  std::string folder = path == "." ? current_folder
                       : full      ? path
                                   : current_folder + separator + path;
  if (linux_form) return LinuxProgramFolder(mount_point, folder);
  return WindowsProgramFolder(folder);
}

void FakeDesktop::RunPending() {
  calls.push_back({"pending", "", "", ""});
  if (on_pending) on_pending();
}

}  // namespace lumo
