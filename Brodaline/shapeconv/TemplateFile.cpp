/*
 * Parses a template image into segments and checks lines and arcs before any reach the caller.
 * ReadTemplateSegments tests the header, reads the records in file order and hands over the list
 * only when all of it passed. Corner codes stay encoded in the segments until DecodeTemplateCorner
 * splits them.
 */
#include "Brodaline/shapeconv/TemplateFile.h"

#include <cmath>

#include "platform/BinaryReader.h"

namespace {

bool Within(float v, double limit) { return std::isfinite(v) && std::fabs(v) <= limit; }

// A length of 0 is a segment that adds nothing to its run; it is laid as it is.
bool IsLengthOk(float v) { return std::isfinite(v) && v >= 0 && v <= TEMPLATE_MAX_LENGTH; }

bool IsRadiusOk(float v) { return std::isfinite(v) && v > 0 && v <= TEMPLATE_MAX_COORDINATE; }

} // namespace

// The segment is taken by value because most of its accessors are non-const.
bool IsTemplateSegmentSound(TemplateSegment s) {
    if (s.type == TEMPLATE_SEG_LINE) {
        return Within(s.StartX(), TEMPLATE_MAX_COORDINATE) && Within(s.StartY(), TEMPLATE_MAX_COORDINATE) &&
               Within(s.EndX(), TEMPLATE_MAX_COORDINATE) && Within(s.EndY(), TEMPLATE_MAX_COORDINATE) &&
               std::isfinite(s.Direction()) && IsLengthOk(s.length);
    }
    if (s.type == TEMPLATE_SEG_ARC) {
        return Within(s.CentreX(), TEMPLATE_MAX_COORDINATE) && Within(s.CentreY(), TEMPLATE_MAX_COORDINATE) &&
               IsRadiusOk(s.Radius()) && Within(s.StartAngle(), TEMPLATE_MAX_LENGTH) &&
               Within(s.EndAngle(), TEMPLATE_MAX_LENGTH) && IsLengthOk(s.length);
    }
    return true;
}

// The order of reads is the file layout: four single bytes, two 16-bit corners, five floats and
// the length, 32 bytes in all.
TemplateSegment ReadTemplateSegment(platform::BinaryReader& r) {
    TemplateSegment s;
    s.type = r.U8();
    s.joint = r.U8();
    s.flags = r.U8();
    s.baseLine = r.I8();
    s.startCorner = r.I16();
    s.endCorner = r.I16();
    for (float& v : s.value) {
        v = r.F32();
    }
    s.length = r.F32();
    return s;
}

bool IsSupportedTemplateVersion(std::uint16_t version) {
    // The top two bits are ignored, so 0x4064 counts as version 100.
    const std::uint16_t v = version & 0x3FFF;
    return v >= 100 && v <= 109;
}

bool ReadTemplateSegments(const std::uint8_t* image, std::size_t size, std::vector<TemplateSegment>& segments) {
    segments.clear();
    if (image == nullptr || size < TEMPLATE_HEADER_SIZE) {
        return false;
    }
    platform::BinaryReader r(image, size);
    // Version and count fill bytes 28 to 31, which leaves the reader at the first record.
    r.Seek(28);
    const std::uint16_t version = r.U16();
    const std::int16_t count = r.I16();
    if (!IsSupportedTemplateVersion(version) || count <= 0 ||
        static_cast<std::size_t>(count + 2) * TEMPLATE_RECORD_SIZE > size) {
        return false;
    }
    // Reading into a local list keeps segments empty on every failure.
    std::vector<TemplateSegment> read;
    read.reserve(count + 1);
    bool ended = false;  // records after an early end record are never laid
    for (int i = 0; i <= count; ++i) {
        read.push_back(ReadTemplateSegment(r));
        // Records after an early end are kept but not judged, and neither is the final one, which
        // must be an end record.
        if (i < count && !ended && !IsTemplateSegmentSound(read.back())) {
            return false;
        }
        ended = ended || read.back().type == TEMPLATE_SEG_END;
    }
    if (read.back().type != TEMPLATE_SEG_END) {
        return false;
    }
    segments = std::move(read);
    return true;
}

// For example, 450 gives 45 degrees on side 1, 1350 gives 45 on side 2 and -300 gives 30 on side
// 3.
void DecodeTemplateCorner(int code, double& angle, int& side) {
    if (code == 0) {
        angle = 0;
        side = 0;
    } else if (code < 0) {
        angle = -code / 10.0;
        side = 3;
    } else if (code <= 900) {
        angle = code / 10.0;
        side = 1;
    } else {
        angle = (code - 900) / 10.0;
        side = 2;
    }
}
