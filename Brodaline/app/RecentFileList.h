#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/SettingsStore.h"

// The files listed under File > Recent Files, the last opened first. Each is kept by its bytes,
// so a name that is not UTF-8 opens its own file, also after a restart: the settings hold them
// as "File1", "File2" ... under "Recent File List".
class CRecentFileList {
public:
    explicit CRecentFileList(std::size_t most) : m_most(most) {}

    // Puts a file first; the same file listed further down moves up, the last falls off.
    void Add(const std::filesystem::path& path);
    std::size_t Count() const { return m_files.size(); }
    const std::filesystem::path& File(std::size_t index) const { return m_files.at(index); }
    // The file as a person reads it in the list.
    std::u16string Shown(std::size_t index) const;

    void Load(const platform::SettingsStore& store);
    void Save(platform::SettingsStore& store) const;

private:
    std::size_t m_most;
    std::vector<std::filesystem::path> m_files;
};
