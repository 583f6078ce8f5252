// Running the real `lumo` and the real consumers of what it writes (the
// shell, isoinfo, tidy, Chromium) from the tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/unit/disc/disc_fixture.h"

namespace lumo::disc::testing {

struct Ran {
  int exit_code = -1;
  std::string out;
  std::string err;
};

// Text as one word of the shell.
inline std::string Word(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// Runs a shell command line with its output caught in files of `scratch`.
inline Ran Shell(const std::string& command, const fs::path& scratch) {
  fs::create_directories(scratch);
  const fs::path out = scratch / "stdout.txt";
  const fs::path err = scratch / "stderr.txt";
  const int status =
      std::system(("(" + command + ") >" + Word(out) + " 2>" + Word(err) + " </dev/null").c_str());
  Ran ran;
  ran.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  ran.out = ReadFile(out);
  ran.err = ReadFile(err);
  return ran;
}

inline bool HaveProgram(const std::string& name) {
  return std::system(("command -v " + Word(name) + " >/dev/null 2>&1").c_str()) == 0;
}

inline std::string Lumo() {
  return LUMO_BINARY;
}

}  // namespace lumo::disc::testing
