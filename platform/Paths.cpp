#include "platform/Paths.h"

#include <algorithm>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/EntryNames.h"
#include "platform/TextCodec.h"

namespace platform {

namespace fs = std::filesystem;

fs::path ProgramPath() {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : self;
}

fs::path ProgramFolder() {
    return ProgramPath().parent_path();
}

fs::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) {
        return home;
    }
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) {
        return pw->pw_dir;
    }
    return {};
}

fs::path UserConfigFolder() {
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config == '/') {
        return fs::path(config) / "Brodaline";
    }
    fs::path home = HomeFolder();
    return home.empty() ? fs::path() : home / ".config" / "Brodaline";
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
    if (fs::exists(fs::symlink_status(exact, ec))) {
        return exact;
    }
    std::vector<fs::path> matches;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (EqualsNoCase(PathToUtf16(it->path().filename()), name)) {
            matches.push_back(it->path());
        }
    }
    if (matches.empty()) {
        return std::nullopt;
    }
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
    if (::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0) {
        return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
    }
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
    if (climbs && SamePlace(normal, absolute) == false) {
        const std::filesystem::path resolved = std::filesystem::weakly_canonical(absolute, ec);
        if (!ec) {
            normal = resolved;
        }
    }
    if (normal.has_filename() || normal == normal.root_path()) {
        return normal;
    }
    return normal.parent_path();  // no trailing separator
}

std::u16string PathToEntryText(const fs::path& path) {
    return EntryNameText(path.native());
}

} // namespace platform
