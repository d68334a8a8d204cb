#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/MemorySettingsStore.h"

namespace platform {

// The user's settings kept in one text file (normally in the user's configuration folder).
// The file is read once when the store is made; each change rewrites it atomically, so a
// failed save leaves the previous file whole. Lines that cannot be read are skipped; a file
// larger than SETTINGS_FILE_MAX_BYTES, or anything but a regular file, is not read.
//
//   [software\Orvane\Brodaline\settings]
//   "GridInterval"=dword:100
//   "STX DesignFolder"=sz:"/home/me/Patterns"
constexpr std::uint64_t SETTINGS_FILE_MAX_BYTES = std::uint64_t{16} << 20;

class FileSettingsStore : public MemorySettingsStore {
public:
    explicit FileSettingsStore(std::filesystem::path file);

    const std::filesystem::path& File() const { return m_file; }
    // Writes the whole store to its file now.
    bool Save() const;

    // The text form of a store, and the reverse (into an empty store).
    static std::string Serialize(const MemorySettingsStore& store);
    static void Parse(std::string_view text, MemorySettingsStore& store);

protected:
    bool Commit() override;

private:
    std::filesystem::path m_file;
    bool m_loading = false;
};

} // namespace platform
