#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "embroidery/EmbRect.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"
#include "platform/Clock.h"

// The pieces that several design formats share: the 116-byte design header with its date
// stamp and hoop margins, the ENHANCE extension block and the trailer that announces edit
// items. Every record is read and written field by field, little endian.

constexpr std::size_t DESIGN_HEADER_SIZE = 116;
constexpr std::size_t DATE_STAMP_SIZE = 16;
constexpr std::size_t DESIGN_TRAILER_SIZE = 16;
constexpr std::size_t EDIT_AREA_BLOCK_SIZE = 52;

constexpr std::int32_t DESIGN_FLAGS_OVM = 20;
constexpr std::int32_t DESIGN_FLAGS_OVMPLUS = 1;
constexpr std::int32_t DESIGN_FLAGS_ITEM = 21;

// 116 bytes: the header of ovm and ovm+ files and of full design item payloads.
struct DesignHeader {
    std::int32_t m_stitchOffset = 0;
    std::int32_t m_flags = 0;
    std::uint8_t m_date[DATE_STAMP_SIZE] = {};
    std::int32_t m_layerCount = 0;
    std::int32_t m_stitchCount = 0;
    std::int32_t m_hoopCode = 0;
    std::int32_t m_extents[4] = {};   // left, up, right, down
    std::int32_t m_margins[16] = {};  // four boxes of left, up, right, down

    void Read(platform::BinaryReader& r);
    void Write(platform::BinaryWriter& w) const;
};

// The 14 digits YYYYMMDDhhmmss of the clock's local time and two zero bytes; when the
// clock gives no valid time, "20101231235959".
void WriteDateStamp(std::uint8_t field[DATE_STAMP_SIZE], const platform::Clock& clock);

// The margins of the extents in the 110 x 110, 50 x 50 and 140 x 200 mm hoops (the last
// twice); a box with a negative value becomes four times -1, and all sixteen are -1 when
// the four extents are 0.
void WriteHoopMargins(DesignHeader& header, int left, int up, int right, int down);

// Extents of a design about the hoop centre: its own extents moved by its rounded position,
// each at least 0.
EmbExtents ExtentsAboutHoopCentre(int x, int y, int left, int up, int right, int down);

// ENHANCE block: "ENHANCE", a count byte, count {type, length} entries, then their data.
struct EnhanceEntry {
    std::int32_t m_type = 0;
    std::int32_t m_length = 0;
};

// The entry table of a block at the reader's position; nullopt (position unchanged) when
// there is no block there.
std::optional<std::vector<EnhanceEntry>> ReadEnhanceTable(platform::BinaryReader& r);

// Hands each entry's data, bounded to its length, to handle in entry order, and leaves the
// reader after that data. An entry whose data does not lie whole within the file ends the
// reading; a handler that runs out of its data only loses that entry.
void ForEachEnhanceEntry(platform::BinaryReader& r, const std::vector<EnhanceEntry>& entries,
                         const std::function<void(const EnhanceEntry&, platform::BinaryReader&)>& handle);

// Reads a whole block, handling each entry; the number of entries, 0 when there is no block.
int ReadEnhanceBlock(platform::BinaryReader& r,
                     const std::function<void(const EnhanceEntry&, platform::BinaryReader&)>& handle);

struct EnhanceData {
    std::int32_t m_type = 0;
    std::vector<std::uint8_t> m_bytes;
};
void WriteEnhanceBlock(platform::BinaryWriter& w, const std::vector<EnhanceData>& entries);

// Trailer of ovm+ and ovz files: "ORVANE" and two zero bytes, version, edit-item offset.
struct DesignTrailer {
    bool m_hasMagic = false;
    std::int32_t m_version = 0;
    std::int32_t m_itemOffset = 0;
};

// Reads the 8 magic bytes and, after a matching magic, version and offset; throws
// platform::FormatError when short. Without the magic, version and offset are 0.
DesignTrailer ReadDesignTrailer(platform::BinaryReader& r);
void WriteDesignTrailer(platform::BinaryWriter& w, std::int32_t version, std::int32_t itemOffset);
