// The edit view's frames of a layout of real designs keep their pixels: each case's frame is
// compared with the fingerprint of the frame the screen showed when the case was written (at the
// screen's 96 pixels per inch and at other resolutions, zoomed out and in, scrolled to the
// hoop's edge, with designs selected and dragged, with the rubber band).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/views/SampleLayoutView.h"

namespace {

// FNV-1a over the pixels.
std::uint64_t Fingerprint(const CRasterCanvas& frame) {
    std::uint64_t h = 0xCBF29CE484222325ULL;
    for (std::uint32_t p : frame.Pixels()) {
        for (int b = 0; b < 4; ++b) {
            h = (h ^ ((p >> (8 * b)) & 0xFF)) * 0x100000001B3ULL;
        }
    }
    return h;
}

// How many pixels are not the colour of the frame without designs.
int Inked(const CRasterCanvas& frame, const CRasterCanvas& empty) {
    int n = 0;
    for (std::size_t i = 0; i < frame.Pixels().size(); ++i) {
        n += frame.Pixels()[i] != empty.Pixels()[i];
    }
    return n;
}

} // namespace

TEST(SampleLayoutFrames, EveryFrameKeepsItsPixels) {
    struct Case {
        const char* name;
        double pixelsPerMm;
        int zoom;
        ViewPoint centre;  // thousandths of the scroll area
        std::vector<int> selected;
        int dragSteps;
        ViewRect band;
        std::uint64_t fingerprint;
        int inked;
    };
    const double screen = CLoMetricMapping::kScreenPixelsPerMm;
    const Case cases[] = {
        {"whole hoop", screen, 35, {500, 500}, {}, 0, {}, 6646205532984753775uLL, 109680},
        {"zoom 100", screen, 100, {500, 500}, {}, 0, {}, 6786703457337308892uLL, 458669},
        {"zoom 200 at the edge", screen, 200, {120, 860}, {}, 0, {}, 15798070847506347127uLL, 201903},
        {"zoom 400 off centre", screen, 400, {640, 380}, {}, 0, {}, 17326782545184939027uLL, 252667},
        {"one selected, dragged", screen, 100, {500, 500}, {40}, 3, {}, 1709902634000919937uLL, 459301},
        {"two selected, dragged", screen, 200, {450, 450}, {20, 60}, 2, {}, 11008147233498525795uLL, 339877},
        {"rubber band", screen, 100, {500, 500}, {}, 0, {100, 120, 600, 500}, 11646097278637377765uLL, 458939},
        {"120 pixels per inch", 120 / 25.4, 100, {500, 500}, {}, 0, {}, 16237203042668355266uLL, 429263},
        {"4 pixels per mm", 4.0, 150, {300, 700}, {}, 0, {}, 53870523689628494uLL, 383109},
    };
    for (const Case& c : cases) {
        layouttest::SampleLayoutView s({1000, 800}, c.zoom, c.centre, CLoMetricMapping(c.pixelsPerMm));
        ASSERT_GT(s.nodes.size(), 70u);
        const CRasterCanvas empty = [&] {
            CRasterCanvas raster(1000, 800);
            s.view.DrawBackground(raster);
            return raster;
        }();
        for (int i : c.selected) {
            s.Select({i});
        }
        s.view.m_band = c.band;
        s.view.Paint();
        for (int step = 0; step < c.dragSteps; ++step) {
            s.doc.m_layout.MoveSelected(31, -17);
            s.view.Paint();
        }
        const CRasterCanvas& frame = s.view.Paint();
        EXPECT_EQ(Fingerprint(frame), c.fingerprint) << c.name;
        EXPECT_EQ(Inked(frame, empty), c.inked) << c.name;
    }
}
