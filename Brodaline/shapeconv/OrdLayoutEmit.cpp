/*
 * Turns points in mm into the words of a stitch image. EmitStitches converts each point to whole
 * units and chooses by step size between a plain word, a long stitch and a jump. The encoders
 * append to the writer and hold no position of their own, so the caller tracks the previous point.
 * EncodeStep makes a similar choice for layouts that write their own image.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Brodaline/shapeconv/OrdPatternLayout.h"
#include "Brodaline/shapeconv/OrdPositions.h"
#include "embroidery/StitchData.h"

namespace {

// Rounds up: 80 gives 1, 81 gives 2, and 0 stays 0.
int CeilDiv80(int v) { return (std::abs(v) + 79) / 80; }

// Words reserved for the moves of an image: E of the capacity rule.
double ReservedMoveWords(int count, int mode, double startX, double startY, double extra) {
    double m = 0;
    if (mode >= 2 && mode <= 6) {
        m = (1 + std::trunc(std::clamp(extra, -1e7, 1e7) / 8)) * mode;
    } else if (mode == ORD_EMIT_LONG_STITCH) {
        m = count / 10;
    }
    return 11 + std::max(std::trunc(std::fabs(startX) / 8), std::trunc(std::fabs(startY) / 8)) + m;
}

} // namespace

int COrdPatternLayout::EmitStitches(int count, int mode, double startX, double startY, double extra) {
    if (count <= 0 || m_outPoints.empty()) {
        return 0;
    }
    count = std::min(count, static_cast<int>(m_outPoints.size()));
    const double words = count + 2 * ReservedMoveWords(count, mode, startX, startY, extra) + 62;
    COrdImageWriter out(m_image, OrdCapacityBytes(COrdImageWriter::HEADER_SIZE + 2 * words));

    int prevX = OrdTenths(startX), prevY = OrdTenths(startY);
    EncodeJump(out, prevX, prevY);
    EmbExtents extents;
    bool lifted = false;
    for (int i = 0; i < count; ++i) {
        const OrdMmPoint& p = m_outPoints[i];
        if (IsOrdSeparator(p)) {
            // A separator writes nothing itself, but it forces the next real point to be reached
            // by a jump, however near it is.
            lifted = true;
            continue;
        }
        const int x = OrdTenths(p.x), y = OrdTenths(p.y);
        const int dx = x - prevX, dy = y - prevY;
        // Repeated points are dropped, except after a separator, where the jump must still be
        // written.
        if (!lifted && dx == 0 && dy == 0) {
            continue;
        }
        if (!lifted && std::abs(dx) <= STITCH_MAX_STEP && std::abs(dy) <= STITCH_MAX_STEP) {
            out.Word(dx, dy);
        } else if (mode == ORD_EMIT_LONG_STITCH && std::abs(dx) <= 229 && std::abs(dy) <= 229) {
            EncodeLongStitch(out, dx, dy);
        } else {
            EncodeJump(out, dx, dy);
        }
        // Steps are differences of converted positions, so rounding errors do not add up along the
        // design.
        prevX = x;
        prevY = y;
        extents.Include(x, y);
        lifted = false;
    }
    m_imageSize = out.Finish(extents, m_settings.colorIndex);
    return m_imageSize;
}

void COrdPatternLayout::EncodeStep(COrdImageWriter& out, int dx, int dy) {
    if (std::abs(dx) <= STITCH_MAX_STEP && std::abs(dy) <= STITCH_MAX_STEP) {
        out.Word(dx, dy);
    } else if (std::abs(dx) <= 229 && std::abs(dy) <= 229) {
        EncodeLongStitch(out, dx, dy);
    } else {
        EncodeJump(out, dx, dy);
    }
}

void COrdPatternLayout::EncodeJump(COrdImageWriter& out, int dx, int dy) {
    // The longer axis sets the number of moves, which keeps each step within 80 units. For 200 by
    // 50, n is 3: three moves of 66 by 16, then one of 2 by 2 for the remainder.
    const int n = std::max(CeilDiv80(dx), CeilDiv80(dy));
    if (n == 0) {
        // A jump of no length still writes one move.
        out.Command(STITCH_CMD_MOVE);
        out.Word(0, 0);
        return;
    }
    const int stepX = dx / n, stepY = dy / n;
    for (int i = 0; i < n; ++i) {
        out.Command(STITCH_CMD_MOVE);
        out.Word(stepX, stepY);
    }
    const int restX = dx - n * stepX, restY = dy - n * stepY;
    if (restX != 0 || restY != 0) {
        out.Command(STITCH_CMD_MOVE);
        out.Word(restX, restY);
    }
}

void COrdPatternLayout::EncodeLongStitch(COrdImageWriter& out, int dx, int dy) {
    const int signX = dx < 0 ? -1 : 1, signY = dy < 0 ? -1 : 1;
    int restX = std::abs(dx), restY = std::abs(dy);
    while (restX > 0 || restY > 0) {
        // Each axis is cut on its own, so the shorter one may run out first and the remaining
        // pieces follow the other axis alone.
        const int pieceX = restX >= STITCH_SPLIT_MARK ? STITCH_SPLIT_MARK : restX;
        const int pieceY = restY >= STITCH_SPLIT_MARK ? STITCH_SPLIT_MARK : restY;
        restX -= pieceX;
        restY -= pieceY;
        // Every piece except the last is written as a move, so the long step ends in one plain
        // word.
        if (restX > 0 || restY > 0) {
            out.Command(STITCH_CMD_MOVE);
        }
        out.Word(signX * pieceX, signY * pieceY);
    }
}
