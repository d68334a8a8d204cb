#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Brodaline/views/PaintWorkers.h"
#include "Brodaline/views/ViewBackgroundState.h"
#include "Brodaline/views/ViewGeometry.h"
#include "embroidery/RasterCanvas.h"

class CEmbCtrl;
class CEmbNode;
class CEmbViewModel;

// The off-screen buffers of a hoop view and the frame made from them. The background buffer
// (outside colour, hoop area, grid, centre lines, hoop outline) is rebuilt only when what it
// shows changes. The designs are kept in two layers so that a frame in the middle of a drag
// draws only what moves: the designs before the first selected one in sewing order lie on a
// copy of the background, those after the last selected one on a transparent layer drawn over
// the frame; only the designs from the first to the last selected one are drawn on every
// frame. A layer is drawn again when a design in it, the zoom, the scroll position, the
// background or the renderer's settings change, or after InvalidateDesigns. Designs wholly
// outside the buffer are left out; with nothing selected and no rubber band the frame is the
// lower layer itself.
class CEmbViewPainter {
public:
    // The value of the transparent pixels of the upper layer: no colour has its fourth byte set.
    static constexpr std::uint32_t kTransparent = 0xFF000000;

    CEmbViewPainter();

    // Rebuilds the background buffer now.
    void RebuildBackground(const CEmbViewModel& view);
    // Something changed in the designs that their positions and sizes may not show.
    void InvalidateDesigns() { ++m_designGeneration; }
    // How many threads draw a large repaint, whatever the load (1: the caller's thread only).
    // Unless set, a few: as many as the processors the program may run on that are idle.
    void SetThreads(int threads) {
        m_workers = std::make_unique<CPaintWorkers>(threads);
        m_threadsSet = true;
    }

    // The frame: the background, every placed design in sewing order, the frames of the
    // selected designs and the rubber band (when not empty), in client pixels. layout may be
    // null (only the background). The result lives until the next call.
    const CRasterCanvas& Paint(const CEmbViewModel& view, CEmbCtrl* layout, const ViewRect& band);

    // Changes whenever a buffer that Paint returns is drawn again: a frame at the same address
    // and of the same version holds the same pixels.
    std::uint64_t Version() const {
        return static_cast<std::uint64_t>(m_backgroundBuilds) + static_cast<std::uint64_t>(m_lowerBuilds) +
               static_cast<std::uint64_t>(m_upperBuilds) + static_cast<std::uint64_t>(m_frameCopies);
    }

    // How often each buffer was drawn and how many designs were drawn into them, for the tests
    // of what a frame draws.
    int m_backgroundBuilds = 0;
    int m_lowerBuilds = 0;
    int m_upperBuilds = 0;
    int m_designsDrawn = 0;
    int m_frameCopies = 0;

private:
    struct LayerKey {
        int backgroundBuild = -1;
        int zoom = 0;
        ViewPoint origin;
        int width = 0;
        int height = 0;
        double pixelsPerMm = 0;
        std::uint64_t renderer = 0;
        std::uint64_t designGeneration = 0;
        int from = 0;
        std::vector<std::uint64_t> nodes;

        bool operator==(const LayerKey&) const = default;
    };

    void EnsureBackground(const CEmbViewModel& view);
    LayerKey KeyFor(const CEmbViewModel& view, const CEmbCtrl& layout, int from, int to, bool withBackground) const;
    void DrawNodes(CRasterCanvas& raster, const CEmbViewModel& view, CEmbCtrl& layout, int from, int to);
    void DrawRows(CRasterCanvas& rows, int top, const CEmbViewModel& view, CEmbCtrl& layout,
                  const std::vector<CEmbNode*>& nodes);
    void DrawBand(const ViewRect& band);

    CRasterCanvas m_background;
    CRasterCanvas m_lower;
    CRasterCanvas m_upper;
    CRasterCanvas m_frame;
    bool m_hasBackgroundState = false;
    tagBackgroundState m_backgroundState;
    LayerKey m_lowerKey;
    LayerKey m_upperKey;
    bool m_upperUsed = false;
    std::uint64_t m_designGeneration = 0;
    std::unique_ptr<CPaintWorkers> m_workers;
    bool m_threadsSet = false;
};
