/*
 * Checks how a mount table is parsed and how the list of drives with their letters is made from
 * it. The drive tests don't touch the real system: FakeSystem writes a small sysfs tree and a
 * mount table under a temporary folder, and the CSystemPlaces it makes reads those. Disks come
 * before their partitions, and mount folders before the table that names them. To plug or unplug a
 * drive, a test rewrites the table and asks the same CSystemPlaces again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Brodaline/views/SystemPlaces.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

// The number of fields before the lone dash varies: one optional field in the first line, two in
// the second, none in the last. Type and source therefore have to be found from the dash, not by
// counting. \040 is the octal code of a space, and the broken line is dropped without leaving a
// gap, so four lines give three entries.
TEST(SystemPlaces, MountTableLinesAreParsedWithEscapesAndOptionalFields) {
    const std::string table =
        "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
        "40 22 8:17 / /media/u/MY\\040STICK rw shared:5 master:2 - vfat /dev/sdb1 rw\n"
        "broken line\n"
        "41 22 0:45 / /run/user/1000 rw - tmpfs tmpfs rw\n";
    const auto mounts = ParseMountInfo(table);
    ASSERT_EQ(mounts.size(), 3u);
    EXPECT_EQ(mounts[1], (tagMountEntry{"8:17", "/media/u/MY STICK", "vfat", "/dev/sdb1"}));
    EXPECT_EQ(mounts[2].device, "0:45");
}

namespace {

// A sysfs of block devices under a temporary folder: /sys/dev/block/M:m links to the
// device's folder, a partition's folder lies inside its disk's folder.
class FakeSystem {
public:
    explicit FakeSystem(const fs::path& root) : m_root(root) {}

    void AddDisk(const std::string& name, const std::string& device, bool removable) {
        fs::create_directories(m_root / "sys/devices" / name);
        std::ofstream(m_root / "sys/devices" / name / "removable") << (removable ? "1\n" : "0\n");
        Link(device, m_root / "sys/devices" / name);
    }
    // The partition gets no removable file of its own; that flag exists only in the disk's folder,
    // so AddDisk has to be called for the disk too.
    void AddPartition(const std::string& disk, const std::string& name, const std::string& device) {
        fs::create_directories(m_root / "sys/devices" / disk / name);
        std::ofstream(m_root / "sys/devices" / disk / name / "partition") << "1\n";
        Link(device, m_root / "sys/devices" / disk / name);
    }
    fs::path Mount(const std::string& name) {
        fs::create_directories(m_root / "mnt-points" / name);
        return m_root / "mnt-points" / name;
    }
    // Replaces the whole table, so each call has to list everything that is still mounted.
    void Table(const std::string& text) { std::ofstream(m_root / "mountinfo") << text; }
    CSystemPlaces Places() { return CSystemPlaces("/desk", "/docs", m_root / "mountinfo", m_root / "sys"); }

private:
    // Throws if the link is already there, so a device number can be added only once per
    // FakeSystem.
    void Link(const std::string& device, const fs::path& target) {
        fs::create_directories(m_root / "sys/dev/block");
        fs::create_directory_symlink(target, m_root / "sys/dev/block" / device);
    }
    fs::path m_root;
};

// The mount point is written without escapes, so it must not contain spaces. The ids and the
// source are the same in each line and can't tell two drives apart.
std::string Line(const std::string& device, const fs::path& mountPoint, const std::string& type) {
    return "30 22 " + device + " / " + mountPoint.string() + " rw - " + type + " /dev/x rw\n";
}

} // namespace

TEST(SystemPlaces, RemovableAndOpticalDrivesAreFoundByTheirMountsAndKeepTheirLetters) {
    TempFolder temp;
    FakeSystem sys(temp.Path());
    sys.AddDisk("sdb", "8:16", true);
    sys.AddPartition("sdb", "sdb1", "8:17");
    // The disc drive is marked removable like the stick, yet is expected as a CD-ROM below, so
    // that flag alone doesn't settle the type.
    sys.AddDisk("sr0", "11:0", true);
    sys.AddDisk("sdc", "8:32", false);
    const fs::path stick = sys.Mount("STICK"), disc = sys.Mount("DISC"), internal = sys.Mount("data");
    sys.Table(Line("0:20", "/", "overlay") + Line("8:17", stick, "vfat") + Line("11:0", disc, "iso9660") +
              Line("8:32", internal, "ext4") + Line("0:45", sys.Mount("tmp"), "tmpfs"));
    CSystemPlaces places = sys.Places();

    auto drives = places.GetDrives();
    ASSERT_EQ(drives.size(), 3u);  // the disk outside the user's mount folders is not a drive
    EXPECT_EQ(drives[0], (tagDriveInfo{u'C', DRIVE_TYPE_FIXED, true, u"/", "/"}));
    EXPECT_EQ(drives[1], (tagDriveInfo{u'D', DRIVE_TYPE_REMOVABLE, true, u"STICK", stick}));
    EXPECT_EQ(drives[2], (tagDriveInfo{u'E', DRIVE_TYPE_CDROM, true, u"DISC", disc}));
    EXPECT_EQ(places.GetDesktopFolder(), "/desk");

    // The stick goes: the disc keeps E; the stick comes back as D.
    sys.Table(Line("0:20", "/", "overlay") + Line("11:0", disc, "iso9660"));
    drives = places.GetDrives();
    ASSERT_EQ(drives.size(), 2u);
    // The disc moves up to index 1 but keeps its letter: letters don't follow the position in the
    // list.
    EXPECT_EQ(drives[1].letter, u'E');
    // The stick is now the last line of the table, yet it is expected before the disc, in the
    // order of the letters.
    sys.Table(Line("0:20", "/", "overlay") + Line("11:0", disc, "iso9660") + Line("8:17", stick, "vfat"));
    drives = places.GetDrives();
    ASSERT_EQ(drives.size(), 3u);
    EXPECT_EQ(drives[1].letter, u'D');
    EXPECT_EQ(drives[2].letter, u'E');
}

TEST(SystemPlaces, AnUnreadableMountIsNotReady) {
    TempFolder temp;
    FakeSystem sys(temp.Path());
    sys.AddDisk("sdb", "8:16", true);
    sys.Table(Line("8:16", temp.Path() / "missing-mount-point", "vfat"));
    const auto drives = sys.Places().GetDrives();
    // The table has no line for the root, but C is listed all the same, which puts the unreadable
    // stick at index 1.
    ASSERT_EQ(drives.size(), 2u);
    EXPECT_FALSE(drives[1].ready);
}
