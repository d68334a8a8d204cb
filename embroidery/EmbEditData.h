#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"

constexpr std::int32_t EDIT_ITEM_DESIGN = 0;
constexpr std::int32_t EDIT_ITEM_LETTERING = 1;

constexpr std::int32_t EDIT_FLAG_SCALED = 0x01;
constexpr std::int32_t EDIT_FLAG_ROTATED = 0x02;
constexpr std::int32_t EDIT_FLAG_MIRROR_V = 0x04;
constexpr std::int32_t EDIT_FLAG_MIRROR_H = 0x08;
constexpr std::int32_t EDIT_FLAG_ARC = 0x10;

constexpr std::size_t EDIT_ITEM_HEADER_SIZE = 36;
constexpr std::size_t EDIT_ITEM_BLOCK_HEAD_SIZE = 16;

// The 36-byte header of one edit item: its type, payload length and the placement of the
// node it stands for.
struct EditItemHeader {
    std::int32_t m_type = 0;
    std::int32_t m_payloadLength = 0;
    std::int32_t m_x = 0;
    std::int32_t m_y = 0;
    std::int32_t m_scalePercent = 0;
    std::int32_t m_angle = 0;
    std::int32_t m_mirrorV = 0;
    std::int32_t m_mirrorH = 0;
    std::int32_t m_part = 0;

    void Read(platform::BinaryReader& r);
    void Write(platform::BinaryWriter& w) const;
};

// One edit item of a design file: a header and its payload (a full or compact design, or
// lettering). A new item is all zero.
class CEmbEditData {
public:
    virtual ~CEmbEditData() = default;

    EditItemHeader m_header;
    std::vector<std::uint8_t> m_payload;
    std::int32_t m_payloadLength = 0;
};
