// lumo iso DIR -o FILE.iso [--label TEXT] [--force]
#include <system_error>

#include "disc/autorun.h"
#include "disc/check.h"
#include "disc/cli/commands.h"
#include "disc/medium_tree.h"
#include "disc/players.h"

namespace lumo::disc {

namespace {

// Collects the problems of all player folders into one list, prints it, and builds the image only
// if that list has no errors or --force is given. From the check on, results are filled in by hand
// instead of through Failure, which would drop the problems already in result.out.
CommandResult RunIso(const Arguments& args, const Platform& platform) {
  std::string why_not;
  // Asked before the arguments are looked at, so a build that cannot write images says so whatever
  // was typed.
  if (!platform.WritesImages(&why_not)) return Failure("iso", why_not);
  const std::optional<std::string> output = args.Value("-o");
  if (args.positional.size() != 1 || !output)
    return Failure("iso",
                   "give the medium's root and -o FILE.iso\n" + std::string(kIsoCommand.usage));
  fs::error_code ec;
  const fs::path root = fs::canonical(fs::u8path(args.positional[0]), ec);
  if (ec || !fs::is_directory(root, ec))
    return Failure("iso", "'" + args.positional[0] + "' is not a folder that can be read");
  // The image need not exist yet, so only its folder is resolved, and weakly_canonical accepts a
  // path whose tail is missing. Resolving links matters: if /tmp/x is a link to DIR, then -o
  // /tmp/x/a.iso has DIR as its folder and is refused.
  const fs::path image = fs::absolute(fs::u8path(*output), ec).lexically_normal();
  const fs::path image_folder = fs::weakly_canonical(image.parent_path(), ec);
  if (MediumTree(root).OnMedium(image_folder))
    return Failure("iso", "the image must not be written inside '" + args.positional[0] + "'");

  // Every player folder is checked with DIR as its medium's root, and its
  // problems are named from DIR.
  CommandResult result;
  std::vector<Problem> problems;
  for (const fs::path& folder : FindPlayerFolders(root)) {
    std::string why;
    const std::optional<Medium> medium = OpenMedium(folder, root, &why);
    // A folder that does not open gets a default CheckResult, which has to be unreadable for the
    // branch below to report why.
    const CheckResult check =
        medium ? CheckPlayerFolder(*medium, platform.CodePage()) : CheckResult{};
    std::string prefix = folder.lexically_relative(root).generic_u8string();
    // The relative path of DIR itself is ".", which becomes no prefix at all. For a folder menus/a
    // the prefix is "menus/a/", and a problem in lumoplay.ini is then listed as
    // menus/a/lumoplay.ini.
    prefix = prefix == "." ? "" : prefix + "/";
    if (!check.readable) {
      problems.push_back({prefix + "lumoplay.ini", 0, Severity::kError, "menu-missing",
                          medium ? check.failure : why});
      continue;
    }
    for (Problem problem : check.problems) {
      problem.file = prefix + problem.file;
      problems.push_back(std::move(problem));
    }
  }
  SortProblems(&problems);
  result.out = CompilerStyle(problems);
  if (CountProblems(problems).errors > 0 && !args.Has("--force")) {
    result.exit_code = 1;
    result.err =
        "lumo iso: the image was not written: the check found errors (--force writes "
        "it all the same)\n";
    return result;
  }
  const std::optional<std::string> given_label = args.Value("--label");
  // The test is whether --label was given, not what it holds; the label from the medium is looked
  // up only without the option.
  const std::string label = given_label ? *given_label : MediumLabel(root, platform.CodePage());
  std::string error;
  // Once the image is written the exit code is 0, even when --force overrode errors that are
  // listed in the output.
  if (!platform.WriteImage(root, image, label, &error)) {
    result.exit_code = 2;
    result.err = "lumo iso: " + error + "\n";
    return result;
  }
  result.out += "wrote " + *output + "\n";
  return result;
}

}  // namespace

const Command kIsoCommand = {
    "iso",
    "build an ISO 9660 image (Joliet, Rock Ridge) of a medium's root",
    "Usage: lumo iso DIR -o FILE.iso [--label TEXT] [--force]\n"
    "\n"
    "Checks every player folder under DIR (a folder holding lumoplay.ini and a\n"
    "player) with DIR as the medium's root, prints what the check finds, and\n"
    "builds an ISO 9660 image of DIR with Joliet and Rock Ridge (long names,\n"
    "case, the execute bit of autorun.sh and of the Linux player). A symbolic\n"
    "link that stays inside DIR is stored as the file or folder it leads to,\n"
    "which Windows (Joliet) sees too; one that leaves DIR is left out.\n"
    "\n"
    "  -o FILE.iso    the image to write (outside DIR)\n"
    "  --label TEXT   the volume's label (default: the label of DIR's autorun.inf,\n"
    "                 else DIR's own name)\n"
    "  --force        write the image even when the check finds errors\n"
    "\n"
    "Exit status: 0 written, 1 errors found (no image), 2 the image cannot be\n"
    "written. Linux only.\n",
    {{"-o", "--label"}, {"--force"}},
    RunIso,
};

}  // namespace lumo::disc
