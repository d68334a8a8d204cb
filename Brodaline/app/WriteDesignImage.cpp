/*
 * Builds the file image of a design in memory. The layout is flattened, checked against the limits
 * and then written together with its edit items. Each step returns early on failure, so a caller
 * gets either a complete image or none.
 */
#include "Brodaline/app/WriteDesignImage.h"

#include "Brodaline/app/BrodalineDoc.h"
#include "Brodaline/res/BrodalineTexts.h"
#include "Brodaline/res/Resource.h"
#include "embroidery/EmbConvert.h"
#include "embroidery/EmbData.h"
#include "embroidery/EmbFile.h"

std::u16string WriteDesignName(std::u16string_view title) {
    // Only the last dot counts: "rose.v2.emb" gives "rose.v2", while ".emb" stays whole.
    const std::size_t dot = title.rfind(u'.');
    if (dot == std::u16string_view::npos || dot == 0) {
        return std::u16string(title);
    }
    return std::u16string(title.substr(0, dot));
}

std::optional<CWriteDesignImage> MakeWriteDesignImage(const CBrodalineDoc& doc, int stitchLimit) {
    CEmbData flat;
    CEmbConvert convert;
    if (doc.m_layout.m_nodes.empty() || !convert.Convert(&flat, doc.m_layout.m_nodes)) {
        ShowResMessage(IDS_SAVE_FAILED, IDS_WARNING, platform::MessageIcon::Warning);
        return std::nullopt;
    }
    if (!CheckDesignLimits(flat, stitchLimit)) {
        return std::nullopt;
    }
    CWriteDesignImage image;
    const bool withPicture = !doc.m_picture.empty();
    // One flag picks both the type and the extension, which must agree.
    image.fileType = withPicture ? EMB_FILE_OVZ : EMB_FILE_OVMPLUS;
    image.fileName = WriteDesignName(doc.GetTitle()) + (withPicture ? u".ovz" : u".ovm+");
    CEmbFile file(image.fileType);
    file.m_hoopCode = doc.m_nHoop;
    if (withPicture && !file.SetImage(doc.m_picture.data(), doc.m_picture.size(), doc.m_nPictureWidth,
                                      doc.m_nPictureHeight)) {
        return std::nullopt;
    }
    // An empty result counts as a failure, so a returned image holds at least one byte.
    if (!file.WriteMemory(&flat, doc.m_layout.m_nodes, image.bytes) || image.bytes.empty()) {
        return std::nullopt;
    }
    return image;
}

bool WriteDesignDeepFolders(int machineType) {
    return machineType != 1 && machineType != 13 && machineType != 14;
}
