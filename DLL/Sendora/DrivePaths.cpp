/*
 * Translates between the library's drive paths and the system's, using the drive list of the
 * current places provider. A path is first classed by its beginning: a letter and a colon make it
 * a drive path, whose letter is looked up among the drives present now and whose parts are then
 * added below that drive's root; anything else is passed on as a system path. Drives are asked for
 * anew on each lookup, so the same path can resolve at one moment and fail at the next.
 */
#include "DLL/Sendora/DrivePaths.h"

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <string>

#include "DLL/Sendora/EntryNames.h"
#include "platform/Paths.h"
#include "platform/SystemPlaces.h"
#include "platform/TextCodec.h"

namespace {

platform::IPlacesProvider* g_places = nullptr;
std::unique_ptr<platform::CSystemPlaces> g_system;

// Made with empty Desktop and Documents folders when needed before UseSystemPlaces. That function
// may replace the object, so a reference obtained here must not be kept across a call to it.
platform::CSystemPlaces& SystemPlaces() {
    if (!g_system) {
        g_system = platform::MakeSystemPlaces({}, {});
    }
    return *g_system;
}

// Changes only a to z, independent of the locale; other characters come back as they are.
char16_t UpperLetter(char16_t c) {
    return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c;
}

} // namespace

platform::IPlacesProvider& SendoraPlaces() {
    return g_places ? *g_places : SystemPlaces();
}

void SetSendoraPlaces(platform::IPlacesProvider* places) {
    g_places = places;
}

void UseSystemPlaces(const std::filesystem::path& desktop, const std::filesystem::path& documents) {
    // The tables a test may name are part of what the provider was made with.
    static std::string madeWith;
    const char* table = std::getenv("BRODALINE_MOUNT_TABLE");
    const char* sys = std::getenv("BRODALINE_SYS_ROOT");
    // The line break keeps the two values apart. Even with both variables unset this is "\n",
    // which differs from the initially empty madeWith, so the first call replaces a provider that
    // was made on demand.
    const std::string now = std::string(table ? table : "") + "\n" + (sys ? sys : "");
    if (!g_system || g_system->GetDesktopFolder() != desktop || g_system->GetDocumentsFolder() != documents ||
        madeWith != now) {
        g_system = platform::MakeSystemPlaces(desktop, documents);
        madeWith = now;
    }
}

std::vector<platform::tagDriveInfo> SendoraDrives() {
    return SendoraPlaces().GetDrives();
}

std::vector<platform::tagDriveInfo> ReadyRemovableDrives() {
    std::vector<platform::tagDriveInfo> ready;
    // The loop runs over a temporary vector that lives until it ends, so its drives can be moved
    // out.
    for (auto& drive : SendoraDrives()) {
        if (drive.type == platform::DRIVE_TYPE_REMOVABLE && drive.letter != u'A' && drive.letter != u'B' &&
            drive.ready) {
            ready.push_back(std::move(drive));
        }
    }
    return ready;
}

std::u16string DriveDisplayName(const platform::tagDriveInfo& drive) {
    return drive.displayName + u" (" + std::u16string(1, drive.letter) + u":)";
}

bool IsDrivePath(std::u16string_view path) {
    // Only the first two characters count: "e:" and "E:name" pass as well as "E:\EMB".
    return path.size() >= 2 && path[1] == u':' && UpperLetter(path[0]) >= u'A' && UpperLetter(path[0]) <= u'Z';
}

std::optional<platform::tagDriveInfo> DriveOfPath(std::u16string_view path) {
    if (!IsDrivePath(path)) {
        return std::nullopt;
    }
    for (auto& drive : SendoraDrives()) {
        if (drive.letter == UpperLetter(path[0])) {
            return std::move(drive);
        }
    }
    return std::nullopt;
}

std::u16string DrivePartOf(std::u16string_view path) {
    const std::size_t colon = path.find(u':');
    if (colon == std::u16string_view::npos || colon == 0) {
        return {};
    }
    return std::u16string(path.substr(colon - 1, 2));
}

std::u16string DriveOfDisplayName(std::u16string_view name) {
    // The last colon is taken because the name itself may hold one: "A:B (E:)" gives "E:", where
    // the first colon would give "A:".
    const std::size_t colon = name.rfind(u':');
    if (colon == std::u16string_view::npos || colon == 0) {
        return {};
    }
    return std::u16string(name.substr(colon - 1, 2));
}

std::u16string DriveRootPath(char16_t letter) {
    return std::u16string{letter, u':', u'\\'};
}

namespace {

// The parts of a drive path after its "E:", each as its bytes; false for "." and "..", which
// a path of the library never holds.
bool DrivePathParts(std::u16string_view path, std::vector<std::string>& parts) {
    // The caller must have checked IsDrivePath, as the first two characters are cut off unseen.
    // Empty parts are skipped, so "E:\EMB\\Embf\" gives "EMB" and "Embf", and "E:" or "E:\" gives
    // no parts, meaning the root itself.
    std::u16string_view rest = path.substr(2);
    while (!rest.empty()) {
        const std::size_t sep = rest.find(u'\\');
        const std::u16string_view part = rest.substr(0, sep);
        if (part == u"." || part == u"..") {
            return false;  // a path of the library never leaves its drive
        }
        if (!part.empty()) {
            parts.push_back(EntryNameBytes(part));
        }
        rest = sep == std::u16string_view::npos ? std::u16string_view() : rest.substr(sep + 1);
    }
    return true;
}

} // namespace

std::filesystem::path SystemPathOf(std::u16string_view path) {
    if (!IsDrivePath(path)) {
        return std::filesystem::path(EntryNameBytes(path));
    }
    const auto drive = DriveOfPath(path);
    std::vector<std::string> parts;
    if (!drive || !DrivePathParts(path, parts)) {
        return {};
    }
    std::filesystem::path result = drive->root;
    for (const std::string& part : parts) {
        result /= part;
    }
    return result;
}

platform::CFolderFd OpenLibraryFolder(std::u16string_view folder) {
    if (!IsDrivePath(folder)) {
        return platform::CFolderFd::Open(SystemPathOf(folder));
    }
    const auto drive = DriveOfPath(folder);
    std::vector<std::string> parts;
    if (!drive) {
        // No system call has failed at this point, so errno is set by hand to tell a missing drive
        // from a refused path.
        errno = ENOENT;
        return {};
    }
    if (!DrivePathParts(folder, parts)) {
        errno = EINVAL;
        return {};
    }
    return platform::CFolderFd::OpenBeneath(drive->root, parts);
}

platform::CFolderFd OpenEntryFolder(std::u16string_view path, std::string& name) {
    const char16_t sep = IsDrivePath(path) ? u'\\' : u'/';
    const std::size_t last = path.rfind(sep);
    // The separator stays with the folder part: "E:\EMB\a.emb" splits into "E:\EMB\" and "a.emb",
    // and "/a" into "/" and "a", not an empty folder. A path without a separator, or one ending in
    // it, has no entry name and fails with EINVAL.
    name = last == std::u16string_view::npos ? std::string() : EntryNameBytes(path.substr(last + 1));
    if (name.empty() || name == "." || name == "..") {
        errno = EINVAL;
        return {};
    }
    return OpenLibraryFolder(path.substr(0, last + 1));
}
