// The disc tool's file system (lumo::disc::fs): on Windows a version of its
// own over the wide Win32 calls, which must take every name apart and put
// it together exactly as the standard library does there, and do to files
// what the tool expects. On Linux fs is the standard library itself, and
// the same tests hold.
#include <filesystem>

#include "disc/medium_tree.h"
#include "disc/safe_write.h"
#include "tests/unit/disc/disc_fixture.h"

namespace lumo::disc::testing {
namespace {

namespace std_fs = std::filesystem;

// Names of every shape a Windows path takes: drives with and without a root,
// servers, separators of both kinds, doubled and at the end, dots, and names
// in several scripts.
const char* const kNames[] = {
    "",
    "C:",
    "C:\\",
    "C:\\a",
    "C:\\a\\",
    "C:/a/b",
    "C:\\\\a\\\\b",
    "C:a",
    "C:a\\b",
    "\\a",
    "/a/b/",
    "a",
    "a\\b",
    "a\\\\b\\",
    ".",
    "..",
    "a\\.\\b",
    "a\\..\\b",
    "..\\a",
    "a\\b\\..\\..\\..",
    "C:\\a\\..\\..",
    "C:\\..",
    "x\\..",
    "a/b/./",
    "a/b/../",
    "\\\\server\\share\\x",
    "//server/share",
    "\\\\server",
    "R:\\MENU\\lumoplay.ini",
    "Z:\\tmp\\Μενού\\日本語.txt",
    "Z:/tmp/ملف/./../Ἑλλάς",
};

// Turns each way of taking a path apart into labelled text. The paths of fs and of the standard
// library may be different types that cannot be compared directly; as strings they can, and the
// label tells which part differs.
struct Parts {
  std::vector<std::string> shown;
  template <typename Path>
  explicit Parts(const Path& p) {
    shown.push_back("filename " + p.filename().u8string());
    shown.push_back("parent " + p.parent_path().u8string());
    shown.push_back("root name " + p.root_name().u8string());
    shown.push_back("root directory " + p.root_directory().u8string());
    shown.push_back("root path " + p.root_path().u8string());
    shown.push_back("relative " + p.relative_path().u8string());
    shown.push_back("normal " + p.lexically_normal().u8string());
    shown.push_back("generic " + p.generic_u8string());
    shown.push_back(std::string("absolute ") + (p.is_absolute() ? "yes" : "no"));
    shown.push_back(std::string("has filename ") + (p.has_filename() ? "yes" : "no"));
    // The brackets make an empty element visible: "/a/b/" ends in an empty part after its last
    // separator, so it reads "[a][b][]" at the end rather than "[a][b]".
    std::string each;
    for (const auto& part : p) each += "[" + part.u8string() + "]";
    shown.push_back("parts " + each);
  }
};

TEST(FileSystemNames, TakenApartAsTheStandardLibraryDoes) {
  for (const char* name : kNames) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Parts(std_fs::u8path(name)).shown, Parts(fs::u8path(name)).shown);
  }
}

// compare() promises only a negative, zero or positive number, so two libraries may agree on the
// order and still return different values. Only the sign is compared.
int Sign(int n) {
  return n < 0 ? -1 : n > 0 ? 1 : 0;
}

// Runs over ordered pairs, each name with itself too, since joining depends on the side: "a" /
// "/a/b/" gives "/a/b/", as a right side with a root directory is not put below the left one.
TEST(FileSystemNames, JoinedRelatedAndOrderedAsTheStandardLibraryDoes) {
  for (const char* a : kNames) {
    for (const char* b : kNames) {
      SCOPED_TRACE(std::string(a) + " with " + b);
      const std_fs::path sa = std_fs::u8path(a);
      const std_fs::path sb = std_fs::u8path(b);
      const fs::path oa = fs::u8path(a);
      const fs::path ob = fs::u8path(b);
      EXPECT_EQ((sa / sb).u8string(), (oa / ob).u8string());
      EXPECT_EQ(sa.lexically_relative(sb).u8string(), oa.lexically_relative(ob).u8string());
      EXPECT_EQ(Sign(sa.compare(sb)), Sign(oa.compare(ob)));
      EXPECT_EQ(sa == sb, oa == ob);
      fs::path appended = oa;
      appended += ob;
      // Unlike "/", "+=" adds no separator and looks at no root, so the plain joined text is the
      // expected value: "a" and ".." give "a..", not "a/..".
      EXPECT_EQ(std::string(a) + b, appended.u8string());
    }
  }
}

TEST(FileSystemNames, NarrowTextIsUtf8BothWays) {
  const std::string name = "Μενού-日本語-ملف.txt";
  EXPECT_EQ(name, fs::u8path(name).u8string());
  // The second check sends the name through a join and a split, so a conversion that loses
  // characters inside those steps shows as well.
  EXPECT_EQ(name, (fs::u8path("x") / fs::u8path(name)).filename().u8string());
}

// Each test gets a new fixture object and so an empty folder of its own. At() takes UTF-8 names
// with "/" below that folder, on every system.
class FileSystemFiles : public ::testing::Test {
 protected:
  fs::path At(const std::string& name) const { return temp_.path() / fs::u8path(name); }
  TempFolder temp_;
};

TEST_F(FileSystemFiles, FoldersMadeListedAndRemovedWhole) {
  EXPECT_TRUE(fs::create_directories(At("a/b/c")));
  // The result tells whether a folder was made, not whether it exists: a second call finds all
  // three there and returns false without throwing.
  EXPECT_FALSE(fs::create_directories(At("a/b/c")));
  const std::vector<std::string> files = {"a/Μενού.txt", "a/b/日本語.txt", "a/b/c/ملف.ini",
                                          "a/b/c/Ἑλλάς"};
  for (const std::string& f : files) WriteFile(At(f), "x");

  std::vector<std::string> listed;
  fs::error_code ec;
  // A failed opening or a failed step also ends this loop, so the check of ec after it is what
  // tells a full listing from a broken one. The entries' type queries use type_ec to keep their
  // errors apart from the listing's.
  for (fs::directory_iterator it(At("a/b"), ec), end; !ec && it != end; it.increment(ec)) {
    fs::error_code type_ec;
    listed.push_back(it->path().filename().u8string() +
                     (it->is_directory(type_ec) ? " folder" : "") +
                     (it->is_regular_file(type_ec) ? " file" : ""));
  }
  EXPECT_FALSE(ec) << ec.message();
  // A directory is listed in no promised order. Sorted by bytes, "c" comes before the UTF-8 name.
  // The files inside "c" must not appear, as the iterator does not descend.
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ((std::vector<std::string>{"c folder", "日本語.txt file"}), listed);

  // An empty folder lists nothing, without an error; a missing one fails.
  fs::create_directories(At("empty"));
  fs::directory_iterator empty(At("empty"), ec);
  EXPECT_FALSE(ec);
  EXPECT_TRUE(empty == fs::directory_iterator());
  fs::directory_iterator missing(At("missing"), ec);
  EXPECT_TRUE(ec);

  EXPECT_EQ(7u, fs::remove_all(At("a"), ec));  // three folders and four files
  EXPECT_FALSE(ec);
  EXPECT_FALSE(fs::exists(At("a")));
  // Removing what is already gone counts 0 and is no error, so cleaning up twice is harmless.
  EXPECT_EQ(0u, fs::remove_all(At("a"), ec));
  EXPECT_FALSE(ec);
}

TEST_F(FileSystemFiles, StatusOfFilesFoldersAndMissingNames) {
  WriteFile(At("docs/Μενού.txt"), "12345");
  fs::error_code ec;
  EXPECT_TRUE(fs::is_regular_file(At("docs/Μενού.txt"), ec));
  EXPECT_TRUE(fs::is_directory(At("docs"), ec));
  EXPECT_FALSE(fs::is_directory(At("docs/Μενού.txt"), ec));
  EXPECT_EQ(5u, fs::file_size(At("docs/Μενού.txt"), ec));
  EXPECT_FALSE(ec);
  // A missing name, also below a file, is "not found": an error for
  // status, none for exists.
  for (const char* name : {"docs/gone.txt", "gone/gone.txt", "docs/Μενού.txt/below"}) {
    SCOPED_TRACE(name);
    const fs::file_status s = fs::status(At(name), ec);
    EXPECT_TRUE(ec);  // ENOENT, or ENOTDIR on Linux below the file
    EXPECT_EQ(fs::file_type::not_found, s.type());
    EXPECT_FALSE(fs::exists(s));
    // ec still holds the error of status() here, so the next check also shows that exists() clears
    // it.
    EXPECT_FALSE(fs::exists(At(name), ec));
    EXPECT_FALSE(ec) << ec.message();
  }
}

TEST_F(FileSystemFiles, ReadOnlyFilesHaveNoWriteBitAndAreNotReplaced) {
  WriteFile(At("menu.ini"), "old");
  fs::error_code ec;
  // The permissions hold other bits too, so the owner's write bit is masked out before comparing.
  EXPECT_NE(fs::perms::none, fs::status(At("menu.ini"), ec).permissions() & fs::perms::owner_write);
  // Without further options the given bits replace the old ones, so leaving out owner_write takes
  // it away.
  fs::permissions(At("menu.ini"), fs::perms::owner_read | fs::perms::group_read, ec);
  ASSERT_FALSE(ec) << ec.message();
  EXPECT_EQ(fs::perms::none, fs::status(At("menu.ini"), ec).permissions() & fs::perms::owner_write);
  std::string error;
  EXPECT_FALSE(WriteFileSafely(At("menu.ini"), "new", {}, &error));
  EXPECT_NE(std::string::npos, error.find("is read-only")) << error;
  // A refused write must leave the old bytes whole, neither emptied nor half replaced.
  EXPECT_EQ("old", ReadFile(At("menu.ini")));
  fs::permissions(At("menu.ini"), fs::perms::owner_read | fs::perms::owner_write, ec);
  EXPECT_TRUE(WriteFileSafely(At("menu.ini"), "new", {}, &error)) << error;
  EXPECT_EQ("new", ReadFile(At("menu.ini")));
}

TEST_F(FileSystemFiles, BytesWrittenAndReadExactly) {
  // Line ends, a NUL and a Ctrl-Z: no text mode anywhere.
  const std::string bytes = std::string("a\r\nb\nc\rd\0e\x1A f\xFF", 14);
  std::string error;
  ASSERT_TRUE(WriteFileSafely(At("日本語.ini"), bytes, {}, &error)) << error;
  std::string read;
  ASSERT_TRUE(ReadWholeFile(At("日本語.ini"), kMaxReadBytes, &read));
  EXPECT_EQ(bytes, read);
  // With a limit of 13 for 14 bytes the read fails as a whole; a caller never takes a cut file for
  // a complete one.
  EXPECT_FALSE(ReadWholeFile(At("日本語.ini"), bytes.size() - 1, &read));
  EXPECT_FALSE(ReadWholeFile(At("gone.ini"), kMaxReadBytes, &read));
  EXPECT_FALSE(ReadWholeFile(temp_.path(), kMaxReadBytes, &read));  // a folder
}

TEST_F(FileSystemFiles, RenameReplacesAndEquivalentKnowsOneFile) {
  WriteFile(At("new.tmp"), "new");
  WriteFile(At("autorun.inf"), "old");
  WriteFile(At("other.inf"), "other");
  fs::error_code ec;
  // The target exists already, and rename must replace it rather than fail.
  fs::rename(At("new.tmp"), At("autorun.inf"), ec);
  EXPECT_FALSE(ec) << ec.message();
  EXPECT_EQ("new", ReadFile(At("autorun.inf")));
  EXPECT_FALSE(fs::exists(At("new.tmp")));

  EXPECT_TRUE(fs::equivalent(At("autorun.inf"), temp_.path() / "." / "autorun.inf", ec));
  EXPECT_FALSE(fs::equivalent(At("autorun.inf"), At("other.inf"), ec));
  EXPECT_FALSE(ec);
  if (!PosixFiles()) {
    // Windows finds a name in any case: the old name in capitals is the new file.
    EXPECT_TRUE(fs::equivalent(At("AUTORUN.INF"), At("autorun.inf"), ec));
  }
  EXPECT_TRUE(fs::remove(At("other.inf"), ec));
  // A file that is already gone gives false but no error, so false alone does not mean failure.
  EXPECT_FALSE(fs::remove(At("other.inf"), ec));
  EXPECT_FALSE(ec);
}

TEST_F(FileSystemFiles, CanonicalNamesAsTheStandardLibraryGivesThem) {
  WriteFile(At("menu/docs/readme.txt"), "x");
  const std::string base = temp_.path().u8string();
  // The spellings go through "..", ".", a doubled separator and one at the end. The expected name
  // is asked of the standard library at run time, since its separators depend on the system.
  for (const char* name : {"menu", "menu/docs/../docs/readme.txt", "menu/./docs/", "menu//docs",
                           "menu/docs/readme.txt"}) {
    SCOPED_TRACE(name);
    fs::error_code ours_ec;
    std::error_code std_ec;
    const std::string ours = fs::canonical(fs::u8path(base + "/" + name), ours_ec).u8string();
    const std::string theirs =
        std_fs::canonical(std_fs::u8path(base + "/" + name), std_ec).u8string();
    EXPECT_FALSE(ours_ec) << ours_ec.message();
    EXPECT_EQ(theirs, ours);
  }
  fs::error_code ec;
  // canonical() needs the whole path to exist; for a missing one it gives an empty path and an
  // error.
  EXPECT_TRUE(fs::canonical(At("menu/gone"), ec).empty());
  EXPECT_TRUE(ec);
  // Only "menu" exists here. weakly_canonical() resolves that part and takes the rest as text, so
  // "out/.." cancels out although there is no folder "out".
  const fs::path image = fs::weakly_canonical(At("menu/out/../disc.iso"), ec);
  EXPECT_FALSE(ec);
  EXPECT_EQ((fs::canonical(At("menu")) / "disc.iso").u8string(), image.u8string());
}

}  // namespace
}  // namespace lumo::disc::testing
