// lumo autorun DIR [--label TEXT] [--player PATH] [--force]
#include <system_error>

#include "disc/autorun.h"
#include "disc/cli/commands.h"
#include "disc/medium_tree.h"
#include "disc/names.h"
#include "disc/players.h"
#include "disc/report.h"
#include "disc/safe_write.h"
#include "menu/name_fold.h"

namespace lumo::disc {

namespace {

// The files already there under the name in any case.
std::vector<fs::path> Existing(MediumTree& tree, const std::string& name) {
  std::vector<fs::path> found;
  for (const FolderEntry& entry : tree.List(tree.root()))
    if (SameName(entry.name, name)) found.push_back(tree.root() / fs::u8path(entry.name));
  return found;
}

CommandResult RunAutorun(const Arguments& args, const Platform& platform) {
  if (args.positional.size() != 1)
    return Failure("autorun",
                   "give one folder, the medium's root\n" + std::string(kAutorunCommand.usage));
  fs::error_code ec;
  const fs::path root = fs::canonical(fs::u8path(args.positional[0]), ec);
  if (ec || !fs::is_directory(root, ec))
    return Failure("autorun", "'" + args.positional[0] + "' is not a folder that can be read");
  MediumTree tree(root);

  std::string player;
  if (const std::optional<std::string> given = args.Value("--player")) {
    const Found found = tree.Find(tree.root(), NameParts(*given));
    if (found.kind != EntryKind::kFile)
      return Failure("autorun", "no player '" + *given + "' in '" + args.positional[0] + "'");
    player = found.actual;
  } else {
    const std::vector<std::string> players = FindWindowsPlayers(root);
    if (players.empty())
      return Failure("autorun", "no " + std::string(kWindowsPlayerName) + " under '" +
                                    args.positional[0] + "'; name the player with --player PATH");
    if (players.size() > 1) {
      std::string list;
      for (const std::string& p : players) list += "\n  " + p;
      return Failure("autorun", "several players under '" + args.positional[0] +
                                    "'; choose one with --player PATH:" + list);
    }
    player = players.front();
  }
  // Replacing the files keeps the medium's label unless another is given.
  const std::string label = args.Value("--label").value_or(MediumLabel(root, platform.CodePage()));
  // A line end would add lines of its own, a quote end the quoted value;
  // the message shows the name on its one line.
  const char* const kCannotHold = ", which autorun.inf cannot hold; nothing written";
  if (const std::string character = AutorunCannotHold(player); !character.empty())
    return Failure("autorun", "the player's path '" + TerminalText(player, false) + "' holds " +
                                  character + kCannotHold);
  if (const std::string character = AutorunCannotHold(label); !character.empty())
    return Failure(
        "autorun",
        "the label '" + TerminalText(label, false) + "' holds " + character + kCannotHold +
            (args.Value("--label") ? ""
                                   : " (the label is the medium's own; give one with --label)"));

  const std::vector<fs::path> old_inf = Existing(tree, kAutorunFileName);
  const std::vector<fs::path> old_sh = Existing(tree, kAutorunScriptName);
  if ((!old_inf.empty() || !old_sh.empty()) && !args.Has("--force")) {
    std::string names;
    for (const auto* list : {&old_inf, &old_sh})
      for (const fs::path& p : *list) names += " '" + p.filename().u8string() + "'";
    return Failure("autorun",
                   "not replacing" + names + " in '" + args.positional[0] +
                       "' (--force replaces it); nothing written",
                   1);
  }

  const AutorunFiles files = MakeAutorunFiles(player, label);
  std::string error;
  if (!WriteFileSafely(root / kAutorunFileName, files.inf, {}, &error) ||
      !WriteFileSafely(root / kAutorunScriptName, files.sh, {true}, &error))
    return Failure("autorun", error);
  // One file of each name: an old one in another case would be read instead
  // on Windows.
  // (On a file system without case the old name is the new file itself.)
  for (const auto& [list, name] :
       {std::pair{&old_inf, kAutorunFileName}, std::pair{&old_sh, kAutorunScriptName}})
    for (const fs::path& p : *list)
      if (!fs::equivalent(p, root / name, ec)) fs::remove(p, ec);

  CommandResult result;
  result.out = "wrote " + std::string(kAutorunFileName) + " and " + kAutorunScriptName + " in '" +
               args.positional[0] + "' for the player " + player + "\n";
  if (player.find('/') == std::string::npos)
    result.err =
        "lumo autorun: warning: the player is in the medium's root, where it refuses to run; "
        "put it and its menu into a folder\n";
  return result;
}

}  // namespace

const Command kAutorunCommand = {
    "autorun",
    "write autorun.inf and autorun.sh into a medium's root",
    "Usage: lumo autorun DIR [--label TEXT] [--player PATH] [--force]\n"
    "\n"
    "Writes into DIR, the medium's root, autorun.inf (which starts the player on\n"
    "Windows) and an executable autorun.sh for Linux desktops (the Linux player\n"
    "when present, else the Windows player under Wine, else the player's folder\n"
    "in the file manager).\n"
    "\n"
    "  --label TEXT   the medium's label (default: the one autorun.inf gives, else DIR's own "
    "name)\n"
    "  --player PATH  the Windows player, relative to DIR (default: the one\n"
    "                 LUMOplay.exe found under DIR)\n"
    "  --force        replace an autorun.inf or autorun.sh already there\n"
    "\n"
    "Exit status: 0 written, 1 a file already there and no --force (nothing\n"
    "written), 2 no player or several, or the files cannot be written.\n",
    {{"--label", "--player"}, {"--force"}},
    RunAutorun,
};

}  // namespace lumo::disc
