/*
 * Works on PC files through an open folder descriptor and one entry name. OpenEntryFolder turns a
 * path into that pair, and the stat, unlink, rename and mkdir calls that follow use the same
 * descriptor, so the check and the action happen in one folder. The deletions test the name first,
 * then open the folder, then act; their failures go through Fail into the location. Renaming and
 * folder creation hand the error code back instead. The path helpers choose the separator from the
 * path itself, so they serve PC, drive and machine paths alike.
 */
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
#include "DLL/Sendora/EntryNames.h"
#include "DLL/Sendora/NameRules.h"
#include "platform/Paths.h"
#include "platform/TextCodec.h"

namespace {

// A leading backslash or a drive path selects the backslash; everything else, the empty path
// included, gets a slash.
char16_t SeparatorOf(std::u16string_view path) {
    return (!path.empty() && path.front() == u'\\') || IsDrivePath(path) ? u'\\' : u'/';
}

// Deletes a file (or a link) of an open folder; a read-only file stays. 0 or the error code.
int UnlinkFileAt(int folderFd, const char* name) {
    // The system asks for write permission on the folder, not on the file, when a name is
    // unlinked, so without this test a read-only file would be deleted.
    if (IsReadOnlyFileAt(folderFd, name)) {
        return EACCES;
    }
    return unlinkat(folderFd, name, 0) == 0 ? 0 : errno;
}

struct DirCloser {
    void operator()(DIR* d) const { closedir(d); }
};

// Empties and removes the folder `name` inside the open folder parentFd. The last error met is
// kept in `error` (a sub-folder that stays makes its parent's removal fail, and that is told);
// a file that cannot be deleted ends the pass at once.
bool RemoveTreeAt(int parentFd, const char* name, int& error) {
    // O_NOFOLLOW makes the open fail when the name is a symbolic link, so the deletion cannot be
    // led into a folder elsewhere.
    const int fd = openat(parentFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return false;
    }
    // On success the stream owns fd and closes it; on failure fd is still ours, so it is closed by
    // hand after errno has been saved.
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
        // The type is read without following links, so a link to a folder takes the unlink branch.
        // An entry that cannot be examined goes there too, and unlinkat then supplies the error.
        if (fstatat(dirfd(dir.get()), e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode)) {
            int subError = 0;
            if (!RemoveTreeAt(dirfd(dir.get()), e->d_name, subError)) {
                // The loop goes on after a sub-folder that stays, so its siblings are still
                // deleted.
                error = subError;
            }
        } else if (const int failed = UnlinkFileAt(dirfd(dir.get()), e->d_name)) {
            error = failed;
            return false;
        }
    }
    dir.reset();
    if (unlinkat(parentFd, name, AT_REMOVEDIR) != 0) {
        error = errno;
        return false;
    }
    return true;
}

// Returns false so that a failing caller can record the code and leave in one statement; errno is
// set as well because closing descriptors may have changed it.
bool Fail(FolderLocation& location, int error) {
    location.lastError = error;
    errno = error;
    return false;
}

} // namespace

bool IsReadOnlyFileAt(int folderFd, const std::string& name) {
    struct stat entry {};
    // An entry that is missing or is not a regular file counts as not read-only, which leaves it
    // to the following operation to succeed or report its own error.
    if (fstatat(folderFd, name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(entry.st_mode)) {
        return false;
    }
    // AT_EACCESS tests the effective user, the one the later file operations run as, where a plain
    // check would use the real user.
    return (entry.st_mode & S_IWUSR) == 0 || faccessat(folderFd, name.c_str(), W_OK, AT_EACCESS) != 0;
}

std::u16string GetPathDisplayName(std::u16string_view path, const DriveRootName& driveRootName) {
    const char16_t sep = SeparatorOf(path);
    const std::size_t last = path.rfind(sep);
    if (last == std::u16string_view::npos || path.size() < 3) {
        return {};
    }
    // The caller's answer comes first, so a mount folder shows its drive name and not the last
    // part of its path.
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
    // A path that ends with its separator comes back whole: in "/a/b/" the last separator is at 4,
    // so all five characters are kept.
    return last == std::u16string_view::npos ? std::u16string() : std::u16string(path.substr(0, last + 1));
}

std::u16string JoinPath(std::u16string_view folder, std::u16string_view name) {
    std::u16string path(folder);
    const char16_t sep = SeparatorOf(folder);
    // The separator is added only when missing, so "/" and "a" give "/a". An empty folder also
    // gets one, which makes the result a path from the root.
    if (path.empty() || path.back() != sep) {
        path.push_back(sep);
    }
    return path + std::u16string(name);
}

bool DeletePath(FolderLocation& location, std::u16string_view name) {
    // Both tests must come before the join: a name with several parts could lead out of the
    // current folder, and an empty folder would turn the name into a path from the root.
    if (!IsSafeEntryName(name) || location.currentFolder.empty()) {
        return Fail(location, EINVAL);
    }
    std::string entry;
    const platform::CFolderFd folder = OpenEntryFolder(JoinPath(location.currentFolder, name), entry);
    if (!folder) {
        return Fail(location, errno);
    }
    const unsigned type = folder.TypeOf(entry);
    // Type 0 means the entry could not be examined, and errno still holds the reason.
    if (type == 0) {
        return Fail(location, errno);
    }
    if (platform::IsFolderType(type)) {
        int error = 0;
        // EIO stands in when no code was set, so a failure is not recorded as 0.
        return RemoveTreeAt(folder.Get(), entry.c_str(), error) ? true : Fail(location, error != 0 ? error : EIO);
    }
    if (const int failed = UnlinkFileAt(folder.Get(), entry.c_str())) {
        return Fail(location, failed);
    }
    return true;
}

bool DeleteFolderTree(FolderLocation& location, std::u16string_view folder) {
    std::u16string trimmed(folder);
    // Trailing separators go first, since the name taken from "/a/b/" would otherwise be empty.
    // The size test keeps a lone "/" from being stripped to nothing.
    while (trimmed.size() > 1 && trimmed.back() == SeparatorOf(trimmed)) {
        trimmed.pop_back();
    }
    if (!IsSafeEntryName(GetPathDisplayName(trimmed))) {
        return Fail(location, EINVAL);
    }
    std::string entry;
    const platform::CFolderFd parent = OpenEntryFolder(trimmed, entry);
    if (!parent) {
        return Fail(location, errno);
    }
    int error = 0;
    const bool removed = RemoveTreeAt(parent.Get(), entry.c_str(), error);
    return removed ? true : Fail(location, error != 0 ? error : EIO);
}

std::u16string MakeUniqueName(const FolderLocation& location, std::u16string_view base) {
    const auto names =
        location.currentFolder.empty() ? std::nullopt : OpenLibraryFolder(location.currentFolder).Names();
    if (!names) {
        return {};
    }
    std::set<std::u16string> taken;
    for (const std::string& name : *names) {
        taken.insert(platform::FoldCase(EntryNameText(name)));
    }
    std::u16string candidate(base);
    // With "rose" and "Rose (2)" in the folder and the base "Rose", the base and n = 2 are taken
    // and n = 3 gives "Rose (3)". The name is free only as of the reading above, so whoever
    // creates it must still expect a clash.
    for (int n = 2; taken.contains(platform::FoldCase(candidate)); ++n) {
        candidate = std::u16string(base) + u" (" + platform::Utf8ToUtf16(std::to_string(n)) + u")";
    }
    return candidate;
}

bool DeleteFileIn(FolderLocation& location, std::u16string_view name) {
    if (!IsSafeEntryName(name) || location.currentFolder.empty()) {
        return Fail(location, EINVAL);
    }
    std::string entry;
    const platform::CFolderFd folder = OpenEntryFolder(JoinPath(location.currentFolder, name), entry);
    if (!folder) {
        return Fail(location, errno);
    }
    const unsigned type = folder.TypeOf(entry);
    if (type == 0) {
        return Fail(location, errno);
    }
    // Unlike DeletePath, a folder is refused here, before anything is touched.
    if (platform::IsFolderType(type)) {
        return Fail(location, EISDIR);
    }
    if (const int failed = UnlinkFileAt(folder.Get(), entry.c_str())) {
        return Fail(location, failed);
    }
    return true;
}

namespace {

// The same entry, the one the other name leads to under another case.
bool SameEntry(const platform::CFolderFd& a, const std::string& aName, const platform::CFolderFd& b,
               const std::string& bName) {
    // Device and inode together identify an entry, whatever spelling of its name was used to reach
    // it.
    struct stat sa {}, sb {};
    return fstatat(a.Get(), aName.c_str(), &sa, AT_SYMLINK_NOFOLLOW) == 0 &&
           fstatat(b.Get(), bName.c_str(), &sb, AT_SYMLINK_NOFOLLOW) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

} // namespace

int RenameNoReplace(std::u16string_view from, std::u16string_view to) {
    std::string sourceName;
    std::string targetName;
    const platform::CFolderFd source = OpenEntryFolder(from, sourceName);
    if (!source) {
        return errno;
    }
    const platform::CFolderFd target = OpenEntryFolder(to, targetName);
    if (!target) {
        return errno;
    }
    // A plain rename replaces an existing target, so it may run only after one of the two checks
    // below.
    const auto renameAnyway = [&] {
        return renameat(source.Get(), sourceName.c_str(), target.Get(), targetName.c_str()) == 0 ? 0 : errno;
    };
    if (renameat2(source.Get(), sourceName.c_str(), target.Get(), targetName.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    // Saved at once because TypeOf and SameEntry make further system calls that overwrite errno.
    const int error = errno;
    // EINVAL can have other causes, so the target must also be shown to be absent: ENOENT tells a
    // free name from one that merely could not be examined.
    if (error == EINVAL && target.TypeOf(targetName) == 0 && errno == ENOENT) {
        // A file system without the no-replace rename: the name was free a moment ago.
        return renameAnyway();
    }
    if (error == EEXIST && SameEntry(source, sourceName, target, targetName)) {
        // The same entry under another case: the file system ignores case.
        return renameAnyway();
    }
    return error;
}

int CreateFolderAt(std::u16string_view path) {
    std::string name;
    const platform::CFolderFd parent = OpenEntryFolder(path, name);
    if (!parent) {
        return errno;
    }
    // The process's umask narrows the mode. Only the last folder is made, and a name already in
    // use gives EEXIST.
    return mkdirat(parent.Get(), name.c_str(), 0777) == 0 ? 0 : errno;
}

std::u16string SystemErrorText(int error) {
    return platform::Utf8ToUtf16(std::strerror(error));
}
