#include "DLL/Peekwell/PreviewFileRead.h"

#include "platform/FileIO.h"

std::optional<std::vector<std::uint8_t>> ReadPreviewFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec) ||
        std::filesystem::file_size(path, ec) > kMaxPreviewFileBytes || ec) {
        return std::nullopt;
    }
    auto bytes = platform::ReadWholeFile(path);
    if (!bytes || bytes->size() > kMaxPreviewFileBytes) {
        return std::nullopt;
    }
    return bytes;
}
