#include "DLL/Peekwell/PreviewFileRead.h"

#include "platform/FileIO.h"

std::optional<std::vector<std::uint8_t>> ReadPreviewFile(const std::filesystem::path& path) {
    if (path.empty()) {
        return std::nullopt;
    }
    return platform::ReadWholeFile(path, kMaxPreviewFileBytes);
}
