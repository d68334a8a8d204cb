// What a printed page holds: header and footer texts, the placement mark and joining lines,
// the bands of the page image with their bounded size, and the page image's pixels.
#include <gtest/gtest.h>

#include <algorithm>

#include "Brodaline/views/EmbPrint.h"
#include "Brodaline/views/PrintTexts.h"
#include "tests/views/PrintFixture.h"

using namespace printtest;

namespace {

std::vector<std::u16string> Texts(const tagPrintPage& page) {
    std::vector<std::u16string> texts;
    for (const tagPrintText& t : page.texts) {
        texts.push_back(t.text);
    }
    return texts;
}

// Lines drawn with the placement mark's pens (the joining lines use a pen of 1).
int MarkStrokes(const tagPrintPage& page) {
    return static_cast<int>(std::count_if(page.lines.begin(), page.lines.end(),
                                          [](const tagPrintLine& l) { return l.pen.m_width > 1; }));
}

bool Inside(tagCanvasPoint p, const EmbRect& r) {
    return p.m_x >= r.left && p.m_x <= r.right && p.m_y <= r.top && p.m_y >= r.bottom;
}

} // namespace

TEST(PrintTexts, DesignSizeCaptionInMillimetresAndTenths) {
    EXPECT_EQ(DesignSizeCaption(1234, 567), u"Design Size (w, h): 123.4 x 56.7 mm");
    EXPECT_EQ(DesignSizeCaption(10, 5), u"Design Size (w, h): 1.0 x 0.5 mm");
    EXPECT_EQ(PageNumberText(12), u"- 12 -");
}

TEST(PrintTexts, FooterGivesTheDesignBoxSize) {
    const Job job(BoxDesign(1234, 567));
    const auto texts = Texts(job.Plan(1));
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[1], u"Design Size (w, h): 123.4 x 56.7 mm");
    EXPECT_EQ(texts[2], u"- 1 -");
}

TEST(PrintTexts, HeaderIsTheTitleUntilAHeaderIsSet) {
    const Job untitled(BoxDesign(2500, 500));
    EXPECT_EQ(Texts(untitled.Plan(1))[0], u"Layout1");
    EXPECT_EQ(Texts(untitled.Plan(2, u"Roses.ovz"))[0], u"Roses.ovz");
    // A header text from the print setup stands on every page, whatever the title.
    const Job headed(BoxDesign(3750, 500), PRINT_TEMPLATE_COLOR, u"Cushion, front");
    for (int page = 1; page <= headed.pages; ++page) {
        EXPECT_EQ(Texts(headed.Plan(page, u"Roses.ovz"))[0], u"Cushion, front") << page;
    }
    EXPECT_EQ(headed.print.m_headerText, u"Cushion, front");
    EXPECT_EQ(PrintHeaderLine(u"", u"Title"), u"Title");
}

TEST(PrintTexts, HeaderAndFooterPlaces) {
    const Job job(BoxDesign(2500, 500));
    const tagPrintPage page = job.Plan(2);
    ASSERT_EQ(page.texts.size(), 3u);
    // 2 mm below the page top and 7 mm in; the footer 8 and 4 mm above the page bottom, the
    // page number centred.
    EXPECT_EQ(page.texts[0].at.m_x, job.page.left + 70);
    EXPECT_EQ(page.texts[0].at.m_y, job.page.top - 20);
    EXPECT_EQ(page.texts[1].at.m_y, job.page.bottom + 80);
    EXPECT_TRUE(page.texts[2].centred);
    EXPECT_EQ(page.texts[2].at.m_x, (job.page.left + job.page.right) / 2);
    EXPECT_EQ(page.texts[2].at.m_y, job.page.bottom + 40);
    EXPECT_EQ(page.texts[2].text, u"- 2 -");
}

TEST(PrintSetupState, MarksFollowTheTemplateMode) {
    struct Case {
        int mode;
        bool marks;
    };
    for (const Case c : {Case{PRINT_TEMPLATE_OUTLINE, true}, Case{PRINT_TEMPLATE_COLOR, true}, Case{2, false},
                         Case{-1, false}}) {
        CEmbPrint print;
        print.ApplySetup(c.mode, u"x");
        EXPECT_EQ(print.m_templateMode, c.mode);
        EXPECT_EQ(print.m_placementMark, c.marks) << c.mode;
        EXPECT_EQ(print.m_centreCross, c.marks) << c.mode;
        EXPECT_EQ(print.m_grid, c.marks) << c.mode;
    }
    // The dialog starts from the last setup and hands its choice back.
    CEmbPrint print;
    print.ApplySetup(CPrintSetupValues{PRINT_TEMPLATE_COLOR, u"Roses"});
    EXPECT_TRUE(print.m_grid);
    EXPECT_EQ(print.SetupValues().m_nTemplateMode, PRINT_TEMPLATE_COLOR);
    EXPECT_EQ(print.SetupValues().m_strHeader, u"Roses");
    // The setup's values outlive jobs: a job works on a copy.
    CEmbPrint& state = GetEmbPrint();
    const CEmbPrint kept = state;
    state.ApplySetup(PRINT_TEMPLATE_COLOR, u"Kept");
    CEmbPrint job = state;
    job.BeginPrintDesign(BoxDesign(100, 100), job.GetPrintPageRect(kPaper), false);
    job.EndPrintDesign();
    EXPECT_EQ(GetEmbPrint().m_headerText, u"Kept");
    EXPECT_FALSE(GetEmbPrint().HasPageImage());
    state = kept;
}

TEST(PrintEmptyLayout, PrintsOneBlankPage) {
    for (auto design : {std::shared_ptr<const CEmbData>(), std::make_shared<const CEmbData>()}) {
        const Job job(design);
        EXPECT_EQ(job.pages, 1);
        EXPECT_FALSE(job.print.HasPageImage());
        EXPECT_TRUE(job.Plan(1).IsBlank());
    }
    // A paper too small for a tile prints a blank page as well.
    CEmbPrint print;
    const EmbRect tiny = print.GetPrintPageRect({150, 150, 0, 0});
    EXPECT_EQ(print.BeginPrintDesign(BoxDesign(500, 500), tiny, false), 1);
    EXPECT_TRUE(print.PlanPage(1, tiny, u"t").IsBlank());
}

TEST(PrintPlacementMark, CrossWithArrowAndCirclesAroundTheHoopCentre) {
    const Job job(BoxDesign(1000, 1000));
    const tagPrintPage page = job.Plan(1);
    // Four strokes, first all in the white pen, then in the black one.
    ASSERT_EQ(MarkStrokes(page), 8);
    EXPECT_EQ(page.lines[0].pen.m_width, 20);
    EXPECT_EQ(page.lines[0].pen.m_color, 0xFFFFFFu);
    EXPECT_EQ(page.lines[4].pen.m_width, 6);
    EXPECT_EQ(page.lines[4].pen.m_color, 0u);
    const int x = job.page.left + job.print.m_imageOriginX;
    const int y = job.page.top - 80 + job.print.m_imageOriginY;
    EXPECT_EQ(page.lines[0].from.m_x, x - 400);
    EXPECT_EQ(page.lines[0].to.m_x, x + 400);
    EXPECT_EQ(page.lines[1].to.m_y, y + 400);                 // the arrow's tip
    EXPECT_EQ(page.lines[2].to.m_x, x - 10);                  // its barbs, 6 mm lower
    EXPECT_EQ(page.lines[2].to.m_y, y + 340);
    ASSERT_EQ(page.circles.size(), 4u);
    EXPECT_EQ(page.circles[0].radius, 6);
}

TEST(PrintPlacementMark, StaysOffTilesThatDoNotShowTheHoopCentre) {
    // 375 mm: the hoop centre lies 187.5 mm in, on the first two tiles; the third starts at
    // 360 mm and must not show any part of the mark (neither along its edge).
    const Job job(BoxDesign(3750, 500));
    ASSERT_EQ(job.pages, 3);
    EXPECT_EQ(MarkStrokes(job.Plan(1)), 8);
    const tagPrintPage third = job.Plan(3);
    EXPECT_EQ(MarkStrokes(third), 0);
    EXPECT_TRUE(third.circles.empty());
    // On the second tile the centre lies 7.5 mm inside: the left arm is cut at the tile edge
    // and its end gets no circle.
    const tagPrintPage second = job.Plan(2);
    const EmbRect tile{job.page.left, job.page.top - 80, job.page.right - 10, job.page.bottom + 110};
    for (const tagPrintLine& line : second.lines) {
        EXPECT_TRUE(Inside(line.from, tile) && Inside(line.to, tile));
    }
    EXPECT_EQ(second.lines[0].from.m_x, tile.left);
    EXPECT_EQ(second.circles.size(), 3u);
}

TEST(PrintJoiningLines, DashedFiveMillimetresInsideTheSharedEdges) {
    const Job job(BoxDesign(3750, 500));
    const EmbRect tile{job.page.left, job.page.top - 80, job.page.right - 10, job.page.bottom + 110};
    const auto joiningX = [&](int number) {
        std::vector<int> xs;
        for (const tagPrintLine& l : job.Plan(number).lines) {
            if (l.pen.m_width == 1 && l.from.m_x == l.to.m_x &&
                std::find(xs.begin(), xs.end(), l.from.m_x) == xs.end()) {
                xs.push_back(l.from.m_x);
            }
        }
        return xs;
    };
    EXPECT_EQ(joiningX(1), (std::vector<int>{tile.right - 50}));
    EXPECT_EQ(joiningX(2), (std::vector<int>{tile.left + 50, tile.right - 50}));
    EXPECT_EQ(joiningX(3), (std::vector<int>{tile.left + 50}));
    // Dashes of 2 mm with gaps of 1 mm, down the whole tile.
    std::vector<tagPrintLine> dashes;
    for (const tagPrintLine& l : job.Plan(1).lines) {
        if (l.pen.m_width == 1) {
            dashes.push_back(l);
        }
    }
    ASSERT_GT(dashes.size(), 2u);
    EXPECT_EQ(dashes[0].from.m_y, tile.top);
    EXPECT_EQ(dashes[0].from.m_y - dashes[0].to.m_y, 20);
    EXPECT_EQ(dashes[0].from.m_y - dashes[1].from.m_y, 30);
    EXPECT_EQ(dashes.back().to.m_y, tile.bottom);
}

TEST(PrintMemory, BandsStayBoundedOnAnyPaper) {
    // The largest hoop's layout on the test paper, on A3 landscape and on A0 landscape: the
    // page is never drawn on a raster larger than kMaxStripPixels, whatever the printer's
    // resolution (the bands are drawn at 0.1 mm a pixel and scaled by the printer).
    const tagPrintPaper papers[] = {kPaper, {4200, 2970, 0, 0}, {11890, 8410, 0, 0}};
    for (const tagPrintPaper& paper : papers) {
        CEmbPrint print;
        print.ApplySetup(PRINT_TEMPLATE_COLOR, {});
        const EmbRect page = print.GetPrintPageRect(paper);
        const int pages = print.BeginPrintDesign(BoxDesign(2800, 4600), page, false);
        long long covered = 0;
        for (int number = 1; number <= pages; ++number) {
            for (const tagPrintStrip& strip : print.PlanPage(number, page, u"t").strips) {
                EXPECT_LE(static_cast<long long>(strip.width) * strip.height, kMaxStripPixels);
                EXPECT_LE(strip.width, kMaxStripWidth);
                EXPECT_LE(strip.height, kMaxStripHeight);
                covered += static_cast<long long>(strip.width) * strip.height;
            }
        }
        EXPECT_GE(covered, 2800LL * 4600);
    }
    const tagPrintStrip strip{0, 0, 4096, 512, 0, 0};
    const Job job(BoxDesign(2800, 4600));
    const CRasterCanvas raster = job.print.RenderStrip(strip);
    EXPECT_EQ(raster.Width(), 4096);
    EXPECT_EQ(raster.Height(), 512);
}
