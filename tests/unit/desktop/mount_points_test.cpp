#include "desktop/mount_points.h"

#include <gtest/gtest.h>

namespace lumo {
namespace {

// Lines as the kernel writes them: id, parent, device, root, mount point,
// options, optional fields, "-", type, source, super options.
constexpr const char* kDesktop =
    "22 1 8:2 / / rw,relatime shared:1 - ext4 /dev/sda2 rw\n"
    "25 22 0:21 / /proc rw,nosuid - proc proc rw\n"
    "40 22 0:34 / /run/user/1000 rw - tmpfs tmpfs rw\n"
    "61 22 11:0 / /media/ann/MY\\040DISC ro,nosuid - iso9660 /dev/sr0 ro\n"
    "62 22 8:17 / /media/ann/STICK rw - vfat /dev/sdb1 rw\n"
    // A folder of the home bound elsewhere: same device as the root.
    "70 22 8:2 /home/ann/menu /srv/menu rw - ext4 /dev/sda2 rw\n";

TEST(MountPointsTest, TheDeepestMountOnTheWayHoldsTheFolder) {
  struct Case {
    const char* folder;
    const char* mount;
  };
  const Case cases[] = {
      {"/home/ann/menu", "/"},
      {"/media/ann/MY DISC/menu", "/media/ann/MY DISC"},
      {"/media/ann/MY DISC", "/media/ann/MY DISC"},
      {"/media/ann/STICK/a/b", "/media/ann/STICK"},
      {"/media/ann/STICKY/a", "/"},  // a name that only starts like a mount point
      {"/srv/menu/de", "/srv/menu"},
      {"/srv/menu", "/srv/menu"},
      {"/run/user/1000/x", "/run/user/1000"},
  };
  for (const Case& c : cases) EXPECT_EQ(MountPointOf(kDesktop, c.folder), c.mount) << c.folder;
}

TEST(MountPointsTest, EscapedCharactersComeBack) {
  EXPECT_EQ(UnescapeMountField("/media/MY\\040DISC"), "/media/MY DISC");
  EXPECT_EQ(UnescapeMountField("/a\\011b\\012c\\134d"), "/a\tb\nc\\d");
  EXPECT_EQ(UnescapeMountField("/x\\04"), "/x\\04");  // cut short: kept as written
  EXPECT_EQ(UnescapeMountField("/x\\999"), "/x\\999");
  const std::vector<MountEntry> mounts = ParseMountInfo(kDesktop);
  ASSERT_EQ(mounts.size(), 6u);
  EXPECT_EQ(mounts[3].id, 61);
  EXPECT_EQ(mounts[3].parent_id, 22);
  EXPECT_EQ(mounts[3].mount_point, "/media/ann/MY DISC");
}

TEST(MountPointsTest, AMountHiddenUnderALaterOneDoesNotCount) {
  // /mnt/a/b was mounted on the root's /mnt/a, then /mnt/a itself was
  // mounted over: the path /mnt/a/b now walks through mount 31.
  const char* text =
      "1 0 8:1 / / rw - ext4 /dev/sda1 rw\n"
      "30 1 0:40 / /mnt/a/b rw - tmpfs t rw\n"
      "31 1 0:41 / /mnt/a rw - tmpfs t rw\n"
      "32 31 0:42 / /mnt/a/c rw - tmpfs t rw\n";
  EXPECT_EQ(MountPointOf(text, "/mnt/a/b/menu"), "/mnt/a");
  EXPECT_EQ(MountPointOf(text, "/mnt/a/c/menu"), "/mnt/a/c");
}

TEST(MountPointsTest, StackedMountsAndContainersRoots) {
  // A container's root whose parent is not listed, with a second mount
  // stacked on the same folder: the later one is seen.
  const char* text =
      "500 480 0:60 / / rw - overlay overlay rw\n"
      "501 500 0:61 / /work rw - ext4 /dev/vdb rw\n"
      "502 501 0:62 / /work rw - tmpfs t rw\n"
      "503 500 0:63 / /work/x rw - tmpfs t rw\n";  // under the hidden /work
  EXPECT_EQ(MountPointOf(text, "/work/x/menu"), "/work");
  EXPECT_EQ(MountPointOf(text, "/etc"), "/");
}

TEST(MountPointsTest, DamagedTextGivesTheRoot) {
  EXPECT_EQ(MountPointOf("", "/media/disc"), "/");
  EXPECT_EQ(MountPointOf("junk\nmore junk\n12 x", "/media/disc"), "/");
  // No root line: the deepest listed mount point.
  EXPECT_EQ(MountPointOf("7 3 0:1 / /media/disc ro - iso9660 /dev/sr0 ro\n", "/media/disc/m"),
            "/media/disc");
  // Parents in a loop end.
  EXPECT_EQ(MountPointOf("1 2 0:1 / / rw - x x rw\n2 1 0:2 / / rw - x x rw\n", "/a"), "/");
}

}  // namespace
}  // namespace lumo
