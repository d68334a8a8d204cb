// Page tiles of the layout printing: how many pages a layout takes, where each tile starts in
// the page image, and that the tiles together leave nothing of the layout unprinted.
#include <gtest/gtest.h>

#include <algorithm>

#include "Brodaline/views/EmbPrint.h"
#include "tests/views/PrintFixture.h"

using namespace printtest;

namespace {

// The first band of a page: where its tile starts in the page image.
const tagPrintStrip& FirstStrip(const tagPrintPage& page) {
    EXPECT_FALSE(page.strips.empty());
    return page.strips.front();
}

// The part of the page image a page copies, as [from, to) across and down.
struct Covered {
    int left, right, top, bottom;
};
Covered CoveredBy(const tagPrintPage& page) {
    Covered c{1 << 30, -(1 << 30), 1 << 30, -(1 << 30)};
    for (const tagPrintStrip& s : page.strips) {
        c.left = std::min(c.left, s.imageX);
        c.right = std::max(c.right, s.imageX + s.width);
        c.top = std::min(c.top, s.imageY);
        c.bottom = std::max(c.bottom, s.imageY + s.height);
    }
    return c;
}

} // namespace

TEST(PrintTiling, TileCountCountsTheOverlap) {
    struct Case {
        long long extent;
        int tile;
        int tiles;
    };
    const Case cases[] = {
        {0, 1900, 1},    {1500, 1900, 1}, {1900, 1900, 1},       {1901, 1900, 2},  {2500, 1900, 2},
        {3700, 1900, 2}, {3701, 1900, 3}, {3750, 1900, 3},       {5500, 1900, 3},  {5501, 1900, 4},
        {500, 0, 1},     {500, -20, 1},   {1LL << 40, 1900, kMaxPrintTiles}, {300, 150, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PrintTileCount(c.extent, c.tile), c.tiles) << c.extent << " on " << c.tile;
    }
}

TEST(PrintTiling, PageRectangleIsThePaperLessFiveMillimetres) {
    const CEmbPrint print;
    const EmbRect flush = print.GetPrintPageRect({2100, 2970, 0, 0});
    EXPECT_EQ(flush, (EmbRect{50, -50, 2050, -2920}));
    // The printable area's corner is the origin: the paper's edges lie beyond it.
    const EmbRect offset = print.GetPrintPageRect({2100, 2970, 40, 30});
    EXPECT_EQ(offset, (EmbRect{10, -20, 2010, -2890}));
    EXPECT_EQ(print.TileWidth(flush), 1990);
    EXPECT_EQ(print.UsableHeight(flush), 2680);
}

TEST(PrintTiling, PagesAcrossFollowTheDesignWidth) {
    struct Case {
        int width;
        int pages;
    };
    for (const Case c : {Case{1500, 1}, Case{2500, 2}, Case{3750, 3}}) {
        const Job job(BoxDesign(c.width, 1000));
        EXPECT_EQ(job.pages, c.pages) << c.width;
        EXPECT_EQ(job.print.m_pagesAcross, c.pages);
        EXPECT_EQ(job.print.m_pagesDown, 1);
        // Each further page starts 10 mm before the end of the one before.
        for (int page = 2; page <= c.pages; ++page) {
            EXPECT_EQ(FirstStrip(job.Plan(page)).imageX, (page - 1) * (kTileWidth - 100)) << c.width;
        }
    }
}

TEST(PrintTiling, SecondPageOfA250MillimetreLayoutStartsAt180) {
    const Job job(BoxDesign(2500, 1000));
    ASSERT_EQ(job.pages, 2);
    const tagPrintPage second = job.Plan(2);
    EXPECT_EQ(FirstStrip(second).imageX, 1800);
    EXPECT_EQ(FirstStrip(second).paperX, job.page.left);
    // It copies what is left of the image: 250 - 180 mm, and the image's margin of 1 mm.
    EXPECT_EQ(CoveredBy(second).right, 2510);
    EXPECT_EQ(CoveredBy(job.Plan(1)).right, kTileWidth);
    EXPECT_TRUE(job.Plan(3).IsBlank());
}

TEST(PrintTiling, TilesLeaveNothingOfTheLayoutUnprinted) {
    for (int width = 100; width < 12000; width += 173) {
        for (int height : {400, 2680, 2681, 5400, 7777}) {
            const Job job(BoxDesign(width, height));
            int right = 0, bottom = 0;
            for (int page = 1; page <= job.pages; ++page) {
                const Covered c = CoveredBy(job.Plan(page));
                right = std::max(right, c.right);
                bottom = std::max(bottom, c.bottom);
                EXPECT_LE(c.right - c.left, kTileWidth + 10);
                EXPECT_LE(c.bottom - c.top, kTileHeight + 10);
            }
            ASSERT_GE(right, width) << width << " x " << height << " on " << job.pages << " pages";
            ASSERT_GE(bottom, height) << width << " x " << height << " on " << job.pages << " pages";
            // And no page more than that takes.
            EXPECT_LT((job.print.m_pagesAcross - 1) * (kTileWidth - 100), std::max(width, kTileWidth));
        }
    }
}

TEST(PrintTiling, PagesRunAcrossFirstThenDown) {
    const Job job(BoxDesign(2500, 4000));
    ASSERT_EQ(job.print.m_pagesAcross, 2);
    ASSERT_EQ(job.print.m_pagesDown, 2);
    ASSERT_EQ(job.pages, 4);
    const int startY = kTileHeight - 100;
    EXPECT_EQ(FirstStrip(job.Plan(2)).imageX, 1800);
    EXPECT_EQ(FirstStrip(job.Plan(2)).imageY, 0);
    EXPECT_EQ(FirstStrip(job.Plan(3)).imageX, 0);
    EXPECT_EQ(FirstStrip(job.Plan(3)).imageY, startY);
    EXPECT_EQ(FirstStrip(job.Plan(4)).imageY, startY);
}

TEST(PrintTiling, DesignBoxAwayFromTheHoopCentreIsCentredInTheImage) {
    // 150 mm wide, reaching from the hoop centre 150 mm to the right: around the centre it
    // would leave the 190 mm image, so the box is centred instead.
    const Job job(BoxDesign(1500, 500, 750, 0));
    EXPECT_EQ(job.print.m_imageWidth, kTileWidth);
    const EmbRect& box = job.print.m_designBox;
    EXPECT_EQ(box.right - box.left, 1500);
    EXPECT_EQ(job.print.m_imageOriginX + (box.left + box.right) / 2, kTileWidth / 2);
    // A small box around the centre leaves the hoop centre in the middle.
    const Job centred(BoxDesign(400, 300));
    EXPECT_EQ(centred.print.m_imageOriginX, kTileWidth / 2);
    EXPECT_EQ(centred.print.m_imageOriginY, -kTileHeight / 2);
}

TEST(PrintTiling, CountPagesForTheDialogMatchesTheJob) {
    const CEmbPrint print;
    const EmbRect page = print.GetPrintPageRect(kPaper);
    EXPECT_EQ(print.CountPages({}, page), 1);
    EXPECT_EQ(print.CountPages({-1250, 500, 1250, -500}, page), 2);
    EXPECT_EQ(print.CountPages({-1875, 3000, 1875, -3000}, page), 9);
}
