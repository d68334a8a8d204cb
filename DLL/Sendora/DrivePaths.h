#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FolderFd.h"
#include "platform/PlacesProvider.h"

// The drives of the PC as the transfer library names them. A drive is its letter and a
// colon ("E:"), shown as its name followed by the letter ("STICK (E:)"); a path on it has
// "\" between its parts ("E:\EMB\Embf"). The letters are the stable ones of the platform's
// places provider, the one the design browser uses. Such paths turn into the system's own
// paths only where a file or folder is touched (SystemPathOf).

// The provider in use: the one a caller set, else the system's (made on first use).
platform::IPlacesProvider& SendoraPlaces();
// Sets the provider (not owned); null goes back to the system's.
void SetSendoraPlaces(platform::IPlacesProvider* places);
// Makes the system's provider know the user's Desktop and Documents folders (the windows
// layer asks the toolkit for them); a provider set by a caller stays.
void UseSystemPlaces(const std::filesystem::path& desktop, const std::filesystem::path& documents);

// The drives present now, in letter order.
std::vector<platform::tagDriveInfo> SendoraDrives();
// The removable drives a file can be written to: neither A: nor B:, and ready.
std::vector<platform::tagDriveInfo> ReadyRemovableDrives();
// "NAME (E:)".
std::u16string DriveDisplayName(const platform::tagDriveInfo& drive);

// True for a path that begins with a drive letter and a colon.
bool IsDrivePath(std::u16string_view path);
// The drive a drive path lies on, when it is present now.
std::optional<platform::tagDriveInfo> DriveOfPath(std::u16string_view path);
// "E:" of a drive path: the first colon and the character before it; empty without a colon.
std::u16string DrivePartOf(std::u16string_view path);
// "E:" of a drive's shown name "NAME (E:)": the last colon and the letter before it.
std::u16string DriveOfDisplayName(std::u16string_view name);
// The path "E:\" of a drive's root folder.
std::u16string DriveRootPath(char16_t letter);

// The system's path for a path of the library: a drive path becomes the drive's folder
// followed by the rest of the path (empty when no drive has that letter now, so that the
// operation fails as on a missing drive); any other path is taken as it is. Each name keeps
// its own bytes (EntryNames.h).
std::filesystem::path SystemPathOf(std::u16string_view path);

// A folder of the library opened for the system's *at calls: on a drive every part below the
// drive's folder is opened without following a symbolic link, so that nothing reached
// through it lies outside the drive; a folder of the PC as the system finds it. Closed, with
// errno set, when it cannot be opened.
platform::CFolderFd OpenLibraryFolder(std::u16string_view folder);
// The folder that holds the entry a path of the library names, opened the same way, and the
// entry's own name in `name`.
platform::CFolderFd OpenEntryFolder(std::u16string_view path, std::string& name);
