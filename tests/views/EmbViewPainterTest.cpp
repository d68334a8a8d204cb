// The edit view's frames: the layered drawing gives the same pixels as drawing every design in
// sewing order, and a drag step draws only what moves.
#include <gtest/gtest.h>

#include <vector>

#include "Brodaline/views/EmbEditViewModel.h"
#include "Brodaline/views/MetricCanvas.h"
#include "embroidery/RasterCanvas.h"
#include "tests/embroidery/LayoutBuilder.h"
#include "tests/views/EditViewFakes.h"
#include "tests/views/SampleLayoutView.h"

namespace {

struct Layered {
    Layered() : view(tagEditViewSettings{100, GRID_MODE_DOTTED, true, 0}, CLoMetricMapping(4.0)) {
        doc.m_view = &view;
        view.SetWindow(&window);
        view.Attach(&doc, &frame);
        doc.ChangeHoop(0);
        view.UpdateBufferSize({500, 460});
        view.OnInitialUpdate();
        for (int i = 0; i < 5; ++i) {  // overlapping designs of different colours
            nodes.push_back(layouttest::MakeBoxDesign(300, 200, -300 + 150 * i, -100 + 50 * i, 3 + 7 * i, 600).release());
            doc.m_layout.Append(nodes.back());
        }
        view.OnUpdate();
    }

    // Every design drawn in sewing order over the background, then the frames.
    CRasterCanvas Reference() {
        CRasterCanvas raster(view.m_client.cx, view.m_client.cy);
        view.DrawBackground(raster);
        const ViewPoint origin = view.BufferOrigin();
        {
            raster.SetOrigin(origin.x, origin.y);
            raster.SetYUp(true);
            CMetricCanvas canvas(raster, view.m_mapping.PixelsPerMm());
            for (CEmbNode* node : doc.m_layout.m_nodes) {
                doc.m_layout.m_drawCtrl.DrawData(node->AsData(), &canvas, view.m_zoom, 0, 0);
            }
        }
        raster.SetOrigin(0, 0);
        raster.SetYUp(false);
        doc.m_layout.m_pixelsPerInch = view.m_mapping.PixelsPerInch();
        doc.m_layout.DrawTracker(&raster, view.m_zoom, origin.x, origin.y);
        return raster;
    }

    FakeViewWindow window;
    FakeEditDocument doc{0};
    FakeEditFrame frame;
    CEmbEditViewModel view;
    std::vector<CEmbData*> nodes;
};

} // namespace

TEST(EmbViewPainter, LayeredFramesMatchDrawingEveryDesignInSewingOrder) {
    struct Case {
        std::vector<int> selected;
    };
    const Case cases[] = {{{}}, {{0}}, {{2}}, {{4}}, {{1, 3}}, {{0, 4}}};
    for (const Case& c : cases) {
        Layered l;
        for (int i : c.selected) {
            l.nodes[static_cast<std::size_t>(i)]->m_selected = true;
        }
        if (!c.selected.empty()) {
            l.doc.m_layout.m_current = l.nodes[static_cast<std::size_t>(c.selected.front())];
        }
        EXPECT_EQ(l.view.Paint().Pixels(), l.Reference().Pixels()) << c.selected.size();
        for (int step = 0; step < 3; ++step) {
            l.doc.m_layout.MoveSelected(7, -5);
            EXPECT_EQ(l.view.Paint().Pixels(), l.Reference().Pixels()) << step;
        }
    }
}

TEST(EmbViewPainter, DragStepDrawsOnlyTheDesignsBetweenTheFirstAndLastSelected) {
    Layered l;
    l.nodes[2]->m_selected = true;
    l.doc.m_layout.m_current = l.nodes[2];
    l.view.Paint();
    const CEmbViewPainter& p = l.view.m_painter;
    const int lower = p.m_lowerBuilds, upper = p.m_upperBuilds, background = p.m_backgroundBuilds;
    const int drawn = p.m_designsDrawn;
    for (int step = 0; step < 10; ++step) {
        l.doc.m_layout.MoveSelected(3, 3);
        l.view.Paint();
    }
    EXPECT_EQ(p.m_lowerBuilds, lower);
    EXPECT_EQ(p.m_upperBuilds, upper);
    EXPECT_EQ(p.m_backgroundBuilds, background);
    EXPECT_EQ(p.m_designsDrawn - drawn, 10);

    // A change below the selection that the document announces draws the layers again, and so
    // does a change of zoom.
    l.nodes[0]->m_layers[0].m_colorIndex = 40;
    l.view.OnUpdate();
    EXPECT_EQ(l.view.Paint().Pixels(), l.Reference().Pixels());
    EXPECT_EQ(p.m_lowerBuilds, lower + 1);
    EXPECT_EQ(p.m_upperBuilds, upper + 1);
    l.view.SetZoom(150);
    EXPECT_EQ(l.view.Paint().Pixels(), l.Reference().Pixels());

    // A design moved outside the selection without an update is noticed all the same.
    l.nodes[4]->Move(20, 0);
    EXPECT_EQ(l.view.Paint().Pixels(), l.Reference().Pixels());
}

TEST(EmbViewPainter, RubberBandIsADottedFrameOverTheDesigns) {
    Layered l;
    l.view.m_band = {40, 30, 140, 90};
    const CRasterCanvas& frame = l.view.Paint();
    EXPECT_EQ(frame.Pixel(40, 30), 0x808080u);
    EXPECT_EQ(frame.Pixel(139, 89) == 0x808080u || frame.Pixel(138, 89) == 0x808080u, true);
    l.view.m_band = {};
    EXPECT_NE(l.view.Paint().Pixel(40, 30), 0x808080u);
}

TEST(EmbViewPainter, WithNothingSelectedTheFrameIsTheLowerLayerItself) {
    Layered l;
    const CEmbViewPainter& p = l.view.m_painter;
    const CRasterCanvas* first = &l.view.Paint();
    EXPECT_EQ(&l.view.Paint(), first);
    EXPECT_EQ(p.m_frameCopies, 0);
    EXPECT_EQ(l.view.Paint().Pixels(), l.Reference().Pixels());
    // The rubber band and a selection are drawn on a copy; the layer keeps its pixels.
    l.view.m_band = {40, 30, 140, 90};
    EXPECT_EQ(l.view.Paint().Pixel(40, 30), 0x808080u);
    EXPECT_EQ(p.m_frameCopies, 1);
    l.view.m_band = {};
    EXPECT_EQ(l.view.Paint().Pixels(), l.Reference().Pixels());
    l.nodes[1]->m_selected = true;
    l.doc.m_layout.m_current = l.nodes[1];
    EXPECT_EQ(l.view.Paint().Pixels(), l.Reference().Pixels());
    EXPECT_EQ(p.m_frameCopies, 2);
}

TEST(EmbViewPainter, DesignsWhollyOutsideTheClientAreLeftOutWithTheSamePixels) {
    struct Case {
        int zoom;
        ViewPoint centre;  // thousandths of the scroll area
        int mostDrawn;
    };
    const Case cases[] = {{400, {640, 380}, 18}, {200, {120, 860}, 20}, {800, {500, 500}, 14}};
    for (const Case& c : cases) {
        layouttest::SampleLayoutView s({600, 500}, c.zoom, c.centre);
        const CRasterCanvas& frame = s.view.Paint();
        EXPECT_LE(s.view.m_painter.m_designsDrawn, c.mostDrawn) << c.zoom;
        EXPECT_GT(s.view.m_painter.m_designsDrawn, 0) << c.zoom;
        CRasterCanvas every(600, 500);
        s.view.DrawBackground(every);
        const ViewPoint origin = s.view.BufferOrigin();
        every.SetOrigin(origin.x, origin.y);
        CMetricCanvas canvas(every, s.view.m_mapping.PixelsPerMm());
        for (CEmbData* node : s.nodes) {
            s.doc.m_layout.m_drawCtrl.DrawData(node, &canvas, s.view.m_zoom, 0, 0);
        }
        EXPECT_EQ(frame.Pixels(), every.Pixels()) << c.zoom;
    }
}

// A large repaint is drawn in bands of rows on a few threads: whatever their number, the frames
// (whole, zoomed in and out, with a design selected and dragged) are those drawn on one thread.
TEST(EmbViewPainter, FramesDrawnOnSeveralThreadsAreThoseDrawnOnOne) {
    struct Case {
        int zoom;
        ViewPoint centre;
        int selected;  // -1: none
    };
    const Case cases[] = {{100, {500, 500}, -1}, {35, {500, 500}, -1}, {200, {450, 520}, -1}, {100, {500, 500}, 40}};
    for (const Case& c : cases) {
        std::vector<std::uint32_t> single;
        for (int threads : {1, 2, 3, 4}) {
            layouttest::SampleLayoutView s({1000, 777}, c.zoom, c.centre);
            s.view.m_painter.SetThreads(threads);
            if (c.selected >= 0) {
                s.Select({c.selected});
                s.view.Paint();
                s.doc.m_layout.MoveSelected(31, -17);
            }
            const CRasterCanvas& frame = s.view.Paint();
            if (threads == 1) {
                single = frame.Pixels();
            } else {
                EXPECT_EQ(frame.Pixels(), single) << "zoom " << c.zoom << ", " << threads << " threads";
            }
        }
    }
}
