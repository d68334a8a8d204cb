#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Brodaline/setup/PrintSetup.h"
#include "Brodaline/views/PrintPage.h"
#include "embroidery/EmbRect.h"
#include "embroidery/RasterCanvas.h"

class CEmbData;

// Template modes of the print setup: the contour of the stitched area, or the stitches in
// their thread colours.
constexpr int PRINT_TEMPLATE_OUTLINE = 0;
constexpr int PRINT_TEMPLATE_COLOR = 1;

// How far each further tile of a row or column starts after the one before: the tile less
// the 10 mm the two overlap (half a tile on paper too small for that).
int PrintTileStep(int tile);
// Tiles for an extent (0.1 mm) on tiles of `tile`: one when it fits, else one more for every
// step it takes to reach the end, so that nothing of the extent is left off
// (1 + ceil((extent - tile) / step)); at most kMaxPrintTiles.
int PrintTileCount(long long extent, int tile);
constexpr int kMaxPrintTiles = 1000;

// The finest resolution the page image is drawn at: one pixel per 0.1 mm (254 dpi); a printer
// of more scales it up, a print preview draws at its own lower resolution.
constexpr double kPrintPixelsPerMm = 10.0;
// A paper coordinate (0.1 mm) as a pixel at pixelsPerMm, rounded half away from zero.
int PrintPixel(long long units, double pixelsPerMm);

// The largest raster a page is ever drawn on: a band of at most 100 mm height, 4096 pixels
// width and 2^21 pixels (8 MB), whatever the printer's resolution and the paper.
constexpr int kMaxStripHeight = 1000;
constexpr int kMaxStripWidth = 4096;
constexpr long long kMaxStripPixels = 1LL << 21;
// The largest silhouette the outline template is traced from (cells); a larger design is
// traced at a lower resolution.
constexpr long long kMaxOutlineCells = 1LL << 21;

// The print state of the layout printing: what the print setup chose (template mode, header
// text, marks) and, for one print job, the flattened design that stands for the page image of
// the whole layout at true size, with its grid of page tiles. The program keeps one
// (GetEmbPrint) that the print setup writes; each job works on a copy of it.
//
// The page image is a picture in 0.1 mm units, never made whole: x runs right from its left
// edge, y up with its top edge at 0, so all of it lies at y <= 0; a margin of 1 mm beyond its
// right and bottom edges holds the pen of lines drawn along them. It holds a 10 mm grid and a
// cross through the hoop centre (the layout origin) and the design, and is printed in tiles
// that overlap by 10 mm; each tile is drawn in bands of bounded size (RenderStrip).
class CEmbPrint {
public:
    CEmbPrint() = default;
    CEmbPrint(const CEmbPrint&) = default;
    CEmbPrint& operator=(const CEmbPrint&) = default;
    virtual ~CEmbPrint() = default;

    // Print Setup's OK: the template mode and the header text; the placement mark, the
    // centre cross and the grid are printed for the outline and colour templates and not for
    // any other mode.
    void ApplySetup(int templateMode, std::u16string headerText);
    void ApplySetup(const CPrintSetupValues& values) { ApplySetup(values.m_nTemplateMode, values.m_strHeader); }
    // What the print setup dialog starts from: the template mode and header of the last setup.
    CPrintSetupValues SetupValues() const { return {m_templateMode, m_headerText}; }

    // The page rectangle in the printer mapping: the paper less the margins (5 mm each).
    EmbRect GetPrintPageRect(const tagPrintPaper& paper) const;
    // The width and height of one tile of the page image on a page.
    int TileWidth(const EmbRect& page) const;
    int UsableHeight(const EmbRect& page) const;
    // Pages for a layout box (0.1 mm) on a page: across x down, 1 for an empty box.
    int CountPages(const EmbRect& box, const EmbRect& page) const;

    // Prepares a job: the design box and position, the tile grid, the page image's size and
    // origin and, for the outline template, the traced contour. The design is the flattened
    // layout (hoop-centred, identity transform). Without a design, with one that has no
    // stitches or on a page too small for a tile, the job has no page image: it is one blank
    // page. Returns the page count.
    int BeginPrintDesign(std::shared_ptr<const CEmbData> design, const EmbRect& page, bool preview);
    // Ends the job: the design and the contour are let go.
    void EndPrintDesign();

    bool HasPageImage() const { return m_design != nullptr; }
    int GetPageCount() const { return m_pagesAcross * m_pagesDown; }

    // Everything page `page` (from 1) prints on a page rectangle: the tile's bands of the page
    // image, the placement mark and the joining lines, the header line (the header text, or
    // the title while it is empty) and the footer with the design size and the page number.
    // Blank without a page image or for a page outside the tile grid.
    tagPrintPage PlanPage(int page, const EmbRect& pageRect, std::u16string_view title) const;
    // Draws one band of the page image: the grid, the centre cross and the design in its
    // template. The raster has pixelsPerMm (at most kPrintPixelsPerMm) and covers the pixels
    // of the band's paper rectangle, from PrintPixel(paperX) to PrintPixel(paperX + width) and
    // from PrintPixel(-paperY) down, so that bands of one page meet without a gap.
    CRasterCanvas RenderStrip(const tagPrintStrip& strip, double pixelsPerMm = kPrintPixelsPerMm) const;

    // The flattened design of the job, which stands for the page image; null when none.
    std::shared_ptr<const CEmbData> m_design;
    int m_imageWidth = 0;  // 0.1 mm
    int m_imageHeight = 0;
    // Extent box of the design relative to its position (y up), and the position, rounded.
    EmbRect m_designBox;
    int m_designX = 0;
    int m_designY = 0;
    // Where the layout origin (hoop centre) lies in the page image; y is 0 or negative.
    int m_imageOriginX = 0;
    int m_imageOriginY = 0;
    int m_pagesAcross = 1;
    int m_pagesDown = 1;
    int m_gridStepX = 100;
    int m_gridStepY = 100;
    int m_templateMode = PRINT_TEMPLATE_OUTLINE;
    bool m_placementMark = true;
    bool m_centreCross = true;
    bool m_grid = true;
    // The contour of the outline template as polylines in layout units; null when none.
    std::shared_ptr<const std::vector<std::vector<tagCanvasPoint>>> m_outline;
    // Resolution of the silhouette the contour is traced from (a screen's, 96 dpi).
    double m_outlinePixelsPerMm = 96.0 / 25.4;
    int m_marginLeft = 50;
    int m_marginTop = 50;
    int m_marginRight = 50;
    int m_marginBottom = 50;
    int m_headerHeight = 80;
    int m_footerHeight = 100;
    // Printed in the header band; empty means the document title.
    std::u16string m_headerText;
    // The job draws for the print preview (thinner stitches).
    bool m_preview = false;

private:
    struct Tile;
    Tile TileOf(const EmbRect& page) const;
    void AddStrips(tagPrintPage& out, const Tile& tile, int startX, int startY, int width, int height) const;
    void AddPlacementMark(tagPrintPage& out, const Tile& tile, int startX, int startY) const;
    void AddJoiningLines(tagPrintPage& out, const Tile& tile, int column, int row) const;
    void AddTexts(tagPrintPage& out, const EmbRect& pageRect, const Tile& tile, int page,
                  std::u16string_view title) const;
    void DrawGrid(CCanvas& canvas, const EmbRect& area) const;
    void DrawCentreCross(CCanvas& canvas, const EmbRect& area) const;
    void DrawDesign(CCanvas& canvas) const;
};

// The program's one print state, read by every print job and written by the print setup.
CEmbPrint& GetEmbPrint();
