#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

// The program's own file and folder (empty when the system cannot tell them).
std::filesystem::path ProgramPath();
std::filesystem::path ProgramFolder();

// The user's home folder: $HOME, else the password database; empty when neither is known.
std::filesystem::path HomeFolder();
// Where the user's settings live: $XDG_CONFIG_HOME, else the home folder's ".config",
// followed by "Brodaline".
std::filesystem::path UserConfigFolder();
// The user's Desktop and Documents folders, as the desktop names them: the entry
// XDG_DESKTOP_DIR or XDG_DOCUMENTS_DIR of the file "user-dirs.dirs" in $XDG_CONFIG_HOME (else
// in the home folder's ".config"), read anew at each call. Without one the Desktop is the home
// folder's "Desktop" and Documents the home folder itself; both empty when the home folder is
// not known.
std::filesystem::path UserDesktopFolder();
std::filesystem::path UserDocumentsFolder();
// The folder that the last well-formed line `name="$HOME/..."` or `name="/..."` of a
// user-dirs file's text names (backslash escapes undone, no trailing separator), or nothing.
std::optional<std::filesystem::path> UserDirsEntry(std::string_view text, std::string_view name,
                                                   const std::filesystem::path& home);
// The user's sample folder: the home folder followed by "Motiforge/Brodaline"
// (empty when the home folder is not known).
std::filesystem::path SampleFolder();
std::filesystem::path SampleFolderFor(const std::filesystem::path& home);

// The entry of `folder` whose name equals `name` without regard to case: the exact name
// when it exists, else the first match in name order; nullopt when there is none.
std::optional<std::filesystem::path> FindFileNoCase(const std::filesystem::path& folder,
                                                    std::u16string_view name);

// The plain form of a file's path, as lists of files keep it: absolute, without "." and ".."
// parts or doubled separators. A ".." after a symbolic link to a folder is resolved through
// the link, so the plain form names the same file as the path.
std::filesystem::path NormalFilePath(const std::filesystem::path& path);

// A path from and to UTF-16 text (file names on this system are UTF-8). PathToUtf16 is the
// text a person reads: bytes that are not UTF-8 become U+FFFD. PathToEntryText keeps them
// (EntryNames.h), and PathFromUtf16 turns such a text back into the very bytes it came from.
std::filesystem::path PathFromUtf16(std::u16string_view text);
std::u16string PathToUtf16(const std::filesystem::path& path);
std::u16string PathToEntryText(const std::filesystem::path& path);

} // namespace platform
