/*
 * Moves the header between a byte stream and the struct one field at a time, so struct padding
 * never reaches the stream; both methods must keep the same field order and widths.
 */
#include "embroidery/OvzHeader.h"

#include <cstring>

void tagOvzHeader::Read(platform::BinaryReader& r) {
    stitchOffset = r.I32();
    version = r.I32();
    enhanceOffset = r.I32();
    pictureOffset = r.I32();
    auto stamp = r.Bytes(sizeof date);
    std::memcpy(date, stamp.data(), sizeof date);
    attributeMark = r.U8();
    attribute = r.I8();
    layers = r.I32();
    words = r.I32();
    hoopCode = r.I32();
    // Braces guarantee that the four reads run left to right; function arguments would not.
    extents = {r.I32(), r.I32(), r.I32(), r.I32()};
}

void tagOvzHeader::Write(platform::BinaryWriter& w) const {
    w.I32(stitchOffset);
    w.I32(version);
    w.I32(enhanceOffset);
    w.I32(pictureOffset);
    w.Bytes(date);
    w.U8(attributeMark);
    w.U8(static_cast<std::uint8_t>(attribute));
    w.I32(layers);
    w.I32(words);
    w.I32(hoopCode);
    w.I32(extents.left);
    w.I32(extents.up);
    w.I32(extents.right);
    w.I32(extents.down);
}
