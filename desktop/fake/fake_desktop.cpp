#include "desktop/fake/fake_desktop.h"

namespace lumo {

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

int FakeDesktop::ShellExecute(WindowRef, const std::string& file, const std::string& directory,
                              ShowState show) {
  calls.push_back({"shell", file, directory, static_cast<int>(show)});
  auto it = shell_results.find(file);
  return it == shell_results.end() ? 33 : it->second;
}

void FakeDesktop::PlaySound(const std::string& path, SoundMode mode) {
  calls.push_back({"sound", path, mode == SoundMode::Sync ? "sync" : "async", 0});
}

void FakeDesktop::SetTopmost(WindowRef, bool topmost) {
  calls.push_back({"topmost", "", topmost ? "on" : "off", 0});
}

bool FakeDesktop::FileExists(const std::string& path) {
  return !path.empty() && files.count(path) != 0;
}

int FakeDesktop::MessageBox(const std::string& text, int style, const std::string& title) {
  calls.push_back({"message", text, title, style});
  if (!message_answers.empty()) {
    int a = message_answers.front();
    message_answers.pop_front();
    return a;
  }
  return style == kMessageYesNoQuestion ? kAnswerYes : kAnswerOk;
}

std::string FakeDesktop::InputBox(const std::string& prompt, const std::string& title,
                                  const std::string& default_text) {
  calls.push_back({"input", prompt, title, 0});
  input_defaults.push_back(default_text);
  if (!input_answers.empty()) {
    std::string a = input_answers.front();
    input_answers.pop_front();
    return a;
  }
  return default_text;
}

void FakeDesktop::RunPendingEvents() {
  calls.push_back({"pending", "", "", 0});
  if (on_pending) on_pending();
}

void FakeDesktop::SendBackspace() {
  calls.push_back({"backspace", "", "", 0});
}

void FakeDesktop::EndProgram() {
  calls.push_back({"end", "", "", 0});
  ended = true;
}

bool FakeDesktop::ReadFile(const std::string& path, std::string* text) {
  auto it = files.find(path);
  if (it == files.end()) return false;
  *text = it->second;
  return true;
}

bool FakeDesktop::WriteFile(const std::string& path, const std::string& text) {
  calls.push_back({"write", path, "", 0});
  if (path.empty() || unwritable.count(path)) return false;
  files[path] = text;
  return true;
}

}  // namespace lumo
