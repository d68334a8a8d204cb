#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

// Reads a whole regular file into memory; nullopt when it cannot be opened or read, when it
// is anything but a regular file (a FIFO or a device is never waited on), or when it holds
// more than maxBytes (refused before anything is read).
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& path,
                                                       std::uint64_t maxBytes = UINT64_MAX);
// The same into a buffer the caller keeps between reads (its memory is used again where it
// suffices); false where ReadWholeFile gives nothing.
bool ReadWholeFileInto(const std::filesystem::path& path, std::uint64_t maxBytes, std::vector<std::uint8_t>& bytes);
// The same for the entry `name` of an open folder; a symbolic link is never followed.
std::optional<std::vector<std::uint8_t>> ReadWholeFileAt(int folderFd, const std::string& name,
                                                         std::uint64_t maxBytes = UINT64_MAX);

// Writes bytes to a temporary file beside `path`, flushes it and renames it over `path`,
// so the previous file stays whole until the new one is complete. False on any failure,
// in which case the temporary file is removed, `path` is untouched and errno tells why.
// The temporary file is named SaveTemporaryPrefix(path) followed by the saving process's id,
// a '-' and six characters; the prefix takes only as much of a long name as keeps the whole
// within the system's limit for a name, so every name the file system holds can be saved. A save that was killed midway leaves its file behind; the next
// save of the same target removes those whose process is gone.
// A file that is replaced keeps its permissions (a file only its owner may read stays so); a
// new file gets the permissions the process's umask leaves of read and write for everyone.
// A symbolic link stays: the file at the end of its chain of links is replaced (or made, when
// the link leads nowhere yet), its temporary file beside it; a chain that does not end fails
// with ELOOP.
bool WriteFileAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
// The same for the entry `name` of an open folder; the temporary file and the entry are
// never reached through a symbolic link.
bool WriteFileAtomicAt(int folderFd, const std::string& name, std::span<const std::uint8_t> bytes);
std::string SaveTemporaryPrefix(const std::filesystem::path& path);

// Copies a regular file to `destination` unless that name is already taken (by a file, a
// folder or a symbolic link, which is never followed); the source must not be a link either,
// and must be a regular file (a FIFO or a device is refused without waiting on it).
// Nothing is left of a copy that failed half-way.
enum class CopyResult { Copied, AlreadyThere, Failed };
CopyResult CopyFileIfAbsent(const std::filesystem::path& source, const std::filesystem::path& destination);

// Moves whatever the name holds (a file, a folder, a FIFO, a link) aside to the first free name
// beside it, "NAME.bak", else "NAME.bak2" up to "NAME.bak100", never over an entry already
// there and without copying anything, so that the name can be written afresh and the user's
// file stays as it was. The new path, or empty when nothing was moved (errno tells why).
std::filesystem::path KeepAside(const std::filesystem::path& path);

} // namespace platform
