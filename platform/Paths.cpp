#include "platform/Paths.h"

#include <algorithm>
#include <cstdlib>
#include <pwd.h>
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

std::u16string PathToEntryText(const fs::path& path) {
    return EntryNameText(path.native());
}

} // namespace platform
