/*
 * Builds a design from a DST file by skipping the fixed header, decoding the records into stitch
 * words and assigning chart colours to the layers. Layers and words must both be in place before
 * ValidateStitches indexes them.
 */
#include "embroidery/DstRecord.h"
#include "embroidery/EmbData.h"
#include "embroidery/EmbFile.h"
#include "embroidery/EmbFileParts.h"

namespace {

constexpr int DST_FIRST_LAYER_COLOR = 3;

} // namespace

bool CEmbFile::ReadDst(platform::BinaryReader& file, CEmbData* design) {
    if (file.Size() <= DST_HEADER_SIZE) {
        throw FILE_ERR_HEADER;
    }
    file.Seek(DST_HEADER_SIZE);
    tagDstDesign decoded;
    if (!DecodeDstRecords(file.Bytes(file.Remaining()), decoded)) {
        throw FILE_ERR_DST_NO_END;
    }
    // Colour changes separate layers, so there is one layer more than changes: 0 changes give 1
    // layer, 4 give 5.
    if (!design->AllocLayers(decoded.colorChanges + 1)) {
        throw FILE_ERR_MEMORY;
    }
    // Successive chart colours from 3 up to the last row, then again from 3.
    const int span = LAYER_COLOR_INDEX_MAX - DST_FIRST_LAYER_COLOR + 1;
    for (int i = 0; i < design->m_layerCount; ++i) {
        design->m_layers[i].m_colorIndex = DST_FIRST_LAYER_COLOR + i % span;
    }
    design->SetStitches(std::move(decoded.words));
    if (!design->ValidateStitches()) {
        throw FILE_ERR_INVALID_STITCHES;
    }
    if (m_variant != EMB_LIBRARY_MAIN) {
        m_hoopCode = ChooseDstHoopCode(decoded.extents.left, decoded.extents.up, decoded.extents.right, decoded.extents.down);
    }
    return true;
}
