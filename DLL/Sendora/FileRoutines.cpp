#include "DLL/Sendora/FileRoutines.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <cstdio>
#include <cstring>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

#include "DLL/Sendora/DrivePaths.h"
#include "DLL/Sendora/NameRules.h"
#include "platform/Paths.h"
#include "platform/TextCodec.h"

namespace {

char16_t SeparatorOf(std::u16string_view path) {
    return (!path.empty() && path.front() == u'\\') || IsDrivePath(path) ? u'\\' : u'/';
}

struct DirCloser {
    void operator()(DIR* d) const { closedir(d); }
};

// Empties and removes the folder `name` inside the open folder parentFd. The first error is
// kept in `error`; a file that cannot be deleted ends the pass at once.
bool RemoveTreeAt(int parentFd, const char* name, int& error) {
    const int fd = openat(parentFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return false;
    }
    std::unique_ptr<DIR, DirCloser> dir(fdopendir(fd));
    if (!dir) {
        error = errno;
        close(fd);
        return false;
    }
    while (const dirent* e = readdir(dir.get())) {
        const std::string_view entry(e->d_name);
        if (entry == "." || entry == "..") {
            continue;
        }
        struct stat st {};
        if (fstatat(dirfd(dir.get()), e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode)) {
            int subError = 0;
            if (!RemoveTreeAt(dirfd(dir.get()), e->d_name, subError) && error == 0) {
                error = subError;
            }
        } else if (unlinkat(dirfd(dir.get()), e->d_name, 0) != 0) {
            if (error == 0) {
                error = errno;
            }
            return false;
        }
    }
    dir.reset();
    if (unlinkat(parentFd, name, AT_REMOVEDIR) != 0) {
        if (error == 0) {
            error = errno;
        }
        return false;
    }
    return error == 0;
}

bool Fail(FolderLocation& location, int error) {
    location.lastError = error;
    errno = error;
    return false;
}

} // namespace

std::u16string GetPathDisplayName(std::u16string_view path, const DriveRootName& driveRootName) {
    const char16_t sep = SeparatorOf(path);
    const std::size_t last = path.rfind(sep);
    if (last == std::u16string_view::npos || path.size() < 3) {
        return {};
    }
    if (driveRootName) {
        if (auto name = driveRootName(path)) {
            return *name;
        }
    }
    if (path.size() == 3 && IsDrivePath(path)) {
        const auto drive = DriveOfPath(path);
        return drive ? DriveDisplayName(*drive) : std::u16string();
    }
    return std::u16string(path.substr(last + 1));
}

std::u16string ParentPathOf(std::u16string_view path) {
    const std::size_t last = path.rfind(SeparatorOf(path));
    return last == std::u16string_view::npos ? std::u16string() : std::u16string(path.substr(0, last + 1));
}

std::u16string JoinPath(std::u16string_view folder, std::u16string_view name) {
    std::u16string path(folder);
    const char16_t sep = SeparatorOf(folder);
    if (path.empty() || path.back() != sep) {
        path.push_back(sep);
    }
    return path + std::u16string(name);
}

bool DeletePath(FolderLocation& location, std::u16string_view name) {
    if (!IsSafeEntryName(name) || location.currentFolder.empty()) {
        return Fail(location, EINVAL);
    }
    const std::u16string path = JoinPath(location.currentFolder, name);
    struct stat st {};
    if (lstat(SystemPathOf(path).c_str(), &st) != 0) {
        return Fail(location, errno);
    }
    if (S_ISDIR(st.st_mode)) {
        return DeleteFolderTree(location, path);
    }
    if (unlink(SystemPathOf(path).c_str()) != 0) {
        return Fail(location, errno);
    }
    return true;
}

bool DeleteFolderTree(FolderLocation& location, std::u16string_view folder) {
    std::u16string trimmed(folder);
    while (trimmed.size() > 1 && trimmed.back() == SeparatorOf(trimmed)) {
        trimmed.pop_back();
    }
    const std::u16string name = GetPathDisplayName(trimmed);
    if (!IsSafeEntryName(name)) {
        return Fail(location, EINVAL);
    }
    const int parentFd =
        open(SystemPathOf(ParentPathOf(trimmed)).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parentFd < 0) {
        return Fail(location, errno);
    }
    int error = 0;
    const bool removed = RemoveTreeAt(parentFd, platform::PathFromUtf16(name).c_str(), error);
    close(parentFd);
    return removed ? true : Fail(location, error != 0 ? error : EIO);
}

std::u16string MakeUniqueName(const FolderLocation& location, std::u16string_view base) {
    std::error_code ec;
    std::filesystem::directory_iterator it(SystemPathOf(location.currentFolder), ec);
    if (ec || location.currentFolder.empty()) {
        return {};
    }
    std::set<std::u16string> taken;
    for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
        taken.insert(platform::FoldCase(platform::PathToUtf16(it->path().filename())));
    }
    if (ec) {
        return {};
    }
    std::u16string candidate(base);
    for (int n = 2; taken.contains(platform::FoldCase(candidate)); ++n) {
        candidate = std::u16string(base) + u" (" + platform::Utf8ToUtf16(std::to_string(n)) + u")";
    }
    return candidate;
}

bool DeleteFileIn(FolderLocation& location, std::u16string_view name) {
    if (!IsSafeEntryName(name) || location.currentFolder.empty()) {
        return Fail(location, EINVAL);
    }
    const auto path = SystemPathOf(JoinPath(location.currentFolder, name));
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0) {
        return Fail(location, errno);
    }
    if (S_ISDIR(st.st_mode)) {
        return Fail(location, EISDIR);
    }
    if (unlink(path.c_str()) != 0) {
        return Fail(location, errno);
    }
    return true;
}

int RenameNoReplace(std::u16string_view from, std::u16string_view to) {
    const auto source = SystemPathOf(from);
    const auto target = SystemPathOf(to);
    if (renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    const int error = errno;
    struct stat a {}, b {};
    if (error == EINVAL && lstat(target.c_str(), &b) != 0 && errno == ENOENT) {
        // A file system without the no-replace rename: the name was free a moment ago.
        return std::rename(source.c_str(), target.c_str()) == 0 ? 0 : errno;
    }
    if (error == EEXIST && lstat(source.c_str(), &a) == 0 && lstat(target.c_str(), &b) == 0 &&
        a.st_dev == b.st_dev && a.st_ino == b.st_ino) {
        // The same entry under another case: the file system ignores case.
        return std::rename(source.c_str(), target.c_str()) == 0 ? 0 : errno;
    }
    return error;
}

int CreateFolderAt(std::u16string_view path) {
    return mkdir(SystemPathOf(path).c_str(), 0777) == 0 ? 0 : errno;
}

std::u16string SystemErrorText(int error) {
    return platform::Utf8ToUtf16(std::strerror(error));
}
