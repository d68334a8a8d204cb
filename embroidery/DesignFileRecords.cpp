/*
 * Converts the shared records of the design formats between their byte layout and plain structs,
 * always moving the caller's reader or writer forward field by field. Reading and writing mirror
 * each other, so a change to the field order on one side has to be made on the other. An ENHANCE
 * block is read in two stages, the table first and then the data, because the lengths in the table
 * are what locate each entry's data.
 */
#include "embroidery/DesignFileRecords.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr char kEnhanceMagic[7] = {'E', 'N', 'H', 'A', 'N', 'C', 'E'};
constexpr char kTrailerMagic[6] = {'O', 'R', 'V', 'A', 'N', 'E'};

// A box is all or nothing: one negative side, such as 250 - 300 = -50, turns the other three into
// -1 as well.
void FillBox(std::int32_t* box, int left, int up, int right, int down) {
    box[0] = left;
    box[1] = up;
    box[2] = right;
    box[3] = down;
    if (left < 0 || up < 0 || right < 0 || down < 0) {
        std::fill(box, box + 4, -1);
    }
}

} // namespace

void DesignHeader::Read(platform::BinaryReader& r) {
    // Five 4-byte fields, 16 date bytes, 4 extents and 16 margins: 20 + 16 + 16 + 64 = 116.
    r.Require(DESIGN_HEADER_SIZE);
    m_stitchOffset = r.I32();
    m_flags = r.I32();
    auto date = r.Bytes(DATE_STAMP_SIZE);
    std::copy(date.begin(), date.end(), m_date);
    m_layerCount = r.I32();
    m_stitchCount = r.I32();
    m_hoopCode = r.I32();
    for (std::int32_t& v : m_extents) {
        v = r.I32();
    }
    for (std::int32_t& v : m_margins) {
        v = r.I32();
    }
}

void DesignHeader::Write(platform::BinaryWriter& w) const {
    w.I32(m_stitchOffset);
    w.I32(m_flags);
    w.Bytes(m_date);
    w.I32(m_layerCount);
    w.I32(m_stitchCount);
    w.I32(m_hoopCode);
    for (std::int32_t v : m_extents) {
        w.I32(v);
    }
    for (std::int32_t v : m_margins) {
        w.I32(v);
    }
}

void WriteDateStamp(std::uint8_t field[DATE_STAMP_SIZE], const platform::Clock& clock) {
    char text[32] = "20101231235959";
    const platform::DateTime now = clock.Now();
    // These ranges keep every number within its printed width, so the text is exactly 4 + 5 * 2 =
    // 14 characters. Second 60 admits a leap second.
    const bool valid = now.year >= 0 && now.year <= 9999 && now.month >= 1 && now.month <= 12 && now.day >= 1 &&
                       now.day <= 31 && now.hour >= 0 && now.hour <= 23 && now.minute >= 0 && now.minute <= 59 &&
                       now.second >= 0 && now.second <= 60;
    if (valid) {
        std::snprintf(text, sizeof text, "%4d%02d%02d%02d%02d%02d", now.year, now.month, now.day, now.hour,
                      now.minute, now.second);
    }
    std::memcpy(field, text, DATE_STAMP_SIZE - 2);
    field[14] = 0;
    field[15] = 0;
}

void WriteHoopMargins(DesignHeader& header, int left, int up, int right, int down) {
    std::int32_t* m = header.m_margins;
    if (left == 0 && up == 0 && right == 0 && down == 0) {
        std::fill(m, m + 16, -1);
        return;
    }
    // Each constant is half a hoop side in tenths of a millimetre. Extents 300, 200, 300, 200 give
    // 250, 350, 250, 350 here, four times -1 in the 50 mm hoop and 400, 800, 400, 800 in the
    // largest.
    FillBox(m, 550 - left, 550 - up, 550 - right, 550 - down);
    FillBox(m + 4, 250 - left, 250 - up, 250 - right, 250 - down);
    FillBox(m + 8, 700 - left, 1000 - up, 700 - right, 1000 - down);
    std::copy(m + 8, m + 12, m + 12);
}

// The extents are distances from the centre, so a shift right by x = 30 turns left 100 into 70 and
// right 100 into 130. The sums are 64-bit and cannot overflow before the clamp.
EmbExtents ExtentsAboutHoopCentre(int x, int y, int left, int up, int right, int down) {
    auto clampLow = [](std::int64_t v) {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, 0, INT32_MAX));
    };
    return {clampLow(std::int64_t{left} - x), clampLow(std::int64_t{y} + up), clampLow(std::int64_t{x} + right),
            clampLow(std::int64_t{down} - y)};
}

std::optional<std::vector<EnhanceEntry>> ReadEnhanceTable(platform::BinaryReader& r) {
    const std::size_t start = r.Position();
    if (r.Remaining() < 8) {
        return std::nullopt;
    }
    auto magic = r.Bytes(7);
    const std::uint8_t count = r.U8();
    // The table must fit in the remaining bytes before the vector is sized. A count of 0 is
    // treated as no block, so the reader goes back to the start.
    if (!std::equal(magic.begin(), magic.end(), kEnhanceMagic) || count == 0 ||
        r.Remaining() < std::size_t{count} * 8) {
        r.Seek(start);
        return std::nullopt;
    }
    std::vector<EnhanceEntry> entries(count);
    for (EnhanceEntry& e : entries) {
        e.m_type = r.I32();
        e.m_length = r.I32();
    }
    return entries;
}

void ForEachEnhanceEntry(platform::BinaryReader& r, const std::vector<EnhanceEntry>& entries,
                         const std::function<void(const EnhanceEntry&, platform::BinaryReader&)>& handle) {
    for (const EnhanceEntry& e : entries) {
        // Without a usable length the start of the following entries is unknown, so the loop
        // cannot go on.
        if (e.m_length < 0 || static_cast<std::uint64_t>(e.m_length) > r.Remaining()) {
            return;
        }
        platform::BinaryReader data = r.Sub(static_cast<std::uint64_t>(e.m_length));
        try {
            handle(e, data);
        } catch (const platform::FormatError&) {
            // the entry is damaged; the next one starts where its length says
        }
    }
}

int ReadEnhanceBlock(platform::BinaryReader& r,
                     const std::function<void(const EnhanceEntry&, platform::BinaryReader&)>& handle) {
    auto entries = ReadEnhanceTable(r);
    if (!entries) {
        return 0;
    }
    ForEachEnhanceEntry(r, *entries, handle);
    // This is the count from the table, even when the loop stopped early or a handler failed.
    return static_cast<int>(entries->size());
}

void WriteEnhanceBlock(platform::BinaryWriter& w, const std::vector<EnhanceData>& entries) {
    w.Bytes({reinterpret_cast<const std::uint8_t*>(kEnhanceMagic), sizeof kEnhanceMagic});
    w.U8(static_cast<std::uint8_t>(entries.size()));
    for (const EnhanceData& e : entries) {
        w.I32(e.m_type);
        w.I32(static_cast<std::int32_t>(e.m_bytes.size()));
    }
    // The data needs its own pass because the reader expects the whole table first: entries of 3
    // and 5 bytes give 8 + 16 + 8 = 32 bytes.
    for (const EnhanceData& e : entries) {
        w.Bytes(e.m_bytes);
    }
}

DesignTrailer ReadDesignTrailer(platform::BinaryReader& r) {
    DesignTrailer t;
    auto magic = r.Bytes(8);
    // Only six of the eight bytes are compared; the two padding bytes may hold anything.
    t.m_hasMagic = std::equal(kTrailerMagic, kTrailerMagic + 6, magic.begin());
    if (t.m_hasMagic) {
        t.m_version = r.I32();
        t.m_itemOffset = r.I32();
    }
    return t;
}

void WriteDesignTrailer(platform::BinaryWriter& w, std::int32_t version, std::int32_t itemOffset) {
    w.Bytes({reinterpret_cast<const std::uint8_t*>(kTrailerMagic), sizeof kTrailerMagic});
    w.Zeros(2);
    w.I32(version);
    w.I32(itemOffset);
}
