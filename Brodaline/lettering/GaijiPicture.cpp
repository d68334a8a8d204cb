/*
 * Computes the grid's layout in pixels and draws its parts: glyphs, cell frames and the margin. A
 * tagGaijiGeometry is derived from the frame's size, and the drawing and CellAt share its pitch of
 * cell + 6 across and cell + 8 down, so a change to one of these formulas has to be made in the
 * others too. Glyphs are drawn from stitch words onto a canvas of double size, while frames and
 * margin go straight onto the grid picture at its own scale.
 */
#include "Brodaline/lettering/GaijiPicture.h"

#include <cmath>

#include "embroidery/RasterCanvas.h"
#include "embroidery/StitchData.h"

namespace {

// The picture's edge in stitch units (0.1 mm).
constexpr double kPictureUnits = 208.0;
// FrameWidth and FrameHeight add this border for both sides as a plain 8, so the two have to
// change together.
constexpr int kBorder = 4;

int Trunc(double v) { return static_cast<int>(std::trunc(v)); }

} // namespace

tagGaijiGeometry tagGaijiGeometry::ForFrame(int frameWidth, int frameHeight, int scrollBarWidth) {
    tagGaijiGeometry g;
    // A frame 530 wide with a scroll bar of 17 gives width 505, margin 40 and cell (505 - 40 - 5)
    // / 10 - 6 = 40.
    g.width = frameWidth - scrollBarWidth - 2 * kBorder;
    g.height = frameHeight - 2 * kBorder;
    // The multiplication comes first; 40 / 505 alone would be 0 in integers.
    g.margin = g.width * 40 / 505;
    g.cell = (g.width - g.margin - 5) / GAIJI_COLUMNS - 6;
    return g;
}

tagGaijiGeometry tagGaijiGeometry::ForWidth(int frameWidth, int scrollBarWidth) {
    tagGaijiGeometry g = ForFrame(frameWidth, 0, scrollBarWidth);
    // Replaces the height of -8 that the frame height 0 gave; cells of 40 need 5 * 48 = 240.
    g.height = GAIJI_LINES * (g.cell + 8);
    return g;
}

tagGaijiRect tagGaijiGeometry::CellRect(int i) const {
    const int line = i / GAIJI_COLUMNS, column = i % GAIJI_COLUMNS;
    return {margin + 6 + column * (cell + 6), 4 + line * (cell + 8), cell, cell};
}

tagGaijiRect tagGaijiGeometry::FrameRect(int i) const {
    const int line = i / GAIJI_COLUMNS, column = i % GAIJI_COLUMNS;
    // Three pixels wider than the cell's picture on each side. With cells of 40, frames touch
    // across (46 wide, pitch 46) and leave two pixel rows between lines (46 high, pitch 48), where
    // DrawGaijiMargin puts its rules.
    return {margin + 3 + column * (cell + 6), 1 + line * (cell + 8), cell + 6, cell + 6};
}

int tagGaijiGeometry::CellAt(int x, int y, int frameWidth, int frameHeight) const {
    // IsUsable guards the divisions below, as it demands a cell size above 0.
    if (!IsUsable() || x < margin + kBorder || y < 0 || x >= frameWidth || y >= frameHeight) {
        return -1;
    }
    const int column = (x - kBorder - margin - 3) / (cell + 6);
    const int line = (y - kBorder) / (cell + 8);
    const int i = GAIJI_COLUMNS * line + column;
    // Without the column test, a point right of the tenth column would count as the first cell of
    // the next line.
    return i < GAIJI_CELLS && column < GAIJI_COLUMNS ? i : -1;
}

void DrawGaijiGlyph(CRasterCanvas& canvas, std::span<const std::uint8_t> words, int x0, int y0, double unitsPerPixel) {
    tagCanvasPen pen;
    pen.m_color = GAIJI_GLYPH_BLUE;
    canvas.SelectPen(pen);
    const double s = unitsPerPixel;
    // The position is summed in whole stitch units and scaled afresh for each stitch, so rounding
    // losses do not add up along the glyph.
    long long X = 0, Y = 0;
    bool penUp = true;
    for (std::size_t at = 0; at + 1 < words.size(); at += 2) {
        const std::uint8_t a = words[at];
        const std::uint8_t b = words[at + 1];
        if (a == STITCH_ESCAPE) {
            if (b == STITCH_CMD_END) {
                return;
            }
            if (CommandTakesOperand(b) && at + 3 < words.size()) {
                // A move just shifts the position; MoveTo waits for the next stitch, so several
                // moves in a row cost one.
                if (IsMoveCommand(b)) {
                    penUp = true;
                    X += static_cast<std::int8_t>(words[at + 2]);
                    Y += static_cast<std::int8_t>(words[at + 3]);
                }
                at += 2;
            }
            continue;  // a command that takes no operand draws nothing
        }
        const int dx = static_cast<std::int8_t>(a), dy = static_cast<std::int8_t>(b);
        const int px = x0 + Trunc(static_cast<double>(X) / s), py = y0 - Trunc(static_cast<double>(Y) / s);
        if (penUp) {
            canvas.MoveTo(px, py);
            penUp = false;
        }
        canvas.LineTo(px + Trunc(dx / s), py - Trunc(dy / s));
        X += dx;
        Y += dy;
    }
}

CRasterCanvas MakeGaijiCellPicture(std::span<const std::uint8_t> words, int cellSize) {
    // At least 1, so that the division by side below holds for a cell size of 0 as well.
    const int side = std::max(1, 2 * cellSize);
    CRasterCanvas canvas(side, side, GAIJI_WHITE);
    canvas.SetYUp(false);
    // A cell of 40 gives side 80, a start at (2, 76) and 208 / 80 = 2.6 units per pixel.
    DrawGaijiGlyph(canvas, words, 2, side - 4, kPictureUnits / side);
    return canvas;
}

void DrawGaijiCellFrame(CPadPixels& picture, const tagGaijiGeometry& geometry, int cell, bool pressed) {
    const int side = geometry.cell + 6;
    CPadPixels frame(side, side, GAIJI_WHITE);
    if (pressed) {
        frame.HorizontalLine(0, side, 0, GAIJI_DARK_GREY);
        frame.VerticalLine(0, 0, side, GAIJI_DARK_GREY);
        frame.HorizontalLine(1, side - 1, 1, GAIJI_DARK_GREY);
        frame.VerticalLine(1, 1, side - 1, GAIJI_DARK_GREY);
    } else {
        frame.HorizontalLine(0, side, side - 1, GAIJI_DARK_GREY);
        frame.VerticalLine(side - 1, 0, side, GAIJI_DARK_GREY);
        frame.HorizontalLine(1, side - 1, side - 2, GAIJI_DARK_GREY);
        frame.VerticalLine(side - 2, 1, side - 1, GAIJI_DARK_GREY);
    }
    // The outline from (2, 2) to (c + 3, c + 3), its right and bottom edge left out.
    const int far = geometry.cell + 2;
    frame.HorizontalLine(2, far + 1, 2, GAIJI_LIGHT_GREY);
    frame.HorizontalLine(2, far + 1, far, GAIJI_LIGHT_GREY);
    frame.VerticalLine(2, 2, far + 1, GAIJI_LIGHT_GREY);
    frame.VerticalLine(far, 2, far + 1, GAIJI_LIGHT_GREY);
    const tagGaijiRect place = geometry.FrameRect(cell);
    // ANDing keeps the glyph visible, since the white parts of the frame leave the picture
    // unchanged.
    picture.AndPicture(frame, place.x, place.y);
}

tagGaijiMargin GaijiMarginOf(const GaijiCellRecords& cells) {
    tagGaijiMargin margin;
    margin.rows = GaijiLineRows(cells);
    margin.labelled[0] = true;
    for (std::size_t line = 1; line < GAIJI_LINES; ++line) {
        margin.labelled[line] = margin.rows[line] != margin.rows[line - 1];
    }
    return margin;
}

void DrawGaijiMargin(CPadPixels& picture, const tagGaijiGeometry& geometry, const tagGaijiMargin& margin,
                     COLORREF face) {
    const int q = geometry.margin, h = geometry.height;
    // The fill and the three edge lines cover x from 0 to q + 2; the first cell frame starts at q
    // + 3.
    picture.FillRect(0, 0, q, h, face);
    picture.VerticalLine(q, 0, h, GAIJI_WHITE);
    picture.VerticalLine(q + 1, 0, h, GAIJI_DARK_GREY);
    picture.VerticalLine(q + 2, 0, h, GAIJI_DARK_GREY);
    for (int line = 1; line < GAIJI_LINES; ++line) {
        if (!margin.labelled[static_cast<std::size_t>(line)]) continue;
        const int y = line * (geometry.cell + 8);
        picture.HorizontalLine(2, geometry.width - 2, y - 1, GAIJI_RULE_GREY);
        picture.HorizontalLine(2, geometry.width - 2, y, GAIJI_WHITE);
    }
}
