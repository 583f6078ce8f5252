// lumo html DIR [--root PATH] [--force]
#include <system_error>

#include "disc/cli/commands.h"
#include "disc/html_export.h"
#include "disc/html_languages.h"
#include "disc/medium_tree.h"
#include "disc/menu_languages.h"
#include "disc/menu_set.h"
#include "disc/report.h"
#include "disc/safe_write.h"

namespace lumo::disc {

namespace {

// A file there that this tool did not write, which it keeps unless forced.
bool ForeignFile(const fs::path& path) {
  fs::error_code ec;
  // symlink_status looks at the link itself, so a symbolic link whose target is gone still counts
  // as something that is there.
  if (!fs::exists(fs::symlink_status(path, ec))) return false;
  std::string content;
  // A file that cannot be read whole counts as foreign, since nothing shows that it is a page of
  // this tool. The mark searched for is the kPageGenerator text that MakePage puts in the head of
  // each page.
  return !ReadWholeFile(path, kMaxReadBytes, &content) ||
         content.find(kPageGenerator) == std::string::npos;
}

// Works in three passes: all pages are made in memory, then all their names are tested against the
// folder, and only then is the first one written. A refusal or an unreadable menu therefore leaves
// the folder as it was.
CommandResult RunHtml(const Arguments& args, const Platform& platform) {
  if (args.positional.size() != 1)
    return Failure("html",
                   "give one folder, the player's folder\n" + std::string(kHtmlCommand.usage));
  std::string why;
  const std::optional<Medium> medium =
      OpenPlayerFolder(args.positional[0], args.Value("--root"), platform, &why);
  if (!medium) return Failure("html", why);
  std::string plain_language;
  if (const std::optional<std::string> lang = args.Value("--lang")) {
    const std::optional<LanguageTag> tag = ParseLanguageTag(*lang);
    if (!tag)
      return Failure("html",
                     "--lang takes a language such as en, or a language and region such "
                     "as pt-BR");
    // The pages get the parsed tag's own text rather than the argument as typed. Without --lang
    // the string stays empty, and MakePage writes no lang attribute for an empty language.
    plain_language = tag->Text();
  }
  MediumTree tree(medium->root, medium->links_within);
  // One page set per language, each as its users' players show the menus.
  const std::vector<MenuSet> sets = ReadLanguageSets(*medium, tree, platform.CodePage());
  // front() is read without a test, so ReadLanguageSets has to return at least one set. A first
  // set that failed ends the command here only when it stands alone; with other languages beside
  // it, the command goes on and fails below only if no page came out at all.
  if (!sets.front().ok && sets.size() == 1) return Failure("html", sets.front().failure);
  const std::vector<Page> pages = MakeLanguagePages(*medium, sets, plain_language);
  if (pages.empty()) return Failure("html", sets.front().failure);
  // The loop runs over all pages before the write loop starts; testing each page just before
  // writing it would leave half a page set behind a refusal. This refusal passes exit code 1,
  // unlike the other failures here, which take the default of 2.
  if (!args.Has("--force")) {
    for (const Page& page : pages)
      if (ForeignFile(medium->folder / fs::u8path(page.name)))
        return Failure("html",
                       "not replacing '" + TerminalText(page.name, false) +
                           "', which lumo html did not write (--force replaces it); nothing "
                           "written",
                       1);
  }
  CommandResult result;
  for (const Page& page : pages) {
    std::string error;
    // A failed write ends the command at once. Pages written before it stay in the folder, and
    // their "wrote" lines are not shown, because Failure builds a new result.
    if (!WriteFileSafely(medium->folder / fs::u8path(page.name), page.html, {}, &error))
      return Failure("html", error);
    // A name from the medium: on its one line.
    result.out += "wrote " + TerminalText(page.name, false) + "\n";
  }
  return result;
}

}  // namespace

const Command kHtmlCommand = {
    "html",
    "write a web page for each menu of a player's folder",
    "Usage: lumo html [--root PATH] [--force] [--lang TAG] DIR\n"
    "\n"
    "Writes beside the menus of DIR, the player's folder, index.html for\n"
    "lumoplay.ini and one page per chained menu it reaches (lumo2.ini gives\n"
    "lumo2.html): the picture at its own size in the middle of the window, each\n"
    "button a link at the button's place, with its access key. No script.\n"
    "Every page is written inside DIR under a name of its own: a chained menu\n"
    "outside DIR gets its file's name, a name already taken (in any case) gets\n"
    "-2, -3... A link that would lead above the medium's root is shown disabled.\n"
    "Menus in several languages (lumoplay-de.ini beside lumoplay.ini) get one\n"
    "page set per language, as a user of that language sees them (index-de.html,\n"
    "lumo2-de.html), each page with its lang, links to its other languages in\n"
    "its head (hreflang) and a short list of them on the page.\n"
    "\n"
    "  --root PATH   the medium's root, as for lumo check\n"
    "  --force       replace pages that lumo html did not write\n"
    "  --lang TAG    the language of the plain menus (en, pt-BR); without it their\n"
    "                pages claim none\n"
    "\n"
    "Exit status: 0 written, 1 a page would replace a file of the author's (nothing\n"
    "written), 2 DIR or its menu cannot be read or a page cannot be written.\n",
    {{"--root", "--lang"}, {"--force"}},
    RunHtml,
};

}  // namespace lumo::disc
