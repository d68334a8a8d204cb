#pragma once

#include <cstddef>
#include <cstdint>

#include "embroidery/EmbRect.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"

// The 60-byte header of an ovz design file, and of the converted design image the shape
// conversion builds in the same form: offsets of the words, the ENHANCE block and the picture,
// the date stamp with the design attribute in its last two bytes, the counts, the hoop and
// the extents about the hoop centre.
constexpr std::size_t OVZ_HEADER_SIZE = 60;
// The byte before the attribute that says an attribute is there.
constexpr std::uint8_t OVZ_ATTRIBUTE_MARK = 0x40;
// Where the words of an ovz file begin for zero layers and no custom colours: the header, an
// empty custom colour table and the trailer.
constexpr std::int64_t OVZ_TABLES_BASE = 80;
// Where the header keeps the offsets of the ENHANCE block and of the picture.
constexpr std::size_t OVZ_ENHANCE_OFFSET_FIELD = 8;
constexpr std::size_t OVZ_PICTURE_OFFSET_FIELD = 12;

struct tagOvzHeader {
    std::int32_t stitchOffset = 0;
    std::int32_t version = 1;  // written as 1, not read
    std::int32_t enhanceOffset = 0;
    std::int32_t pictureOffset = 0;
    std::uint8_t date[14] = {};
    std::uint8_t attributeMark = 0;  // OVZ_ATTRIBUTE_MARK when attribute holds one
    std::int8_t attribute = 0;
    std::int32_t layers = 0;
    std::int32_t words = 0;
    std::int32_t hoopCode = 0;
    EmbExtents extents{};

    void Read(platform::BinaryReader& r);
    void Write(platform::BinaryWriter& w) const;
};
