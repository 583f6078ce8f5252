// Starting the desktop probe and reading what it wrote, for the tests.
#pragma once

#include <string>

#include "driver/driver.h"

namespace probe {

inline std::string Exe() {
  return e2e::Arg("probe");
}
inline std::string ResultFile() {
  return e2e::Join(e2e::Paths().work, "result.txt");
}
// One argument, quoted so that the program's argument parser gives it back
// whole (a trailing backslash is doubled, or it would escape the quote).
inline std::string Quote(const std::string& s) {
  size_t trailing = 0;
  while (trailing < s.size() && s[s.size() - 1 - trailing] == '\\') ++trailing;
  return "\"" + s + std::string(trailing, '\\') + "\"";
}

// Starts the probe (exe: a copy elsewhere, or the built one) with a fresh
// result file.
inline bool Start(e2e::Process& p, const std::string& args, const std::string& result = "",
                  const std::string& exe = "") {
  const std::string out = result.empty() ? ResultFile() : result;
  e2e::RemoveTree(out);
  SetEnvironmentVariableA("LUMO_PROBE_RESULT", out.c_str());
  return p.Start(exe.empty() ? Exe() : exe, args, e2e::Paths().work);
}

// Waits for the probe to end and gives what it wrote ("<none>" if nothing).
inline std::string Finish(e2e::Process& p, const std::string& result = "") {
  DWORD code = 99;
  if (!p.WaitExit(e2e::kDefaultTimeoutMs, &code)) {
    e2e::Fail(__FILE__, __LINE__, "the probe did not end");
    p.Kill();
  } else if (code != 0) {
    e2e::Fail(__FILE__, __LINE__, "the probe ended with code " + std::to_string(code));
  }
  std::string text = "<none>";
  e2e::ReadText(result.empty() ? ResultFile() : result, &text);
  return text;
}

inline std::string Run(const std::string& args, const std::string& exe = "") {
  e2e::Process p;
  if (!Start(p, args, "", exe)) return "<not started>";
  return Finish(p);
}

// The probe's own windows (class LumoProbe), visible ones.
inline std::vector<HWND> Windows(const e2e::Process& p) {
  return e2e::TopWindows(p.pid(), "LumoProbe");
}

}  // namespace probe
