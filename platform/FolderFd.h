#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// An open folder for the system's *at calls, closed with this object. Opened below a root
// with OpenBeneath, no part is ever a symbolic link, so nothing reached through it lies
// outside that root: a folder a hostile drive or machine stand-in offers is entered this way.
class CFolderFd {
public:
    CFolderFd() = default;
    explicit CFolderFd(int fd) : m_fd(fd) {}
    ~CFolderFd();
    CFolderFd(CFolderFd&& other) noexcept : m_fd(other.m_fd) { other.m_fd = -1; }
    CFolderFd& operator=(CFolderFd&& other) noexcept;
    CFolderFd(const CFolderFd&) = delete;
    CFolderFd& operator=(const CFolderFd&) = delete;

    int Get() const { return m_fd; }
    explicit operator bool() const { return m_fd >= 0; }

    // A folder as the system finds it (links followed); closed with errno set on failure.
    static CFolderFd Open(const std::filesystem::path& folder);
    // The folder `parts` names below `root` (the root itself as the system finds it), each
    // part opened without following a link: a link ends it with ELOOP, anything but a
    // folder with ENOTDIR; an empty part, "." and ".." with EINVAL.
    static CFolderFd OpenBeneath(const std::filesystem::path& root, const std::vector<std::string>& parts);
    // A sub-folder, never through a link (as above).
    CFolderFd OpenChild(const std::string& name) const;

    // The names of the entries, without "." and ".."; nullopt (errno set) when unreadable.
    std::optional<std::vector<std::string>> Names() const;
    // What an entry is, the entry itself when it is a link: 0 for a missing entry (errno
    // set), else the st_mode type bits; its size in bytes when asked.
    unsigned TypeOf(const std::string& name, std::uint64_t* size = nullptr) const;

private:
    int m_fd = -1;
};

// True for an st_mode type of a folder, of a regular file.
bool IsFolderType(unsigned type);
bool IsFileType(unsigned type);

} // namespace platform
