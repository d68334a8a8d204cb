/*
 * Reads and writes a design whose header carries offsets to an optional enhance block and picture,
 * while a trailer before the stitch words points to the edit items. The reader takes tables,
 * colours and trailer in sequence, then jumps by offset, skipping blocks that are absent. The
 * writer appends the optional blocks after the words and patches their offsets into the header
 * already written. The design's attribute decides whether edit-area values are read or written, so
 * it is set before the enhance block is read.
 */
#include <cstring>

#include "embroidery/EmbData.h"
#include "embroidery/EmbFile.h"
#include "embroidery/EmbFileParts.h"
#include "embroidery/OrdSetting.h"
#include "embroidery/OvzHeader.h"

namespace {

constexpr std::uint8_t kPictureMagic[4] = {'O', 'V', 'Z', 0};
constexpr int ATTRIBUTE_STIPPLING = 3;
constexpr int ATTRIBUTE_STIPPLING_ALT = 5;

} // namespace

bool CEmbFile::ReadOvz(platform::BinaryReader& file, CEmbData* design) {
    if (file.Remaining() < OVZ_HEADER_SIZE) {
        throw FILE_ERR_HEADER;
    }
    tagOvzHeader header;
    header.Read(file);
    CheckDesignCounts(header.stitchOffset, OVZ_HEADER_SIZE, OVZ_TABLES_BASE, header.layers, header.words,
                      file.Size());
    ReadLayerTables(file, design, header.layers);
    ReadCustomColors(file, design);
    DesignTrailer trailer;
    try {
        trailer = ReadDesignTrailer(file);
    } catch (const platform::FormatError&) {
        throw FILE_ERR_TRAILER;
    }
    ReadStitchWords(file, design, header.stitchOffset, header.words);
    m_hoopCode = header.hoopCode;
    // Without the mark the attribute field is ignored and the design keeps the attribute it had.
    if (header.attributeMark == OVZ_ATTRIBUTE_MARK) {
        design->m_attribute = header.attribute;
    }
    if (SeekToBlock(file, header.enhanceOffset)) {
        ReadOvzEnhance(file, design);
    }
    if (SeekToBlock(file, header.pictureOffset)) {
        ReadOvzPicture(file);
    }
    if (trailer.m_version == 1 && SeekToBlock(file, trailer.m_itemOffset)) {
        ReadEditItems(file);
    }
    return true;
}

void CEmbFile::ReadOvzPicture(platform::BinaryReader& file) {
    // Four magic bytes and three int32 fields make the 16 bytes read below.
    if (file.Remaining() < 16) {
        return;
    }
    auto magic = file.Bytes(4);
    const std::int32_t size = file.I32();
    const std::int32_t width = file.I32();
    const std::int32_t height = file.I32();
    if (!std::equal(magic.begin(), magic.end(), kPictureMagic) || size <= 0 ||
        static_cast<std::uint64_t>(size) > file.Remaining()) {
        return;  // no picture, or one whose bytes are not all there
    }
    auto bytes = file.Bytes(static_cast<std::uint64_t>(size));
    SetImage(bytes.data(), bytes.size(), width, height);
}

int CEmbFile::ReadOvzEnhance(platform::BinaryReader& file, CEmbData* design) {
    return ReadEnhanceBlock(file, [&](const EnhanceEntry& e, platform::BinaryReader& data) {
        if (e.m_type == ENHANCE_EDIT_AREA) {
            // Attribute 5 counts only in the library preview variant, while 3 counts in every
            // variant.
            const bool stippling = design->m_attribute == ATTRIBUTE_STIPPLING ||
                                   (m_variant == EMB_LIBRARY_PREVIEW && design->m_attribute == ATTRIBUTE_STIPPLING_ALT);
            if (stippling) {
                ReadEditArea(data);
            }
        } else if (e.m_type == ENHANCE_ORD_SETTINGS && m_variant == EMB_LIBRARY_MAIN) {
            ReadOrdSettings(data, design);
        }
    });
}

// Fields that are missing keep their former values. A full entry is 5 * 4 + 4 * 8 = 52 bytes; one
// of 24 bytes fills the five integers and leaves the doubles alone, since only 4 bytes remain.
void CEmbFile::ReadEditArea(platform::BinaryReader& data) {
    // Field by field, stopping at the first that is not there.
    std::int32_t* ints[] = {&m_areaValueA, &m_areaValueB, &m_areaColumns, &m_areaRows, &m_areaUnit};
    for (std::int32_t* field : ints) {
        if (data.Remaining() < 4) {
            return;
        }
        *field = data.I32();
    }
    double* doubles[] = {&m_editWidth, &m_editHeight, &m_singleWidth, &m_singleHeight};
    for (double* field : doubles) {
        if (data.Remaining() < 8) {
            return;
        }
        *field = data.F64();
    }
}

void CEmbFile::ReadOrdSettings(platform::BinaryReader& data, CEmbData* design) {
    // The entry is whole (its length was checked against the file): record, then STX bytes.
    const std::span<const std::uint8_t> entry = data.Bytes(data.Remaining());
    tagOrdSetting record;
    if (!ReadOrdSetting(entry, record)) {
        return;  // a shape type without a record, or a record cut short
    }
    // Written back as read, every path ended by a zero unit.
    std::vector<std::uint8_t> recordBytes = WriteOrdSetting(record);
    // The re-encoded length is taken as the record's length in the entry, so WriteOrdSetting has
    // to yield as many bytes as the record took there. A 200-byte entry with a 120-byte record
    // leaves 80 STX bytes.
    std::vector<std::uint8_t> stx(entry.begin() + static_cast<std::ptrdiff_t>(recordBytes.size()), entry.end());
    SetConversionBlocks(design, std::move(recordBytes), std::move(stx));
}

bool CEmbFile::WriteOvz(platform::BinaryWriter& file, CEmbData* design) {
    if (design->m_stitchState <= 0) {
        return false;
    }
    tagOvzHeader header;
    header.stitchOffset = StitchWordsOffset(OVZ_TABLES_BASE, design);
    std::uint8_t date[DATE_STAMP_SIZE];
    WriteDateStamp(date, Clock());
    std::memcpy(header.date, date, sizeof header.date);
    if (design->m_attribute != 0) {
        header.attributeMark = OVZ_ATTRIBUTE_MARK;
        header.attribute = static_cast<std::int8_t>(design->m_attribute);
    }
    header.layers = design->m_layerCount;
    header.words = static_cast<std::int32_t>(design->Words().size());
    header.hoopCode = m_hoopCode;
    header.extents = HoopExtentsOf(design);
    header.Write(file);
    WriteLayerTables(file, design);
    WriteCustomColors(file, design);
    // Version 0 and offset 0 say that there are no edit items; PatchOvzItemOffset fills both in
    // once the items' place is known.
    WriteDesignTrailer(file, 0, 0);
    WriteStitchWords(file, design);
    if (design->m_attribute == ATTRIBUTE_STIPPLING) {
        // The block starts at the current end of the output, so the offset is taken before
        // anything is appended.
        file.PatchI32(OVZ_ENHANCE_OFFSET_FIELD, static_cast<std::int32_t>(file.Size()));
        WriteEnhanceBlock(file, {EnhanceData{ENHANCE_EDIT_AREA, EditAreaBytes()}});
    }
    if (!m_picture.empty() && m_pictureSize != 0) {
        file.PatchI32(OVZ_PICTURE_OFFSET_FIELD, static_cast<std::int32_t>(file.Size()));
        file.Bytes(kPictureMagic);
        file.I32(static_cast<std::int32_t>(m_picture.size()));
        file.I32(m_pictureWidth);
        file.I32(m_pictureHeight);
        file.Bytes(m_picture);
        // Pads to a multiple of 4: a size of 1001 adds 3 zeros, and the outer remainder turns 4
        // into 0 when the size already fits.
        file.Zeros((4 - file.Size() % 4) % 4);
    }
    return true;
}

// Field order and widths must match ReadEditArea, which has no tags to go by.
std::vector<std::uint8_t> CEmbFile::EditAreaBytes() const {
    platform::BinaryWriter w;
    w.I32(m_areaValueA);
    w.I32(m_areaValueB);
    w.I32(m_areaColumns);
    w.I32(m_areaRows);
    w.I32(m_areaUnit);
    w.F64(m_editWidth);
    w.F64(m_editHeight);
    w.F64(m_singleWidth);
    w.F64(m_singleHeight);
    return w.Take();
}

void CEmbFile::PatchOvzItemOffset(platform::BinaryWriter& file, CEmbData* design, int itemOffset) {
    // The trailer's version and item offset are the last two fields before the words.
    const std::size_t version = static_cast<std::size_t>(StitchWordsOffset(OVZ_TABLES_BASE - 8, design));
    // Must run with the same layer and custom colour counts as WriteOvz had, or the computed
    // position is not the trailer's. Version 1 is what makes ReadOvz look for items.
    file.PatchI32(version, itemOffset != 0 ? 1 : 0);
    file.PatchI32(version + 4, itemOffset);
}
