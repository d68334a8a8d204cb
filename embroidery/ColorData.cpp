/*
 * Converts a thread colour to and from its fixed 40-byte stored form and handles its NUL-padded
 * name. The reader and the writer must keep the same field order.
 */
#include "embroidery/ColorData.h"

#include <algorithm>
#include <cstring>

#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"

// A stored name may fill all 32 bytes with no NUL; the search then stops at the array's end. The
// view points into this object.
std::string_view tagColorData::Name() const {
    const char* end = std::find(m_name, m_name + COLOR_NAME_BYTES, '\0');
    return {m_name, static_cast<std::size_t>(end - m_name)};
}

void tagColorData::SetName(std::string_view text) {
    std::memset(m_name, 0, sizeof m_name);
    // Stopping at 31 bytes keeps the last byte NUL, whatever the text's length.
    text = text.substr(0, std::min(text.size(), std::size_t{COLOR_NAME_BYTES - 1}));
    std::memcpy(m_name, text.data(), text.size());
}

tagColorData ReadColorData(platform::BinaryReader& reader) {
    reader.Require(COLOR_DATA_BYTES);
    tagColorData color;
    color.m_red = reader.U8();
    color.m_green = reader.U8();
    color.m_blue = reader.U8();
    color.m_brand = reader.U8();
    color.m_threadCode = reader.I32();
    auto name = reader.Bytes(COLOR_NAME_BYTES);
    std::memcpy(color.m_name, name.data(), COLOR_NAME_BYTES);
    return color;
}

void WriteColorData(platform::BinaryWriter& writer, const tagColorData& color) {
    writer.U8(color.m_red);
    writer.U8(color.m_green);
    writer.U8(color.m_blue);
    writer.U8(color.m_brand);
    writer.I32(color.m_threadCode);
    writer.Bytes({reinterpret_cast<const std::uint8_t*>(color.m_name), COLOR_NAME_BYTES});
}
