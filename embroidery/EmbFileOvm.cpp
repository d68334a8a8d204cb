/*
 * Reads and writes a design whose stitch words directly follow the layer tables, with an optional
 * enhance block after them. Custom colours live in that block, so they do not move the words. On
 * reading, the hoop code must be stored in m_hoopCode before the block is parsed, because it
 * decides whether part entries become edit items.
 */
#include <algorithm>

#include "embroidery/EmbData.h"
#include "embroidery/EmbFile.h"
#include "embroidery/EmbFileParts.h"

namespace {

constexpr int OVM_PART_HOOP = 5;
constexpr int OVM_PART_Y = 400;

} // namespace

bool CEmbFile::ReadOvm(platform::BinaryReader& file, CEmbData* design) {
    const DesignHeader header = ReadCheckedDesignHeader(file, DESIGN_HEADER_SIZE);
    ReadLayerTables(file, design, header.m_layerCount);
    ReadStitchWords(file, design, header.m_stitchOffset, header.m_stitchCount);
    m_hoopCode = header.m_hoopCode;
    if (header.m_flags >= DESIGN_FLAGS_OVM && !file.AtEnd()) {
        // The remainder doubles as the skip: words ending at 1002 leave 2, and 2 more bytes reach
        // 1004, past the zero word WriteStitchWords adds.
        const std::size_t pad = file.Position() % 4;
        if (pad <= file.Remaining()) {
            file.Skip(pad);
            ReadOvmEnhance(file, design);
        }
    }
    return true;
}

int CEmbFile::ReadOvmEnhance(platform::BinaryReader& file, CEmbData* design) {
    auto entries = ReadEnhanceTable(file);
    if (!entries) {
        return 0;
    }
    int reserved = 0;
    if (m_hoopCode == OVM_PART_HOOP) {
        // Parts are counted first so that the items are allocated once; if that fails, reserved is
        // 0 and the part entries are passed over while colours are still read.
        const int parts = static_cast<int>(std::count_if(entries->begin(), entries->end(), [](const EnhanceEntry& e) {
            return e.m_type == ENHANCE_UPPER_PART || e.m_type == ENHANCE_LOWER_PART;
        }));
        reserved = AllocItems(parts) ? parts : 0;
    }
    ForEachEnhanceEntry(file, *entries, [&](const EnhanceEntry& e, platform::BinaryReader& data) {
        if (e.m_type == ENHANCE_CUSTOM_COLORS) {
            ReadCustomColors(data, design);
        } else if ((e.m_type == ENHANCE_UPPER_PART || e.m_type == ENHANCE_LOWER_PART) && m_itemCount < reserved) {
            CEmbEditData& item = m_items[static_cast<std::size_t>(m_itemCount)];
            item.m_header = EditItemHeader{};
            item.m_header.m_type = EDIT_ITEM_DESIGN;
            item.m_header.m_payloadLength = e.m_length;
            // The first part sits at y 400 and a later one at -400.
            item.m_header.m_y = m_itemCount == 0 ? OVM_PART_Y : -OVM_PART_Y;
            item.m_header.m_scalePercent = 100;
            item.m_header.m_part = m_itemCount;
            item.m_payload = data.CopyBytes(data.Remaining());
            item.m_payloadLength = e.m_length;
            ++m_itemCount;
        }
    });
    // Counts every table entry, also those of types ignored above.
    return static_cast<int>(entries->size());
}

bool CEmbFile::WriteOvm(platform::BinaryWriter& file, CEmbData* design) {
    if (design->m_stitchState <= 0) {
        return false;
    }
    const int layers = design->m_layerCount;
    // The offset grows by eight bytes a layer, for its colour index and thread type: 3 layers add
    // 24.
    const DesignHeader header =
        BuildDesignHeader(static_cast<std::int32_t>(DESIGN_HEADER_SIZE) + 8 * layers, DESIGN_FLAGS_OVM, design,
                          m_hoopCode, HoopExtentsOf(design), Clock());
    header.Write(file);
    WriteLayerTables(file, design);
    WriteStitchWords(file, design);
    WriteOvmEnhance(file, design);
    return true;
}

int CEmbFile::WriteOvmEnhance(platform::BinaryWriter& file, CEmbData* design) {
    // Without custom colours no block is written, and ReadOvm then finds itself at the end of the
    // data.
    if (CustomColorCount(design) == 0) {
        return 0;
    }
    platform::BinaryWriter table;
    WriteCustomColors(table, design);
    WriteEnhanceBlock(file, {EnhanceData{ENHANCE_CUSTOM_COLORS, table.Take()}});
    return 1;
}

bool CEmbFile::ReadCustomColors(platform::BinaryReader& file, CEmbData* design) {
    return ReadCustomColorTable(file, design, KeepsZeroThreadCode());
}

void CEmbFile::WriteCustomColors(platform::BinaryWriter& file, const CEmbData* design) {
    WriteCustomColorTable(file, design);
}
