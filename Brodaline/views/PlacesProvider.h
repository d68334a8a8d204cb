#pragma once

#include "Brodaline/views/FolderEntry.h"
#include "platform/PlacesProvider.h"

// The design browser takes its places from the platform's provider.
using platform::DriveType;
using platform::IPlacesProvider;
using platform::tagDriveInfo;
using enum platform::DriveType;

// The kind a drive is listed as in the root list and the folder tree, or 0 when it is not
// listed: removable drives (never A: or B:) and optical drives only when ready, fixed
// drives always, other drives never.
inline int ListedDriveKind(const tagDriveInfo& drive) {
    switch (drive.type) {
    case DRIVE_TYPE_REMOVABLE:
        return drive.letter != u'A' && drive.letter != u'B' && drive.ready ? FILE_KIND_REMOVABLE : 0;
    case DRIVE_TYPE_FIXED:
        return FILE_KIND_FIXED;
    case DRIVE_TYPE_CDROM:
        return drive.ready ? FILE_KIND_CDROM : 0;
    default:
        return 0;
    }
}
