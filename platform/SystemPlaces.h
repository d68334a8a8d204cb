#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <memory>

#include "platform/PlacesProvider.h"

namespace platform {

// One line of the kernel's mount table (/proc/self/mountinfo): the device number
// "major:minor", the mount point, the file system type and the mount source.
struct tagMountEntry {
    std::string device;
    std::filesystem::path mountPoint;
    std::string fsType;
    std::string source;

    bool operator==(const tagMountEntry&) const = default;
};

// The lines of a mount table; malformed lines are skipped. Escaped characters of the mount
// point ("\040" for a blank) are decoded.
std::vector<tagMountEntry> ParseMountInfo(std::string_view text);

// The places of this PC: the Desktop and Documents folders it is given, the root file system
// as drive C and every mounted drive that the user reaches: removable disks (the disk's
// "removable" flag in sysfs) and optical discs wherever they are mounted, and other disks
// mounted below /media, /run/media or /mnt. A drive is ready when its mount point can be
// read. Each drive keeps its letter (from D on) while the provider lives.
class CSystemPlaces : public IPlacesProvider {
public:
    CSystemPlaces(std::filesystem::path desktop, std::filesystem::path documents,
                  std::filesystem::path mountTable = "/proc/self/mountinfo",
                  std::filesystem::path sysRoot = "/sys");

    std::vector<tagDriveInfo> GetDrives() override;
    std::filesystem::path GetDesktopFolder() override { return m_desktop; }
    std::filesystem::path GetDocumentsFolder() override { return m_documents; }

private:
    struct BlockDevice {
        bool known = false;
        bool removable = false;
        bool optical = false;
    };
    BlockDevice Inspect(const tagMountEntry& mount) const;
    char16_t LetterFor(const std::string& key, const std::vector<tagDriveInfo>& taken);

    std::filesystem::path m_desktop;
    std::filesystem::path m_documents;
    std::filesystem::path m_mountTable;
    std::filesystem::path m_sysRoot;
    std::map<std::string, char16_t> m_letters;
};

// The provider of the running program: the system's mount table and sysfs, unless
// $BRODALINE_MOUNT_TABLE and $BRODALINE_SYS_ROOT name others (a test plays its drives with
// folders there, as the machine stand-in plays the machine with a folder).
std::unique_ptr<CSystemPlaces> MakeSystemPlaces(std::filesystem::path desktop, std::filesystem::path documents);
// The same with the user's Desktop and Documents folders as the desktop names them at each
// call (UserDesktopFolder, UserDocumentsFolder), so they follow a change of the user's folders.
std::unique_ptr<IPlacesProvider> MakeUserPlaces();

} // namespace platform
