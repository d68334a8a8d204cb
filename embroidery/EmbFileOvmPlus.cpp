/*
 * Reads and writes a design that keeps its custom colours and a trailer between the layer tables
 * and the stitch words. Everything up to the trailer, and any enhance block after it, is read in
 * sequence; the words and the edit items are then found by their offsets.
 */
#include "embroidery/EmbData.h"
#include "embroidery/EmbFile.h"
#include "embroidery/EmbFileParts.h"

namespace {

constexpr std::int64_t OVMPLUS_TABLES_BASE = 140;  // header, empty colour table, reserved word, trailer

} // namespace

bool CEmbFile::ReadOvmPlus(platform::BinaryReader& file, CEmbData* design) {
    const DesignHeader header = ReadCheckedDesignHeader(file, OVMPLUS_TABLES_BASE);
    ReadLayerTables(file, design, header.m_layerCount);
    if (!ReadCustomColors(file, design)) {
        throw FILE_ERR_TRAILER;
    }
    DesignTrailer trailer;
    try {
        file.I32();  // reserved
        trailer = ReadDesignTrailer(file);
    } catch (const platform::FormatError&) {
        throw FILE_ERR_TRAILER;
    }
    if (trailer.m_version >= 2) {
        // The entries are walked but nothing is taken from them.
        ReadEnhanceBlock(file, [](const EnhanceEntry&, platform::BinaryReader&) {});
    }
    ReadStitchWords(file, design, header.m_stitchOffset, header.m_stitchCount);
    m_hoopCode = header.m_hoopCode;
    if (trailer.m_version >= 1 && SeekToBlock(file, trailer.m_itemOffset)) {
        ReadEditItems(file);
    }
    return true;
}

bool CEmbFile::WriteOvmPlus(platform::BinaryWriter& file, CEmbData* design) {
    if (design->m_stitchState <= 0) {
        return false;
    }
    const std::int32_t stitchOffset = StitchWordsOffset(OVMPLUS_TABLES_BASE, design);
    const std::int32_t words = static_cast<std::int32_t>(design->Words().size());
    BuildDesignHeader(stitchOffset, DESIGN_FLAGS_OVMPLUS, design, m_hoopCode, HoopExtentsOf(design), Clock())
        .Write(file);
    WriteLayerTables(file, design);
    WriteCustomColors(file, design);
    file.I32(0);
    // The item offset falls just past the padded words: 7 words are rounded up to 8, so it is
    // stitchOffset + 16.
    WriteDesignTrailer(file, 1, stitchOffset + 2 * (words + (words & 1)));
    WriteStitchWords(file, design);
    return true;
}
