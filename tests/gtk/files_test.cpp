// The Linux files service's safe copy and folder test on a real folder:
// a copy is whole or absent, the old file as it was after a failure, no
// temporary file left, and names written on Windows found in any case.
#include "desktop/gtk/gtk_files.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fcntl.h>
#include <sys/types.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <string>
#include <vector>

namespace lumo::gtk {
namespace {

// Each test gets its own fresh temporary tree, holding "from", "to" and "to/sub", and gives its
// names relative to that tree. Put sets files up, the service in `files` acts on them, and Get,
// Listing and Mode look at the result on disk without going through `files`.
class GtkFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char name[] = "/tmp/lumo-files-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    dir = name;
    ASSERT_EQ(mkdir(At("from").c_str(), 0755), 0);
    ASSERT_EQ(mkdir(At("to").c_str(), 0755), 0);
    ASSERT_EQ(mkdir(At("to/sub").c_str(), 0755), 0);
  }
  void TearDown() override {
    // A test may end with "to" still at 0555, and rm could not then take "sub" out of it.
    chmod(At("to").c_str(), 0755);
    std::system(("rm -rf '" + dir + "'").c_str());
  }
  std::string At(const std::string& name) const { return dir + "/" + name; }
  void Put(const std::string& name, const std::string& bytes, mode_t mode = 0644) {
    FILE* f = std::fopen(At(name).c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    // Set after the write and by chmod, so that a mode such as 0444 does not hinder the writing
    // and the umask takes no bits away.
    chmod(At(name).c_str(), mode);
  }
  std::string Get(const std::string& name) {
    std::string bytes;
    // EXPECT and not ASSERT: gtest's ASSERT macros return without a value, which a function
    // returning a string cannot do.
    EXPECT_TRUE(ReadWholeFile(At(name), 1 << 24, &bytes)) << name;
    return bytes;
  }
  std::vector<std::string> Listing(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* d = opendir(At(folder).c_str())) {
      // Leaves out "." and ".." but keeps a hidden name such as ".tmp1", so that a temporary file
      // left behind shows in the listing.
      while (dirent* e = readdir(d))
        if (e->d_name[0] != '.' || (e->d_name[1] != '\0' && e->d_name[1] != '.'))
          names.push_back(e->d_name);
      closedir(d);
    }
    // readdir promises no order; the tests compare with sorted lists.
    std::sort(names.begin(), names.end());
    return names;
  }
  mode_t Mode(const std::string& name) {
    struct stat st;
    // The mask drops the file type bits. A file that is not there gives 0.
    return stat(At(name).c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
  }

  std::string dir;
  GtkFiles files;
};

TEST_F(GtkFilesTest, CopiesWholeOrNotAtAll) {
  std::string movie;
  // 7 and 256 share no factor, so every 256 bytes hold each byte value once, zero, CR and LF among
  // them: a copy that treated the bytes as text would differ.
  for (int i = 0; i < 200000; ++i) movie += static_cast<char>(i * 7 % 256);
  Put("from/movie.bin", movie);
  Put("from/disc.txt", "from a disc", 0444);
  Put("to/old.bin", "old", 0640);
  Put("to/locked.txt", "locked", 0444);
  struct Row {
    const char* name;
    std::string from, to;
    bool result;
  };
  std::vector<Row> rows = {
      {"a new file", "from/movie.bin", "to/movie.bin", true},
      {"over a file, its mode kept", "from/movie.bin", "to/old.bin", true},
      {"a read-only file", "from/disc.txt", "to/disc.txt", true},
      {"a file of another case", "FROM/Disc.TXT", "to/disc2.txt", true},
      {"a missing file", "from/none.bin", "to/none.bin", false},
      {"a folder", "from", "to/folder.bin", false},
      {"onto a folder", "from/movie.bin", "to/sub", false},
      {"into a missing folder", "from/movie.bin", "to/none/a.bin", false},
  };
  // The superuser may write any file.
  const bool root = geteuid() == 0;
  if (!root) rows.push_back({"onto a read-only file", "from/movie.bin", "to/locked.txt", false});
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(files.Copy(At(row.from), At(row.to)), row.result);
  }
  // Compared inside EXPECT_TRUE, so that a failure does not print 200000 bytes.
  EXPECT_TRUE(Get("to/movie.bin") == movie);
  EXPECT_TRUE(Get("to/old.bin") == movie);
  // The source is 0644, so 0640 can only come from the file that was replaced.
  EXPECT_EQ(Mode("to/old.bin"), 0640u);
  EXPECT_EQ(Get("to/disc.txt"), "from a disc");
  // The copy of a disc's file is the author's to change.
  EXPECT_EQ(Mode("to/disc.txt"), 0644u);
  EXPECT_EQ(Get("to/disc2.txt"), "from a disc");
  if (!root) {
    EXPECT_EQ(Get("to/locked.txt"), "locked");
  }
  // The exact list shows that the failed rows left neither a target nor a temporary file, and that
  // "none" was not made.
  EXPECT_EQ(Listing("to"), (std::vector<std::string>{"disc.txt", "disc2.txt", "locked.txt",
                                                     "movie.bin", "old.bin", "sub"}));
}

TEST_F(GtkFilesTest, AFolderThatCannotBeWrittenTakesNoCopyAndKeepsNoTemporaryFile) {
  if (geteuid() == 0) GTEST_SKIP() << "the superuser writes into any folder";
  Put("from/a.txt", "a");
  ASSERT_EQ(chmod(At("to").c_str(), 0555), 0);
  EXPECT_FALSE(files.Copy(At("from/a.txt"), At("to/a.txt")));
  chmod(At("to").c_str(), 0755);
  EXPECT_EQ(Listing("to"), (std::vector<std::string>{"sub"}));
}

TEST_F(GtkFilesTest, ASymbolicLinkIsCopiedAsAPlainFileAndReplacedNotWrittenThrough) {
  Put("from/real.txt", "the content");
  ASSERT_EQ(symlink(At("from/real.txt").c_str(), At("from/link.txt").c_str()), 0);
  // Two links in "to" name this file and a third names a file that does not exist: writing through
  // a link would change the one or create the other.
  Put("outside.txt", "must stay");
  ASSERT_EQ(symlink(At("outside.txt").c_str(), At("to/taken.txt").c_str()), 0);
  ASSERT_EQ(symlink(At("outside.txt").c_str(), At("to/written.txt").c_str()), 0);
  ASSERT_EQ(symlink(At("nowhere.txt").c_str(), At("to/dangling.txt").c_str()), 0);

  // The dropped file is a link: the copy holds what it names.
  EXPECT_TRUE(files.Copy(At("from/link.txt"), At("to/link.txt")));
  // A name there that is a link: the link is replaced, what it names kept.
  EXPECT_TRUE(files.Copy(At("from/link.txt"), At("to/taken.txt")));
  EXPECT_TRUE(files.WriteSafely(At("to/written.txt"), "written"));
  EXPECT_TRUE(files.Copy(At("from/real.txt"), At("to/dangling.txt")));

  for (const char* name : {"to/link.txt", "to/taken.txt", "to/written.txt", "to/dangling.txt"}) {
    SCOPED_TRACE(name);
    struct stat st;
    // lstat looks at the name itself; stat would follow a link still standing there and report a
    // regular file.
    ASSERT_EQ(lstat(At(name).c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
  }
  EXPECT_EQ(Get("to/link.txt"), "the content");
  EXPECT_EQ(Get("to/taken.txt"), "the content");
  EXPECT_EQ(Get("to/written.txt"), "written");
  EXPECT_EQ(Get("outside.txt"), "must stay");
  EXPECT_EQ(access(At("nowhere.txt").c_str(), F_OK), -1);
}

TEST_F(GtkFilesTest, APipeIsNeitherReadNorCopiedAndHoldsNothingUp) {
  ASSERT_EQ(mkfifo(At("from/pipe.txt").c_str(), 0644), 0);
  std::string content;
  for (const char* what : {"read", "copy"}) {
    SCOPED_TRACE(what);
    // Opening a pipe to read can block until a writer comes, and none does here, so the call runs
    // on its own thread with a time limit.
    auto done = std::async(std::launch::async, [&] {
      return what[0] == 'r' ? files.Read(At("from/pipe.txt"), &content)
                            : files.Copy(At("from/pipe.txt"), At("to/pipe.txt"));
    });
    const bool ended = done.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
    if (!ended) {
      // Let the blocked open go on, so that the test can end.
      const int writer = open(At("from/pipe.txt").c_str(), O_WRONLY | O_NONBLOCK);
      // Opening and closing the writing end releases the blocked reader, which then meets the end
      // of the file. Without this, done.get() would wait forever.
      if (writer >= 0) close(writer);
    }
    EXPECT_TRUE(ended);
    EXPECT_FALSE(done.get());
  }
  EXPECT_EQ(Listing("to"), (std::vector<std::string>{"sub"}));
}

TEST_F(GtkFilesTest, TellsFoldersFromFiles) {
  Put("from/a.txt", "a");
  EXPECT_TRUE(files.IsFolder(At("from")));
  // The folder on disk is "to/sub": case is ignored in each part of the path.
  EXPECT_TRUE(files.IsFolder(At("TO/Sub")));
  EXPECT_FALSE(files.IsFolder(At("from/a.txt")));
  EXPECT_FALSE(files.IsFolder(At("none")));
  // Passed without At, which would turn the empty name into the test's own folder.
  EXPECT_FALSE(files.IsFolder(""));
}

}  // namespace
}  // namespace lumo::gtk
