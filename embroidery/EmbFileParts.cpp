/*
 * Holds the checks, table readers and writers, and small record builders that the design formats
 * build on. A header's counts are checked first, then the layer tables are read, which sizes the
 * design's layers, and only then can custom colours be put onto them. On the writing side,
 * StitchWordsOffset must predict exactly what the table writers emit, so layer and custom colour
 * counts may not change in between. The layer and stitch readers report bad data by throwing
 * distinct codes; the custom colour table and optional blocks answer with false instead.
 */
#include "embroidery/EmbFileParts.h"

#include <cmath>

#include "embroidery/ColorData.h"
#include "embroidery/EmbData.h"
#include "embroidery/EmbMath.h"
#include "embroidery/EmbFile.h"
#include "embroidery/StitchData.h"

void CheckDesignCounts(std::int64_t stitchOffset, std::int64_t headerSize, std::int64_t tablesBase,
                       std::int64_t layers, std::int64_t words, std::size_t dataLength) {
    if (stitchOffset < headerSize || stitchOffset > static_cast<std::int64_t>(dataLength)) {
        throw CEmbFile::FILE_ERR_HEADER;
    }
    if (layers < 1) {
        throw CEmbFile::FILE_ERR_LAYER_COUNT;
    }
    if (words < 1) {
        throw CEmbFile::FILE_ERR_STITCH_COUNT;
    }
    // With a base of 140 and 3 layers the words cannot start before 164, and there must be at
    // least 6 of them. The sums are 64-bit, so a large int32 layer count does not wrap.
    if (stitchOffset < 8 * layers + tablesBase || words < 2 * layers) {
        throw CEmbFile::FILE_ERR_HEADER;
    }
}

DesignHeader ReadCheckedDesignHeader(platform::BinaryReader& r, std::int64_t tablesBase) {
    if (r.Remaining() < DESIGN_HEADER_SIZE) {
        throw CEmbFile::FILE_ERR_HEADER;
    }
    DesignHeader header;
    header.Read(r);
    CheckDesignCounts(header.m_stitchOffset, DESIGN_HEADER_SIZE, tablesBase, header.m_layerCount,
                      header.m_stitchCount, r.Size());
    return header;
}

bool SeekToBlock(platform::BinaryReader& r, std::int64_t offset) {
    // An offset equal to the size passes and leaves the reader at the end with nothing remaining.
    if (offset <= 0 || static_cast<std::uint64_t>(offset) > r.Size()) {
        return false;
    }
    r.Seek(static_cast<std::uint64_t>(offset));
    return true;
}

void ReadLayerTables(platform::BinaryReader& r, CEmbData* design, int layers) {
    // Tested before AllocLayers, so a huge layer count fails on the data size before memory is
    // asked for. The thread types get their own test below, so the error code tells which table
    // was short.
    if (static_cast<std::uint64_t>(layers) * 4 > r.Remaining()) {
        throw CEmbFile::FILE_ERR_COLOR_TABLE;
    }
    if (!design->AllocLayers(layers)) {
        throw CEmbFile::FILE_ERR_MEMORY;
    }
    for (int i = 0; i < layers; ++i) {
        std::int32_t index = r.I32();
        design->m_layers[i].m_colorIndex = (index < 0 || index > LAYER_COLOR_INDEX_MAX) ? 0 : index;
    }
    if (static_cast<std::uint64_t>(layers) * 4 > r.Remaining()) {
        throw CEmbFile::FILE_ERR_THREAD_TABLE;
    }
    for (int i = 0; i < layers; ++i) {
        design->m_layers[i].m_threadType = r.I32();
    }
}

void ReadStitchWords(platform::BinaryReader& r, CEmbData* design, std::int64_t offset, std::int64_t words) {
    if (offset < 0 || static_cast<std::uint64_t>(offset) > r.Size()) {
        throw CEmbFile::FILE_ERR_STITCHES;
    }
    r.Seek(static_cast<std::uint64_t>(offset));
    // Dividing what remains keeps the test free of overflow: 11 bytes left allow 5 words. It needs
    // the seek first, because Remaining counts from the position.
    if (words < 0 || static_cast<std::uint64_t>(words) > r.Remaining() / 2) {
        throw CEmbFile::FILE_ERR_STITCHES;
    }
    std::vector<std::uint16_t> stitches(static_cast<std::size_t>(words));
    for (std::uint16_t& word : stitches) {
        word = r.U16();
    }
    design->SetStitches(std::move(stitches));
    // The check works on the design itself, so a design that fails it still holds the rejected
    // words.
    if (!design->ValidateStitches()) {
        throw CEmbFile::FILE_ERR_INVALID_STITCHES;
    }
}

tagColorData ReadStoredColor(platform::BinaryReader& r, bool keepZeroCode) {
    tagColorData color = ReadColorData(r);
    // The last name byte is forced to zero, so a name that fills the field loses its final byte
    // and still ends.
    color.m_name[COLOR_NAME_BYTES - 1] = 0;
    if (!keepZeroCode && color.m_brand == 10 && color.m_threadCode == 0) {
        color.m_threadCode = 9999;
    }
    return color;
}

bool ReadCustomColorTable(platform::BinaryReader& r, CEmbData* design, bool keepZeroCode) {
    if (r.Remaining() < 4) {
        return false;
    }
    const std::int32_t count = r.I32();
    if (count < 0 || static_cast<std::uint64_t>(count) * CUSTOM_COLOR_ENTRY_SIZE > r.Remaining()) {
        return false;
    }
    for (std::int32_t i = 0; i < count; ++i) {
        const std::int32_t layer = r.I32();
        const tagColorData color = ReadStoredColor(r, keepZeroCode);
        // The entry has been read in full by now, so skipping it keeps the next one aligned. If a
        // layer occurs twice, the later entry wins.
        if (layer < 0 || layer >= design->m_layerCount) {
            continue;
        }
        design->m_layers[layer].m_isCustom = true;
        design->m_layers[layer].m_customColor = color;
    }
    return true;
}

int CustomColorCount(const CEmbData* design) {
    int count = 0;
    for (int i = 0; i < design->m_layerCount; ++i) {
        count += design->m_layers[i].m_isCustom ? 1 : 0;
    }
    return count;
}

// Base 140 with 3 layers, one of them custom, gives 140 + 24 + 44 = 208.
std::int32_t StitchWordsOffset(std::int64_t tablesBase, const CEmbData* design) {
    return static_cast<std::int32_t>(tablesBase + 8 * std::int64_t{design->m_layerCount} +
                                     static_cast<std::int64_t>(CUSTOM_COLOR_ENTRY_SIZE) * CustomColorCount(design));
}

void WriteCustomColorTable(platform::BinaryWriter& w, const CEmbData* design) {
    w.I32(CustomColorCount(design));
    for (int i = 0; i < design->m_layerCount; ++i) {
        if (design->m_layers[i].m_isCustom) {
            w.I32(i);
            WriteColorData(w, design->m_layers[i].m_customColor);
        }
    }
}

void WriteLayerTables(platform::BinaryWriter& w, const CEmbData* design) {
    for (int i = 0; i < design->m_layerCount; ++i) {
        w.I32(design->m_layers[i].m_colorIndex);
    }
    for (int i = 0; i < design->m_layerCount; ++i) {
        w.I32(design->m_layers[i].m_threadType);
    }
}

void WriteStitchWords(platform::BinaryWriter& w, const CEmbData* design, std::size_t base) {
    for (std::uint16_t word : design->Words()) {
        w.U16(word);
    }
    // Words are 2 bytes, so one extra zero word is enough: 14 bytes become 16.
    if ((w.Size() - base) % 4 != 0) {
        w.U16(0);
    }
}

EmbExtents HoopExtentsOf(CEmbData* design) {
    // Refreshes m_extents before it is read, which is why this helper needs a design it can
    // change.
    design->RecalcExtents();
    const EmbExtents& e = design->m_extents;
    return ExtentsAboutHoopCentre(EmbRound(design->m_posX), EmbRound(design->m_posY), e.left, e.up, e.right, e.down);
}

void WriteExtents(platform::BinaryWriter& w, const EmbExtents& extents) {
    w.I32(extents.left);
    w.I32(extents.up);
    w.I32(extents.right);
    w.I32(extents.down);
}

EmbExtents LocalExtentsOf(CEmbNode* node) {
    return node->GetLocalExtents(0, false, false, 100);
}

void SetConversionBlocks(CEmbData* design, std::vector<std::uint8_t> settings, std::vector<std::uint8_t> stx) {
    // Both blocks are the reader's own copies: moved in, not copied again.
    design->m_settingsSize = static_cast<std::int32_t>(settings.size());
    // Each size is taken before its vector is moved from, as it cannot be relied on afterwards.
    design->m_settings = std::move(settings);
    design->m_stxSize = static_cast<std::int32_t>(stx.size());
    design->m_stxBytes = std::move(stx);
}

// Swapping hands the target's old layers, words and blocks to source, so source is not a usable
// copy of the design afterwards. The dirty flag and extents are plain copies.
void AdoptDesign(CEmbData* target, CEmbData& source) {
    target->ResetTransform();
    target->m_dirty = source.m_dirty;
    target->m_extents = source.m_extents;
    std::swap(target->m_layerCount, source.m_layerCount);
    target->m_layers.swap(source.m_layers);
    std::swap(target->m_stitchCount, source.m_stitchCount);
    target->m_stitches.swap(source.m_stitches);
    std::swap(target->m_settingsSize, source.m_settingsSize);
    target->m_settings.swap(source.m_settings);
    std::swap(target->m_stxSize, source.m_stxSize);
    target->m_stxBytes.swap(source.m_stxBytes);
    std::swap(target->m_stitchState, source.m_stitchState);
    std::swap(target->m_attribute, source.m_attribute);
}

DesignHeader BuildDesignHeader(std::int32_t stitchOffset, std::int32_t flags, const CEmbData* design, int hoopCode,
                               const EmbExtents& extents, const platform::Clock& clock) {
    DesignHeader header;
    header.m_stitchOffset = stitchOffset;
    header.m_flags = flags;
    WriteDateStamp(header.m_date, clock);
    header.m_layerCount = design->m_layerCount;
    // Taken from the words themselves, the same sequence WriteStitchWords emits, without its
    // padding word.
    header.m_stitchCount = static_cast<std::int32_t>(design->Words().size());
    header.m_hoopCode = hoopCode;
    header.m_extents[0] = extents.left;
    header.m_extents[1] = extents.up;
    header.m_extents[2] = extents.right;
    header.m_extents[3] = extents.down;
    WriteHoopMargins(header, extents.left, extents.up, extents.right, extents.down);
    return header;
}

EditItemHeader ItemPlacementOf(const CEmbNode* node, std::int32_t type) {
    EditItemHeader h;
    h.m_type = type;
    h.m_x = EmbRound(node->m_posX);
    h.m_y = EmbRound(node->m_posY);
    h.m_scalePercent = node->m_scalePercent;
    h.m_angle = node->m_angle;
    h.m_mirrorV = node->m_mirrorV ? 1 : 0;
    h.m_mirrorH = node->m_mirrorH ? 1 : 0;
    h.m_part = 0;
    return h;
}

void SetItemPayload(CEmbEditData& item, std::vector<std::uint8_t> payload) {
    item.m_payloadLength = static_cast<std::int32_t>(payload.size());
    item.m_header.m_payloadLength = item.m_payloadLength;
    item.m_payload = std::move(payload);
}

bool ItemPlacementIsValid(const EditItemHeader& header) {
    constexpr int kScaleMin = 1;
    constexpr int kScaleMax = 1000;
    // A scale of 0 is refused, as is anything above 1000. The angle must stay below 360, so a full
    // turn has to be stored as 0.
    return header.m_scalePercent >= kScaleMin && header.m_scalePercent <= kScaleMax && header.m_angle >= 0 &&
           header.m_angle < 360;
}
