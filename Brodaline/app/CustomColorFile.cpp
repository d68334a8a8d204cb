#include "Brodaline/app/CustomColorFile.h"

#include <string>

#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"
#include "platform/FileIO.h"
#include "platform/Paths.h"

namespace fs = std::filesystem;

namespace {

constexpr int kMaxBackups = 100;

} // namespace

fs::path GetCustomColorFilePath() {
    const fs::path folder = platform::SampleFolder();
    return folder.empty() ? fs::path() : folder / CUSTOM_COLOR_FILE_NAME;
}

CustomColorFileState ParseCustomColors(std::span<const std::uint8_t> bytes, std::vector<tagColorData>& colors) {
    platform::BinaryReader reader(bytes);
    if (reader.Remaining() < 4) {
        return CustomColorFileState::Damaged;
    }
    const std::int32_t count = reader.I32();
    if (count < 0 || count > CUSTOM_COLOR_MAX || reader.Remaining() < static_cast<std::size_t>(count) * COLOR_DATA_BYTES) {
        return CustomColorFileState::Damaged;
    }
    for (std::int32_t i = 0; i < count; ++i) {
        colors.push_back(ReadColorData(reader));
    }
    return CustomColorFileState::Read;
}

CustomColorFileState ReadCustomColorFile(const fs::path& path, std::vector<tagColorData>& colors) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (path.empty() || status.type() == fs::file_type::not_found) {
        return CustomColorFileState::Missing;
    }
    const auto bytes = platform::ReadWholeFile(path, CUSTOM_COLOR_FILE_MAX_BYTES);
    if (!bytes) {
        return CustomColorFileState::Damaged;
    }
    std::vector<tagColorData> read;
    const CustomColorFileState state = ParseCustomColors(*bytes, read);
    colors.insert(colors.end(), read.begin(), read.end());
    return state;
}

std::vector<std::uint8_t> SerializeCustomColors(std::span<const tagColorData> colors) {
    platform::BinaryWriter writer;
    writer.I32(static_cast<std::int32_t>(colors.size()));
    for (const tagColorData& color : colors) {
        WriteColorData(writer, color);
    }
    return writer.Take();
}

int WriteCustomColorFile(const fs::path& path, std::span<const tagColorData> colors) {
    if (path.empty() || colors.size() > static_cast<std::size_t>(CUSTOM_COLOR_MAX)) {
        return -1;
    }
    return platform::WriteFileAtomic(path, SerializeCustomColors(colors)) ? 0 : -1;
}

fs::path KeepDamagedCustomColorFile(const fs::path& path) {
    for (int n = 1; n <= kMaxBackups; ++n) {
        fs::path backup = path;
        backup += n == 1 ? std::string(".bak") : ".bak" + std::to_string(n);
        switch (platform::CopyFileIfAbsent(path, backup)) {
        case platform::CopyResult::Copied:
            return backup;
        case platform::CopyResult::AlreadyThere:
            continue;
        case platform::CopyResult::Failed:
            return {};
        }
    }
    return {};
}
