#include "platform/FolderFd.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

bool IsPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

struct DirCloser {
    void operator()(DIR* dir) const { closedir(dir); }
};

} // namespace

CFolderFd::~CFolderFd() {
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

CFolderFd& CFolderFd::operator=(CFolderFd&& other) noexcept {
    if (this != &other) {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
        m_fd = other.m_fd;
        other.m_fd = -1;
    }
    return *this;
}

CFolderFd CFolderFd::Open(const std::filesystem::path& folder) {
    if (folder.empty()) {
        errno = ENOENT;
        return CFolderFd();
    }
    return CFolderFd(::open(folder.c_str(), kFolderFlags));
}

CFolderFd CFolderFd::OpenBeneath(const std::filesystem::path& root, const std::vector<std::string>& parts) {
    CFolderFd at = Open(root);
    for (const std::string& part : parts) {
        if (!at) {
            break;
        }
        at = at.OpenChild(part);
    }
    return at;
}

CFolderFd CFolderFd::OpenChild(const std::string& name) const {
    if (!IsPlainName(name)) {
        errno = EINVAL;
        return CFolderFd();
    }
    return CFolderFd(::openat(m_fd, name.c_str(), kFolderFlags | O_NOFOLLOW));
}

std::optional<std::vector<std::string>> CFolderFd::Names() const {
    const int copy = ::openat(m_fd, ".", kFolderFlags);
    if (copy < 0) {
        return std::nullopt;
    }
    std::unique_ptr<DIR, DirCloser> dir(::fdopendir(copy));
    if (!dir) {
        ::close(copy);
        return std::nullopt;
    }
    std::vector<std::string> names;
    errno = 0;
    while (const dirent* e = ::readdir(dir.get())) {
        const std::string name(e->d_name);
        if (name != "." && name != "..") {
            names.push_back(name);
        }
        errno = 0;
    }
    if (errno != 0) {
        return std::nullopt;
    }
    return names;
}

unsigned CFolderFd::TypeOf(const std::string& name, std::uint64_t* size) const {
    struct stat st {};
    if (!IsPlainName(name)) {
        errno = EINVAL;
        return 0;
    }
    if (::fstatat(m_fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        return 0;
    }
    if (size) {
        *size = static_cast<std::uint64_t>(st.st_size);
    }
    return st.st_mode & S_IFMT;
}

bool IsFolderType(unsigned type) {
    return type == S_IFDIR;
}

bool IsFileType(unsigned type) {
    return type == S_IFREG;
}

} // namespace platform
