// gtk_desktop_probe <what> ...: uses one service of lumo::gtk::GtkDesktop
// as a program does and writes the result to the file named by
// LUMO_PROBE_RESULT, for desktop_test.cpp. Its boxes are in the test report.
//   message <icon: none|stop|question|exclamation|information> <ok|yesno> <title> <text>
//   input <prompt> <title> <default text>
//   sound <path> <sync|async>
#include <gtk/gtk.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "desktop/gtk/gtk_desktop.h"
#include "desktop/gtk/test_report.h"

namespace {

lumo::MessageIcon IconNamed(const std::string& name) {
  if (name == "stop") return lumo::MessageIcon::kStop;
  if (name == "question") return lumo::MessageIcon::kQuestion;
  if (name == "exclamation") return lumo::MessageIcon::kExclamation;
  if (name == "information") return lumo::MessageIcon::kInformation;
  return lumo::MessageIcon::kNone;
}

}  // namespace

int main(int argc, char** argv) {
  lumo::gtk::ChooseX11Backend();
  if (argc < 2 || !gtk_init_check(nullptr, nullptr)) return 2;
  lumo::gtk::GtkDesktop desktop("LUMOprobe", {});
  lumo::gtk::TestReport report;
  report.Start([](std::string*) {}, &desktop.dialogs(), nullptr);
  const std::string what = argv[1];
  std::string result;
  if (what == "message" && argc == 6) {
    const lumo::MessageAnswer a = desktop.services().dialogs.ShowMessage(
        argv[5], IconNamed(argv[2]),
        std::string(argv[3]) == "yesno" ? lumo::MessageButtons::kYesNo : lumo::MessageButtons::kOk,
        argv[4]);
    result = a == lumo::MessageAnswer::kYes ? "yes" : a == lumo::MessageAnswer::kNo ? "no" : "ok";
  } else if (what == "input" && argc == 5) {
    result = "[" + desktop.services().dialogs.AskText(argv[2], argv[3], argv[4]) + "]";
  } else if (what == "sound" && argc == 4) {
    desktop.services().sounds.Play(
        argv[2], std::string(argv[3]) == "sync" ? lumo::SoundMode::kSync : lumo::SoundMode::kAsync);
    result = "played";
  } else {
    return 2;
  }
  if (const char* path = std::getenv("LUMO_PROBE_RESULT")) {
    if (FILE* f = std::fopen(path, "wb")) {
      std::fputs(result.c_str(), f);
      std::fclose(f);
    }
  }
  return 0;
}
