// `lumo iso` read back with isoinfo: every file with its name and case under
// Rock Ridge and Joliet, the execute bits, and the same check result on the
// image's files as on the folder.
#include <sys/wait.h>

#include <map>
#include <set>
#include <sstream>

#include "menu/utf8.h"
#include "tests/disc/tool_runner.h"

namespace lumo::disc::testing {
namespace {

// Builds a small disc tree in a temporary folder, has lumo make an ISO image of it, and compares
// what isoinfo reads from the image with the tree on disk. SetUp writes the tree but no image, so
// a test has to run lumo's iso command through Run before it calls IsoInfo or JolietLabel. Tree
// and Listed bring the disk and isoinfo's listing into one form, relative path to mode string, so
// that they can be compared as maps. JolietLabel reads the image's bytes itself.
class Iso : public ::testing::Test {
 protected:
  void SetUp() override {
#ifndef LUMO_HAVE_LIBISOFS
    // A skip in SetUp returns at once and keeps the test body from running, so without libisofs
    // none of the tests here reaches a missing image.
    GTEST_SKIP() << "lumo was built without libisofs (apt-get install libisofs-dev), so it "
                    "writes no images";
#endif
    if (!HaveProgram("isoinfo"))
      GTEST_SKIP() << "isoinfo is not installed (apt-get install genisoimage)";
    const fs::path menu = Root() / "Menu";
    WriteFile(menu / "LUMOplay.exe", "MZ");
    WriteFile(menu / "lumoplay", "#!/bin/sh\n");
    // This replaces the mode with exactly rwxr-xr-x, because a newly written file has no execute
    // bits. The first test expects the same string back from the image.
    fs::permissions(menu / "lumoplay", fs::perms::owner_all | fs::perms::group_read |
                                           fs::perms::group_exec | fs::perms::others_read |
                                           fs::perms::others_exec);
    WriteFile(menu / "logo.bmp", Bmp(400, 300));
    WriteFile(menu / "docs" / "readme.txt", "read me\r\n");
    WriteFile(menu / "docs" / "A Rather Long Document Name, With Mixed Case.txt", "x");
    WriteFile(Root() / "Setup" / "Setup.exe", "MZ");
    MenuDefinition menu_file = BaseMenu();
    // %DOCS differs from the folder docs only in case. That is deliberate: it gives the check a
    // warning to report while the image is still written. The \Setup link leads out of Menu to the
    // disc's root.
    menu_file.buttons = {{"&Read", "%DOCS\\readme.txt"},
                         {"&Long", "%docs\\A Rather Long Document Name, With Mixed Case.txt"},
                         {"&Setup", "\\Setup\\Setup.exe"},
                         {"&More", "lumo2.ini"},
                         {"E&xit", ""}};
    WriteFile(menu / "lumoplay.ini", MenuFileText(menu_file));
    menu_file.buttons = {{"&Back", "lumoplay.ini"}};
    WriteFile(menu / "lumo2.ini", MenuFileText(menu_file));
    ASSERT_EQ(0, Run("autorun " + Word(Root().u8string())).exit_code);
  }

  fs::path Root() const {
    return temp_.path() / "Disc";
  }
  // The image lies beside Disc, not in it, since lumo refuses to write an image into the tree it
  // reads.
  fs::path Image() const {
    return temp_.path() / "disc.iso";
  }
  // The arguments go to a shell as they are, so callers have to quote paths with Word and labels
  // by hand.
  Ran Run(const std::string& args) {
    return Shell(Word(Lumo()) + " " + args, temp_.path() / "out");
  }
  Ran IsoInfo(const std::string& args) {
    return Shell("isoinfo -i " + Word(Image().u8string()) + " " + args, temp_.path() / "out");
  }

  // Every file and folder under the root: path -> mode string ("-rwxr-xr-x").
  std::map<std::string, std::string> Tree() {
    std::map<std::string, std::string> tree;
    for (const auto& e : fs::recursive_directory_iterator(Root())) {
      const fs::perms p = fs::status(e.path()).permissions();
      // Keys are relative to the root with forward slashes, such as Menu/docs/readme.txt, to match
      // the paths that Listed builds.
      tree[e.path().lexically_relative(Root()).generic_u8string()] =
          std::string(e.is_directory() ? "d" : "-") + Bits(p);
    }
    return tree;
  }
  static std::string Bits(fs::perms p) {
    std::string bits;
    const fs::perms order[] = {
        fs::perms::owner_read,  fs::perms::owner_write,  fs::perms::owner_exec,
        fs::perms::group_read,  fs::perms::group_write,  fs::perms::group_exec,
        fs::perms::others_read, fs::perms::others_write, fs::perms::others_exec};
    // The order runs through owner, group and others, three bits each, so i % 3 picks the letter:
    // i = 5 is group_exec and gives 'x'. A missing bit gives '-', as in ls.
    for (int i = 0; i < 9; ++i) bits += (p & order[i]) != fs::perms::none ? "rwx"[i % 3] : '-';
    return bits;
  }

  // The volume's label as Windows shows it: the identifier of the Joliet
  // volume descriptor (type 2, sectors from 16 on), UCS-2 big-endian.
  std::string JolietLabel() {
    const std::string image = ReadFile(Image());
    // Sector 16 begins at byte 32768. The bound admits whole sectors only, so the reads below, up
    // to byte 71 of a sector, stay inside the image.
    for (std::size_t at = 16 * 2048; at + 2048 <= image.size(); at += 2048) {
      const unsigned char type = static_cast<unsigned char>(image[at]);
      // Type 255 ends the set of descriptors; what follows is other data and could hold a 2 by
      // chance.
      if (type == 255) break;
      if (type != 2) continue;
      std::string label;
      // The identifier is 32 bytes from offset 40, which is 16 characters, padded with blanks.
      // "Summer 26" fills nine of them, and the seven blanks after it are dropped below.
      for (std::size_t i = 0; i < 32; i += 2) {
        // The casts keep a byte above 0x7F from being sign-extended: 0x03 and 0x9C have to give
        // 0x039C.
        const char32_t c = static_cast<unsigned char>(image[at + 40 + i]) << 8 |
                           static_cast<unsigned char>(image[at + 41 + i]);
        AppendUtf8(&label, c);
      }
      while (!label.empty() && label.back() == ' ') label.pop_back();
      return label;
    }
    return "(no Joliet descriptor)";
  }

  // isoinfo's "ls -lR" form: path -> mode string.
  std::map<std::string, std::string> Listed(const std::string& listing) {
    std::map<std::string, std::string> files;
    std::istringstream lines(listing);
    std::string line;
    std::string folder;
    // The slash belongs to the heading, so the rest of the line is "Menu/" for a subfolder and
    // empty for the root, and a name can be appended directly.
    const std::string heading = "Directory listing of /";
    while (std::getline(lines, line)) {
      if (line.rfind(heading, 0) == 0) {
        folder = line.substr(heading.size());
        continue;
      }
      // In an entry line the name follows the bracketed column. Lines without a bracket, such as
      // blank ones, are no entries.
      const std::size_t bracket = line.find("]  ");
      if (bracket == std::string::npos) continue;
      std::string name = line.substr(bracket + 3);
      while (!name.empty() && name.back() == ' ') name.pop_back();
      // Every folder lists itself and its parent, which Tree does not have.
      if (name.empty() || name == "." || name == "..") continue;
      files[folder + name] = line.substr(0, 10);
    }
    return files;
  }

  TempFolder temp_;
};

TEST_F(Iso, EveryFileWithItsNameCaseAndModes) {
  const Ran ran = Run("iso " + Word(Root().u8string()) + " -o " + Word(Image().u8string()) +
                      " --label 'Test Disc'");
  ASSERT_EQ(0, ran.exit_code) << ran.out << ran.err;
  // The check ran on the player's folder, with the folder named from the root.
  EXPECT_NE(std::string::npos, ran.out.find("Menu/lumoplay.ini:13: warning: "));
  EXPECT_NE(std::string::npos, ran.out.find("[case-mismatch]"));

  const std::map<std::string, std::string> tree = Tree();
  // Not const, because the lookups with [] below need a mutable map; a missing path then gives an
  // empty mode and fails the comparison.
  std::map<std::string, std::string> rock_ridge = Listed(IsoInfo("-R -l").out);
  std::map<std::string, std::string> files_only;
  for (const auto& [path, mode] : tree)
    if (mode[0] == '-') files_only[path] = mode;
  // Modes are compared for files only. Folders are covered by name in the Joliet comparison, which
  // takes in the whole tree.
  std::map<std::string, std::string> listed_files;
  for (const auto& [path, mode] : rock_ridge)
    if (mode[0] == '-') listed_files[path] = mode;
  EXPECT_EQ(files_only, listed_files);
  EXPECT_EQ("-rwxr-xr-x", rock_ridge["autorun.sh"]);
  EXPECT_EQ("-rwxr-xr-x", rock_ridge["Menu/lumoplay"]);

  // Joliet, which Windows reads: the same names in the same case.
  std::set<std::string> joliet;
  std::istringstream lines(IsoInfo("-J -f").out);
  for (std::string line; std::getline(lines, line);) {
    if (line.size() > 2 && line.compare(line.size() - 2, 2, ";1") == 0)
      line.resize(line.size() - 2);
    // isoinfo prints paths from the root, so "/Menu/lumoplay;1" becomes "Menu/lumoplay", the form
    // of Tree's keys.
    joliet.insert(line.substr(1));
  }
  std::set<std::string> names;
  for (const auto& [path, mode] : tree) names.insert(path);
  EXPECT_EQ(names, joliet);

  EXPECT_NE(std::string::npos, IsoInfo("-d").out.find("Volume id: TEST_DISC"));
}

TEST_F(Iso, TheLabelOfTheMediumsAutorunInfUnlessOneIsGiven) {
  // The primary identifier is in capitals, with an underscore for each character it can't hold. In
  // the Greek label the blank and five letters give the six underscores after SOMMER. The byte E9
  // in the 8-bit file has to arrive as é in Joliet.
  struct Row {
    const char* name;
    std::string autorun;  // the options of lumo autorun, or an autorun.inf's bytes
    bool by_hand;
    std::string iso_options;
    std::string joliet;
    std::string primary;
  } rows[] = {
      {"written by lumo autorun, ASCII", "--label 'Summer 26'", false, "", "Summer 26",
       "SUMMER_26"},
      {"written by lumo autorun, UTF-16",
       "--label 'Sommer \xCE\x9C\xCE\xB5\xCE\xBD\xCE\xBF\xCF\x8D'", false, "",
       "Sommer \xCE\x9C\xCE\xB5\xCE\xBD\xCE\xBF\xCF\x8D", "SOMMER______"},
      {"by hand, 8-bit, the name in capitals",
       "[AutoRun]\r\nopen=Menu\\LUMOplay.exe\r\nLABEL=Caf\xE9\r\n", true, "", "Caf\xC3\xA9",
       "CAF_"},
      {"no label in it: the folder's name", "[autorun]\r\nopen=Menu\\LUMOplay.exe\r\n", true, "",
       "Disc", "DISC"},
      {"--label wins", "--label 'Summer 26'", false, " --label Given", "Given", "GIVEN"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Both spellings go, since on a case-sensitive file system they are two files and the one from
    // SetUp or an earlier row would remain beside the new one.
    fs::remove(Root() / "autorun.inf");
    fs::remove(Root() / "AUTORUN.INF");
    fs::remove(Image());
    if (row.by_hand) {
      WriteFile(Root() / "AUTORUN.INF", row.autorun);
    } else {
      ASSERT_EQ(0, Run("autorun --force " + Word(Root().u8string()) + " " + row.autorun).exit_code);
    }
    const Ran ran =
        Run("iso " + Word(Root().u8string()) + " -o " + Word(Image().u8string()) + row.iso_options);
    ASSERT_EQ(0, ran.exit_code) << ran.out << ran.err;
    EXPECT_EQ(row.joliet, JolietLabel());
    // The newline makes the match cover the end of the identifier too, so a longer one that merely
    // begins the same fails.
    EXPECT_NE(std::string::npos, IsoInfo("-d").out.find("Volume id: " + row.primary + "\n"));
  }
}

TEST_F(Iso, TheImageChecksAsTheFolderDoes) {
  ASSERT_EQ(0, Run("iso " + Word(Root().u8string()) + " -o " + Word(Image().u8string())).exit_code);
  // The image's files as isoinfo reads them back, modes and all.
  const fs::path copy = temp_.path() / "read back";
  for (const auto& [path, mode] : Listed(IsoInfo("-R -l").out)) {
    if (mode[0] == 'd') {
      fs::create_directories(copy / path);
      continue;
    }
    fs::create_directories((copy / path).parent_path());
    // isoinfo -x writes the file's contents to its output and wants the path from the root, while
    // the keys of Listed have no leading slash.
    const Ran read = IsoInfo("-R -x " + Word("/" + path));
    ASSERT_EQ(0, read.exit_code) << path;
    WriteFile(copy / path, read.out);
  }
  const Ran on_folder = Run("check " + Word((Root() / "Menu").u8string()));
  // The whole image was copied, not just Menu, so that the link to \Setup finds its file here too.
  // The outputs can be equal only if they don't name the differing temporary paths.
  const Ran on_image = Run("check " + Word((copy / "Menu").u8string()));
  EXPECT_EQ(0, on_folder.exit_code) << on_folder.out;
  EXPECT_EQ(on_folder.out, on_image.out);
  EXPECT_EQ(on_folder.exit_code, on_image.exit_code);
}

// Symbolic links inside DIR are stored as what they lead to, so Joliet
// (Windows) shows the files as Rock Ridge does; links that leave DIR, lead
// nowhere or round a loop are left out.
TEST_F(Iso, LinksInsideAreStoredAsTheirTargetsAndTheOthersLeftOut) {
  const fs::path outside = temp_.path() / "outside";
  WriteFile(outside / "secret.txt", "not for the disc");
  WriteFile(Root() / "Shared" / "Manual.txt", "the manual");
  WriteFile(Root() / "Shared" / "deep" / "Part.txt", "a part");
  // An absolute link that still leads into the tree; the next one is relative and leads to a whole
  // folder, seen from docs.
  fs::create_symlink(Root() / "Shared" / "Manual.txt", Root() / "Menu" / "docs" / "manual.txt");
  fs::create_symlink("../../Shared", Root() / "Menu" / "docs" / "shared");
  fs::create_symlink(outside / "secret.txt", Root() / "Menu" / "docs" / "secret.txt");
  fs::create_symlink(outside, Root() / "Menu" / "docs" / "outside");
  fs::create_symlink(Root() / "Menu" / "docs" / "gone.txt", Root() / "Menu" / "docs" / "dangling");
  fs::create_symlink("..", Root() / "Menu" / "docs" / "up");  // a folder inside itself
  const Ran ran = Run("iso " + Word(Root().u8string()) + " -o " + Word(Image().u8string()));
  ASSERT_EQ(0, ran.exit_code) << ran.out << ran.err;

  for (const char* how : {"-J", "-R"}) {
    SCOPED_TRACE(how);
    // Joliet's names carry the ";1" version, which readers drop.
    std::map<std::string, std::string> listed;
    for (const auto& [name, mode] : Listed(IsoInfo(std::string(how) + " -l").out)) {
      std::string path = name;
      if (path.size() > 2 && path.compare(path.size() - 2, 2, ";1") == 0)
        path.resize(path.size() - 2);
      listed[path] = mode;
    }
    struct Entry {
      const char* path;
      char kind;  // '-' a file, 'd' a folder, 0 left out
    };
    // A stored link has to appear as a plain file or folder, not with the 'l' of a symbolic link.
    // The entries below shared show that a linked folder is followed to its depths.
    const Entry entries[] = {
        {"Menu/docs/manual.txt", '-'},
        {"Menu/docs/shared", 'd'},
        {"Menu/docs/shared/Manual.txt", '-'},
        {"Menu/docs/shared/deep/Part.txt", '-'},
        {"Menu/docs/secret.txt", 0},
        {"Menu/docs/outside", 0},
        {"Menu/docs/dangling", 0},
        {"Menu/docs/up", 0},
    };
    for (const Entry& e : entries) {
      auto it = listed.find(e.path);
      if (e.kind == 0) {
        EXPECT_EQ(it, listed.end()) << e.path;
      } else {
        // Fatal, because the next line dereferences the iterator.
        ASSERT_NE(it, listed.end()) << e.path;
        EXPECT_EQ(it->second[0], e.kind) << e.path;
      }
    }
    // For extraction the Joliet name must be given as recorded, "/Menu/docs/manual.txt;1", though
    // the version was cut for the comparison above.
    const std::string version = std::string(how) == "-J" ? ";1" : "";
    EXPECT_EQ("the manual",
              IsoInfo(std::string(how) + " -x " + Word("/Menu/docs/manual.txt" + version)).out);
    EXPECT_EQ(
        "a part",
        IsoInfo(std::string(how) + " -x " + Word("/Menu/docs/shared/deep/Part.txt" + version)).out);
  }
}

TEST_F(Iso, ErrorsRefuseTheImageUnlessForced) {
  MenuDefinition broken = BaseMenu();
  // No menu lumo9.ini is in the folder, so this link is an error, unlike the mismatch in case,
  // which only warns.
  broken.buttons[0].link = "lumo9.ini";
  WriteFile(Root() / "Menu" / "lumoplay.ini", MenuFileText(broken));
  const std::string args = "iso " + Word(Root().u8string()) + " -o " + Word(Image().u8string());
  Ran ran = Run(args);
  EXPECT_EQ(1, ran.exit_code);
  EXPECT_NE(std::string::npos, ran.out.find("Menu/lumoplay.ini:13: error: "));
  EXPECT_NE(std::string::npos, ran.err.find("--force"));
  // This has to be tested before the forced run, which writes the image to the same path.
  EXPECT_FALSE(fs::exists(Image()));
  ran = Run(args + " --force");
  EXPECT_EQ(0, ran.exit_code) << ran.err;
  EXPECT_TRUE(fs::exists(Image()));
  // Never inside the tree it images.
  EXPECT_EQ(2,
            Run("iso " + Word(Root().u8string()) + " -o " + Word((Root() / "self.iso").u8string()))
                .exit_code);
}

}  // namespace
}  // namespace lumo::disc::testing
