/*
 * Works out where the user's folders lie and brings paths to the forms the program keeps and
 * shows. The home folder is the base for the settings, sample, Desktop and Documents folders,
 * unless the environment or the user-dirs file names another place. An unknown home travels on as
 * an empty path, so that callers never get a relative one built from nothing. No folder is
 * remembered between calls. The rest finds an entry regardless of case, converts paths from and to
 * UTF-16 and reduces a path to one plain form.
 */
#include "platform/Paths.h"

#include <algorithm>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/EntryNames.h"
#include "platform/FileIO.h"
#include "platform/TextCodec.h"

namespace platform {

namespace fs = std::filesystem;

fs::path ProgramPath() {
    // The error code keeps an unreadable link from throwing; the caller gets an empty path
    // instead.
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : self;
}

fs::path ProgramFolder() {
    return ProgramPath().parent_path();
}

fs::path HomeFolder() {
    // An empty HOME counts as unset.
    if (const char* home = std::getenv("HOME"); home && *home) {
        return home;
    }
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) {
        return pw->pw_dir;
    }
    return {};
}

namespace {

// $XDG_CONFIG_HOME when it is absolute, else the home folder's ".config".
fs::path UserConfigHome() {
    // A relative value is passed over, since it would make the folder depend on the current
    // directory.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config == '/') {
        return config;
    }
    fs::path home = HomeFolder();
    return home.empty() ? fs::path() : home / ".config";
}

} // namespace

fs::path UserConfigFolder() {
    const fs::path config = UserConfigHome();
    return config.empty() ? fs::path() : config / "Brodaline";
}

namespace {

constexpr std::uint64_t kUserDirsFileMaxBytes = 64 * 1024;

std::string_view SkipBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    return text;
}

// The folder one line of a user-dirs file gives `name`, or nothing when it is not such a line.
std::optional<fs::path> UserDirsLine(std::string_view line, std::string_view name, const fs::path& home) {
    line = SkipBlanks(line);
    // This compares a prefix only: XDG_DESKTOP_DIR2 gets past it when XDG_DESKTOP_DIR is sought,
    // and fails at the "=" test below.
    if (!line.starts_with(name)) {
        return std::nullopt;
    }
    line = SkipBlanks(line.substr(name.size()));
    if (!line.starts_with('=')) {
        return std::nullopt;
    }
    line = SkipBlanks(line.substr(1));
    if (!line.starts_with('"')) {
        return std::nullopt;
    }
    line.remove_prefix(1);
    // "$HOME" counts only as a whole word, before "/" or the closing quote. "$HOMES/x" is thus
    // refused below, as it does not begin with "/" either.
    const bool inHome = line.starts_with("$HOME") && (line.size() > 5 && (line[5] == '/' || line[5] == '"'));
    if (inHome) {
        line.remove_prefix(5);
    } else if (!line.starts_with('/')) {
        return std::nullopt;
    }
    std::string value;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') {
            // One character is kept, so that "/" stays the root.
            while (value.size() > 1 && value.back() == '/') {
                value.pop_back();
            }
            if (!inHome) {
                return fs::path(value);
            }
            // The leading "/" is cut because joining an absolute path would replace home. With
            // home /home/u, "$HOME/Desk/" leaves "/Desk/", is trimmed to "/Desk" and gives
            // /home/u/Desk.
            return value.empty() || value == "/" ? home : home / value.substr(1);
        }
        // The character after a backslash is taken as it is, so an escaped quote does not end the
        // value.
        if (line[i] == '\\' && i + 1 < line.size()) {
            ++i;
        }
        value.push_back(line[i]);
    }
    return std::nullopt;  // no closing quote
}

fs::path UserFolder(std::string_view name, const fs::path& fallback) {
    const fs::path home = HomeFolder();
    const fs::path config = UserConfigHome();
    if (home.empty()) {
        return {};
    }
    const auto text = config.empty() ? std::nullopt : ReadWholeFile(config / "user-dirs.dirs", kUserDirsFileMaxBytes);
    const auto entry =
        text ? UserDirsEntry(std::string_view(reinterpret_cast<const char*>(text->data()), text->size()), name, home)
             : std::nullopt;
    // An empty fallback is handled apart, because joining an empty path to home would add a
    // trailing separator.
    return entry ? *entry : fallback.empty() ? home : home / fallback;
}

} // namespace

std::optional<fs::path> UserDirsEntry(std::string_view text, std::string_view name, const fs::path& home) {
    std::optional<fs::path> found;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (auto folder = UserDirsLine(text.substr(0, end), name, home)) {
            // A later good line replaces an earlier one, while a malformed line leaves the earlier
            // result alone.
            found = std::move(folder);
        }
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return found;
}

fs::path UserDesktopFolder() {
    return UserFolder("XDG_DESKTOP_DIR", "Desktop");
}

fs::path UserDocumentsFolder() {
    return UserFolder("XDG_DOCUMENTS_DIR", {});
}

fs::path SampleFolderFor(const fs::path& home) {
    return home.empty() ? fs::path() : home / "Motiforge" / "Brodaline";
}

fs::path SampleFolder() {
    return SampleFolderFor(HomeFolder());
}

std::optional<fs::path> FindFileNoCase(const fs::path& folder, std::u16string_view name) {
    std::error_code ec;
    fs::path exact = folder / PathFromUtf16(name);
    // The link itself is tested, not its target, so a dangling link with the exact name is found
    // too.
    if (fs::exists(fs::symlink_status(exact, ec))) {
        return exact;
    }
    std::vector<fs::path> matches;
    // A folder that cannot be opened yields no matches; an error on the way ends the loop and
    // keeps those found so far.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (EqualsNoCase(PathToUtf16(it->path().filename()), name)) {
            matches.push_back(it->path());
        }
    }
    if (matches.empty()) {
        return std::nullopt;
    }
    // A directory is listed in no set order, so the smallest name is picked to give the same
    // answer each time: "README" goes before "readme".
    return *std::min_element(matches.begin(), matches.end());
}

fs::path PathFromUtf16(std::u16string_view text) {
    return fs::path(EntryNameBytes(text));
}

std::u16string PathToUtf16(const fs::path& path) {
    return Utf8ToUtf16(path.native());
}

namespace {

// Whether two paths name the same file, or (for a file not made yet) lie in the same folder;
// nullopt when neither can be told.
std::optional<bool> SamePlace(const std::filesystem::path& a, const std::filesystem::path& b) {
    struct stat first {};
    struct stat second {};
    // Device and inode number together identify a file, whatever path led to it.
    if (::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0) {
        return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
    }
    // This is also reached when just one of the two exists; the folders then decide.
    if (::stat(a.parent_path().c_str(), &first) == 0 && ::stat(b.parent_path().c_str(), &second) == 0) {
        return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
    }
    return std::nullopt;
}

} // namespace

std::filesystem::path NormalFilePath(const std::filesystem::path& path) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    if (ec) {
        return path.lexically_normal();
    }
    std::filesystem::path normal = absolute.lexically_normal();
    // Only a ".." can lead elsewhere, past a link; the system resolves such a path then.
    const bool climbs = std::any_of(absolute.begin(), absolute.end(), [](const auto& part) { return part == ".."; });
    // If /a/link points to /b/c, "/a/link/../f" shortens to /a/f as text, but the system opens
    // /b/f. Only a proven difference leads to resolving; when nothing can be told, the shortened
    // text stays.
    if (climbs && SamePlace(normal, absolute) == false) {
        // This follows the other links in the path as well, which is why it is kept for this case.
        // The last parts need not exist.
        const std::filesystem::path resolved = std::filesystem::weakly_canonical(absolute, ec);
        if (!ec) {
            normal = resolved;
        }
    }
    // "/a/b/" ends in an empty file name, and its parent path is "/a/b".
    if (normal.has_filename() || normal == normal.root_path()) {
        return normal;
    }
    return normal.parent_path();  // no trailing separator
}

std::u16string PathToEntryText(const fs::path& path) {
    return EntryNameText(path.native());
}

} // namespace platform
