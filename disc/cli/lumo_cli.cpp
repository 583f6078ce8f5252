/*
 * Turns the argument list into one CommandResult: the first argument picks an entry of the command
 * table, the rest is parsed with that entry's option names, and the entry's function does the
 * work. RunLumo wraps this and filters both output streams for the terminal just before they are
 * returned. Failure and OpenPlayerFolder are the parts that the commands share, so that messages
 * and the search for the medium's root are the same in each.
 */
#include "disc/cli/lumo_cli.h"

#include "disc/cli/commands.h"
#include "disc/report.h"

namespace lumo::disc {

namespace {

// The order here is the order in the help text. Only addresses are stored, so it does not matter
// whether the commands in their own files are initialized before this table.
const Command* const kCommands[] = {&kCheckCommand, &kAutorunCommand, &kIsoCommand, &kHtmlCommand};

std::string Overview() {
  std::string text =
      "Usage: lumo COMMAND [OPTIONS] DIR\n"
      "\n"
      "Checks a menu folder before it is burned, writes the files that start its\n"
      "menu, builds the disc image and exports a browser copy of the menus.\n"
      "\n"
      "Commands:\n";
  for (const Command* command : kCommands) {
    std::string name = command->name;
    // Pads the name so that the summaries line up: "iso" gets seven spaces. resize would also cut
    // a name longer than ten characters, and one of exactly ten would touch its summary.
    name.resize(10, ' ');
    text += "  " + name + command->summary + "\n";
  }
  text +=
      "\n"
      "Run 'lumo COMMAND --help' for a command's options.\n"
      "Exit status: 0 when all is well, 1 when errors were found or a file was\n"
      "refused, 2 when the command could not run.\n";
  return text;
}

CommandResult RunCommand(const std::vector<std::string>& args, const Platform& platform) {
  CommandResult result;
  if (args.empty()) {
    result.exit_code = 2;
    result.err = "lumo: give a command\n\n" + Overview();
    return result;
  }
  const std::string& first = args.front();
  if (first == "--help" || first == "-h" || first == "help") {
    // "help iso" is run as "iso --help", and words after the second are dropped. "help help" comes
    // to "--help --help", which prints the overview, so the recursion ends.
    if (first == "help" && args.size() > 1) return RunCommand({args[1], "--help"}, platform);
    result.out = Overview();
    return result;
  }
  if (first == "--version") {
    result.out = "lumo 1.0.0\n";
    return result;
  }
  for (const Command* command : kCommands) {
    if (first != command->name) continue;
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    // Help is looked for before the options are parsed, so that "lumo iso --help" works without
    // the required -o. It is found even in the place of an option's value; only after "--" is it
    // an ordinary argument.
    for (const std::string& arg : rest) {
      if (arg == "--") break;
      if (arg == "--help" || arg == "-h") {
        result.out = command->usage;
        return result;
      }
    }
    const Arguments parsed = ParseArguments(rest, command->options);
    if (!parsed.error.empty()) return Failure(command->name, parsed.error + "\n" + command->usage);
    return command->run(parsed, platform);
  }
  return Failure(first, "no such command; run 'lumo --help'");
}

}  // namespace

CommandResult Failure(const std::string& command, const std::string& message, int exit_code) {
  CommandResult result;
  result.exit_code = exit_code;
  result.err = "lumo " + command + ": " + message + "\n";
  return result;
}

std::optional<Medium> OpenPlayerFolder(const std::string& dir,
                                       const std::optional<std::string>& root,
                                       const Platform& platform, std::string* why) {
  const fs::path folder = fs::u8path(dir);
  fs::error_code ec;
  // Has to come before the call of MountPointOf, which expects an existing path.
  if (!fs::is_directory(folder, ec)) {
    *why = "'" + dir + "' is not a folder that can be read";
    return std::nullopt;
  }
  std::optional<fs::path> explicit_root;
  if (root) explicit_root = fs::u8path(*root);
  const MediumRoot found = FindMediumRoot(folder, explicit_root, platform.MountPointOf(folder));
  return OpenMedium(folder, found, why);
}

CommandResult RunLumo(const std::vector<std::string>& args, const Platform& platform) {
  // Names and captions reach both streams: none may drive the terminal.
  CommandResult result = RunCommand(args, platform);
  // Filtering here covers each way out of RunCommand, so a command may put names from the medium
  // in its output without a filter of its own, unless a name must also stay on one line.
  result.out = TerminalText(result.out, true);
  result.err = TerminalText(result.err, true);
  return result;
}

}  // namespace lumo::disc
