// The STX pattern's preview: its stitch count and automatic values, where it is drawn, and the
// scroll bar of a pattern taller than the panel.
#include <gtest/gtest.h>

#include "DLL/Peekwell/PeekwellModel.h"
#include "DLL/Peekwell/StxPreview.h"
#include "DLL/Sendora/StxFile.h"
#include "tests/peekwell/PeekwellSamples.h"
#include "tests/support/TempFolder.h"

using peekwelltest::Bytes;

namespace {

CStxFile Read(const Bytes& bytes) {
    CStxFile stx;
    EXPECT_TRUE(stx.Read(bytes));
    return stx;
}

// The leftmost column of the picture that holds a drawn (black) pixel; -1 when none.
int LeftmostInk(const CPreviewBitmap& bitmap) {
    for (int x = 0; x < bitmap.Width(); ++x) {
        for (int y = 0; y < bitmap.Height(); ++y) {
            if (bitmap.Pixel(x, y) == 0) {
                return x;
            }
        }
    }
    return -1;
}

int LowestInk(const CPreviewBitmap& bitmap) {
    for (int y = bitmap.Height() - 1; y >= 0; --y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            if (bitmap.Pixel(x, y) == 0) {
                return y;
            }
        }
    }
    return -1;
}

} // namespace

TEST(StxPreview, StitchesAreTheRecordCountLessTheCommandsBeforeTheEnd) {
    // A single command before the end takes nothing more off, and the stitch after the end
    // counts: 6 records less 1 command.
    StxBuilder oneMark;
    oneMark.Stitch(0, 5).Stitch(4, 5).Mark(0x03).Stitch(0, 5).End().Stitch(1, 1);
    StxBuilder twoMarks;  // 7 records less 2 commands less 1
    twoMarks.Stitch(0, 5).Mark(0x03).Stitch(4, 5).Mark(0x04).Stitch(0, 5).End().Stitch(1, 1);
    StxBuilder noCommand;  // 3 records less 1
    noCommand.Stitch(0, 5).Stitch(4, 5).End();
    struct Case {
        const char* name;
        Bytes bytes;
        int stitches;
    };
    const Case cases[] = {
        {"zigzag of ten", peekwelltest::ZigzagPattern(10), 2 + 10 + 1 + 3},
        {"one command", oneMark.Build(), 5},
        {"two commands and a record after the end", twoMarks.Build(), 4},
        {"no command before the end", noCommand.Build(), 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StxStitchCount(Read(c.bytes)), c.stitches) << c.name;
    }
}

TEST(StxPreview, AutomaticValuesComeFromTheHeader) {
    StxBuilder b;
    b.defaultWidth = 450;
    b.defaultLength = 250;
    b.Stitch(0, 1).End();
    const CStxFile stx = Read(b.Build());
    EXPECT_EQ(StxAutoWidth(stx), 430);
    EXPECT_EQ(StxAutoLength(stx), 250);
}

TEST(StxPreview, TheWidthValueMovesThePatternFromFiftyPixels) {
    struct Case {
        int widthValue;
        int xOffset;
    };
    for (const Case& c : {Case{900, 50}, Case{500, 60}, Case{939, 50}, Case{860, 51}, Case{1300, 40}}) {
        const CStxFile stx = Read(peekwelltest::ZigzagPattern(4, c.widthValue));
        EXPECT_EQ(StxXOffset(stx), c.xOffset) << c.widthValue;
        CPreviewBitmap picture(200, 300, 0xFFFFFF);
        DrawStxPattern(stx, picture, StxXOffset(stx), StxYOffset(stx));
        // The pattern's narrowest point is its width 0 scaled from 22 - 0.
        const int narrowest = std::min_element(stx.m_points.begin(), stx.m_points.end(),
                                               [](auto a, auto b) { return a.x < b.x; })->x;
        EXPECT_EQ(LeftmostInk(picture), c.xOffset + narrowest) << c.widthValue;
    }
}

TEST(StxPreview, APatternGoingUpIsDrawnBelowItsHighestPoint) {
    const CStxFile stx = Read(peekwelltest::ZigzagPattern(6, 900, -10));
    ASSERT_LT(stx.m_feedMin, 0);
    EXPECT_EQ(StxYOffset(stx), 6 - stx.m_feedMin);
    EXPECT_EQ(StxYOffset(Read(peekwelltest::ZigzagPattern(6))), 6);
}

TEST(StxPreview, ATallPatternScrollsWithinThreePanels) {
    TempFolder folder;
    const auto tall = folder.Path() / "tall.stx";
    const auto shortOne = folder.Path() / "short.stx";
    peekwelltest::WriteFile(tall, peekwelltest::ZigzagPattern(60));      // 66 stitches, 50 units apart
    peekwelltest::WriteFile(shortOne, peekwelltest::ZigzagPattern(3, 900, 1));
    CPeekwellModel model(1, PEEKWELL_MODE_THUMBNAIL, 105, 105);  // a 100 x 100 panel
    model.OnFileNameChange(shortOne);
    EXPECT_FALSE(model.Scroll().shown);
    model.OnFileNameChange(tall);
    ASSERT_TRUE(model.Scroll().shown);
    EXPECT_EQ(model.Scroll().maximum, 3 * 100 - (105 - 2));
    EXPECT_EQ(model.Scroll().position, 0);
    EXPECT_GT(LowestInk(model.Bitmap()), 100);  // drawn beyond the first panel
    EXPECT_EQ(model.Text().text.substr(0, 28), u"Total Stitches\n66 stitches\n\n");

    // Page down moves by 11 inside the range, and stops at its end.
    model.OnScroll(PreviewScroll::PageDown, 0);
    EXPECT_EQ(model.Scroll().position, 11);
    model.OnScroll(PreviewScroll::LineDown, 0);
    model.OnScroll(PreviewScroll::LineUp, 0);
    model.OnScroll(PreviewScroll::LineUp, 0);
    EXPECT_EQ(model.Scroll().position, 10);
    model.OnScroll(PreviewScroll::Thumb, 190);
    model.OnScroll(PreviewScroll::PageDown, 0);
    EXPECT_EQ(model.Scroll().position, 197);
    model.OnScroll(PreviewScroll::PageUp, 0);
    EXPECT_EQ(model.Scroll().position, 186);
    model.OnScroll(PreviewScroll::Top, 0);
    model.OnScroll(PreviewScroll::LineUp, 0);
    EXPECT_EQ(model.Scroll().position, 0);
    model.OnScroll(PreviewScroll::Bottom, 0);
    EXPECT_EQ(model.Scroll().position, 197);
    model.OnScroll(PreviewScroll::Thumb, 5000);
    EXPECT_EQ(model.Scroll().position, 197);
}

TEST(StxPreview, TheNextFileStartsAtTheTopWithoutTheScrollBar) {
    TempFolder folder;
    const auto tall = folder.Path() / "tall.stx";
    const auto design = folder.Path() / "round.ovm+";
    peekwelltest::WriteFile(tall, peekwelltest::ZigzagPattern(60));
    auto round = samples::ShapeDesign(samples::Circle, 300);
    ASSERT_TRUE(samples::WriteDesign(design, *round, 15));
    CPeekwellModel model(1, PEEKWELL_MODE_THUMBNAIL, 105, 105);
    model.OnFileNameChange(tall);
    model.OnScroll(PreviewScroll::Bottom, 0);
    ASSERT_GT(model.Scroll().position, 0);
    model.OnFileNameChange(design);
    EXPECT_FALSE(model.Scroll().shown);
    EXPECT_EQ(model.Scroll().position, 0);  // the design shows from the top of the picture
}

TEST(StxPreview, AHostilePatternsFeedsStayDrawable) {
    // Feeds of 65535 x 10 x 127 / 10 each: the running sum goes as far up as it may be
    // kept, then as far down, so the picture's offset and the points are both at their ends.
    StxBuilder b;
    b.defaultLength = 65535;
    b.patternLength = 1;
    for (int i = 0; i < 200; ++i) {
        b.Stitch(0, -127);
    }
    for (int i = 0; i < 500; ++i) {
        b.Stitch(i % 2 == 0 ? 40 : 0, 127);
    }
    b.End();
    const CStxFile stx = Read(b.Build());
    CPreviewBitmap picture(100, 300, 0xFFFFFF);
    DrawStxPattern(stx, picture, StxXOffset(stx), StxYOffset(stx));
    EXPECT_GE(StxYOffset(stx), 6);
    EXPECT_GE(LeftmostInk(picture), 0);  // the first stitches still show
}
