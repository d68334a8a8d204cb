/*
 * Works out the zoom levels of a preview, the canvas size at each level and the scroll bars that
 * move the area over that canvas. One of the two Make functions has to run first, as it stores the
 * area and the scale that the later steps use. Zooming and scrolling then change only the level
 * index and the bar positions, and both go through OrdScrollBar::Set, which keeps a position
 * within its range.
 */
#include "Brodaline/shapeconv/OrdPreviewZoom.h"

#include <algorithm>
#include <cmath>

void OrdScrollBar::Set(int newRange, int newPosition) {
    range = std::max(newRange, 0);
    position = std::clamp(newPosition, 0, range);
}

int OrdScrollRequest(int position, int maximum, OrdScrollCode code, int thumb, bool extraPageLine) {
    switch (code) {
    case OrdScrollCode::LineUp:
        return position > 0 ? position - 1 : position;
    case OrdScrollCode::LineDown:
        return position < maximum ? position + 1 : position;
    case OrdScrollCode::PageUp:
        // Page steps may leave the range, as from 4 to -6; the caller has to limit the result, as
        // Scroll does through Set.
        position -= 10;
        return extraPageLine && position > 0 ? position - 1 : position;
    case OrdScrollCode::PageDown:
        position += 10;
        return extraPageLine && position < maximum ? position + 1 : position;
    case OrdScrollCode::Thumb:
        return thumb;
    case OrdScrollCode::Top:
        return 0;
    case OrdScrollCode::Bottom:
        return maximum;
    default:
        return position;
    }
}

int OrdDevicePixels(int tenthsOfMm, double pixelsPerMm) {
    return static_cast<int>(std::lround(tenthsOfMm / 10.0 * pixelsPerMm));
}

void COrdPreviewZoom::MakeFamilyLevels(int areaWidth, int areaHeight, double pixelsPerMm) {
    m_lineLayout = false;
    m_areaWidth = areaWidth;
    m_areaHeight = areaHeight;
    m_pixelsPerMm = pixelsPerMm;
    // At least one pixel, because the spans are divisors below.
    m_spanWidth = m_spanHeight = std::max(OrdDevicePixels(5000, pixelsPerMm), 1);
    const int px135 = std::max(OrdDevicePixels(1350, pixelsPerMm), 1);
    // The smaller ratio makes the whole square fit, the larger one below makes it cover the area.
    // A 300 by 300 area at 4 pixels per mm gives 300 / 2000 = 15 % and 300 / 540 = 55 %, and level
    // 3 is 15 + 3 * 4.06, cut to 27 %.
    const double low = std::min(double(areaWidth) / m_spanWidth, double(areaHeight) / m_spanHeight) * 100;
    const double high = std::max(double(areaWidth) / px135, double(areaHeight) / px135) * 100;
    m_levels.clear();
    for (int i = 0; i < 10; ++i) {
        m_levels.push_back(static_cast<int>(low + i * (high - low) / 10));
    }
    m_levels.push_back(static_cast<int>(high));
    m_index = 3;
    SetBars(Level(), true);
}

void COrdPreviewZoom::MakeLineLevels(int areaWidth, int areaHeight, int hoopLimit, double pixelsPerMm) {
    m_lineLayout = true;
    m_areaWidth = areaWidth;
    m_areaHeight = areaHeight;
    m_pixelsPerMm = pixelsPerMm;
    m_spanWidth = std::max(OrdDevicePixels(hoopLimit + 400, pixelsPerMm), 1);
    m_spanHeight = 0;
    const int e = std::max(OrdDevicePixels(1350, pixelsPerMm), 1);
    // Capped at 100 %, so a wide area does not enlarge the line at the first level.
    const double z0 = std::min(double(areaWidth) / m_spanWidth * 100, 100.0);
    const double z7 = double(areaWidth) / e * 100;
    m_levels.clear();
    for (int t = 0; t < 7; ++t) {
        m_levels.push_back(static_cast<int>(z0 + t * (z7 - z0) / 7));
    }
    m_levels.push_back(static_cast<int>(z7));
    m_index = 5;
    SetBars(Level(), true);
}

// The canvas is never smaller than the area, so the scroll range cannot go negative and is 0 when
// everything fits.
int COrdPreviewZoom::CanvasWidthAt(int level) const { return std::max(level * m_spanWidth / 100, m_areaWidth); }

int COrdPreviewZoom::CanvasHeightAt(int level) const {
    if (m_lineLayout) {
        return std::max(m_areaHeight * level / 100, m_areaHeight);
    }
    return std::max(level * m_spanHeight / 100, m_areaHeight);
}

void COrdPreviewZoom::SetBars(int previousLevel, bool first) {
    const int width = CanvasWidth();
    const int height = CanvasHeight();
    const int hRange = width - m_areaWidth;
    const int vRange = m_lineLayout ? 0 : height - m_areaHeight;
    if (first) {
        m_horizontal.Set(hRange, hRange / 2);
        m_vertical.Set(vRange, vRange / 2);
        return;
    }
    // The middle of the view stays where it was.
    const int oldWidth = CanvasWidthAt(previousLevel);
    const int oldHeight = CanvasHeightAt(previousLevel);
    // Half the growth of the canvas is added to the position, which keeps the view's pixel
    // distance from the canvas centre. For a 300-pixel area, 400 on a canvas of 1000 becomes 500
    // on one of 1200, 50 pixels right of the centre both times.
    m_horizontal.Set(hRange, m_horizontal.position - (oldWidth - width) / 2);
    m_vertical.Set(vRange, m_vertical.position - (oldHeight - height) / 2);
}

bool COrdPreviewZoom::Step(int delta) {
    const int next = m_index + delta;
    if (next < 0 || next >= LevelCount()) {
        return false;
    }
    // The old level is read before m_index changes, since SetBars needs the canvas size at both.
    const int previous = Level();
    m_index = next;
    SetBars(previous, false);
    return true;
}

bool COrdPreviewZoom::ZoomIn() { return Step(1); }

bool COrdPreviewZoom::ZoomOut() { return Step(-1); }

void COrdPreviewZoom::Scroll(bool horizontal, OrdScrollCode code, int thumb) {
    OrdScrollBar& bar = horizontal ? m_horizontal : m_vertical;
    bar.Set(bar.range, OrdScrollRequest(bar.position, bar.range, code, thumb));
}
