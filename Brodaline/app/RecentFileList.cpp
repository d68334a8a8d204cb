/*
 * Keeps a bounded list of paths, newest first, and moves it to and from numbered settings values.
 * Load goes through Add, so stored duplicates and empty paths drop out as they do at run time.
 */
#include "Brodaline/app/RecentFileList.h"

#include <algorithm>

#include "platform/EntryNames.h"
#include "platform/Paths.h"

namespace {

constexpr std::u16string_view kRecentFilesKey = u"software\\Orvane\\Brodaline\\Recent File List";

// The value name of the n-th recent file (1..).
std::u16string RecentFileValue(std::size_t n) {
    const std::string name = "File" + std::to_string(n);
    return std::u16string(name.begin(), name.end());
}

} // namespace

void CRecentFileList::Add(const std::filesystem::path& path) {
    if (path.empty() || m_most == 0) {
        return;
    }
    // Erasing first keeps each path once and stops a reopened file from pushing another off a full
    // list.
    std::erase(m_files, path);
    m_files.insert(m_files.begin(), path);
    if (m_files.size() > m_most) {
        m_files.resize(m_most);
    }
}

std::u16string CRecentFileList::Shown(std::size_t index) const {
    return platform::PathToUtf16(File(index));
}

void CRecentFileList::Load(const platform::SettingsStore& store) {
    m_files.clear();
    // Runs from the highest number down because Add puts each file in front, so File1 is added
    // last and ends up first.
    for (std::size_t n = m_most; n >= 1; --n) {
        if (auto file = store.ReadString(kRecentFilesKey, RecentFileValue(n))) {
            Add(platform::PathFromUtf16(*file));
        }
    }
}

void CRecentFileList::Save(platform::SettingsStore& store) const {
    for (std::size_t i = 0; i < m_files.size(); ++i) {
        store.WriteString(kRecentFilesKey, RecentFileValue(i + 1), platform::BytesKeptText(m_files[i].native()));
    }
}
