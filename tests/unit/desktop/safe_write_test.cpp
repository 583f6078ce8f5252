// The one safe write on a real folder, as the platform's implementation
// does it (POSIX natively, Win32 under Wine): whole or not at all, the old
// file as it was after a failure, no temporary file left, read-only files
// and folders refused, the modes a new and a replaced file get.
#include "desktop/safe_write.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

namespace lumo {
namespace {

namespace fs = std::filesystem;

// Gives each test an empty folder of its own, so that Entries() counts just what the test and the
// writer left there.
class SafeWriteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The test's name and a random number keep runs at the same time out of each other's folders.
    dir_ = fs::temp_directory_path() / (std::string("lumo-safe-write-") + info->name() + "-" +
                                        std::to_string(std::random_device{}()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    // With an error code these calls report failure instead of throwing, which matters as most
    // tests here have no old.txt.
    std::error_code ec;
    // Undoes the read-only mode one test sets, since a read-only file can resist deletion on
    // Windows.
    fs::permissions(dir_ / "old.txt", fs::perms::owner_all, ec);
    fs::remove_all(dir_, ec);
  }
  std::string At(const std::string& name) const { return (dir_ / name).u8string(); }
  void Put(const std::string& name, const std::string& bytes) {
    // The stream is a temporary, closed at the end of this statement, so the bytes are in the file
    // before the next call. Binary mode keeps line ends as given.
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
  }
  std::string Get(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // Counts folders as well as files, so a temporary file left behind shows up whatever its name
  // is.
  std::size_t Entries() const {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(dir_), fs::directory_iterator()));
  }
  // The mask leaves the nine read, write and execute bits, so that special bits such as
  // set-user-ID don't disturb a comparison.
  fs::perms Perms(const std::string& name) const {
    return fs::status(dir_ / name).permissions() & fs::perms::all;
  }

  fs::path dir_;
};

TEST_F(SafeWriteTest, WritesANewFileAndReplacesAnOldOne) {
  EXPECT_EQ(WriteFileSafely(At("new.txt"), std::string_view("first")), SafeWriteResult::kWritten);
  EXPECT_EQ(Get("new.txt"), "first");
  // Many pieces, larger than any buffer.
  const std::string piece(70000, 'x');
  EXPECT_EQ(WriteFileSafely(At("new.txt"),
                            [&piece](const SafeWritePut& put) {
                              // 20 pieces of 70000 bytes make 1400000. A put that fails ends the
                              // fill at once, and its false goes on to the writer.
                              for (int i = 0; i < 20; ++i)
                                if (!put(piece.data(), piece.size())) return false;
                              return true;
                            }),
            SafeWriteResult::kWritten);
  EXPECT_EQ(Get("new.txt").size(), 20 * piece.size());
  // The second write replaced the first file under the same name, so one entry is left.
  EXPECT_EQ(Entries(), 1u);
}

TEST_F(SafeWriteTest, AFillThatFailsLeavesTheOldFileAndNoTemporaryFile) {
  Put("old.txt", "as it was");
  EXPECT_EQ(WriteFileSafely(At("old.txt"),
                            [](const SafeWritePut& put) {
                              // Four bytes are handed over before the fill gives up, so the
                              // failure comes in the middle of writing and not before it.
                              put("half", 4);
                              return false;
                            }),
            SafeWriteResult::kCannotWrite);
  EXPECT_EQ(Get("old.txt"), "as it was");
  EXPECT_EQ(Entries(), 1u);
}

TEST_F(SafeWriteTest, FoldersAndReadOnlyFilesAreNotReplaced) {
  fs::create_directories(dir_ / "folder");
  EXPECT_EQ(WriteFileSafely(At("folder"), std::string_view("x")), SafeWriteResult::kFolder);
  Put("old.txt", "kept");
  fs::permissions(dir_ / "old.txt", fs::perms::owner_read | fs::perms::group_read);
  // Read-only even to root, as Windows' read-only attribute is.
  EXPECT_EQ(WriteFileSafely(At("old.txt"), std::string_view("x")), SafeWriteResult::kReadOnly);
  EXPECT_EQ(Get("old.txt"), "kept");
  // A parent folder that is missing is not created, so the count below stays at two: "folder" and
  // old.txt.
  EXPECT_EQ(WriteFileSafely(At("missing/x.txt"), std::string_view("x")),
            SafeWriteResult::kCannotWrite);
  EXPECT_EQ(Entries(), 2u);
}

#ifndef _WIN32
// In octal, a plain new file gets 0644 and one written with {true} gets 0755. The file replaced
// starts at 0600, which differs from both, so a mode taken from the rules for new files would
// show.
TEST_F(SafeWriteTest, ModesOfNewAndReplacedFiles) {
  using fs::perms;
  EXPECT_EQ(WriteFileSafely(At("plain"), std::string_view("x")), SafeWriteResult::kWritten);
  EXPECT_EQ(Perms("plain"),
            perms::owner_read | perms::owner_write | perms::group_read | perms::others_read);
  EXPECT_EQ(WriteFileSafely(At("run.sh"), std::string_view("#!/bin/sh\n"), {true}),
            SafeWriteResult::kWritten);
  EXPECT_EQ(Perms("run.sh"), perms::owner_all | perms::group_read | perms::group_exec |
                                 perms::others_read | perms::others_exec);
  // A replaced file keeps its own permissions.
  Put("private", "x");
  fs::permissions(dir_ / "private", perms::owner_read | perms::owner_write);
  EXPECT_EQ(WriteFileSafely(At("private"), std::string_view("y")), SafeWriteResult::kWritten);
  EXPECT_EQ(Perms("private"), perms::owner_read | perms::owner_write);
  EXPECT_EQ(Get("private"), "y");
}
#endif

}  // namespace
}  // namespace lumo
