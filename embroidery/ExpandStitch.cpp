// The stitch pass of the lettering generator: the pen placed element by element, the glyph
// commands read and sewn as runs, satins, jumps and split long stitches.
#include "embroidery/Expand.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "embroidery/ExpandRules.h"
#include "embroidery/StitchData.h"

using namespace expand;

// ---------------------------------------------------------------------------------------------
// Placement

void CExpand::StartRowPen(int r) {
    const Metrics m = ElementMetrics(r, 0);
    // On arcs m_pa is the angle where the element starts and m_theta the angle of its middle, by
    // which TransformPoint turns it. Up arcs run with falling angles and down arcs with rising
    // ones, hence the opposite signs of m_ox and of the half width.
    if (IsVertical(m_type)) {
        m_py = -m.height;
    } else if (IsArcUp(m_type)) {
        m_pa = m_ox[r] - m_startAngle;
        m_theta = m_pa - std::atan2((m.advance - m.left + m.right) / 2, RowRadius(r));
    } else if (IsArcType(m_type)) {
        m_pa = -m_ox[r] - m_startAngle;
        m_theta = m_pa + std::atan2((m.advance - m.left + m.right) / 2, RowRadius(r));
    } else {
        m_px = 0;
    }
    m_cosTheta = std::cos(m_theta);
    m_sinTheta = std::sin(m_theta);
}

// The order is fixed: the point is taken relative to the glyph's start point and placed in its
// row, then bent round the circle or turned in quarter turns, and last turned by m_dirC and
// m_dirS. It relies on m_row and m_metrics from BeginElement and on the current pen.
CExpand::Point2 CExpand::TransformPoint(double x, double y) const {
    const Metrics& m = m_metrics;
    const int r = m_row;
    const double centring = CentresElements(m_type) ? (m_hmax[r] - m.height) / 2 : 0;
    double h = 0, g = 0;
    if (IsVertical(m_type)) {
        h = x - (m.advance - m.left + m.right) / 2 - m_sx + m_ox[r];
        g = m_py + y - m_sy + m_oy[r];
    } else if (IsArcUp(m_type)) {
        h = x - (m.advance - m.left + m.right) / 2 - m_sx;
        g = m_oy[r] + m_radius + (y - m_sy) + centring;
    } else if (IsArcType(m_type)) {
        h = -(x - (m.advance - m.left + m.right) / 2 - m_sx);
        g = m_oy[r] + m_radius - (y - m_sy) + centring;
    } else {
        h = m_px + x - m_sx + m_ox[r];
        g = y - m_sy + m_oy[r] + centring;
    }
    if (IsArcType(m_type)) {
        const double c = m_cosTheta, s = m_sinTheta;
        const double th = h * c - g * s;
        g = h * s + g * c;
        h = th;
        if (ShiftsCircle(m_type)) {
            h -= m_radius * std::sin(m_startAngle);
            g -= m_radius * std::cos(m_startAngle);
        }
    } else {
        switch (TurnOf(m_type)) {
        case 1: std::swap(h, g); g = -g; break;          // (g, -h)
        case 2: h = -h; g = -g; break;                    // (-h, -g)
        case 3: std::swap(h, g); h = -h; break;          // (-g, h)
        default: break;
        }
    }
    return {h * m_dirC - g * m_dirS, g * m_dirC + h * m_dirS};
}

// Has to run before the next BeginElement, because it reads the m_metrics of the element just
// sewn. On arcs it also leaves m_theta with its sine and cosine ready for the middle of element j
// + 1.
void CExpand::AdvancePen(int r, int j) {
    const Metrics& m = m_metrics;
    const double extra = m.blank ? 0 : Gap(r, j) + m_spacing;
    if (IsVertical(m_type)) {
        m_py -= m.vertical + ElementMetrics(r, j + 1).height + extra;
    } else if (IsArcType(m_type)) {
        const double q = RowRadius(r);
        const double gapAngle = m.blank ? 0 : 2 * std::atan2(extra / 2, q);
        const Metrics next = ElementMetrics(r, j + 1);
        const double nextHalf = std::atan2((next.advance - next.left + next.right) / 2, q);
        if (IsArcUp(m_type)) {
            m_pa -= 2 * std::atan2(m.advance / 2, q) + gapAngle;
            m_theta = m_pa - nextHalf;
        } else {
            m_pa += 2 * std::atan2(m.advance / 2, q) + gapAngle;
            m_theta = m_pa + nextHalf;
        }
        m_cosTheta = std::cos(m_theta);
        m_sinTheta = std::sin(m_theta);
    } else {
        m_px += m.advance + extra;
    }
}

// ---------------------------------------------------------------------------------------------
// Stitch pass: reading the glyph commands

bool CExpand::StitchElements() {
    // Reset once per run, not per element: the needle position and the end points carry over, so
    // the way to a new element is measured from where the last one stopped.
    m_needleX = m_needleY = 0;
    m_splitCounter = 0;
    m_segment = Segment{};
    m_endLocal = m_endOut = Point2{};
    const int rows = RowCount();
    // Without this search, empty rows at the end would cause a mark after the final element.
    int lastRow = -1;
    for (int r = 0; r < rows; ++r) {
        if (ElementCount(r) > 0) lastRow = r;
    }
    for (int r = 0; r <= lastRow && !m_overflow; ++r) {
        const int n = ElementCount(r);
        if (n == 0) continue;
        StartRowPen(r);
        for (int j = 0; j < n && !m_overflow; ++j) {
            BeginElement(r, j);
            int done = 0;
            while (done == 0 && !m_overflow) {
                // False means that a glyph stream could not be read. Too much output ends the
                // loops through m_overflow instead and still returns true, so the caller has to
                // look at both.
                if (!ReadCommand()) return false;
                TransformSegment();
                done = StitchSegment();
            }
            if (r != lastRow || j != n - 1) {
                WriteWord(MakeCommandWord(STITCH_CMD_MARK));
                WriteWord(0);
            } else if (IsVertical(m_type)) {
                EmitJump(0, -m_needleY);
            }
            AdvancePen(r, j);
        }
    }
    WriteWord(MakeCommandWord(STITCH_CMD_END));
    return true;
}

// With m_prevSegment at 0 the element must open with a command word, and its first satin reads all
// its points. m_endLocal and m_endOut stay as they are, so a line that opens the element, as in a
// kept entry connector, starts where the previous element ended.
void CExpand::BeginElement(int r, int j) {
    m_row = r;
    m_element = j;
    m_metrics = ElementMetrics(r, j);
    m_reader = Reader(r, j);
    m_largeGlyph = m_metrics.height > m_reader.SplitHeight();
    m_sx = m_reader.StartX() * m_metrics.kx;
    m_sy = m_reader.StartY() * m_metrics.ky;
    m_cursor = m_reader.StreamStart();
    m_prevSegment = 0;
    m_splitFlag = false;
}

bool CExpand::ReadPoints(int first, int count) {
    for (int i = first; i < first + count; ++i) {
        int x = 0, y = 0;
        if (!m_reader.Point(m_cursor, x, y)) return false;
        m_segment.local[i] = {x * m_metrics.kx, y * m_metrics.ky};
        m_segment.fresh[i] = true;
    }
    return true;
}

// A satin that follows a satin shares a rung with it. The old last pair, at index 2 or 4, becomes
// the first pair before new points overwrite it, so the stream holds two points fewer. The output
// position is copied too, so both satins meet exactly even if the start point has changed in
// between.
bool CExpand::ReadSatin(std::uint16_t cmd, int points) {
    const bool continues = m_prevSegment == GLYPH_CMD_SATIN || m_prevSegment == GLYPH_CMD_SATIN_ARC;
    if (continues) {
        const int last = m_prevSegment == GLYPH_CMD_SATIN ? 2 : 4;
        for (int i = 0; i < 2; ++i) {
            m_segment.local[i] = m_segment.local[last + i];
            m_segment.out[i] = m_segment.out[last + i];
        }
    }
    m_segment.cmd = cmd;
    return continues ? ReadPoints(2, points - 2) : ReadPoints(0, points);
}

// An entry needs an element before it in the row, an exit one after it. In a horizontal row of
// three, element 0 keeps its exit, element 1 both and element 2 its entry. Vertical types keep
// neither.
bool CExpand::ConnectorKept(bool entry) const {
    const bool flows = IsHorizontal(m_type) || IsArcType(m_type);
    return flows && (entry ? m_element > 0 : m_element + 1 < ElementCount(m_row));
}

// An entry or exit connector that is not sewn: its block is skipped and the needle jumps to
// the first point of the command after it, which is then read again and sewn from there.
bool CExpand::ReadConnector(std::uint16_t cmd, std::uint16_t end, bool kept) {
    if (kept) {
        m_segment.cmd = cmd;
        return true;
    }
    std::uint16_t next = 0;
    if (!m_reader.SkipPast(m_cursor, end)) return false;
    // After the skip the cursor must stand on a command word followed by a point. That point is
    // read as a move, then the cursor goes back to the command. The move also becomes
    // m_prevSegment, so a satin that follows reads all its points instead of continuing an older
    // one.
    const std::size_t commandAt = m_cursor;
    if (!m_reader.Word(m_cursor, next)) return false;
    m_segment.cmd = GLYPH_CMD_MOVE;
    if (!ReadPoints(0, 1)) return false;
    m_cursor = commandAt;
    return true;
}

bool CExpand::ReadCommand() {
    std::fill(std::begin(m_segment.fresh), std::end(m_segment.fresh), false);
    for (;;) {
        const std::size_t at = m_cursor;
        std::uint16_t cmd = 0;
        if (!m_reader.Word(m_cursor, cmd)) return false;
        // Such a word is the first coordinate of more points: the last sewn command is repeated
        // and the cursor goes back to read the word as data. One line command with three points
        // thus gives three lines. With no command to repeat the stream can't be read.
        if (!IsGlyphCommand(cmd)) {
            if (m_prevSegment == 0) return false;
            cmd = m_prevSegment;
            m_cursor = at;
        }
        switch (cmd) {
        case GLYPH_CMD_MOVE:
        case GLYPH_CMD_STITCH:
            m_segment.cmd = cmd;
            return ReadPoints(0, 1);
        case GLYPH_CMD_LINE:
        case GLYPH_CMD_ARC:
            m_segment.cmd = cmd;
            // The stream holds no start point for a line or an arc. It is taken from the last
            // segment in both coordinate forms and not marked fresh, so TransformSegment leaves
            // the output position alone.
            m_segment.local[0] = m_endLocal;
            m_segment.out[0] = m_endOut;
            return ReadPoints(1, cmd == GLYPH_CMD_LINE ? 1 : 2);
        case GLYPH_CMD_SATIN: return ReadSatin(cmd, 4);
        case GLYPH_CMD_SATIN_ARC: return ReadSatin(cmd, 6);
        case GLYPH_CMD_COLOR:
        case GLYPH_CMD_END:
            m_segment.cmd = cmd;
            return true;
        case GLYPH_CMD_ENTRY: return ReadConnector(cmd, GLYPH_CMD_ENTRY_END, ConnectorKept(true));
        case GLYPH_CMD_EXIT: return ReadConnector(cmd, GLYPH_CMD_EXIT_END, ConnectorKept(false));
        case GLYPH_CMD_SPLIT_ON: m_splitFlag = true; break;
        case GLYPH_CMD_SPLIT_OFF: m_splitFlag = false; break;
        // A block meant for the other direction is skipped whole; the matching one is read on as
        // ordinary commands.
        case GLYPH_CMD_HORZ:
            if (IsVertical(m_type) && !m_reader.SkipPast(m_cursor, GLYPH_CMD_HORZ_END)) return false;
            break;
        case GLYPH_CMD_VERT:
            if (!IsVertical(m_type) && !m_reader.SkipPast(m_cursor, GLYPH_CMD_VERT_END)) return false;
            break;
        case GLYPH_CMD_ORIGIN: {
            std::uint16_t h = 0, v = 0;
            int x = 0, y = 0;
            if (!m_reader.Word(m_cursor, h) || !m_reader.Word(m_cursor, v) ||
                !m_reader.Point(m_cursor, x, y)) {
                return false;
            }
            // The cast makes the word signed again. With h = 65526, which is -10, x = 50 and kx =
            // 2, m_sx becomes 120. It applies to the points transformed from here on; positions
            // already computed keep their place.
            m_sx = (x - static_cast<std::int16_t>(h)) * m_metrics.kx;
            m_sy = (y - static_cast<std::int16_t>(v)) * m_metrics.ky;
            break;
        }
        default: break;
        }
    }
}

void CExpand::TransformSegment() {
    for (int i = 0; i < 6; ++i) {
        if (m_segment.fresh[i]) {
            m_segment.out[i] = TransformPoint(m_segment.local[i].x, m_segment.local[i].y);
        }
    }
}

CExpand::Point2 CExpand::SegmentEnd(bool out) const {
    const Point2* p = out ? m_segment.out : m_segment.local;
    switch (m_segment.cmd) {
    case GLYPH_CMD_LINE: return p[1];
    case GLYPH_CMD_ARC: return p[2];
    case GLYPH_CMD_SATIN: return p[3];
    case GLYPH_CMD_SATIN_ARC: return p[5];
    default: return p[0];
    }
}

// The next segment command after the cursor, read ahead without consuming; a word that is no
// command repeats the current one. pointPos is where the answer's first point starts.
std::uint16_t CExpand::PeekNextCommand(std::size_t& pointPos) const {
    std::size_t pos = m_cursor;
    std::uint16_t w = 0;
    while (m_reader.Word(pos, w)) {
        switch (w) {
        case GLYPH_CMD_ENTRY_END:
        case GLYPH_CMD_EXIT_END:
        case GLYPH_CMD_SPLIT_ON:
        case GLYPH_CMD_SPLIT_OFF:
        case GLYPH_CMD_HORZ_END:
        case GLYPH_CMD_VERT_END: break;
        case GLYPH_CMD_EXIT:
            if (!ConnectorKept(false) && !m_reader.SkipPast(pos, GLYPH_CMD_EXIT_END)) return 0;
            break;
        case GLYPH_CMD_VERT:
            if (!IsVertical(m_type) && !m_reader.SkipPast(pos, GLYPH_CMD_VERT_END)) return 0;
            break;
        case GLYPH_CMD_MOVE:
        case GLYPH_CMD_COLOR:
        case GLYPH_CMD_LINE:
        case GLYPH_CMD_SATIN:
        case GLYPH_CMD_ARC:
        case GLYPH_CMD_SATIN_ARC:
        case GLYPH_CMD_STITCH:
        case GLYPH_CMD_END:
            pointPos = pos;
            return w;
        default:
            // The word just read is itself the first coordinate, so the point starts two bytes
            // back.
            pointPos = pos - 2;
            return m_segment.cmd;
        }
    }
    return 0;
}

// Settles which segment sews a point that two share. A run before another run leaves the joint to
// the next one, a run after a stitch or a satin starts where the needle already is, and a satin
// before a satin leaves out the common last rung.
void CExpand::GetJoinTrim(bool& skipFirst, bool& skipLast) const {
    const auto isRun = [](std::uint16_t c) { return c == GLYPH_CMD_LINE || c == GLYPH_CMD_ARC; };
    const auto isSatin = [](std::uint16_t c) { return c == GLYPH_CMD_SATIN || c == GLYPH_CMD_SATIN_ARC; };
    std::size_t pointPos = 0;
    const std::uint16_t next = PeekNextCommand(pointPos);
    skipFirst = false;
    skipLast = false;
    if (isRun(m_segment.cmd)) {
        skipFirst = m_prevSegment == GLYPH_CMD_STITCH || isSatin(m_prevSegment);
        if (isRun(next)) {
            skipLast = true;
        } else if (isSatin(next)) {
            int x = 0, y = 0;
            // Compared in scaled glyph units, before any placement. If the satin starts close
            // enough, its first rung stands in for the run's last stitch; otherwise, or if the
            // point can't be read, the run is sewn to its end.
            if (m_reader.Point(pointPos, x, y)) {
                const Point2 end = SegmentEnd(false);
                skipLast = std::hypot(x * m_metrics.kx - end.x, y * m_metrics.ky - end.y) < JOIN_DISTANCE;
            }
        }
    } else if (isSatin(m_segment.cmd)) {
        skipLast = isSatin(next);
    }
}

// ---------------------------------------------------------------------------------------------
// Stitch pass: writing the segments

int CExpand::StitchSegment() {
    const std::uint16_t cmd = m_segment.cmd;
    bool skipFirst = false, skipLast = false;
    switch (cmd) {
    case GLYPH_CMD_MOVE: EmitMove(); break;
    case GLYPH_CMD_STITCH: EmitStitchTo(Truncate(m_segment.out[0].x), Truncate(m_segment.out[0].y)); break;
    case GLYPH_CMD_LINE: {
        GetJoinTrim(skipFirst, skipLast);
        Arc line;
        line.straight = true;
        line.from = m_segment.out[0];
        line.to = m_segment.out[1];
        line.length = std::hypot(line.to.x - line.from.x, line.to.y - line.from.y);
        StitchRun(line, skipFirst, skipLast);
        break;
    }
    case GLYPH_CMD_ARC:
        GetJoinTrim(skipFirst, skipLast);
        StitchRun(CircleThrough3Points(m_segment.out[0], m_segment.out[1], m_segment.out[2]), skipFirst, skipLast);
        break;
    case GLYPH_CMD_SATIN: GetJoinTrim(skipFirst, skipLast); StitchSatin(skipLast); break;
    case GLYPH_CMD_SATIN_ARC: GetJoinTrim(skipFirst, skipLast); StitchSatinArc(skipLast); break;
    case GLYPH_CMD_COLOR:
        // Returns before the state below is updated, so a satin after the colour change still
        // continues the satin before it.
        WriteWord(MakeCommandWord(STITCH_CMD_COLOR));
        WriteWord(0);
        return 0;
    case GLYPH_CMD_END: return 1;
    default: return 0;
    }
    // The next ReadCommand builds on these: the command to repeat, and the start of a line or an
    // arc. They hold the segment's exact end even when its last stitch was left out.
    m_prevSegment = cmd;
    m_endLocal = SegmentEnd(false);
    m_endOut = SegmentEnd(true);
    return 0;
}

// Subtracting whole positions keeps rounding from adding up: from 10.9 to 21.8 the needle jumps 21
// - 10 = 11.
void CExpand::EmitMove() {
    const std::int64_t x = Truncate(m_segment.out[0].x);
    const std::int64_t y = Truncate(m_segment.out[0].y);
    EmitJump(x - m_needleX, y - m_needleY);
    m_needleX = x;
    m_needleY = y;
}

// A jump of any length: full steps, then the rest, never a first operand of +-119.
void CExpand::EmitJump(std::int64_t dx, std::int64_t dy) {
    EmitLongMove(dx, dy);
    EmitJumpStep(static_cast<int>(dx), static_cast<int>(dy));
}

// Writes full jump steps of 127 along the major axis while the displacement does not fit one
// word; the rest, which always fits, is left in (dx, dy). The minor axis follows the straight
// line: each step takes the difference of the cumulative whole amounts, so no rounding piles up.
void CExpand::EmitLongMove(std::int64_t& dx, std::int64_t& dy) {
    if (Abs(dx) <= STITCH_MAX_STEP && Abs(dy) <= STITCH_MAX_STEP) {
        return;
    }
    const bool yMajor = Abs(dx) < Abs(dy);
    const std::int64_t major = yMajor ? dy : dx;
    const std::int64_t minor = yMajor ? dx : dy;
    const std::int64_t count = Abs(major) / STITCH_MAX_STEP;
    std::int64_t done = 0;
    for (std::int64_t i = 1; i <= count && !m_overflow; ++i) {
        // For (300, 100) the steps are (127, 42) and (127, 42), and (46, 16) is left. The product
        // fits 64 bits because positions are clamped to kMaxPosition: a difference is at most 2e9,
        // so the product stays near 4e18 at most.
        const std::int64_t cumulative = STITCH_MAX_STEP * i * minor / Abs(major);
        const int stepMajor = Sign(major) * STITCH_MAX_STEP;
        const int stepMinor = static_cast<int>(cumulative - done);
        done = cumulative;
        EmitJumpStep(yMajor ? stepMinor : stepMajor, yMajor ? stepMajor : stepMinor);
    }
    const std::int64_t restMajor = major - Sign(major) * STITCH_MAX_STEP * count;
    const std::int64_t restMinor = minor - (count > 0 ? STITCH_MAX_STEP * count * minor / Abs(major) : 0);
    dx = yMajor ? restMinor : restMajor;
    dy = yMajor ? restMajor : restMinor;
}

// One jump that fits a word; a component of +-119 is written as a jump of 118 first.
void CExpand::EmitJumpStep(int dx, int dy) {
    if (std::abs(dx) == STITCH_SPLIT_MARK || std::abs(dy) == STITCH_SPLIT_MARK) {
        const bool xMarked = std::abs(dx) == STITCH_SPLIT_MARK;
        const int on = xMarked ? dx : dy;
        const int other = xMarked ? dy : dx;
        const int first = (on < 0 ? -1 : 1) * (STITCH_SPLIT_MARK - 1);
        // The other component shrinks in proportion: (119, 60) becomes (118, 59) and (1, 1). If
        // both are 119, x is taken as the marked one and both come down to 118.
        const int scaled = (STITCH_SPLIT_MARK - 1) * other / std::abs(on);
        const int fx = xMarked ? first : scaled;
        const int fy = xMarked ? scaled : first;
        WriteCommand(STITCH_CMD_MOVE, fx, fy);
        dx -= fx;
        dy -= fy;
    }
    WriteCommand(STITCH_CMD_MOVE, dx, dy);
}

// A stitch to a needle position; one longer than a word holds becomes jumps and a short stitch.
void CExpand::EmitStitchTo(std::int64_t x, std::int64_t y) {
    std::int64_t dx = x - m_needleX;
    std::int64_t dy = y - m_needleY;
    EmitLongMove(dx, dy);
    WriteStitchWord(dx, dy);
    m_needleX = x;
    m_needleY = y;
}

// On an arc v is turned on by one step per call, so k has to run 0, 1, 2 and so on without gaps,
// and v must start as the vector from the centre to the first point. A straight line is worked out
// from k and n alone.
CExpand::Point2 CExpand::ArcPoint(const Arc& arc, Point2& v, int k, const Turn& step, int n) {
    if (arc.straight) {
        return {arc.from.x + (arc.to.x - arc.from.x) * k / n, arc.from.y + (arc.to.y - arc.from.y) * k / n};
    }
    if (k > 0) {
        v = {v.x * step.c - v.y * step.s, v.x * step.s + v.y * step.c};
    }
    return {arc.centre.x + v.x, arc.centre.y + v.y};
}

// Running stitches along a line or an arc, one every SEGMENT_RUN_LENGTH.
void CExpand::StitchRun(const Arc& arc, bool skipFirst, bool skipLast) {
    // At least one step keeps the divisions by n valid for a very short or empty segment. The
    // limit is tested on the double, before the cast to int.
    const double steps = std::max(1.0, std::floor(arc.length / SEGMENT_RUN_LENGTH));
    if (steps > EXPAND_OUTPUT_WORDS) {
        m_overflow = true;
        return;
    }
    const int n = static_cast<int>(steps);
    const Turn step(arc.sweep / n);
    Point2 v{arc.from.x - arc.centre.x, arc.from.y - arc.centre.y};
    for (int k = 0; k <= (skipLast ? n - 1 : n) && !m_overflow; ++k) {
        // Computed even when the first stitch is skipped, to keep v in step with k. With one step
        // and both ends skipped nothing is sewn.
        const Point2 p = ArcPoint(arc, v, k, step, n);
        if (k > 0 || !skipFirst) {
            EmitStitchTo(Truncate(p.x), Truncate(p.y));
        }
    }
}

// The points alternate between the edges of the column: 0 and 1 form the first rung, 2 and 3 the
// last.
void CExpand::StitchSatin(bool skipLast) {
    const Point2* p = m_segment.out;
    Arc railA, railB;
    railA.straight = railB.straight = true;
    railA.from = p[0];
    railA.to = p[2];
    railB.from = p[1];
    railB.to = p[3];
    railA.length = std::hypot(p[2].x - p[0].x, p[2].y - p[0].y);
    railB.length = std::hypot(p[3].x - p[1].x, p[3].y - p[1].y);
    StitchRungs(railA, railB, skipLast);
}

void CExpand::StitchSatinArc(bool skipLast) {
    const Point2* p = m_segment.out;
    StitchRungs(CircleThrough3Points(p[0], p[2], p[4]), CircleThrough3Points(p[1], p[3], p[5]), skipLast);
}

void CExpand::StitchRungs(const Arc& railA, const Arc& railB, bool skipLast) {
    // The mean rail length sets the count: rails of 30 and 50 with m_density 4 give 10 steps, so
    // 11 rungs, or 10 with skipLast. Both rails use the same n, so on a bend the longer one gets
    // the wider spacing.
    const double rungs = std::max(1.0, std::floor((railA.length + railB.length) / 2 / m_density));
    if (rungs > EXPAND_OUTPUT_WORDS) {
        m_overflow = true;
        return;
    }
    const int n = static_cast<int>(rungs);
    Point2 va{railA.from.x - railA.centre.x, railA.from.y - railA.centre.y};
    Point2 vb{railB.from.x - railB.centre.x, railB.from.y - railB.centre.y};
    const Turn stepA(railA.sweep / n), stepB(railB.sweep / n);
    for (int k = 0; k <= (skipLast ? n - 1 : n) && !m_overflow; ++k) {
        const Point2 a = ArcPoint(railA, va, k, stepA, n);
        const Point2 b = ArcPoint(railB, vb, k, stepB, n);
        SatinStitchTo(Round(a.x), Round(a.y));
        SatinStitchTo(Round(b.x), Round(b.y));
    }
}

void CExpand::SatinStitchTo(std::int64_t x, std::int64_t y) {
    std::int64_t dx = x - m_needleX;
    std::int64_t dy = y - m_needleY;
    const bool fits = Abs(dx) <= STITCH_MAX_STEP && Abs(dy) <= STITCH_MAX_STEP;
    const bool shortStep = Abs(dx) <= SATIN_SPLIT_LIMIT && Abs(dy) <= SATIN_SPLIT_LIMIT;
    // A stitch too long for one word is split in any glyph, a shorter one over SATIN_SPLIT_LIMIT
    // only in a large glyph or while the split flag is on. Afterwards dx and dy hold just the last
    // piece.
    if (!fits || (!shortStep && (m_largeGlyph || m_splitFlag))) {
        SplitSatinStitch(dx, dy);
    }
    EmitLongMove(dx, dy);
    WriteStitchWord(dx, dy);
    m_needleX = x;
    m_needleY = y;
}

// Splits one long satin stitch into pieces of about 30 units; the split points are staggered
// from stitch to stitch (six patterns) so that they do not line up across the column.
void CExpand::SplitSatinStitch(std::int64_t& dx, std::int64_t& dy) {
    ++m_splitCounter;
    // The remainder picks one of three beginnings: none for 1 and 2, a double step for 0 and 3, a
    // longer single step for 4 and 5. Each is used for an even and an odd count, and stitches of a
    // column run to and fro, so the same beginning puts its split points in different places.
    const int k = m_splitCounter % 6;
    const bool yMajor = Abs(dx) < Abs(dy);
    const std::int64_t bigM = yMajor ? dy : dx;
    const std::int64_t bigm = yMajor ? dx : dy;
    if (Abs(bigM) > STITCH_MAX_STEP * 1024LL) {
        return;   // far beyond a satin stitch: the caller writes it as jumps and a stitch
    }
    const int M = static_cast<int>(bigM);
    const int m = static_cast<int>(bigm);
    // Makes d one more than a multiple of three, so steps of 3 * s leave a short last piece. For M
    // = 130, d is 13 and s is 10: the plain pattern ends its pieces at 30, 60, 90, 120 and 130,
    // the double step at 20, 50, 80, 110 and 130. A d of 0 becomes 1, so the division holds.
    int d = std::abs(M) / 10;
    if (d % 3 == 0) {
        d += 1;
    } else if (d % 3 == 2) {
        d -= 1;
    }
    const double s = static_cast<double>(M) / d;
    int sumMaj = 0, sumMin = 0;
    if (k == 0 || k == 3) {
        EmitDoubleStep(yMajor, M, m, s, sumMaj, sumMin);
    } else if (k == 4 || k == 5) {
        EmitJogStep(yMajor, M, m, s, sumMaj, sumMin);
    }
    EmitSplitSteps(yMajor, M, m, 3 * s, sumMaj, sumMin);
    const int restMaj = M - sumMaj;
    const int restMin = m - sumMin;
    dx = yMajor ? restMin : restMaj;
    dy = yMajor ? restMaj : restMin;
}

void CExpand::EmitDoubleStep(bool yMajor, int M, int m, double s, int& sumMaj, int& sumMin) {
    const int major = static_cast<int>(std::trunc(2 * s));
    const int minor = static_cast<int>(std::trunc(m * 2 * s / M));
    EmitPiece(yMajor, major, minor);
    sumMaj += major;
    sumMin += minor;
}

void CExpand::EmitJogStep(bool yMajor, int M, int m, double s, int& sumMaj, int& sumMin) {
    int a = static_cast<int>(std::trunc(s));
    int c = static_cast<int>(std::trunc(m * s / M));
    if (std::abs(a) >= std::abs(c)) {
        // Lengthens only the larger component, so the point lies slightly off the straight line;
        // the last piece makes up for it. With M = 130, m = 26 and s = 10 the piece is (15, 2).
        a += a < 0 ? -5 : 5;
    } else {
        c += c < 0 ? -5 : 5;
    }
    EmitPiece(yMajor, a, c);
    sumMaj += a;
    sumMin += c;
}

// Pieces are differences of truncated totals, so rounding does not pile up: M = 120 gives S of
// about 27.69 and pieces of 27, 28, 28 and 27. The loop stops once no more than one S remains,
// which the caller of SplitSatinStitch sews.
void CExpand::EmitSplitSteps(bool yMajor, int M, int m, double S, int& sumMaj, int& sumMin) {
    int prevMaj = 0, prevMin = 0;
    for (int i = 1; std::abs(M - sumMaj) > std::fabs(S) && !m_overflow; ++i) {
        const int cumMaj = static_cast<int>(std::trunc(i * S));
        const int cumMin = static_cast<int>(std::trunc(m * S / M * i));
        EmitPiece(yMajor, cumMaj - prevMaj, cumMin - prevMin);
        sumMaj += cumMaj - prevMaj;
        sumMin += cumMin - prevMin;
        prevMaj = cumMaj;
        prevMin = cumMin;
    }
}

void CExpand::EmitPiece(bool yMajor, int major, int minor) {
    WriteStitchWord(yMajor ? minor : major, yMajor ? major : minor);
}

// The circle through three points and the signed sweep from the first to the last point by way
// of the middle one. Points that are (nearly) on one line get a circle of radius 100000 when
// that stays a short, nearly straight arc; otherwise the arc is the straight line itself.
CExpand::Arc CExpand::CircleThrough3Points(Point2 p0, Point2 p1, Point2 p2) {
    constexpr double kMaxRadius = 100000;
    Arc arc;
    arc.from = p0;
    arc.to = p2;
    const double x0 = p0.x - p2.x, y0 = p0.y - p2.y;
    const double x1 = p1.x - p2.x, y1 = p1.y - p2.y;
    const double q0 = x0 * x0 + y0 * y0, q1 = x1 * x1 + y1 * y1;
    const double D = 2 * (y1 * x0 - x1 * y0);
    const double numX = q0 * y1 - q1 * y0;
    const double numY = q1 * x0 - q0 * x1;
    // Tested by multiplication, before the division by D. For points on one line, or two that
    // coincide, D is 0 and the test holds, so no division by zero follows. For (10, 0), (5, 5),
    // (0, 0) D is 100 and the centre comes out as (5, 0) with radius 5.
    bool fallback = std::fabs(numX) >= 1.5e9 * std::fabs(D) || std::fabs(numY) >= 1.5e9 * std::fabs(D);
    double radius = kMaxRadius;
    if (!fallback) {
        const double cx = numX / D, cy = numY / D;
        radius = std::sqrt(cx * cx + cy * cy);
        arc.centre = {p2.x + cx, p2.y + cy};
        fallback = radius > kMaxRadius;
    }
    const double chord = std::sqrt(q0);
    if (fallback) {
        if (chord == 0) {
            arc.straight = true;
            return arc;
        }
        radius = kMaxRadius;
        // Scales the vector at right angles to the chord to a length of 100000, which sets the
        // centre that far from the chord's middle. A chord of 0 has no direction and has already
        // returned.
        double t = kMaxRadius / chord;
        const double side = x0 != 0 ? (y0 * y0 - x0 * x0) / x0 : 0;
        const bool negative = x0 == 0 ? x1 >= 0
                                      : ((y1 < x1 * y0 / x0 && side > 0) || (y1 > x1 * y0 / x0 && side < 0));
        if (negative) t = -t;
        arc.centre = {p2.x + x0 / 2 + t * y0, p2.y + y0 / 2 - t * x0};
    }
    const double a0 = Angle(p0.x - arc.centre.x, p0.y - arc.centre.y);
    const double a1 = Angle(p1.x - arc.centre.x, p1.y - arc.centre.y);
    const double a2 = Angle(p2.x - arc.centre.x, p2.y - arc.centre.y);
    // If two of the angles agree, the middle point can't tell the direction, so the shorter way
    // round is taken.
    if (SameAngle(a0, a1) || SameAngle(a1, a2) || SameAngle(a0, a2)) {
        double d = a2 - a0;
        if (d > kHalfTurn) d -= kWholeTurn;
        if (d < -kHalfTurn) d += kWholeTurn;
        arc.sweep = d;
    } else {
        // Both angles are measured counter-clockwise from the start. From 0.5 to 2 by way of 1 the
        // sweep is 1.5; by way of 3 the middle lies beyond the end, so the sweep goes the other
        // way, about -4.78.
        double ccw = a2 - a0;
        if (ccw < 0) ccw += kWholeTurn;
        double mid = a1 - a0;
        if (mid < 0) mid += kWholeTurn;
        arc.sweep = mid <= ccw ? ccw : ccw - kWholeTurn;
    }
    arc.length = std::fabs(arc.sweep) * radius;
    // More than a quarter turn on the substitute circle would be far from the nearly straight path
    // wanted, so the chord replaces it.
    if (fallback && std::fabs(arc.sweep) > kHalfTurn / 2) {
        arc.straight = true;
        arc.length = chord;
    }
    return arc;
}
