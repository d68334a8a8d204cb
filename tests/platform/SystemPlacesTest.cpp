/*
 * Checks how mounted volumes become a list of drives with letters. One test feeds mount table text
 * straight to ParseMountInfo; the others describe fake disks and a fake mount table under a
 * temporary folder, then ask the CSystemPlaces made from them for its drives. In the letter test
 * one such object is asked again after each new table, so it has to remember letters between
 * calls.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/SystemPlaces.h"
#include "tests/support/FakeMounts.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;
using namespace platform;

TEST(SystemPlaces, MountTableLinesAreParsedWithEscapesAndOptionalFields) {
    // The valid lines carry one, two and no optional fields before the lone hyphen, so the file
    // system type cannot be found at a fixed position.
    const std::string table =
        "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
        "40 22 8:17 / /media/u/MY\\040STICK rw shared:5 master:2 - vfat /dev/sdb1 rw\n"
        "broken line\n"
        "41 22 0:45 / /run/user/1000 rw - tmpfs tmpfs rw\n";
    const auto mounts = ParseMountInfo(table);
    ASSERT_EQ(mounts.size(), 3u);
    // The doubled backslash in the source gives the parser the four characters \040, the octal
    // escape for a space.
    EXPECT_EQ(mounts[1], (tagMountEntry{"8:17", "/media/u/MY STICK", "vfat", "/dev/sdb1"}));
    EXPECT_EQ(mounts[2].device, "0:45");
}


TEST(SystemPlaces, RemovableAndOpticalDrivesAreFoundByTheirMountsAndKeepTheirLetters) {
    TempFolder temp;
    FakeMounts sys(temp.Path());
    sys.AddDisk("sdb", "8:16", true);
    sys.AddPartition("sdb", "sdb1", "8:17");
    sys.AddDisk("sr0", "11:0", true);
    sys.AddDisk("sdc", "8:32", false);
    const fs::path stick = sys.Mount("STICK"), disc = sys.Mount("DISC"), internal = sys.Mount("data");
    sys.Table(MountLine("0:20", "/", "overlay") + MountLine("8:17", stick, "vfat") + MountLine("11:0", disc, "iso9660") +
              MountLine("8:32", internal, "ext4") + MountLine("0:45", sys.Mount("tmp"), "tmpfs"));
    CSystemPlaces places = sys.Places("/desk", "/docs");

    auto drives = places.GetDrives();
    ASSERT_EQ(drives.size(), 3u);  // the disk outside the user's mount folders is not a drive
    EXPECT_EQ(drives[0], (tagDriveInfo{u'C', DRIVE_TYPE_FIXED, true, u"/", "/"}));
    EXPECT_EQ(drives[1], (tagDriveInfo{u'D', DRIVE_TYPE_REMOVABLE, true, u"STICK", stick}));
    EXPECT_EQ(drives[2], (tagDriveInfo{u'E', DRIVE_TYPE_CDROM, true, u"DISC", disc}));
    EXPECT_EQ(places.GetDesktopFolder(), "/desk");

    // The stick goes: the disc keeps E; the stick comes back as D.
    sys.Table(MountLine("0:20", "/", "overlay") + MountLine("11:0", disc, "iso9660"));
    // With the stick gone, a letter handed out by position would turn E into D.
    drives = places.GetDrives();
    ASSERT_EQ(drives.size(), 2u);
    EXPECT_EQ(drives[1].letter, u'E');
    // The disc now precedes the stick in the table, yet D must still be listed before E.
    sys.Table(MountLine("0:20", "/", "overlay") + MountLine("11:0", disc, "iso9660") + MountLine("8:17", stick, "vfat"));
    drives = places.GetDrives();
    ASSERT_EQ(drives.size(), 3u);
    EXPECT_EQ(drives[1].letter, u'D');
    EXPECT_EQ(drives[2].letter, u'E');
}

TEST(SystemPlaces, AnUnreadableMountIsNotReady) {
    TempFolder temp;
    FakeMounts sys(temp.Path());
    sys.AddDisk("sdb", "8:16", true);
    // This folder is never created, so the volume cannot be read; its drive must still be listed.
    sys.Table(MountLine("8:16", temp.Path() / "missing-mount-point", "vfat"));
    const auto drives = sys.Places("/desk", "/docs").GetDrives();
    ASSERT_EQ(drives.size(), 2u);
    EXPECT_FALSE(drives[1].ready);
}
