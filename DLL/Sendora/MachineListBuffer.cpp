/*
 * Turns a machine folder's listing, a record count followed by records that each start with their
 * length, into entries. ParseMachineListBuffer runs the loop and ReadRecord moves the shared
 * reader on by one record, so the first record that fails ends the parse.
 */
#include "DLL/Sendora/MachineListBuffer.h"

#include <algorithm>

#include "platform/BinaryReader.h"

namespace {

std::u16string NameText(const std::string& raw, platform::CodePage page) {
    std::u16string text = platform::DecodeCodePage(raw, page);
    // A name with bytes that do not decode comes back empty, while rawName still holds them.
    if (text.find(u'\uFFFD') != std::u16string::npos) {
        return {};
    }
    return text;
}

// One record at the reader's position; false (the position unchanged) when the record
// length is below its fixed fields or runs past the end of the buffer.
bool ReadRecord(platform::BinaryReader& reader, platform::CodePage page, MachineListEntry& e) {
    if (reader.Remaining() < CORVLINK_LIST_NAME_OFFSET) {
        return false;
    }
    const std::size_t start = reader.Position();
    const std::int32_t length = reader.I32();
    // The length counts its own four bytes, which are read by now, hence the + 4. A length of 20
    // leaves 16 bytes for the sub-reader: 4 of kind, 8 of size and 4 of name.
    if (length < static_cast<std::int32_t>(CORVLINK_LIST_NAME_OFFSET) ||
        static_cast<std::size_t>(length) > reader.Remaining() + 4) {
        reader.Seek(start);
        return false;
    }
    platform::BinaryReader record = reader.Sub(static_cast<std::uint64_t>(length) - 4);
    e.kind = record.I32();
    e.size = record.U64();
    e.rawName = record.AnsiString(record.Remaining());
    e.name = NameText(e.rawName, page);
    return true;
}

} // namespace

std::vector<MachineListEntry> ParseMachineListBuffer(std::span<const std::uint8_t> buffer, platform::CodePage page,
                                                     bool* complete) {
    std::vector<MachineListEntry> entries;
    bool whole = false;
    if (buffer.size() >= 4) {
        platform::BinaryReader reader(buffer);
        const std::int32_t count = reader.I32();
        MachineListEntry e;
        while (static_cast<std::int32_t>(entries.size()) < count && ReadRecord(reader, page, e)) {
            entries.push_back(std::move(e));
            e = {};
        }
        // A negative count is taken as zero and so counts as complete; a buffer under four bytes
        // does not.
        whole = static_cast<std::int32_t>(entries.size()) == std::max(count, 0);
    }
    if (complete) {
        *complete = whole;
    }
    return entries;
}
