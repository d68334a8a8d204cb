/*
 * Works out the figures and the picture the preview shows for an STX pattern that has already been
 * read. The figures come from the header's 16-bit values and, for the stitch count, a walk over
 * the command records. The offset functions give the pattern's place, which the caller hands on to
 * DrawStxPattern; that draws on a canvas of its own and pastes it over the bitmap.
 */
#include "DLL/Peekwell/StxPreview.h"

#include <algorithm>
#include <cstdint>

#include "Brodaline/shapeconv/StxPattern.h"
#include "DLL/Peekwell/PreviewBitmap.h"
#include "DLL/Sendora/StxFile.h"
#include "embroidery/RasterCanvas.h"

namespace {

constexpr int kPlainWidthValue = 900;
constexpr int kLeftMargin = 50;
constexpr int kTopMargin = 6;
constexpr std::int64_t kFarAway = 1'000'000'000;

int HeaderValue(const CStxFile& stx, std::size_t offset) {
    return StxU16(stx.m_header.data(), offset);
}

} // namespace

int StxStitchCount(const CStxFile& stx) {
    int commands = 0;
    // Records are four bytes long; the test on i + 4 leaves an incomplete last one unread.
    for (std::size_t i = 0; i + 4 <= stx.m_records.size(); i += 4) {
        if (stx.m_records[i] != STX_CMD_ESCAPE) {
            continue;
        }
        if (stx.m_records[i + 1] == STX_MARK_END) {
            break;
        }
        ++commands;
    }
    const int records = HeaderValue(stx, STX_RECORD_COUNT);
    // With a record count of 100, no command gives 99, one command also gives 99, and three give
    // 96.
    return records - commands - (commands == 1 ? 0 : 1);
}

int StxAutoWidth(const CStxFile& stx) {
    return HeaderValue(stx, STX_DEFAULT_WIDTH) - 20;
}

int StxAutoLength(const CStxFile& stx) {
    return HeaderValue(stx, STX_DEFAULT_LENGTH);
}

int StxXOffset(const CStxFile& stx) {
    const int value = HeaderValue(stx, STX_DEFAULT_WIDTH);
    // The division drops the fraction toward zero: a value of 700 gives 50 + 5 = 55, and 1000
    // gives 50 - 2 = 48.
    return value == kPlainWidthValue ? kLeftMargin : kLeftMargin + (kPlainWidthValue - value) / 40;
}

int StxYOffset(const CStxFile& stx) {
    // A lowest feed of -12 moves the pattern down to 6 + 12 = 18.
    return stx.m_feedMin < 0 ? kTopMargin - stx.m_feedMin : kTopMargin;
}

void DrawStxPattern(const CStxFile& stx, CPreviewBitmap& picture, int xOffset, int yOffset) {
    if (stx.m_points.empty()) {
        return;
    }
    // The canvas has the bitmap's full size, so pasting it replaces everything drawn there before.
    // A pattern without points returns earlier and leaves the bitmap as it was.
    CRasterCanvas canvas(picture.Width(), picture.Height());
    canvas.SetOrigin(0, 0);
    canvas.SetYUp(false);
    canvas.SelectPen({0x000000, 1, CANVAS_PEN_SOLID});
    // A hostile pattern's feeds run far past the picture: the sums are taken in 64 bits and
    // kept within reach of the canvas, which clips what lies outside.
    const auto at = [](int value, int offset) {
        const std::int64_t sum = static_cast<std::int64_t>(value) + offset;
        return static_cast<int>(std::clamp<std::int64_t>(sum, -kFarAway, kFarAway));
    };
    canvas.MoveTo(at(stx.m_points.front().x, xOffset), at(stx.m_points.front().y, yOffset));
    for (std::size_t k = 1; k < stx.m_points.size(); ++k) {
        canvas.LineTo(at(stx.m_points[k].x, xOffset), at(stx.m_points[k].y, yOffset));
    }
    picture.Paste(canvas, 0, 0);
}
