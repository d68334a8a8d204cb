#pragma once

// The kind of a browser list, or of one entry of a list or of the folder tree.
enum FileListKind : int {
    FILE_KIND_FILE = -1,
    FILE_KIND_FOLDER = 0,
    FILE_KIND_ROOT = 1,       // the built-in root list (filled like the PC list)
    FILE_KIND_PC = 7,         // Desktop, Documents and the drives
    FILE_KIND_DESKTOP = 8,
    FILE_KIND_DOCUMENTS = 9,
    FILE_KIND_FIXED = 11,
    FILE_KIND_CDROM = 12,
    FILE_KIND_REMOVABLE = 13,
};

// Root lists: the built-in root list, the other root families 2..6, the PC list and the
// further root kinds 14..16.
inline bool IsRootListKind(int kind) {
    return (kind >= 1 && kind <= 7) || (kind >= 14 && kind <= 16);
}

// Kinds whose lists show one folder of the disk: Desktop, Documents and the drives.
inline bool IsFolderListKind(int kind) {
    return kind >= FILE_KIND_DESKTOP && kind <= FILE_KIND_REMOVABLE;
}

inline bool IsDriveKind(int kind) {
    return kind >= FILE_KIND_FIXED && kind <= FILE_KIND_REMOVABLE;
}

// What every list row and tree item carries: its kind and, for a drive, its drive letter.
struct tagFolderEntry {
    int kind = FILE_KIND_FOLDER;
    char16_t drive = 0;

    bool operator==(const tagFolderEntry&) const = default;
};
