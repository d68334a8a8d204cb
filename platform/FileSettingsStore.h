#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/MemorySettingsStore.h"

namespace platform {

// The user's settings kept in one text file (normally in the user's configuration folder).
// The file is read once when the store is made; each change rewrites it atomically, so a
// failed save leaves the previous file whole. Lines that cannot be read are skipped. A file
// that cannot be read at all (larger than SETTINGS_FILE_MAX_BYTES, anything but a regular
// file, a file the user may not read, a read error) is never written over: the store starts
// empty, and before its first save the file is moved aside (KeepAside, "settings.bak"); when
// it cannot be moved, nothing is saved.
//
//   [software\Orvane\Brodaline\settings]
//   "GridInterval"=dword:100
//   "STX DesignFolder"=sz:"/home/me/Patterns"
//
// A text keeps the bytes of a path that is not UTF-8 (EntryNames.h): each such byte is written
// as "\xNN" and reads back as the same byte.
constexpr std::uint64_t SETTINGS_FILE_MAX_BYTES = std::uint64_t{16} << 20;

class FileSettingsStore : public MemorySettingsStore {
public:
    explicit FileSettingsStore(std::filesystem::path file);

    const std::filesystem::path& File() const { return m_file; }
    // Writes the whole store to its file now.
    bool Save() const;

    enum class FileState { Read, Missing, Unreadable };
    // What the file was when the store was made.
    FileState State() const { return m_state; }
    // Where an unreadable file was moved before the first save; empty before that, and when it
    // could not be moved (then the store saves nothing).
    const std::filesystem::path& KeptAs() const { return m_keptAs; }

    // The text form of a store, and the reverse (into an empty store).
    static std::string Serialize(const MemorySettingsStore& store);
    static void Parse(std::string_view text, MemorySettingsStore& store);

protected:
    bool Commit() override;

private:
    void Load();
    // Moves an unreadable file aside once; false while it is still in the way.
    bool MoveUnreadableFileAside();

    std::filesystem::path m_file;
    FileState m_state = FileState::Missing;
    std::filesystem::path m_keptAs;
    bool m_loading = false;
};

} // namespace platform
