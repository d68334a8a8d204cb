// The converted design image: the layouts' stitch image wrapped as an ovz file of one layer
// that carries its conversion settings record and its STX bytes, built with the design file
// pieces of the core.
#include <algorithm>
#include <cstring>

#include "Brodaline/shapeconv/OrdPatternLayout.h"
#include "Brodaline/shapeconv/StxPattern.h"
#include "embroidery/EmbData.h"
#include "embroidery/EmbFile.h"
#include "embroidery/EmbFileParts.h"
#include "embroidery/OvzHeader.h"
#include "platform/BinaryWriter.h"

int COrdPatternLayout::BuildOutput(int capacity, std::uint8_t* out, int recordSize,
                                   const tagOrdSetting* record) const {
    if (m_image.empty() || m_imageSize == 0 || capacity < m_imageSize || out == nullptr || record == nullptr) {
        return -1;
    }
    const std::size_t imageBytes = std::min(m_image.size(), static_cast<std::size_t>(m_imageSize));
    OrdImageHeader image;
    if (!image.Read({m_image.data(), imageBytes})) {
        return -1;
    }
    const std::int64_t words = image.WordCount();
    if (words <= 0 || static_cast<std::int64_t>(OrdImageHeader::SIZE) + 2 * words > static_cast<std::int64_t>(imageBytes)) {
        return -1;
    }
    const std::vector<std::uint8_t> settings = WriteOrdSetting(*record);
    if (settings.empty() || static_cast<int>(settings.size()) != recordSize) {
        return -1;
    }
    if (!IsUsableStxImage(m_stx, m_stxSize)) {
        return -1;
    }
    const std::uint32_t stxLength = StxU32(m_stx, STX_TOTAL_LENGTH);

    // The one layer of the image: its colour and thread type, no custom colour.
    CEmbData layer;
    layer.AllocLayers(1);
    layer.m_layers[0].m_colorIndex = image.colorIndex;
    layer.m_layers[0].m_threadType = image.threadType;
    tagOvzHeader header;
    header.stitchOffset = StitchWordsOffset(OVZ_TABLES_BASE, &layer);
    header.enhanceOffset = static_cast<std::int32_t>(header.stitchOffset + 2 * words);
    std::memcpy(header.date, image.design.m_date, sizeof header.date);
    header.attributeMark = OVZ_ATTRIBUTE_MARK;
    header.attribute = static_cast<std::int8_t>(OrdConvertedAttribute);
    header.layers = image.design.m_layerCount;
    header.words = static_cast<std::int32_t>(words);
    header.hoopCode = image.design.m_hoopCode;
    header.extents = image.Extents();
    const std::int64_t total = header.enhanceOffset + 8 + 8 + recordSize + static_cast<std::int64_t>(stxLength);
    if (total > capacity) {
        return -1;
    }

    platform::BinaryWriter w;
    w.Reserve(static_cast<std::size_t>(total));
    header.Write(w);
    WriteLayerTables(w, &layer);
    WriteCustomColorTable(w, &layer);
    w.Zeros(DESIGN_TRAILER_SIZE);  // a trailer without its mark: no edit items
    w.Bytes({m_image.data() + OrdImageHeader::SIZE, static_cast<std::size_t>(2 * words)});
    EnhanceData entry{ENHANCE_ORD_SETTINGS, {}};
    entry.m_bytes.reserve(settings.size() + stxLength);
    entry.m_bytes.insert(entry.m_bytes.end(), settings.begin(), settings.end());
    entry.m_bytes.insert(entry.m_bytes.end(), m_stx, m_stx + stxLength);
    WriteEnhanceBlock(w, {entry});
    std::memcpy(out, w.Data().data(), w.Size());
    return static_cast<int>(w.Size());
}
