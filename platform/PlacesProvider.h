#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// The type of a drive as the places provider reports it.
enum DriveType {
    DRIVE_TYPE_OTHER = 0,
    DRIVE_TYPE_REMOVABLE = 2,
    DRIVE_TYPE_FIXED = 3,
    DRIVE_TYPE_CDROM = 5,
};

// One drive of the PC: a stable letter that names it for as long as it stays, its type,
// whether it can be read now, the name shown for it and the folder it is reached at.
struct tagDriveInfo {
    char16_t letter = 0;
    DriveType type = DRIVE_TYPE_OTHER;
    bool ready = false;
    std::u16string displayName;
    std::filesystem::path root;

    bool operator==(const tagDriveInfo&) const = default;
};

// Where the program and its libraries find the user's places: the Desktop and Documents
// folders and the drives of the PC. The system's table of mounts in use; tests use a fake.
class IPlacesProvider {
public:
    virtual ~IPlacesProvider() = default;

    // The drives present now, in letter order.
    virtual std::vector<tagDriveInfo> GetDrives() = 0;
    // The user's Desktop and Documents folders; empty when the system does not tell them.
    virtual std::filesystem::path GetDesktopFolder() = 0;
    virtual std::filesystem::path GetDocumentsFolder() = 0;
};

} // namespace platform
