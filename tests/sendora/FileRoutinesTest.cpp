// The PC file routines: display names, deleting files and folder trees without following
// links or moving the current folder, unique folder names and renames that never replace.
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "DLL/Sendora/FileRoutines.h"
#include "platform/Paths.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// Makes missing parents first, because an output stream creates no folders. The stream is a
// temporary that closes at the end of its statement, so the one byte is written out before the
// next step of a test looks at the file.
void Touch(const fs::path& p) {
    fs::create_directories(p.parent_path());
    std::ofstream(p) << "x";
}

// Sets only the folder, in the UTF-16 form the routines take. A test keeps the returned object
// when it wants to read lastError after a call.
FolderLocation At(const fs::path& folder) {
    FolderLocation location;
    location.currentFolder = platform::PathToUtf16(folder);
    return location;
}

// Makes a file that nobody, root included, can delete; false where the file system cannot.
bool MakeUndeletable(const fs::path& p, bool undeletable) {
    // Reading access is enough, as the flags are changed through ioctl on the descriptor. Setting
    // the immutable flag also needs a privilege that ordinary users lack, so false can mean the
    // user as well as the file system.
    const int fd = open(p.c_str(), O_RDONLY);
    if (fd < 0) {
        return false;
    }
    int flags = 0;
    bool ok = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    // Changes one bit of the flags just read, so the file's other attributes survive. If the read
    // failed, ok is already false and the && below keeps flags built from 0 from being written.
    flags = undeletable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    ok = ok && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    close(fd);
    return ok;
}

} // namespace

TEST(FileRoutines, DisplayNames) {
    // Plays the drive lookup: one path has a label, and nullopt for the others leaves the name to
    // be taken from the path itself.
    const auto driveName = [](std::u16string_view path) -> std::optional<std::u16string> {
        if (path == u"/media/usb") {
            return u"STICK (E:)";
        }
        return std::nullopt;
    };
    // The label wins over the last part, so "/media/usb" gives "STICK (E:)" and not "usb". A lone
    // top-level "/a", a name without a separator and a path ending in a separator give an empty
    // name; a backslash path is split like a slash path.
    const struct {
        std::u16string path;
        std::u16string name;
    } cases[] = {
        {u"/home/me/Patterns/Roses", u"Roses"},
        {u"/media/usb", u"STICK (E:)"},
        {u"/a", u""},
        {u"Roses", u""},
        {u"/home/me/", u""},
        {u"\\\\EMB\\Spring", u"Spring"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetPathDisplayName(c.path, driveName), c.name);
    }
    // The parent keeps its trailing separator, so a name can be appended to it directly.
    EXPECT_EQ(ParentPathOf(u"/a/b"), u"/a/");
    EXPECT_EQ(JoinPath(u"/a", u"b"), u"/a/b");
    // The separator follows the style of the folder: a backslash path is joined with a backslash,
    // "/a" with a slash.
    EXPECT_EQ(JoinPath(u"\\\\EMB", u"b"), u"\\\\EMB\\b");
}

TEST(FileRoutines, DeletesAFolderTreeWithoutFollowingLinksOrMovingTheCurrentFolder) {
    TempFolder temp;
    Touch(temp.Path() / "outside" / "keep.ovm");
    Touch(temp.Path() / "work" / "tree" / "a.ovm");
    Touch(temp.Path() / "work" / "tree" / "sub" / "b.ovm");
    // The link lies two levels down, where only the recursion meets it. Were it followed, keep.ovm
    // outside the tree would be deleted.
    fs::create_symlink(temp.Path() / "outside", temp.Path() / "work" / "tree" / "sub" / "link");
    // The current folder belongs to the whole process, so it is noted before the call and compared
    // afterwards.
    const fs::path before = fs::current_path();

    FolderLocation location = At(temp.Path() / "work");
    EXPECT_TRUE(DeletePath(location, u"tree"));
    EXPECT_FALSE(fs::exists(temp.Path() / "work" / "tree"));
    EXPECT_TRUE(fs::exists(temp.Path() / "outside" / "keep.ovm"));
    EXPECT_EQ(fs::current_path(), before);

    Touch(temp.Path() / "work" / "file.ovm");
    fs::create_symlink(temp.Path() / "outside", temp.Path() / "work" / "dirlink");
    EXPECT_TRUE(DeletePath(location, u"file.ovm"));
    EXPECT_TRUE(DeletePath(location, u"dirlink"));  // the link goes, not what it points to
    EXPECT_TRUE(fs::exists(temp.Path() / "outside" / "keep.ovm"));
}

TEST(FileRoutines, FailuresAreReportedWithTheSystemsCode) {
    TempFolder temp;
    FolderLocation location = At(temp.Path());
    EXPECT_FALSE(DeletePath(location, u"missing.ovm"));
    EXPECT_EQ(location.lastError, ENOENT);
    // An empty name would mean the folder itself, ".." its parent, and "a/b" something deeper.
    // They are refused with EINVAL before anything is touched, which the last check of this test
    // confirms for the folder.
    for (const std::u16string name : {u"", u"..", u"a/b"}) {
        EXPECT_FALSE(DeletePath(location, name));
        EXPECT_EQ(location.lastError, EINVAL);
    }
    EXPECT_TRUE(fs::exists(temp.Path()));
}

TEST(FileRoutines, AFileThatCannotBeDeletedStopsTheTreeAndLeavesItsFolders) {
    TempFolder temp;
    const fs::path stuck = temp.Path() / "tree" / "sub" / "stuck.ovm";
    Touch(stuck);
    Touch(temp.Path() / "tree" / "other.ovm");
    // Without the flag the file would simply be deleted and the expectations below would not
    // apply, so the test is skipped and not failed.
    if (!MakeUndeletable(stuck, true)) {
        GTEST_SKIP() << "the file system cannot keep a file from being deleted";
    }
    FolderLocation location = At(temp.Path());
    const bool deleted = DeletePath(location, u"tree");
    // The flag is cleared before the checks, so the file does not stay undeletable whatever they
    // find. The result is held in a local for that reason, and lastError is not touched by this
    // call.
    MakeUndeletable(stuck, false);
    EXPECT_FALSE(deleted);
    EXPECT_EQ(location.lastError, ENOTEMPTY);  // the last failure: the folder that stays
    // Holds whichever of "sub" and "other.ovm" the folder yields first: the failure inside "sub"
    // is remembered while its neighbours are still deleted.
    EXPECT_FALSE(fs::exists(temp.Path() / "tree" / "other.ovm")) << "a sub-folder that stays does not stop its parent";
    EXPECT_TRUE(fs::exists(stuck));
    EXPECT_TRUE(fs::exists(temp.Path() / "tree"));
}

TEST(FileRoutines, DeleteFileInRefusesFolders) {
    TempFolder temp;
    // The folder is named like a design file, so the refusal has to come from what the entry is
    // and not from its extension.
    fs::create_directories(temp.Path() / "folder.ovm");
    FolderLocation location = At(temp.Path());
    EXPECT_FALSE(DeleteFileIn(location, u"folder.ovm"));
    EXPECT_EQ(location.lastError, EISDIR);
    Touch(temp.Path() / "a.ovm");
    EXPECT_TRUE(DeleteFileIn(location, u"a.ovm"));
}

TEST(FileRoutines, UniqueNamesIgnoreCase) {
    TempFolder temp;
    FolderLocation location = At(temp.Path());
    EXPECT_EQ(MakeUniqueName(location, u"New Folder"), u"New Folder");
    fs::create_directories(temp.Path() / "New Folder");
    // Differs in case from the candidate "New Folder (2)". An exact look-up on a case-sensitive
    // file system would call that name free; compared without case it is taken, and the number
    // moves on to 3.
    fs::create_directories(temp.Path() / "new folder (2)");
    EXPECT_EQ(MakeUniqueName(location, u"New Folder"), u"New Folder (3)");
    // A folder that cannot be read gives an empty name, so callers must check for it before
    // creating anything.
    EXPECT_EQ(MakeUniqueName(At(temp.Path() / "missing"), u"New Folder"), u"");
}

TEST(FileRoutines, RenamesNeverReplaceAnExistingEntry) {
    TempFolder temp;
    Touch(temp.Path() / "Rose.ovm");
    Touch(temp.Path() / "Tulip.ovm");
    const auto p = [&](const char* name) { return platform::PathToUtf16(temp.Path() / name); };
    // These two routines return the system's code directly, 0 for success, and do not go through a
    // FolderLocation.
    EXPECT_EQ(RenameNoReplace(p("Rose.ovm"), p("Tulip.ovm")), EEXIST);
    EXPECT_TRUE(fs::exists(temp.Path() / "Rose.ovm"));
    EXPECT_EQ(RenameNoReplace(p("Rose.ovm"), p("Iris.ovm")), 0);
    EXPECT_TRUE(fs::exists(temp.Path() / "Iris.ovm"));
    EXPECT_EQ(RenameNoReplace(p("Missing.ovm"), p("Other.ovm")), ENOENT);
    EXPECT_EQ(CreateFolderAt(p("New")), 0);
    EXPECT_EQ(CreateFolderAt(p("New")), EEXIST);
    // Only checked for being non-empty, since the wording belongs to the system.
    EXPECT_FALSE(SystemErrorText(ENOENT).empty());
}

// A read-only file is not deleted, alone or in a folder: the tree stops at it with the
// system's access-denied code, the entries before it gone and its folder left in place.
TEST(FileRoutines, AReadOnlyFileIsNotDeleted) {
    TempFolder temp;
    // On Linux, removing a file depends on write permission for its folder, not for the file. The
    // EACCES expected below therefore comes from the routines looking at the file's own
    // permissions.
    const auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    Touch(temp.Path() / "alone.ovm");
    fs::permissions(temp.Path() / "alone.ovm", readOnly);
    FolderLocation location = At(temp.Path());
    EXPECT_FALSE(DeleteFileIn(location, u"alone.ovm"));
    EXPECT_EQ(location.lastError, EACCES);
    EXPECT_FALSE(DeletePath(location, u"alone.ovm"));
    EXPECT_EQ(location.lastError, EACCES);
    EXPECT_TRUE(fs::exists(temp.Path() / "alone.ovm"));

    const fs::path kept = temp.Path() / "tree" / "kept.ovm";
    Touch(kept);
    fs::permissions(kept, readOnly);
    // Cleared because the calls above left EACCES here, and the check after the next call would
    // pass on that old value.
    location.lastError = 0;
    EXPECT_FALSE(DeletePath(location, u"tree"));
    // EACCES and not ENOTEMPTY: the tree stops at the read-only file, so no later attempt to
    // remove its folder overwrites the code. The immutable file in the earlier test ends
    // differently, with the folder's failure reported last.
    EXPECT_EQ(location.lastError, EACCES);
    EXPECT_TRUE(fs::exists(kept));

    std::error_code gone;
    // Takes an error_code so that a file wrongly deleted above shows up as failed expectations and
    // not as an exception.
    fs::permissions(kept, fs::perms::owner_write, fs::perm_options::add, gone);
    EXPECT_TRUE(DeletePath(location, u"tree")) << "writable again, it goes";
}
