#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "Brodaline/lettering/GaijiIndex.h"
#include "Brodaline/lettering/PadPixels.h"

class CRasterCanvas;

// A rectangle of the grid picture, in pixels.
struct tagGaijiRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The extra-character grid in pixels: a picture W x H drawn 4 pixels inside its frame, with a
// kana-row margin q wide on the left and 10 x 5 cells of c pixels, each drawn at 2c and shrunk.
struct tagGaijiGeometry {
    int width = 0;   // W
    int height = 0;  // H
    int margin = 0;  // q
    int cell = 0;    // c

    // From the frame that holds the grid and the scroll bar.
    static tagGaijiGeometry ForFrame(int frameWidth, int frameHeight, int scrollBarWidth);
    // For a frame of that width as high as five lines of cells need.
    static tagGaijiGeometry ForWidth(int frameWidth, int scrollBarWidth);
    // The frame's size.
    int FrameWidth(int scrollBarWidth) const { return width + scrollBarWidth + 8; }
    int FrameHeight() const { return height + 8; }
    bool IsUsable() const { return width > 0 && height > 0 && cell > 0; }
    int PictureSize() const { return 2 * cell; }
    // Where cell i's picture and its frame lie in the grid picture.
    tagGaijiRect CellRect(int i) const;
    tagGaijiRect FrameRect(int i) const;
    // The cell under a point of the frame (the grid picture starts at (4, 4)); -1 when the point
    // is in the margin, outside the frame or on no cell.
    int CellAt(int x, int y, int frameWidth, int frameHeight) const;
};

// The colours of the grid.
constexpr COLORREF GAIJI_GLYPH_BLUE = 0xFF0000;   // RGB (0, 0, 255)
constexpr COLORREF GAIJI_DARK_GREY = 0x646464;    // RGB (100, 100, 100)
constexpr COLORREF GAIJI_LIGHT_GREY = 0xD2D2D2;   // RGB (210, 210, 210)
constexpr COLORREF GAIJI_RULE_GREY = 0x969696;    // RGB (150, 150, 150)
constexpr COLORREF GAIJI_WHITE = 0xFFFFFF;

// Draws a character's stitch words: 208 units span the picture's edge, the start lies at
// (x0, y0) near its bottom-left corner and y points up. Moves lift the pen, a colour change
// and its operand are skipped, the end command ends the drawing.
void DrawGaijiGlyph(CRasterCanvas& canvas, std::span<const std::uint8_t> words, int x0, int y0, double unitsPerPixel);
// A cell's picture at twice the cell size: white, the character in blue.
CRasterCanvas MakeGaijiCellPicture(std::span<const std::uint8_t> words, int cellSize);

// A cell's frame ANDed onto the grid picture: raised under the cursor, sunken while pressed.
void DrawGaijiCellFrame(CPadPixels& picture, const tagGaijiGeometry& geometry, int cell, bool pressed);

// The kana-row margin: the row of each line, the lines that start a new row (a rule above
// them and their label) and where the labels go.
struct tagGaijiMargin {
    std::array<int, GAIJI_LINES> rows{};
    std::array<bool, GAIJI_LINES> labelled{};
    int LabelX() const { return 5; }
    int LabelY(const tagGaijiGeometry& geometry, int line) const { return line * (geometry.cell + 8) + 5; }
};
tagGaijiMargin GaijiMarginOf(const GaijiCellRecords& cells);
// The margin's face, its edge and the rules between kana rows (the labels are text, drawn by
// the window over the picture).
void DrawGaijiMargin(CPadPixels& picture, const tagGaijiGeometry& geometry, const tagGaijiMargin& margin,
                     COLORREF face);
