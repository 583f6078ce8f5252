// The subcommands of `lumo`, each in its own file, and what they share.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "disc/cli/arguments.h"
#include "disc/cli/lumo_cli.h"
#include "disc/cli/platform.h"
#include "disc/file_system.h"
#include "disc/medium.h"

namespace lumo::disc {

struct Command {
  const char* name;
  const char* summary;  // one line for `lumo --help`
  const char* usage;    // the text of `lumo NAME --help`
  OptionNames options;
  CommandResult (*run)(const Arguments& args, const Platform& platform);
};

extern const Command kCheckCommand;
extern const Command kAutorunCommand;
extern const Command kIsoCommand;
extern const Command kHtmlCommand;

// A failure that stops a command: the message on standard error, exit 2.
CommandResult Failure(const std::string& command, const std::string& message, int exit_code = 2);

// The player's folder DIR with its medium's root (--root, else found).
std::optional<Medium> OpenPlayerFolder(const std::string& dir,
                                       const std::optional<std::string>& root,
                                       const Platform& platform, std::string* why);

}  // namespace lumo::disc
