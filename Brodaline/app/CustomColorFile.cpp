/*
 * Reads and writes the custom colour file as a counted list of records. ReadCustomColorFile tells
 * a missing file from one it cannot use, fetches a bounded number of bytes and leaves the verdict
 * on them to ParseCustomColors. WriteCustomColorFile serializes the whole list and replaces the
 * file in one step.
 */
#include "Brodaline/app/CustomColorFile.h"

#include <optional>
#include <string>

#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"
#include "platform/FileIO.h"
#include "platform/Paths.h"
#include "platform/RegularFile.h"

namespace fs = std::filesystem;

fs::path GetCustomColorFilePath() {
    const fs::path folder = platform::SampleFolder();
    return folder.empty() ? fs::path() : folder / CUSTOM_COLOR_FILE_NAME;
}

CustomColorFileState ParseCustomColors(std::span<const std::uint8_t> bytes, std::vector<tagColorData>& colors) {
    if (bytes.empty()) {
        return CustomColorFileState::Read;
    }
    platform::BinaryReader reader(bytes);
    if (reader.Remaining() < 4) {
        return CustomColorFileState::Damaged;
    }
    const std::int32_t count = reader.I32();
    // The record bytes are checked before the first push_back, so a file cut short adds no colours
    // at all. With 40-byte records, a count of 3 needs 120 bytes after the count.
    if (count < 0 || count > CUSTOM_COLOR_MAX || reader.Remaining() < static_cast<std::size_t>(count) * COLOR_DATA_BYTES) {
        return CustomColorFileState::Damaged;
    }
    for (std::int32_t i = 0; i < count; ++i) {
        colors.push_back(ReadColorData(reader));
    }
    return CustomColorFileState::Read;
}

namespace {

// The count and the records it counts (as many bytes as it says, at most 80 records): what
// follows them is never read. A file shorter than a count gives what it holds.
std::optional<std::vector<std::uint8_t>> ReadCountedRecords(const platform::RegularFile& file) {
    std::vector<std::uint8_t> bytes(4);
    const auto head = file.ReadAt(0, bytes);
    if (!head) {
        return std::nullopt;
    }
    if (*head < bytes.size()) {
        bytes.resize(*head);
        return bytes;
    }
    const std::int32_t count = platform::BinaryReader(bytes).I32();
    if (count < 0 || count > CUSTOM_COLOR_MAX) {
        // The four bytes go back as they are: ParseCustomColors rejects the same count, so the
        // verdict is made in one place.
        return bytes;
    }
    bytes.resize(4 + static_cast<std::size_t>(count) * COLOR_DATA_BYTES);
    const auto read = file.ReadAt(4, std::span(bytes).subspan(4));
    if (!read) {
        return std::nullopt;
    }
    // Shrinks to what was really read. If a count of 3 is followed by only 100 bytes, 104 remain
    // and ParseCustomColors finds 100 where it needs 120.
    bytes.resize(4 + *read);
    return bytes;
}

} // namespace

CustomColorFileState ReadCustomColorFile(const fs::path& path, std::vector<tagColorData>& colors) {
    std::error_code ec;
    // The status of a link itself is taken, so a link whose target is gone does not count as
    // Missing. The error code keeps a failed query from throwing.
    const fs::file_status status = fs::symlink_status(path, ec);
    if (path.empty() || status.type() == fs::file_type::not_found) {
        return CustomColorFileState::Missing;
    }
    const auto file = platform::RegularFile::Open(path, UINT64_MAX);
    const auto bytes = file ? ReadCountedRecords(*file) : std::nullopt;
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
    // A longer list is refused because ParseCustomColors would call the resulting file Damaged.
    if (path.empty() || colors.size() > static_cast<std::size_t>(CUSTOM_COLOR_MAX)) {
        return -1;
    }
    return platform::WriteFileAtomic(path, SerializeCustomColors(colors)) ? 0 : -1;
}

fs::path KeepDamagedCustomColorFile(const fs::path& path) {
    return platform::KeepAside(path);
}
