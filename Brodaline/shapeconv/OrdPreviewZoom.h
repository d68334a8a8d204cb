#pragma once

#include <vector>

// A scroll bar of a dialog preview: its position within 0..range.
struct OrdScrollBar {
    int range = 0;
    int position = 0;

    bool Enabled() const { return range > 0; }
    void Set(int newRange, int newPosition);  // the position is kept inside the range
};

// What a scroll bar was asked to do.
enum class OrdScrollCode { LineUp, LineDown, PageUp, PageDown, Thumb, Top, Bottom, Other };

// The position a preview's scroll handler asks for, before the bar keeps it inside its range:
// one step for a line, ten for a page, the thumb's position, the ends for top and bottom.
// extraPageLine (the Invert dialog) adds one more line step after a page step when the
// result is still inside the range.
int OrdScrollRequest(int position, int maximum, OrdScrollCode code, int thumb, bool extraPageLine = false);

// The zoom levels of a shape dialog's preview and its scroll bars. Millimetres become pixels
// at the pixels per millimetre given (the 0.1 mm mapping of the preview); a level is the
// percentage at which the design is drawn in that mapping.
class COrdPreviewZoom {
public:
    // The shape family: eleven levels from one where a 500 mm square fits the area to one
    // where a 135 mm square covers it; level 3 first, both bars in the middle.
    void MakeFamilyLevels(int areaWidth, int areaHeight, double pixelsPerMm);
    // The straight and tapering lines: eight levels from one where the hoop's longer side
    // (hoopLimit, 0.1 mm) plus 40 mm fits the width to one where 135 mm covers it; level 5
    // first; a horizontal bar only.
    void MakeLineLevels(int areaWidth, int areaHeight, int hoopLimit, double pixelsPerMm);

    int Level() const { return m_levels.empty() ? 100 : m_levels[m_index]; }
    int Index() const { return m_index; }
    int LevelCount() const { return static_cast<int>(m_levels.size()); }
    const std::vector<int>& Levels() const { return m_levels; }
    bool CanZoomIn() const { return m_index + 1 < LevelCount(); }
    bool CanZoomOut() const { return m_index > 0; }
    // One level in or out, keeping the middle of the view in place; false at the end.
    bool ZoomIn();
    bool ZoomOut();

    // The canvas the preview is drawn on at the current level, pixels.
    int CanvasWidth() const { return CanvasWidthAt(Level()); }
    int CanvasHeight() const { return CanvasHeightAt(Level()); }
    int AreaWidth() const { return m_areaWidth; }
    int AreaHeight() const { return m_areaHeight; }
    // Pixels per design unit (0.1 mm) at the current level.
    double PixelsPerUnit() const { return Level() / 100.0 * m_pixelsPerMm / 10.0; }
    // The straight and tapering lines' levels.
    bool IsLineLayout() const { return m_lineLayout; }
    bool HasVerticalBar() const { return !m_lineLayout; }

    // A scroll message of a bar: the new position, kept inside its range.
    void Scroll(bool horizontal, OrdScrollCode code, int thumb = 0);

    OrdScrollBar m_horizontal;
    OrdScrollBar m_vertical;

private:
    int CanvasWidthAt(int level) const;
    int CanvasHeightAt(int level) const;
    void SetBars(int previousLevel, bool first);
    bool Step(int delta);

    std::vector<int> m_levels;
    int m_index = 0;
    int m_areaWidth = 0;
    int m_areaHeight = 0;
    double m_pixelsPerMm = 96.0 / 25.4;
    int m_spanWidth = 0;   // pixels of the family's 500 mm or of the line's hoop side + 40 mm
    int m_spanHeight = 0;  // family only
    bool m_lineLayout = false;
};

// Device pixels of a length in 0.1 mm, rounded half away from zero.
int OrdDevicePixels(int tenthsOfMm, double pixelsPerMm);
