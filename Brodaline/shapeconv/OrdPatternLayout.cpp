/*
 * Turns STX records into pattern points, repeats the body to fill a run and converts the result to
 * millimetres. Init comes first, then ParsePattern, which overwrites most settings with the
 * pattern's defaults, so Configure must follow it. CountRepeats picks a count and leaves the
 * matching stretch in m_scale; BuildRepeats fills m_repeats, and RepeatPoints reads both to fill
 * m_mmPoints. Changing the settings or the mirror after counting therefore calls for a new count.
 * Steps that cannot go on return 0 or false, and a pattern without a valid body loses its points.
 */
#include "Brodaline/shapeconv/OrdPatternLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "Brodaline/shapeconv/OrdAngles.h"
#include "Brodaline/shapeconv/OrdPositions.h"
#include "Brodaline/shapeconv/OrdTaper.h"
#include "Brodaline/shapeconv/StxPattern.h"

namespace {

// The feed correction of a needle swing of i units: the sagitta of the needle's arc.
int SwingCorrection(int i) {
    // The arc's radius is 1860 and 3459600 is its square; dividing by one sixth turns the sagitta
    // into feed units, and the 50 rounds. For i = 22, h is 440, the sagitta about 52.8, and (316.7
    // + 50) / 100 is cut to 3.
    const double h = i * 0.2 * 100;
    return static_cast<int>(((1860 - std::sqrt(3459600 - h * h)) / 0.16666666666666666 + 50) / 100);
}

} // namespace

// Keeps only the pointer, so the STX bytes must stay alive until ParsePattern has run. A null
// pointer forces the size to 0.
void COrdPatternLayout::Init(const std::uint8_t* stx, std::size_t stxSize) {
    m_stx = stx;
    m_stxSize = stx != nullptr ? stxSize : 0;
    Free();
    m_imageSize = 0;
    m_repeatCount = 0;
    m_bodyStart = 0;
    m_bodyEnd = 0;
    m_pointCount = 0;
    for (int i = 0; i < 23; ++i) {
        m_swingTable[i] = SwingCorrection(i);
    }
    m_scale = 1.0;
    m_settings.templateSize = 100;
    m_stxFlag = 1;
}

// Counts and body indices stay as they were; HasPattern also tests the list itself, so the pattern
// steps still refuse to run afterwards.
void COrdPatternLayout::Free() {
    m_image = {};
    m_points = {};
    m_repeats = {};
    m_mmPoints = {};
    m_outPoints = {};
    m_templateWork.segments = {};
    m_arcChain.points = {};
    m_arcChain.arcs = {};
}

// The body is the half-open range from m_bodyStart to m_bodyEnd and holds at least one point,
// which lets later steps read the point at m_bodyEnd - 1.
bool COrdPatternLayout::BodyIndicesValid() const {
    return 0 <= m_bodyStart && m_bodyStart < m_bodyEnd && m_bodyEnd <= m_pointCount &&
           static_cast<std::size_t>(m_pointCount) <= m_points.size();
}

void COrdPatternLayout::DropPoints() {
    m_points = {};
    m_pointCount = 0;
    m_bodyStart = 0;
    m_bodyEnd = 0;
}

int COrdPatternLayout::ParsePattern() {
    // The record loop takes the count and the bytes as they are, so this test has to come first.
    if (!IsUsableStxImage(m_stx, m_stxSize)) {
        DropPoints();
        return ORD_PARSE_NO_STX;
    }
    m_settings.baseLine = m_stx[STX_BASE_LINE];
    m_settings.width = StxU16(m_stx, STX_DEFAULT_WIDTH);
    m_settings.lengthNumerator = StxU16(m_stx, STX_DEFAULT_LENGTH);
    m_lengthDenominator = StxU16(m_stx, STX_PATTERN_LENGTH);
    m_settings.colorIndex = 1;

    const int recordCount = StxU16(m_stx, STX_RECORD_COUNT);
    // One slot for each record is enough because marks add no point. Unused slots stay at the end,
    // so loops must stop at m_pointCount, not at the list's size.
    m_points.assign(recordCount, OrdPatternPoint{});
    m_bodyStart = m_bodyEnd = m_pointCount = m_tailMark = m_minFeed = 0;
    m_maxFeed = -200;

    bool seenBodyStart = false, seenBodyEnd = false, seenFinish = false;
    bool pendingBody = false, pendingFinish = false, haveRunning = false;
    int running = 0, lastFeed = 0, n = 0;
    for (int r = 0; r < recordCount; ++r) {
        const std::uint8_t* rec = m_stx + STX_HEADER_SIZE + 4 * r;
        if (rec[0] != STX_CMD_ESCAPE) {
            const int s = static_cast<std::int8_t>(rec[0]);
            const int f = static_cast<std::int8_t>(rec[1]);
            // The swing table ends at 22, so wider swings share its last entry.
            const int i = std::min(std::abs(s), 22);
            if (!haveRunning) {
                // Starting at the negated correction puts the first point at feed 0. With a first
                // swing of 22 (correction 3) and feed 12, running goes from -3 to 9, and a next
                // point with swing 0 lands at 9.
                running = -m_swingTable[i];
                haveRunning = true;
            }
            OrdPatternPoint& p = m_points[n];
            p.lateral = static_cast<std::int16_t>(-s);
            p.feed = running + m_swingTable[i];
            running += f;
            if (pendingBody) {
                p.kind = ORD_KIND_BODY_FIRST;
                m_bodyStart = n;
                pendingBody = false;
            } else if (pendingFinish) {
                p.kind = ORD_KIND_FINISH;
                pendingFinish = false;
            }
            // Stitches in the last two records do not widen the feed range. The limit counts
            // records, marks included.
            if (r < recordCount - 2) {
                m_minFeed = std::min(m_minFeed, p.feed);
                m_maxFeed = std::max(m_maxFeed, p.feed);
            }
            lastFeed = f;
            ++n;
            continue;
        }
        const std::uint8_t code = rec[1];
        if (code == STX_MARK_END) {
            // The feed byte of the last stitch before the end mark becomes the default space
            // between repeats.
            m_settings.space = lastFeed;
            break;
        }
        // Only the first mark of each sort counts. Body start and finish label the stitch that
        // follows, so they wait in a pending flag; body end labels the stitch already stored.
        if (code == STX_MARK_BODY_START && !seenBodyStart) {
            seenBodyStart = true;
            pendingBody = true;
        } else if (code == STX_MARK_FINISH && !seenFinish) {
            seenFinish = true;
            m_tailMark = n;
            // With no body end so far, the finish stitch itself closes the body, hence n + 1. A
            // later body-end mark still replaces this value.
            if (m_bodyEnd == 0) {
                m_bodyEnd = n + 1;
            }
            pendingFinish = true;
        } else if (code == STX_MARK_BODY_END && !seenBodyEnd) {
            seenBodyEnd = true;
            if (n > 0) {
                m_points[n - 1].kind = ORD_KIND_BODY_LAST;
            }
            m_bodyEnd = n;
        }
    }
    m_pointCount = n;
    int result = ORD_PARSE_OK;
    if (seenBodyStart && (seenFinish || seenBodyEnd)) {
        m_stxFlag = static_cast<std::int16_t>(StxU16(m_stx, STX_STITCH_KIND)) != 1 ? 1 : 0;
    } else {
        // The body then runs to the last point, and with no start mark it covers the whole
        // pattern.
        m_bodyEnd = m_pointCount;
        result = ORD_PARSE_NO_MARKS;
    }
    // Marks in the wrong order leave no body to repeat.
    if (!BodyIndicesValid()) {
        DropPoints();
        return ORD_PARSE_BAD_BODY;
    }
    return result;
}

bool COrdPatternLayout::ApplyMirror(int widthMirror, int lengthMirror) {
    if (!HasPattern()) {
        return false;
    }
    if (lengthMirror == 0) {
        if (widthMirror != 0) {
            for (int i = 0; i < m_pointCount; ++i) {
                m_points[i].lateral = static_cast<std::int16_t>(-m_points[i].lateral);
            }
        }
        return true;
    }
    const int n = m_pointCount;
    int k1 = -1, k2 = 0;
    for (int i = 0; i < n; ++i) {
        if (m_points[i].kind == ORD_KIND_BODY_FIRST) {
            k1 = i;
        } else if (m_points[i].kind == ORD_KIND_BODY_LAST) {
            k2 = i;
        }
    }
    std::vector<OrdPatternPoint> mirrored(m_points.size());
    // Measuring back from the last feed keeps the reversed list starting at 0: feeds 0, 10, 25
    // become 0, 15, 25.
    const int lastFeed = m_points[n - 1].feed;
    for (int i = 0; i < n; ++i) {
        const OrdPatternPoint& old = m_points[n - 1 - i];
        mirrored[i].feed = lastFeed - old.feed;
        mirrored[i].lateral = widthMirror == 1 ? static_cast<std::int16_t>(-old.lateral) : old.lateral;
    }
    // Without a body-end (or body-start) point the old body indices give the new ones, so
    // the body stays inside the list.
    const int first = k2 >= 1 ? n - 1 - k2 : n - m_bodyEnd;
    // Reversing swaps the body's ends. With n = 10, k1 = 2 and k2 = 6 the new body runs from 3 to
    // 7, and m_bodyEnd becomes 8.
    const int e = k1 >= 0 ? n - 1 - k1 : n - 1 - m_bodyStart;
    int finish = -1;
    if (k1 < 0 || e <= 0) {
        finish = n - 3;
    } else {
        const int r = k1 + 1;
        // The old lead-in becomes the tail, and its length places the finish: none for a body
        // starting at 0, one point after the body for r of 2 to 4, two for 5 to 8, otherwise the
        // third point from the end.
        finish = r <= 1 ? -1 : r <= 4 ? e + 1 : r <= 8 ? e + 2 : n - 3;
    }
    const auto mark = [&](int index, std::uint16_t kind) {
        if (index >= 0 && index < n) {
            mirrored[index].kind = kind;
        }
    };
    mark(first, ORD_KIND_BODY_FIRST);
    mark(e, ORD_KIND_BODY_LAST);
    mark(finish, ORD_KIND_FINISH);
    m_points = std::move(mirrored);
    m_bodyStart = first;
    m_bodyEnd = e + 1;
    if (!BodyIndicesValid()) {
        DropPoints();
        return false;
    }
    return true;
}

// Besides returning the count it sets m_scale, which AlongScale uses later; a result of 0 leaves
// the former scale in place. The factor 5 / 30 turns feed units into millimetres.
int COrdPatternLayout::CountRepeats(double length, int mode) {
    if (length < 1.0 || !HasPattern() || m_lengthDenominator == 0) {
        return 0;
    }
    const double k = static_cast<double>(m_settings.lengthNumerator) / m_lengthDenominator;
    const double whole = static_cast<double>(m_maxFeed - m_minFeed) * 5 / 30 * k;
    const double extra = mode == 1 ? static_cast<double>(m_maxFeed - m_points[m_pointCount - 1].feed) * 5 / 30 * k : 0.0;
    // A run shorter than one pattern gets a single squeezed repeat: 10 mm for a 12.5 mm pattern
    // gives scale 0.8.
    if (length <= whole) {
        m_scale = length == whole ? 1.0 : length / whole;
        return 1;
    }
    const double gap = static_cast<double>(m_settings.space) * 5 / 30 * k;
    const double body = static_cast<double>(m_points[m_bodyEnd - 1].feed - m_points[m_bodyStart].feed) * 5 / 30 * k;
    if (gap + body < 0.01) {
        return 0;
    }
    const double fit = (length - whole) / std::fabs(gap + body);
    // Written as a negated comparison so that NaN is refused too, before the conversion to int.
    if (!(fit < static_cast<double>(ORD_MAX_POINTS))) {
        return 0;
    }
    const int m = static_cast<int>(fit);
    // Compares m + 1 stretched repeats with m + 2 squeezed ones and takes the scale nearer 1. For
    // length 100, whole 14, body 10 and gap 2, m is 7; the totals 98 and 110 give 1.02 and 0.91,
    // so 8 repeats are laid.
    const double scaleA = (length + extra) / (m * gap + (m + 1) * body + (whole - body));
    const double scaleB = (length + extra) / ((m + 2) * body + (m + 1) * gap + (whole - body));
    if (std::fabs(1 - scaleA) > std::fabs(1 - scaleB)) {
        m_scale = scaleB;
        return m + 2;
    }
    m_scale = scaleA;
    return m + 1;
}

COrdPatternLayout::PatternView COrdPatternLayout::OwnPattern() const {
    // The view points into m_points and must not outlive a change to that list.
    return {m_points.data(), m_pointCount, m_bodyStart, m_bodyEnd, m_tailMark, m_settings.space};
}

int COrdPatternLayout::CopyRepeats(const PatternView& pattern, int count, bool omitLeadIn, bool omitFinish) {
    const int bodyStart = pattern.bodyStart, bodyEnd = pattern.bodyEnd;
    // Counted in 64 bits so that a large count cannot overflow before the limit is tested. A
    // refusal leaves the former repeats untouched.
    const std::int64_t total = static_cast<std::int64_t>(bodyEnd - bodyStart) * count +
                               (pattern.pointCount - bodyEnd) + bodyStart;
    // A template run builds up to two repeats and the finish beyond its share of the bound.
    if (total > static_cast<std::int64_t>(ORD_MAX_POINTS) + 2 * pattern.pointCount) {
        return 0;
    }
    m_repeats.clear();
    m_repeats.reserve(static_cast<std::size_t>(total));
    m_repeatCount = count;
    m_repeatMinFeed = 0;
    m_repeatMaxFeed = -200;
    const auto copy = [&](int from, int to, std::int64_t offset) {
        for (int i = from; i < to; ++i) {
            OrdPatternPoint p = pattern.points[i];
            p.feed = static_cast<std::int32_t>(p.feed + offset);
            m_repeatMinFeed = std::min(m_repeatMinFeed, p.feed);
            m_repeatMaxFeed = std::max(m_repeatMaxFeed, p.feed);
            m_repeats.push_back(p);
        }
    };
    const int first = omitLeadIn ? bodyStart : 0;
    const int end = omitFinish ? pattern.tailMark : pattern.pointCount;
    if (count == 1) {
        copy(first, end, 0);
        return static_cast<int>(m_repeats.size());
    }
    // Each body follows the previous one at the space after its last point.
    const std::int64_t period = pattern.points[bodyEnd - 1].feed + static_cast<std::int64_t>(pattern.space);
    std::int64_t offset = 0;
    copy(first, bodyEnd, offset);
    offset += period;
    for (int r = 1; r < count; ++r) {
        offset -= pattern.points[bodyStart].feed;
        const bool last = r == count - 1;
        copy(bodyStart, last ? end : bodyEnd, offset);
        if (!last) {
            offset += period;
        }
    }
    return static_cast<int>(m_repeats.size());
}

int COrdPatternLayout::BuildRepeats(int count) {
    if (!HasPattern() || count <= 0) {
        return 0;
    }
    return CopyRepeats(OwnPattern(), count, false, false);
}

int COrdPatternLayout::PlaceRunRepeats(double length, double extents[2]) {
    // BuildRepeats returns the number of points, so that is what this method returns; the number
    // of repeats is in m_repeatCount.
    const int count = BuildRepeats(CountRepeats(length, 0));
    return count > 0 && RepeatPoints(count, extents) ? count : 0;
}

void COrdPatternLayout::SetMmKinds(bool plainBodyAtZero, double extents[2]) {
    const int count = static_cast<int>(m_mmPoints.size());
    int firstBody = -1, firstFinish = -1;
    for (int i = 0; i < count; ++i) {
        if (firstBody < 0 && m_repeats[i].kind == ORD_KIND_BODY_FIRST) {
            firstBody = i;
        }
        if (firstFinish < 0 && i > 0 && m_repeats[i].kind == ORD_KIND_FINISH) {
            firstFinish = i;
        }
    }
    // A body that starts at the first point has no lead-in, so on request that point stays plain.
    if (plainBodyAtZero && firstBody == 0) {
        firstBody = -1;
    }
    double maxAlong = -10000, minAlong = 10000, maxLateral = -10, minLateral = 10;
    for (int i = 0; i < count; ++i) {
        OrdMmPoint& q = m_mmPoints[i];
        // With firstBody 2 and firstFinish 9 in a list of 12, points 0 to 2 get kind 1, 3 to 8
        // kind 0 and 9 to 11 kind 3.
        q.kind = i <= firstBody ? 1 : 0;
        if (firstFinish >= 0 && i >= firstFinish) {
            q.kind = 3;
        }
        maxAlong = std::max(maxAlong, q.x);
        minAlong = std::min(minAlong, q.x);
        maxLateral = std::max(maxLateral, q.y);
        minLateral = std::min(minLateral, q.y);
    }
    extents[0] = std::fabs(maxAlong - minAlong);
    extents[1] = std::fabs(maxLateral - minLateral);
}

bool COrdPatternLayout::RepeatPoints(int count, double extents[2]) {
    if (m_repeats.empty()) {
        return false;
    }
    count = std::clamp(count, 0, static_cast<int>(m_repeats.size()));
    m_mmPoints.assign(count, OrdMmPoint{});
    const double alongScale = AlongScale();
    const double lateralFactor = m_settings.width / 900.0;
    const int shift = OrdBaseLineShift(m_settings.baseLine);
    for (int i = 0; i < count; ++i) {
        const OrdPatternPoint& p = m_repeats[i];
        // Subtracting the lowest feed makes the run start at 0 even when a swing correction or a
        // backward feed went below it.
        m_mmPoints[i].x = (p.feed - m_repeatMinFeed) * alongScale;
        // Truncation keeps the needle on whole swing steps: lateral 7 with no shift at width 450
        // is 3.5 and becomes 3.
        m_mmPoints[i].y = OrdSwingStepsToMm(std::trunc((p.lateral + shift) * lateralFactor));
    }
    SetMmKinds(false, extents);
    return true;
}

namespace {

double TaperLength(int kind, double angleDegrees, double width) {
    const double a = OrdRadians(angleDegrees);
    // Only angles strictly between 0 and 90 degrees taper; others return -100, which TaperEnds
    // recognises by its sign. At 45 degrees a width of 4 tapers over 4, or over 2 for kind 2.
    if (0 < a && a < std::numbers::pi / 2) {
        return (kind == 2 ? width / 2 : width) / std::tan(a);
    }
    return -100;
}

} // namespace

double COrdPatternLayout::TaperEnds(int count, OrdMmPoint* points, double runLength, double width, int startKind,
                                    double startAngle, int endKind, double endAngle) const {
    if (count <= 0 || points == nullptr) {
        return 0.0;
    }
    const double startTaper = TaperLength(startKind, startAngle, width);
    const double endTaper = TaperLength(endKind, endAngle, width);
    const double startPivot = TaperPivot(startKind, m_settings.baseLine, width);
    // Read before NarrowRun gets the points to change, since an untapered start returns this
    // original value.
    const double firstLateral = points[0].y;
    NarrowRun(points, count, runLength, startTaper, startPivot, endTaper, TaperPivot(endKind, m_settings.baseLine, width));
    return startTaper > 0 ? startPivot : firstLateral;
}

void COrdPatternLayout::TakeImage(std::vector<std::uint8_t> image, std::int32_t size) {
    // The size is stored as given and is not compared with the length of the list.
    m_image = std::move(image);
    m_imageSize = size;
}

