#include <cstring>

#include "embroidery/EmbData.h"
#include "embroidery/EmbFile.h"
#include "embroidery/EmbFileParts.h"

namespace {

constexpr std::size_t OVZ_HEADER_SIZE = 60;
constexpr std::int64_t OVZ_TABLES_BASE = 80;  // header, empty colour table, trailer
constexpr std::size_t OVZ_ENHANCE_OFFSET_FIELD = 8;
constexpr std::size_t OVZ_PICTURE_OFFSET_FIELD = 12;
constexpr std::uint8_t OVZ_ATTRIBUTE_MARK = 0x40;
constexpr std::uint8_t kPictureMagic[4] = {'O', 'V', 'Z', 0};
constexpr int ATTRIBUTE_STIPPLING = 3;
constexpr int ATTRIBUTE_STIPPLING_ALT = 5;

// The common head of a conversion settings record, and where its paths lie.
constexpr std::size_t ORD_SETTING_HEAD_SIZE = 544;
constexpr std::size_t ORD_STX_PATH_OFFSET = 4;
constexpr std::size_t ORD_TEMPLATE_PATH_OFFSET = 556;
constexpr std::size_t ORD_PATH_UNITS = 260;
constexpr int ORD_SHAPE_TEMPLATE = 99;

struct OvzHeader {
    std::int32_t stitchOffset = 0;
    std::int32_t enhanceOffset = 0;
    std::int32_t pictureOffset = 0;
    std::uint8_t date[14] = {};
    std::uint8_t attributeMark = 0;
    std::int8_t attribute = 0;
    std::int32_t layers = 0;
    std::int32_t words = 0;
    std::int32_t hoopCode = 0;
    EmbExtents extents{};
};

OvzHeader ReadOvzHeader(platform::BinaryReader& r) {
    OvzHeader h;
    h.stitchOffset = r.I32();
    r.I32();
    h.enhanceOffset = r.I32();
    h.pictureOffset = r.I32();
    auto date = r.Bytes(14);
    std::memcpy(h.date, date.data(), 14);
    h.attributeMark = r.U8();
    h.attribute = r.I8();
    h.layers = r.I32();
    h.words = r.I32();
    h.hoopCode = r.I32();
    h.extents = {r.I32(), r.I32(), r.I32(), r.I32()};
    return h;
}

// Record size of a conversion settings record by its shape type; 0 for an unknown type.
std::size_t OrdSettingSize(std::int32_t shapeType) {
    switch (shapeType) {
    case 0: case 1: return 568;
    case 2: case 5: case 7: case 8: case 9: case 10: case 12: case 15: case 16: case 17: case 18: return 564;
    case 3: case 4: case 6: case 11: case 14: return 552;
    case 13: return 584;
    case 19: return 560;
    case ORD_SHAPE_TEMPLATE: return 1076;
    default: return 0;
    }
}

void TerminatePath(std::vector<std::uint8_t>& record, std::size_t offset) {
    const std::size_t last = offset + 2 * (ORD_PATH_UNITS - 1);
    if (last + 2 <= record.size()) {
        record[last] = 0;
        record[last + 1] = 0;
    }
}

} // namespace

bool CEmbFile::ReadOvz(platform::BinaryReader& file, CEmbData* design) {
    if (file.Remaining() < OVZ_HEADER_SIZE) {
        throw FILE_ERR_HEADER;
    }
    const OvzHeader header = ReadOvzHeader(file);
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
    if (data.Remaining() < ORD_SETTING_HEAD_SIZE) {
        return;
    }
    const std::size_t recordSize = OrdSettingSize(data.I32());
    data.Seek(0);
    if (recordSize == 0 || data.Remaining() < recordSize) {
        return;
    }
    // The entry is whole (its length was checked against the file): record, then STX bytes.
    std::vector<std::uint8_t> record = data.CopyBytes(recordSize);
    std::vector<std::uint8_t> stx = data.CopyBytes(data.Remaining());
    TerminatePath(record, ORD_STX_PATH_OFFSET);
    if (recordSize == OrdSettingSize(ORD_SHAPE_TEMPLATE)) {
        TerminatePath(record, ORD_TEMPLATE_PATH_OFFSET);
    }
    SetConversionBlocks(design, std::move(record), std::move(stx));
}

bool CEmbFile::WriteOvz(platform::BinaryWriter& file, CEmbData* design) {
    if (design->m_stitchState <= 0) {
        return false;
    }
    const int layers = design->m_layerCount;
    const EmbExtents ext = HoopExtentsOf(design);
    file.I32(StitchWordsOffset(OVZ_TABLES_BASE, design));
    file.I32(1);
    file.I32(0);
    file.I32(0);
    std::uint8_t date[DATE_STAMP_SIZE];
    WriteDateStamp(date, Clock());
    if (design->m_attribute != 0) {
        date[14] = OVZ_ATTRIBUTE_MARK;
        date[15] = static_cast<std::uint8_t>(design->m_attribute);
    }
    file.Bytes(date);
    file.I32(layers);
    file.I32(static_cast<std::int32_t>(design->Words().size()));
    file.I32(m_hoopCode);
    WriteExtents(file, ext);
    WriteLayerTables(file, design);
    WriteCustomColors(file, design);
    WriteDesignTrailer(file, 0, 0);
    WriteStitchWords(file, design);
    if (design->m_attribute == ATTRIBUTE_STIPPLING) {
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
        file.Zeros((4 - file.Size() % 4) % 4);
    }
    return true;
}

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
    file.PatchI32(version, itemOffset != 0 ? 1 : 0);
    file.PatchI32(version + 4, itemOffset);
}
