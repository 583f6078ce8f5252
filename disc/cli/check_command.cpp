// lumo check DIR
#include "disc/check.h"
#include "disc/cli/commands.h"

namespace lumo::disc {

namespace {

// Everything that stops the command before there are problems to print, such as a wrong argument
// count, a folder that does not open or a menu that cannot be read, goes through Failure and so
// exits with 2 and nothing on standard output. Exit 1 is kept for menus that were read and have
// errors.
CommandResult RunCheck(const Arguments& args, const Platform& platform) {
  if (args.positional.size() != 1)
    return Failure("check",
                   "give one folder, the player's folder\n" + std::string(kCheckCommand.usage));
  std::string why;
  const std::optional<Medium> medium =
      OpenPlayerFolder(args.positional[0], args.Value("--root"), platform, &why);
  if (!medium) return Failure("check", why);
  const CheckResult check = CheckPlayerFolder(*medium, platform.CodePage());
  // Tested before the problems are rendered, so that a menu nobody could read is not reported as a
  // list with its count of errors.
  if (!check.readable) return Failure("check", check.failure);
  CommandResult result;
  result.out = args.Has("--json") ? JsonArray(check.problems) : CompilerStyle(check.problems);
  // Only errors count, and --json does not change the result: three warnings and no error exit
  // with 0, one error with 1.
  result.exit_code = CountProblems(check.problems).errors > 0 ? 1 : 0;
  return result;
}

}  // namespace

// The extern declaration in commands.h gives this constant external linkage, which a const at
// namespace scope would otherwise lack, so the command table can take its address. In the option
// lists, --root stands with the options that carry a value and --json with the plain flags,
// matching how RunCheck asks for them with Value and Has.
const Command kCheckCommand = {
    "check",
    "report every problem of a player's folder and its menus",
    "Usage: lumo check [--json] [--root PATH] DIR\n"
    "\n"
    "Reads DIR/lumoplay.ini as the player would, follows every chained menu it\n"
    "reaches, in every language the menus are translated into (lumoplay-de.ini,\n"
    "lumo2-pt-BR.ini: each language's chain as a user of it meets the menus),\n"
    "and reports each problem once, sorted by file and line, as\n"
    "  file:line: error|warning|note: message [code]\n"
    "then one line \"N errors, N warnings, N notes\". DIR is the player's folder.\n"
    "\n"
    "  --json        print the problems as one JSON array of objects (file, line,\n"
    "                severity, code, message) and nothing else\n"
    "  --root PATH   the medium's root, against which links that begin with \"\\\"\n"
    "                resolve (default: the nearest folder at or above DIR that\n"
    "                holds autorun.inf, else the mount point that holds DIR)\n"
    "\n"
    "Names are found as Windows finds them (without regard to case, \"..\" never\n"
    "above the medium's root). A symbolic link is followed only while it stays\n"
    "inside the medium's root when --root or an autorun.inf names one, else\n"
    "inside DIR: a disc burned from there holds nothing where it leads.\n"
    "\n"
    "Exit status: 0 no error, 1 errors found, 2 DIR or its menu cannot be read.\n",
    {{"--root"}, {"--json"}},
    RunCheck,
};

}  // namespace lumo::disc
