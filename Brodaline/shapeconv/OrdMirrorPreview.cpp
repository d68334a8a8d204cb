/*
 * Builds a mirrored copy of the pattern's points and draws it as a scrollable polyline. SetStx
 * comes before RebuildMirror, which reads the bytes; SetArea sets the sizes that PixelOf,
 * ScrollEnabled and Paint rely on.
 */
#include "Brodaline/shapeconv/OrdMirrorPreview.h"

#include <algorithm>

#include "Brodaline/shapeconv/OrdPatternLayout.h"
#include "Brodaline/shapeconv/StxPattern.h"
#include "embroidery/RasterCanvas.h"

void COrdMirrorPreview::SetStx(const std::uint8_t* stx, std::size_t size) {
    m_stx = stx;
    m_stxSize = stx ? size : 0;
}

void COrdMirrorPreview::RebuildMirror(int widthMirror, int lengthMirror) {
    // Cleared first, so unusable bytes leave an empty drawing and not the previous one.
    m_points.clear();
    if (m_stx == nullptr || !IsUsableStxImage(m_stx, m_stxSize)) {
        return;
    }
    COrdPatternLayout engine;
    engine.Init(m_stx, m_stxSize);
    engine.ParsePattern();
    engine.ApplyMirror(widthMirror, lengthMirror);
    // Never more points than the pattern has records.
    const int room = StxU16(m_stx, STX_RECORD_COUNT);
    const int count = std::min({engine.PointCount(), room, static_cast<int>(engine.Points().size())});
    if (count > 0) {
        // The points are copied out before the engine is freed.
        m_points.assign(engine.Points().begin(), engine.Points().begin() + count);
    }
    engine.Free();
}

void COrdMirrorPreview::SetArea(int width, int height) {
    m_canvasWidth = width;
    m_canvasHeight = 7 * height;
    m_areaHeight = height;
    // An area 400 high gives a canvas of 2800 and a scroll range of 2400.
    m_bar.Set(m_canvasHeight - height, 0);
}

std::pair<int, int> COrdMirrorPreview::PixelOf(const OrdPatternPoint& point) const {
    // In a canvas 300 wide, lateral 100 and feed 60 land on (200, 50). Integer division drops the
    // half pixel towards zero.
    return {m_canvasWidth / 2 + point.lateral / 2, 20 + point.feed / 2};
}

bool COrdMirrorPreview::ScrollEnabled() const {
    int deepest = 0;
    for (const OrdPatternPoint& p : m_points) {
        deepest = std::max(deepest, PixelOf(p).second);
    }
    return !m_points.empty() && m_areaHeight < deepest;
}

void COrdMirrorPreview::Scroll(OrdScrollCode code, int thumb) {
    m_bar.Set(m_bar.range, OrdScrollRequest(m_bar.position, m_bar.range, code, thumb, true));
}

void COrdMirrorPreview::Paint(CRasterCanvas& area) const {
    area.Fill(0xFFFFFF);
    area.SetYUp(false);
    // At scroll position 300, canvas row 500 appears on row 200 of the area.
    area.SetOrigin(0, -m_bar.position);
    if (m_points.size() < 1) {
        return;
    }
    area.SelectPen({0x000000, 1, CANVAS_PEN_SOLID});
    const auto [x0, y0] = PixelOf(m_points[0]);
    area.MoveTo(x0, y0);
    for (std::size_t i = 1; i < m_points.size(); ++i) {
        const auto [x, y] = PixelOf(m_points[i]);
        area.LineTo(x, y);
    }
}
