/*
 * Turns the line and arc records of a template file into a list of points with markers between the
 * sub-paths. The caller first asks TemplateOutlineCapacity how many points to provide, which also
 * refuses a damaged file, and then passes a buffer of that size to SampleTemplateOutline. Both
 * read through SegmentRecords, which checks each record against the file's end, and the sampler
 * tests every record again for itself.
 */
#include "DLL/Peekwell/TemplateOutline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Brodaline/shapeconv/TemplateFile.h"
#include "platform/BinaryReader.h"

namespace {

constexpr std::size_t kCountOffset = 30;
constexpr std::size_t kExtraPoints = 20;
// The box starts inside out, so that the first sample within this range sets both of its sides.
constexpr double kBoxStart = 10000.0;

std::int16_t SegmentCount(std::span<const std::uint8_t> file) {
    // The value is signed: bytes FF FF mean -1, which the callers treat as no segments. It reads
    // without a bounds check, so HasHeader must have succeeded first.
    return static_cast<std::int16_t>(file[kCountOffset] | (file[kCountOffset + 1] << 8));
}

bool IsPath(const TemplateSegment& s) {
    return s.type == TEMPLATE_SEG_LINE || s.type == TEMPLATE_SEG_ARC;
}

bool IsBreak(const TemplateSegment& s) {
    return s.joint == TEMPLATE_JOINT_LAST || s.joint == TEMPLATE_JOINT_WHOLE;
}

// The records of one file, each read only when it lies wholly inside it.
class SegmentRecords {
public:
    explicit SegmentRecords(std::span<const std::uint8_t> file) : m_file(file) {}

    bool HasHeader() const { return m_file.size() >= TEMPLATE_HEADER_SIZE; }
    int Count() const { return SegmentCount(m_file); }

    std::optional<TemplateSegment> At(int index) const {
        // Computed in 64 bits so that a large index cannot wrap past the size test. Record 2
        // starts at 32 + 64 = 96 and needs a file of at least 128 bytes.
        const std::uint64_t offset = TEMPLATE_HEADER_SIZE + static_cast<std::uint64_t>(index) * TEMPLATE_RECORD_SIZE;
        if (index < 0 || offset + TEMPLATE_RECORD_SIZE > m_file.size()) {
            return std::nullopt;
        }
        platform::BinaryReader reader(m_file);
        reader.Seek(offset);
        return ReadTemplateSegment(reader);
    }

    // A line or arc the sampler may follow: inside the file, below the count, sound.
    std::optional<TemplateSegment> PathAt(int index) const {
        if (index >= Count()) {
            return std::nullopt;
        }
        auto s = At(index);
        if (!s || !IsPath(*s) || !IsTemplateSegmentSound(*s)) {
            return std::nullopt;
        }
        return s;
    }

private:
    std::span<const std::uint8_t> m_file;
};

tagOutlinePoint PointAlong(const TemplateSegment& s, double distance) {
    TemplateSegment v = s;
    if (v.type == TEMPLATE_SEG_LINE) {
        return {v.StartX() + std::cos(v.Direction()) * distance, v.StartY() + std::sin(v.Direction()) * distance};
    }
    // The shorter way round from the start angle to the end angle.
    const double sweep = static_cast<double>(v.EndAngle()) - v.StartAngle();
    // From 0.5 to 6.0 radians the sweep is 5.5, more than half a turn, so the arc runs backwards;
    // from 6.0 to 0.5 it is -5.5 and runs forwards through the full turn.
    const double direction = (sweep >= 0 && sweep < std::numbers::pi) || sweep <= -std::numbers::pi ? 1.0 : -1.0;
    // Distance along the arc divided by the radius is the angle covered.
    const double a = v.StartAngle() + distance / v.Radius() * direction;
    return {v.CentreX() + std::cos(a) * v.Radius(), v.CentreY() + std::sin(a) * v.Radius()};
}

} // namespace

std::optional<std::size_t> TemplateOutlineCapacity(std::span<const std::uint8_t> file) {
    const SegmentRecords records(file);
    if (!records.HasHeader()) {
        return std::nullopt;
    }
    if (records.Count() < 1) {
        // An outline without segments is valid and needs no points, unlike the empty result, which
        // refuses the file.
        return 0;
    }
    std::uint64_t breaks = 0;
    std::uint64_t length = 0;
    for (int i = 0; i < records.Count(); ++i) {
        const auto s = records.At(i);
        // The check must come before the length is cast below, since casting a negative or NaN
        // length to an unsigned integer is undefined.
        if (!s || !IsTemplateSegmentSound(*s)) {
            return std::nullopt;
        }
        if (!IsPath(*s)) {
            break;
        }
        breaks += IsBreak(*s) ? 1 : 0;
        // A segment 2.5 long can take samples at 0, 1 and 2, hence 2 + 1. With a second one 4 long
        // that carries a break, the total is 1 + 3 + 5 + 20 = 29.
        length += static_cast<std::uint64_t>(s->length) + 1;
    }
    return static_cast<std::size_t>(std::min<std::uint64_t>(breaks + length + kExtraPoints, kMaxOutlinePoints));
}

std::size_t SampleTemplateOutline(std::span<const std::uint8_t> file, std::span<tagOutlinePoint> points,
                                  tagOutlineBox& box) {
    double minX = kBoxStart, maxX = -kBoxStart, minY = kBoxStart, maxY = -kBoxStart;
    const auto setBox = [&] {
        // The casts cut toward zero: -12.3 becomes -12.8 and then -12, while 12.6 becomes 13.1 and
        // then 13.
        box = {static_cast<int>(minX - 0.5), static_cast<int>(maxY + 0.5), static_cast<int>(maxX + 0.5),
               static_cast<int>(minY - 0.5)};
    };
    const SegmentRecords records(file);
    std::size_t n = 0;
    if (!records.HasHeader() || records.Count() < 1 || points.empty()) {
        setBox();
        return 0;
    }
    int index = 0;
    std::optional<TemplateSegment> segment = records.PathAt(index);
    double c = 0;                                  // distance of the next sample from the sub-path's start
    double d = segment ? segment->length : 0.0;    // distance from that start to the segment's end
    bool breakPending = false;
    // Each pass writes at most one point, so this test guards every write below. When the buffer
    // fills up first, the list ends without a final marker.
    while (n < points.size()) {
        if (!segment) {
            points[n++] = kOutlineMarkerPoint;
            break;
        }
        breakPending = breakPending || IsBreak(*segment);
        if (c <= d) {
            // d - c is what remains to the segment's end, so this is the distance from its own
            // start: with d = 6.5 and c = 4 in a segment 4 long, it is 1.5.
            const tagOutlinePoint p = PointAlong(*segment, segment->length - (d - c));
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
            points[n++] = p;
        } else {
            if (breakPending) {
                points[n++] = kOutlineMarkerPoint;
                breakPending = false;
                // The increment at the loop's end brings c to 0, so the next sub-path is sampled
                // from its very start.
                c = -1;
                d = 0;
            }
            segment = records.PathAt(++index);
            d += segment ? segment->length : 0.0;
        }
        c += 1;
    }
    setBox();
    return n;
}
