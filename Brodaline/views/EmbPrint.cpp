/*
 * Lays a flattened embroidery design out over numbered paper pages and draws the picture on them
 * in bands of limited size. BeginPrintDesign fixes the tile counts, the image size and the image
 * origin, and PlanPage and RenderStrip read that state, so it has to run first. PlanPage turns a
 * page number into bands, mark lines and texts in paper coordinates, and RenderStrip later draws
 * one such band by mapping layout units to paper pixels. EndPrintDesign returns the state to a
 * single blank page, while the setup choices outlive the job.
 */
#include "Brodaline/views/EmbPrint.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "Brodaline/views/DesignOutline.h"
#include "Brodaline/views/MetricCanvas.h"
#include "Brodaline/views/PrintTexts.h"
#include "embroidery/DrawCtrl.h"
#include "embroidery/EmbData.h"
#include "embroidery/EmbMath.h"

namespace {

constexpr int kOverlap = 100;  // neighbouring tiles share 10 mm
constexpr int kImageMargin = 10;  // beyond the image's right and bottom edges
constexpr COLORREF kGridColor = 0xDCDCDC;
constexpr COLORREF kCrossColor = 0x969696;
constexpr int kGridPen = 2;
// The placement mark: arms of 40 mm, an arrowhead 6 mm long and 2 mm wide at the upper end,
// every stroke first in a 2 mm white pen and then in a 0.6 mm black one, small circles of
// 0.6 mm radius at the arm ends.
constexpr int kMarkArm = 400;
constexpr int kArrowLength = 60;
constexpr int kArrowHalfWidth = 10;
constexpr int kMarkUnderPen = 20;
constexpr int kMarkPen = 6;
constexpr int kMarkCircle = 6;
// Joining lines: 5 mm inside the tile's edge, dashes of 2 mm with gaps of 1 mm.
constexpr int kJoinInset = 50;
constexpr int kDash = 20;
constexpr int kDashGap = 10;

struct Segment {
    tagCanvasPoint from;
    tagCanvasPoint to;
};

// The part of a segment inside a rectangle (y up), or nothing when it lies outside.
std::optional<Segment> ClipSegment(Segment s, const EmbRect& r) {
    // The visible part is the range t0..t1 of the segment's parameter, narrowed by one edge after
    // another. A negative p means the segment enters across that edge, a positive p that it
    // leaves. Example: from x = -50 to 150 in a rectangle 0..100, dx is 200, the left edge gives
    // t0 = -50 / -200 = 0.25 and the right edge t1 = 150 / 200 = 0.75, so the part kept runs from
    // 0 to 100.
    double t0 = 0, t1 = 1;
    const double dx = s.to.m_x - s.from.m_x, dy = s.to.m_y - s.from.m_y;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {static_cast<double>(s.from.m_x) - r.left, static_cast<double>(r.right) - s.from.m_x,
                         static_cast<double>(s.from.m_y) - r.bottom, static_cast<double>(r.top) - s.from.m_y};
    for (int i = 0; i < 4; ++i) {
        // The segment runs parallel to this edge, so there is no crossing to divide for: it is
        // either wholly beyond the edge or not limited by it.
        if (p[i] == 0) {
            if (q[i] < 0) {
                return std::nullopt;
            }
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
    }
    // The segment would leave before it enters, so it misses the rectangle. Equal values are kept
    // as a single point.
    if (t0 > t1) {
        return std::nullopt;
    }
    const Segment in{{s.from.m_x + EmbRound(t0 * dx), s.from.m_y + EmbRound(t0 * dy)},
                     {s.from.m_x + EmbRound(t1 * dx), s.from.m_y + EmbRound(t1 * dy)}};
    return in;
}

// Points on the edge itself do not count. With y up, top is the larger y value.
bool StrictlyInside(tagCanvasPoint p, const EmbRect& r) {
    return p.m_x > r.left && p.m_x < r.right && p.m_y < r.top && p.m_y > r.bottom;
}

// The limit of 2^30 stays well below the int maximum, which leaves room to add margins and page
// offsets afterwards.
int Clamp(long long v) {
    return static_cast<int>(std::clamp<long long>(v, -(1LL << 30), 1LL << 30));
}

} // namespace

// The result is never below 1, because PrintTileCount divides by it. Examples: a tile of 1990
// steps by 1890, one of 150 by 75.
int PrintTileStep(int tile) {
    return tile > 2 * kOverlap ? tile - kOverlap : std::max(1, tile / 2);
}

// Example: an extent of 4000 on tiles of 1990 has step 1890, so more = (2010 + 1889) / 1890 = 2
// and three tiles are needed; two would reach only 3880. The cap also keeps the product of the
// counts across and down within an int.
int PrintTileCount(long long extent, int tile) {
    if (tile <= 0 || extent <= tile) {
        return 1;
    }
    const long long step = PrintTileStep(tile);
    const long long more = (extent - tile + step - 1) / step;
    return static_cast<int>(std::min<long long>(1 + more, kMaxPrintTiles));
}

// A tile of the page image on the page: below the header band and above the footer band,
// 1 mm in from the page's right and bottom edges.
struct CEmbPrint::Tile {
    EmbRect rect;
    int width = 0;
    int height = 0;
};

// Overwrites all three mark flags, so values set on them separately are lost. It belongs before
// BeginPrintDesign, which traces the contour only if the outline mode is already chosen.
void CEmbPrint::ApplySetup(int templateMode, std::u16string headerText) {
    m_templateMode = templateMode;
    m_headerText = std::move(headerText);
    const bool marks = templateMode == PRINT_TEMPLATE_OUTLINE || templateMode == PRINT_TEMPLATE_COLOR;
    m_placementMark = marks;
    m_centreCross = marks;
    m_grid = marks;
}

// The origin lies at the paper's offset from its top left corner and y runs up, so positions down
// the page are negative. Example: paper 2100 x 2970 with offsets of 30 and margins of 50 gives
// left 20, top -20, right 2020 and bottom -2890.
EmbRect CEmbPrint::GetPrintPageRect(const tagPrintPaper& paper) const {
    EmbRect page;
    page.left = m_marginLeft - paper.offsetX;
    page.top = paper.offsetY - m_marginTop;
    page.right = paper.width - paper.offsetX - m_marginRight;
    page.bottom = -(paper.height - paper.offsetY) + m_marginBottom;
    return page;
}

// This and UsableHeight must agree with the width and height of TileOf: the pages are counted with
// the former and the tiles placed with the latter.
int CEmbPrint::TileWidth(const EmbRect& page) const {
    return page.right - page.left - 10;
}

// Example: a page height of 2870 less 80 for the header, 100 for the footer and 10 leaves 2680.
int CEmbPrint::UsableHeight(const EmbRect& page) const {
    return page.top - page.bottom - m_headerHeight - m_footerHeight - 10;
}

CEmbPrint::Tile CEmbPrint::TileOf(const EmbRect& page) const {
    Tile t;
    t.rect = {page.left, page.top - m_headerHeight, page.right - 10, page.bottom + m_footerHeight + 10};
    t.width = t.rect.right - t.rect.left;
    t.height = t.rect.top - t.rect.bottom;
    return t;
}

// A box that is flat in one direction only is still counted in the other; its zero extent needs
// one tile.
int CEmbPrint::CountPages(const EmbRect& box, const EmbRect& page) const {
    const long long width = static_cast<long long>(box.right) - box.left;
    const long long height = static_cast<long long>(box.top) - box.bottom;
    if (width <= 0 && height <= 0) {
        return 1;
    }
    return PrintTileCount(width, TileWidth(page)) * PrintTileCount(height, UsableHeight(page));
}

// Page counts go back to 1 rather than 0, so GetPageCount still reports the one blank page.
void CEmbPrint::EndPrintDesign() {
    m_design.reset();
    m_outline.reset();
    m_imageWidth = 0;
    m_imageHeight = 0;
    m_designBox = {};
    m_designX = 0;
    m_designY = 0;
    m_imageOriginX = 0;
    m_imageOriginY = 0;
    m_pagesAcross = 1;
    m_pagesDown = 1;
}

// Clearing the old job first means that each early return below leaves a blank single page and
// nothing of the previous design.
int CEmbPrint::BeginPrintDesign(std::shared_ptr<const CEmbData> design, const EmbRect& page, bool preview) {
    EndPrintDesign();
    m_preview = preview;
    const int tileWidth = TileWidth(page);
    const int tileHeight = UsableHeight(page);
    if (!design || !design->HasValidStitches() || design->Layers().empty() || tileWidth <= 0 || tileHeight <= 0) {
        return GetPageCount();
    }
    // The drawing is untransformed (the flattened design has the identity transform).
    const EmbExtents e = design->GetLocalExtents(0, false, false, 100);
    const long long boxWidth = static_cast<long long>(e.left) + e.right;
    const long long boxHeight = static_cast<long long>(e.up) + e.down;
    if (boxWidth <= 0 && boxHeight <= 0) {
        return GetPageCount();
    }
    // The extents are distances from the design's position, so left and down are negated to become
    // coordinates.
    m_designBox = {-e.left, e.up, e.right, -e.down};
    m_designX = EmbRound(design->m_posX);
    m_designY = EmbRound(design->m_posY);
    m_pagesAcross = PrintTileCount(boxWidth, tileWidth);
    m_pagesDown = PrintTileCount(boxHeight, tileHeight);

    // The image holds at least one tile; the hoop centre lies in its middle unless the box
    // would not fit around it, in which case the box is centred instead.
    const long long width = std::max<long long>(tileWidth, boxWidth);
    const long long height = std::max<long long>(tileHeight, boxHeight);
    m_imageWidth = Clamp(width);
    m_imageHeight = Clamp(height);
    const long long left = static_cast<long long>(m_designX) + m_designBox.left;
    const long long right = static_cast<long long>(m_designX) + m_designBox.right;
    const long long top = static_cast<long long>(m_designY) + m_designBox.top;
    const long long bottom = static_cast<long long>(m_designY) + m_designBox.bottom;
    // Example: in an image 2000 wide a box from 900 to 1500 would end at 2500 with ox = 1000, so
    // ox becomes 1000 - 1200 = -200 and the box lies at 700..1300, in the middle.
    long long ox = width / 2;
    if (left + ox < 0 || right + ox > width) {
        ox = width / 2 - (left + right) / 2;
    }
    // Image y falls from 0 at the top to -height, hence the negative half and the reversed
    // comparisons.
    long long oy = -height / 2;
    if (top + oy > 0 || bottom + oy < -height) {
        oy = -height / 2 - (top + bottom) / 2;
    }
    m_imageOriginX = Clamp(ox);
    m_imageOriginY = Clamp(oy);
    // The pointer is moved here, so the trace below must read m_design; design is empty from now
    // on.
    m_design = std::move(design);
    if (m_templateMode == PRINT_TEMPLATE_OUTLINE) {
        m_outline = std::make_shared<const std::vector<std::vector<tagCanvasPoint>>>(
            TraceDesignOutline(*m_design, m_designX, m_designY, m_designBox, m_outlinePixelsPerMm));
    }
    return GetPageCount();
}

// pageRect must give the same tile size as the page passed to BeginPrintDesign, or the steps taken
// here no longer match the stored tile counts.
tagPrintPage CEmbPrint::PlanPage(int page, const EmbRect& pageRect, std::u16string_view title) const {
    tagPrintPage out;
    if (!HasPageImage() || page < 1 || page > GetPageCount()) {
        return out;
    }
    Tile tile = TileOf(pageRect);
    if (tile.width <= 0 || tile.height <= 0) {
        return out;
    }
    // Pages run along a row before going down: with three tiles across, page 5 is column 1 of row
    // 1, both counted from 0.
    const int column = (page - 1) % m_pagesAcross;
    const int row = (page - 1) / m_pagesAcross;
    // The tile shows the image from this point on. The image ends in a margin of 1 mm that
    // holds the pen of lines on its right and bottom edges: the last tile of a row or column
    // copies the rest of the image with it, reaching 1 mm further out on the page.
    const long long startX = static_cast<long long>(column) * PrintTileStep(tile.width);
    const long long startY = static_cast<long long>(row) * PrintTileStep(tile.height);
    // Example: with a tile of 1990, an image of 1990 leaves a rest of 2000, which is copied whole.
    // For an image of 4000 the second tile has a rest of 2120 and copies 1990, and the third
    // copies the remaining 230.
    const auto copy = [](long long rest, int size) {
        return static_cast<int>(rest <= size + kImageMargin ? std::max(rest, 0LL) : size);
    };
    const int width = copy(m_imageWidth + kImageMargin - startX, tile.width);
    const int height = copy(m_imageHeight + kImageMargin - startY, tile.height);
    // The rectangle only grows: a last tile with little image left keeps its full size, so the
    // mark and the joining lines still use the whole tile.
    tile.rect.right = std::max(tile.rect.right, tile.rect.left + width);
    tile.rect.bottom = std::min(tile.rect.bottom, tile.rect.top - height);
    AddStrips(out, tile, static_cast<int>(startX), static_cast<int>(startY), width, height);
    if (m_placementMark) {
        AddPlacementMark(out, tile, static_cast<int>(startX), static_cast<int>(startY));
    }
    AddJoiningLines(out, tile, column, row);
    AddTexts(out, pageRect, tile, page, title);
    return out;
}

void CEmbPrint::AddStrips(tagPrintPage& out, const Tile& tile, int startX, int startY, int width, int height) const {
    const int bandWidth = std::min(width, kMaxStripWidth);
    if (bandWidth <= 0 || height <= 0) {
        return;
    }
    // The pixel limit sets the height for wide bands and kMaxStripHeight for narrow ones: a width
    // of 4096 allows 512 rows, while 1990 would allow 1053 and is held to 1000. At the finest
    // resolution one unit is one pixel.
    const int bandHeight = static_cast<int>(std::clamp<long long>(kMaxStripPixels / bandWidth, 1, kMaxStripHeight));
    for (int dy = 0; dy < height; dy += bandHeight) {
        for (int dx = 0; dx < width; dx += bandWidth) {
            tagPrintStrip s;
            s.imageX = startX + dx;
            s.imageY = startY + dy;
            s.width = std::min(bandWidth, width - dx);
            s.height = std::min(bandHeight, height - dy);
            s.paperX = tile.rect.left + dx;
            s.paperY = tile.rect.top - dy;
            out.strips.push_back(s);
        }
    }
}

void CEmbPrint::AddPlacementMark(tagPrintPage& out, const Tile& tile, int startX, int startY) const {
    // Moves the layout origin from image to paper coordinates. startY is added because it counts
    // downwards while y runs up. The point may lie outside this tile; clipping then keeps whatever
    // reaches into it.
    const int x = static_cast<int>(tile.rect.left + static_cast<long long>(m_imageOriginX) - startX);
    const int y = static_cast<int>(tile.rect.top + static_cast<long long>(m_imageOriginY) + startY);
    const tagCanvasPoint tip{x, y + kMarkArm};
    const Segment strokes[] = {
        {{x - kMarkArm, y}, {x + kMarkArm, y}},
        {{x, y - kMarkArm}, tip},
        {tip, {x - kArrowHalfWidth, y + kMarkArm - kArrowLength}},
        {tip, {x + kArrowHalfWidth, y + kMarkArm - kArrowLength}},
    };
    // The pen is the outer loop so that all white strokes lie beneath all black ones. With the
    // loops swapped, the white of a later stroke would cut through black ones already drawn where
    // they meet.
    for (const tagCanvasPen pen : {tagCanvasPen{0xFFFFFF, kMarkUnderPen, CANVAS_PEN_SOLID},
                                   tagCanvasPen{0x000000, kMarkPen, CANVAS_PEN_SOLID}}) {
        for (const Segment& stroke : strokes) {
            if (const auto in = ClipSegment(stroke, tile.rect)) {
                out.lines.push_back({in->from, in->to, pen});
            }
        }
    }
    for (const tagCanvasPoint end : {tagCanvasPoint{x - kMarkArm, y}, tagCanvasPoint{x + kMarkArm, y},
                                     tagCanvasPoint{x, y - kMarkArm}, tip}) {
        if (StrictlyInside(end, tile.rect)) {
            out.circles.push_back({end, kMarkCircle, {0x000000, kMarkPen, CANVAS_PEN_SOLID}});
        }
    }
}

// Where tiles overlap by kOverlap, the lines of two neighbours mark the same place in the image:
// the right line of one is at its start + tile - 50, the left line of the next at start + (tile -
// 100) + 50. Changing the inset or the overlap alone would break this match.
void CEmbPrint::AddJoiningLines(tagPrintPage& out, const Tile& tile, int column, int row) const {
    const EmbRect& r = tile.rect;
    const tagCanvasPen pen{0x000000, 1, CANVAS_PEN_SOLID};
    const auto dashes = [&](tagCanvasPoint from, int length, bool horizontal) {
        for (int at = 0; at < length; at += kDash + kDashGap) {
            // The last dash is cut at the tile's end: for a length of 2680 it starts at 2670 and
            // is 10 long.
            const int end = std::min(length, at + kDash);
            if (horizontal) {
                out.lines.push_back({{from.m_x + at, from.m_y}, {from.m_x + end, from.m_y}, pen});
            } else {
                out.lines.push_back({{from.m_x, from.m_y - at}, {from.m_x, from.m_y - end}, pen});
            }
        }
    };
    if (column > 0) {
        dashes({r.left + kJoinInset, r.top}, tile.height, false);
    }
    if (row > 0) {
        dashes({r.left, r.top - kJoinInset}, tile.width, true);
    }
    if (column + 1 < m_pagesAcross) {
        dashes({r.right - kJoinInset, r.top}, tile.height, false);
    }
    if (row + 1 < m_pagesDown) {
        dashes({r.left, r.bottom + kJoinInset}, tile.width, true);
    }
}

void CEmbPrint::AddTexts(tagPrintPage& out, const EmbRect& pageRect, const Tile& tile, int page,
                         std::u16string_view title) const {
    out.texts.push_back({{pageRect.left + 70, tile.rect.top + 60}, PrintHeaderLine(m_headerText, title), false});
    const long long width = static_cast<long long>(m_designBox.right) - m_designBox.left;
    const long long height = static_cast<long long>(m_designBox.top) - m_designBox.bottom;
    // Measured from the page and not from the tile, whose bottom edge may have been moved down for
    // the image margin.
    const int footer = pageRect.bottom + m_footerHeight;
    out.texts.push_back({{pageRect.left + 70, footer - 20}, DesignSizeCaption(width, height), false});
    out.texts.push_back({{static_cast<int>((static_cast<long long>(pageRect.left) + pageRect.right) / 2), footer - 60},
                         PageNumberText(page), true});
}

int PrintPixel(long long units, double pixelsPerMm) {
    return CMetricCanvas::ToPixels(units, pixelsPerMm);
}

CRasterCanvas CEmbPrint::RenderStrip(const tagPrintStrip& strip, double pixelsPerMm) const {
    const double p = std::clamp(pixelsPerMm, 0.01, kPrintPixelsPerMm);
    const int left = PrintPixel(strip.paperX, p);
    const int top = PrintPixel(-static_cast<long long>(strip.paperY), p);
    // The size is the difference of two rounded edges, not a rounded width. Example: at 5 pixels
    // per mm two bands of 3 units have edges at 0, 2 and 3, so they get 2 and 1 columns; rounding
    // each width would give 2 + 2 and they would overlap.
    const int columns = PrintPixel(static_cast<long long>(strip.paperX) + strip.width, p) - left;
    const int rows = PrintPixel(static_cast<long long>(strip.height) - strip.paperY, p) - top;
    CRasterCanvas raster(std::max(columns, 0), std::max(rows, 0));
    // A layout point (X, Y) lies at (origin x + X, -origin y - Y) in the image, which the
    // band shows from (imageX, imageY) at (paperX, paperY) on the paper: the canvas takes
    // layout points to paper pixels, the raster's origin puts the band's corner at (0, 0).
    CMetricCanvas canvas(raster, p);
    // Example: with an image origin x of 995, imageX 0 and paperX 20, the logical origin is -1015,
    // so layout x = 0 falls at paper x 1015, which is 20 + 995.
    canvas.SetLogicalOrigin(strip.imageX - m_imageOriginX - strip.paperX, -(m_imageOriginY + strip.imageY + strip.paperY));
    raster.SetOrigin(-left, -top);
    // The band in layout units with y up. Example: for an image origin y of -1340, imageY 1000 and
    // height 1000, top is 340 and bottom is -660.
    const EmbRect area{strip.imageX - m_imageOriginX, -m_imageOriginY - strip.imageY,
                       strip.imageX + strip.width - m_imageOriginX, -m_imageOriginY - strip.imageY - strip.height};
    // The order decides what covers what: the cross goes over the grid and the design over both.
    if (m_grid) {
        DrawGrid(canvas, area);
    }
    if (m_centreCross) {
        DrawCentreCross(canvas, area);
    }
    DrawDesign(canvas);
    return raster;
}

void CEmbPrint::DrawGrid(CCanvas& canvas, const EmbRect& area) const {
    canvas.SelectPen({kGridColor, kGridPen, CANVAS_PEN_SOLID});
    // Rounds down to a multiple of the step. Integer division rounds towards zero, so negative
    // values with a remainder need one step less: -1017 with step 100 gives -1100, while -200
    // stays -200.
    const auto firstLine = [](int from, int step) {
        const int q = from / step;
        return (q - (from % step < 0 ? 1 : 0)) * step;
    };
    // A step of zero or less turns these lines off; the loop would not end with it. The lines
    // reach a pen width beyond the band, so one centred just outside still shows the part of its
    // width that falls inside.
    if (m_gridStepX > 0) {
        for (long long x = firstLine(area.left - kGridPen, m_gridStepX); x <= area.right + kGridPen; x += m_gridStepX) {
            canvas.MoveTo(static_cast<int>(x), area.top + kGridPen);
            canvas.LineTo(static_cast<int>(x), area.bottom - kGridPen);
        }
    }
    if (m_gridStepY > 0) {
        for (long long y = firstLine(area.bottom - kGridPen, m_gridStepY); y <= area.top + kGridPen; y += m_gridStepY) {
            canvas.MoveTo(area.left - kGridPen, static_cast<int>(y));
            canvas.LineTo(area.right + kGridPen, static_cast<int>(y));
        }
    }
}

// Layout coordinate 0 is the hoop centre, so the canvas must already have its logical origin set.
void CEmbPrint::DrawCentreCross(CCanvas& canvas, const EmbRect& area) const {
    canvas.SelectPen({kCrossColor, kGridPen, CANVAS_PEN_SOLID});
    canvas.MoveTo(0, area.top + kGridPen);
    canvas.LineTo(0, area.bottom - kGridPen);
    canvas.MoveTo(area.left - kGridPen, 0);
    canvas.LineTo(area.right + kGridPen, 0);
}

void CEmbPrint::DrawDesign(CCanvas& canvas) const {
    if (!m_design) {
        return;
    }
    if (m_templateMode == PRINT_TEMPLATE_COLOR) {
        CDrawCtrl renderer;
        renderer.m_applyTransform = false;
        renderer.m_replaceNearWhite = true;
        renderer.m_penWidth = m_preview ? 1 : 2;
        // The position is passed explicitly because the renderer's own transform is switched off
        // above.
        renderer.DrawData(m_design.get(), &canvas, 100, m_designX, m_designY);
    } else if (m_templateMode == PRINT_TEMPLATE_OUTLINE && m_outline) {
        canvas.SelectPen({0x000000, 1, CANVAS_PEN_SOLID});
        // The contour was traced with the design's position, so its points need no offset here.
        // Each polyline must hold at least one point, since the first is read unconditionally.
        for (const auto& line : *m_outline) {
            canvas.MoveTo(line.front().m_x, line.front().m_y);
            canvas.PolylineTo(line.data() + 1, line.size() - 1);
        }
    }
}

// Created on the first call and returned by reference, so changes made through it are seen by all
// later callers.
CEmbPrint& GetEmbPrint() {
    static CEmbPrint print;
    return print;
}
