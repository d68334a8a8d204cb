#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The location part of a folder list, which the dialogs copy by value: the folder it shows
// (empty in the places view), the user's Desktop and Documents folders, a spare folder that
// only travels with the record, the error code of the last failed deletion made through it,
// the depth (0 the places view, one more per folder level) and the place it belongs to.
struct FolderLocation {
    std::u16string currentFolder;
    std::u16string desktopFolder;
    std::u16string documentsFolder;
    std::u16string spareFolder;
    int lastError = 0;
    int depth = 0;
    int place = 0;
};

// Paths of the PC are absolute paths with "/" between their parts; machine paths begin with
// a backslash and have "\" between their parts. A drive of the PC is told by its mount
// folder. These routines work on the PC only and never change the process's current folder.

// The display name of a drive's mount folder, when the path is one (the drive list of the
// dialogs answers it); nullopt for any other path.
using DriveRootName = std::function<std::optional<std::u16string>(std::u16string_view path)>;

// The name to show for a path: empty for a path shorter than three characters or without a
// separator; a drive's own name for its mount folder; else the part after the last separator
// (empty when the path ends with one).
std::u16string GetPathDisplayName(std::u16string_view path, const DriveRootName& driveRootName = {});

// The path without its last part (the separator before it stays: "/a/b" -> "/a/").
std::u16string ParentPathOf(std::u16string_view path);

// Joins a folder and one entry name with the folder's separator.
std::u16string JoinPath(std::u16string_view folder, std::u16string_view name);

// A read-only file of an open folder: a regular file without its owner's write permission
// (which the system would let its administrator write all the same), or one this user may
// not write. Such a file is neither replaced nor deleted: the attempt fails with EACCES.
bool IsReadOnlyFileAt(int folderFd, const std::string& name);

// Deletes the entry `name` of the location's current folder: a folder with everything in it,
// anything else (a symbolic link too, never what it points to) as a file; a read-only file
// stays. The name must be a single safe path component. False with the system's error code
// in location.lastError.
bool DeletePath(FolderLocation& location, std::u16string_view name);

// Deletes a folder and everything in it without following symbolic links. Stops at the first
// file that cannot be deleted (a read-only one among them); a sub-folder that cannot be emptied leaves its parents in
// place. False with the error code of the first failure in location.lastError.
bool DeleteFolderTree(FolderLocation& location, std::u16string_view folder);

// Deletes the file `name` of the location's current folder (a symbolic link itself, never
// what it points to); a folder and a read-only file are refused. False with the error code in location.lastError.
bool DeleteFileIn(FolderLocation& location, std::u16string_view name);

// Renames a file or folder unless the new name is taken: an existing entry is never
// replaced. A name that differs only in case on a file system that ignores case renames the
// entry itself. 0 when renamed, else the system's error code (EEXIST when the name is taken).
int RenameNoReplace(std::u16string_view from, std::u16string_view to);

// Creates one folder; 0 or the system's error code.
int CreateFolderAt(std::u16string_view path);

// The system's text for an error code.
std::u16string SystemErrorText(int error);

// A name not used in the location's current folder (compared without regard to case): the
// base, else the base followed by " (2)", " (3)", ...; empty when the folder cannot be read.
std::u16string MakeUniqueName(const FolderLocation& location, std::u16string_view base);
