/*
 * Follows a finished lettering node on its way into a layout: fitting it to a hoop, sending it to
 * a frame and adding it under the layout's limits. PlaceLetteringInHoop moves a node until it fits
 * or refuses it, while LiesWithinHoopExtents just judges it where it stands; SendLetteringToFrame
 * shows either behaviour, depending on the arguments it gets. The hoops in the cases are chosen so
 * that a centred node can be short enough for the hoop and still pass its nearer edge. The last
 * test checks the size tables by font type and size.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Brodaline/lettering/LetterFontTypes.h"
#include "Brodaline/lettering/LetteringAdd.h"
#include "Brodaline/lettering/LetteringPlacement.h"
#include "embroidery/EmbCompData.h"
#include "embroidery/EmbCtrl.h"
#include "tests/lettering/LetteringFakes.h"
#include "tests/lettering/LetteringTestFonts.h"
#include "tests/support/RecordingMessages.h"

namespace {

// A finished lettering node of n letters at a size percent, centred on its origin: block
// letters, or bars 100 units tall and 4 wide.
std::unique_ptr<CEmbCompData> Lettering(int letters, int sizePercent = 100, bool bars = false) {
    const testfont::Glyph bar = testfont::Glyph().Advance(10).Height(100).Start(0, 0).Move(0, 0).Line(4, 100).End();
    auto node = std::make_unique<CEmbCompData>();
    for (int i = 0; i < letters; ++i) {
        CEmbCompChar c;
        c.SetGlyph((bars ? bar : letteringfonts::BlockGlyph('H', true)).Bytes(256));
        c.m_sizePercent = sizePercent;
        node->InsertChar(i, c);
    }
    // Finishing comes after the last character is inserted. EXPECT is used because the fatal
    // ASSERT macros work only in functions that return void.
    EXPECT_TRUE(FinishLettering(*node));
    return node;
}

TEST(LetteringPlacement, ANodeIsMovedInsideEvenAHoopWhoseCentreIsOffItsMiddle) {
    struct Case {
        const char* what;
        int hoopCode;
        int height;      // 0.1 mm
        double y;        // the node's place before
    };
    // Hoop 13 is 168 mm tall, 80 mm above and 88 mm below its centre; hoop 25 is 121 mm tall,
    // 50 mm above and 71 mm below. Centred on the hoop centre these nodes would still stick out.
    const Case cases[] = {
        {"inside a symmetric hoop: not moved", 28, 1000, 300},
        {"off the top of hoop 13", 13, 1650, 900},
        {"off the bottom of hoop 25", 25, 1100, -900},
        {"off the top of hoop 25", 25, 1100, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto node = Lettering(1, c.height, true);
        node->SetPosition(0.0, c.y);
        const hoop_rect_info& hoop = hoop_rect_table[c.hoopCode];
        // For hoop 13 a centred node of 1650 would reach 825 up where 800 is allowed, so it has to
        // end up below the centre. It can, because 800 + 880 = 1680 is more than 1650.
        ASSERT_TRUE(PlaceLetteringInHoop(*node, hoop));
        const EmbRect box = LetteringBox(*node);
        EXPECT_LE(box.top, hoop.top);
        // The hoop stores its extents as positive distances from the centre and y grows upwards,
        // so the bottom and left limits are negated.
        EXPECT_GE(box.bottom, -hoop.bottom);
        EXPECT_LE(box.right, hoop.right);
        EXPECT_GE(box.left, -hoop.left);
        // This node spans about -200 to 800 in a hoop reaching 1150 each way, so it already fits.
        // The comparison is exact because its position must not be touched at all.
        if (c.hoopCode == 28) {
            EXPECT_EQ(node->m_posY, c.y);
        }
    }
    // Taller than hoop 25 (121 mm): refused.
    auto tall = Lettering(1, 1250, true);
    EXPECT_FALSE(PlaceLetteringInHoop(*tall, hoop_rect_table[25]));
}

TEST(LetteringPlacement, WithinTheExtentsAnOffCentreHoopRefusesWhatPassesItsShortSide) {
    struct Case {
        const char* what;
        int hoopCode;
        int height;  // bars of 0.1 mm x this percent: about as many 0.1 mm, centred
        bool sent;
    };
    // Hoop 13: 80 mm above its centre, 88 below; hoop 25: 50 above, 71 below.
    const Case cases[] = {
        {"hoop 13, 150 mm", 13, 1500, true},
        {"hoop 13, 165 mm: past the top", 13, 1650, false},
        {"hoop 25, 90 mm", 25, 900, true},
        {"hoop 25, 110 mm: past the top", 25, 1100, false},
        {"a symmetric hoop, 220 mm", 28, 2200, true},
    };
    // A node of bars centred on the hoop centre.
    const auto centred = [](int height) {
        auto node = Lettering(1, height, true);
        const EmbRect b = LetteringBox(*node);
        // LetteringBox includes the node's position, so taking the middle of the box off the
        // position brings that middle to 0.
        node->SetPosition(node->m_posX - (b.left + b.right) / 2.0, node->m_posY - (b.top + b.bottom) / 2.0);
        return node;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The recorder and the frame are new for each case, so the counts below belong to that
        // case alone.
        RecordingMessages messages;
        FakeLetteringFrame frame;
        frame.hoopCode = c.hoopCode;
        int width = 0, height = 0;
        auto node = centred(c.height);
        // Has to be asked before the next statement, which moves the node away. Hoop 25 allows 500
        // above its centre: a height of 900 reaches 450 and passes, 1100 reaches 550 and does not.
        EXPECT_TRUE(LiesWithinHoopExtents(*node, hoop_rect_table[c.hoopCode]) == c.sent);
        EXPECT_EQ(SendLetteringToFrame(std::move(node), frame, 0, width, height, true), c.sent);
        EXPECT_EQ(frame.received.size(), c.sent ? 1u : 0u);
        ASSERT_EQ(messages.shown.size(), c.sent ? 0u : 1u);
        if (!c.sent) {
            EXPECT_EQ(messages.shown[0].text, u"The embroidery design is larger than the hoop size.");
        }
        // The letter window's road moves the same node inside instead.
        FakeLetteringFrame letterWindowFrame;
        letterWindowFrame.hoopCode = c.hoopCode;
        // Here the heights refused above go through as well, since 1650 is within the 1680 of hoop
        // 13 and 1100 within the 1210 of hoop 25 once the node is moved.
        EXPECT_TRUE(SendLetteringToFrame(centred(c.height), letterWindowFrame, 1, width, height));
    }
}

TEST(LetteringAdd, TheFrameRefusesWhatBreaksALimitAndAddsTheRestSelected) {
    CEmbCtrl layout;
    layout.SetHoopExtents({500, 500, 500, 500});
    auto first = Lettering(2);
    // Selected beforehand, so the checks below can show that adding a second node takes the
    // selection away from this one.
    first->m_selected = true;
    // The raw pointer is taken before the move, because the layout owns the node afterwards and
    // the test still has to look at it.
    CEmbNode* placed = first.get();
    ASSERT_TRUE(AddLetteringToLayout(layout, std::move(first), 200000).added);
    auto second = Lettering(2);
    CEmbNode* added = second.get();
    const tagLetteringAddResult ok = AddLetteringToLayout(layout, std::move(second), 200000);
    EXPECT_TRUE(ok.added);
    ASSERT_EQ(layout.m_nodes.size(), 2u);
    EXPECT_EQ(layout.m_nodes.back(), added);
    EXPECT_TRUE(added->m_selected);
    EXPECT_FALSE(placed->m_selected);
    EXPECT_EQ(layout.m_current, nullptr);

    const int stitches = added->GetStitchCount();
    struct Case {
        const char* what;
        int stitchLimit;
        double x;
        std::uint32_t message;
        int number;
    };
    // The layout already holds two nodes like the new one, so the sum is 3 * stitches and a limit
    // one lower refuses it. The message number repeats the limit. At x = 480 a centred node would
    // have to stay within 20 units of its middle to keep inside 500.
    const Case cases[] = {
        {"the stitches of the layout and the node", 3 * stitches - 1, 0, 10517, 3 * stitches - 1},
        {"the node alone", stitches - 1, 0, 10517, stitches - 1},
        {"outside the hoop limits", 200000, 480, 10519, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto node = Lettering(2);
        node->SetPosition(c.x, 0.0);
        const tagLetteringAddResult r = AddLetteringToLayout(layout, std::move(node), c.stitchLimit);
        EXPECT_FALSE(r.added);
        EXPECT_EQ(r.messageId, c.message);
        EXPECT_EQ(r.messageNumber, c.number);
        EXPECT_EQ(layout.m_nodes.size(), 2u);
    }

    // 200 layers and 50 designs.
    auto many = Lettering(2);
    // 199 layers alone are within the limit, so the refusal comes from counting the layers already
    // in the layout too.
    many->AllocLayers(199);
    EXPECT_EQ(CheckLetteringAdd(layout, *many, 200000).messageId, 10518u);
    while (layout.m_nodes.size() < 50) layout.Append(Lettering(1).release());
    auto fiftyFirst = Lettering(1);
    // The layout is full with 50 designs, so even a single letter is refused, and the message
    // number carries that limit.
    const tagLetteringAddResult full = CheckLetteringAdd(layout, *fiftyFirst, 200000);
    EXPECT_EQ(full.messageId, 10512u);
    EXPECT_EQ(full.messageNumber, 50);
    EXPECT_EQ(StitchLimitOfMachine(1), 100000);
    EXPECT_EQ(StitchLimitOfMachine(11), 200000);
}

TEST(LetterSizes, TablesByFontTypeAndSize) {
    struct Case {
        int type;
        int size;
        int real;
        int display;
    };
    // Real and display percentages can differ, as for type 0 at size 0 with 72 against 152. The
    // unknown type -1 and the unknown size 3 give 100 in both tables.
    const Case cases[] = {
        {0, 1, 130, 180}, {0, 0, 72, 152},  {2, 2, 218, 218}, {9, 0, 90, 245}, {9, 2, 90, 325},
        {10, 0, 66, 116}, {11, 0, 181, 320}, {12, 2, 100, 150}, {14, 1, 100, 100}, {17, 2, 190, 190},
        {22, 0, 72, 122}, {23, 1, 100, 100}, {24, 1, 100, 100}, {-1, 1, 100, 100}, {0, 3, 100, 100},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LetterSizePercent(c.type, c.size), c.real) << c.type << " " << c.size;
        EXPECT_EQ(LetterDisplaySizePercent(c.type, c.size), c.display) << c.type << " " << c.size;
    }
}

} // namespace
