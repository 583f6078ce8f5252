// The `lumo` command: its subcommands, their options and exit codes (0 all
// well, 1 problems found or a file refused, 2 the command could not run).
// Output is returned rather than printed, so the tests read it as the user
// would.
#pragma once

#include <string>
#include <vector>

#include "disc/cli/platform.h"

namespace lumo::disc {

struct CommandResult {
  int exit_code = 0;
  std::string out;  // standard output
  std::string err;  // standard error
};

// `args` are the arguments after the program's name, in UTF-8.
CommandResult RunLumo(const std::vector<std::string>& args, const Platform& platform);

}  // namespace lumo::disc
