/*
 * Turns a thumbnail's facts into the Attribute view's three text lines and its badge id, working
 * from the arguments alone.
 */
#include "Brodaline/views/ThumbnailPicture.h"

#include <string>

#include "embroidery/EmbData.h"
#include "embroidery/EmbFile.h"

namespace {

// Widens byte by byte, which is right only for ASCII; the digits and minus sign from
// std::to_string qualify.
std::u16string Ascii(const std::string& text) {
    return std::u16string(text.begin(), text.end());
}

std::u16string Number(int value) {
    return Ascii(std::to_string(value));
}

} // namespace

std::array<std::u16string, 3> ThumbnailAttributeLines(const tagThumbnailPicture& picture) {
    return {
        u"W : " + Number(picture.widthMm) + u" x H : " + Number(picture.heightMm) + u" mm",
        Number(picture.stitchCount) + u" st",
        Number(picture.colorCount) + (picture.colorCount > 1 ? u" Colors" : u" Color"),
    };
}

int ThumbnailBadgeId(int fileType, int designAttribute) {
    switch (fileType) {
    case EMB_FILE_OVM:
        return 318;
    case EMB_FILE_OVMPLUS:
        return 319;
    case EMB_FILE_OVZ:
        // Every ovz attribute other than stippling and cutwork ends at 320.
        return designAttribute == DESIGN_ATTR_STIPPLING ? 315 : designAttribute == DESIGN_ATTR_CUTWORK ? 316 : 320;
    case EMB_FILE_DST:
        return 317;
    default:
        return 0;
    }
}
