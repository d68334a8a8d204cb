/*
 * Checks the hoop data and the rules that pick a hoop for a design. A machine type gives a list of
 * hoops, and the choice is made from that list by the design's own hoop and its four extents from
 * the centre. The shorter calls take the list from the running application object, so their
 * results depend on whether one exists. The last test covers the table that links machine types to
 * the model names shown.
 */
#include <gtest/gtest.h>

#include "Brodaline/app/BrodalineAppBase.h"
#include "Brodaline/setup/HoopTable.h"
#include "Brodaline/setup/MachineHoops.h"
#include "Brodaline/app/ModelSelectTable.h"
#include "Brodaline/res/BrodalineTexts.h"

namespace {

// The codes keep the order of the list, so comparing them checks the order of the hoops as well as
// which ones are offered.
std::vector<int> Codes(const MachineHoopSet& set) {
    std::vector<int> codes;
    for (const auto& h : set.hoops) {
        codes.push_back(h.nHoopCode);
    }
    return codes;
}

} // namespace

TEST(HoopTable, ExtentsAddUpToTheSizeOfEveryHoop) {
    for (int code = 0; code < kHoopCodeCount; ++code) {
        const auto& h = hoop_rect_table[code];
        EXPECT_EQ(h.left + h.right, h.width) << code;
        EXPECT_EQ(h.top + h.bottom, h.height) << code;
        // Codes 13 and 25 must be off centre in height, and every other code must have equal top
        // and bottom extents.
        EXPECT_EQ(h.top != h.bottom, code == 13 || code == 25) << code;
    }
    EXPECT_EQ(hoop_rect_table[25].bottom, 710);
    EXPECT_EQ(hoop_rect_table[49].right, 1370);
}

TEST(MachineHoops, EachMachineFamilyOffersItsHoops) {
    struct Case {
        int type;
        std::vector<int> codes;
        int bitmap;
        int defaultHoop;
    };
    // Types 99 and -1 get the same list as types 0 and 4, so a number without a list of its own
    // still yields hoops and a default.
    const Case cases[] = {
        {2, {15, 32, 30}, 329, 32},
        {14, {15, 32, 30}, 329, 32},
        {5, {41, 39, 40, 38, 43, 42, 14}, 330, 39},
        {6, {41, 39, 40, 38, 43, 42, 14}, 330, 39},
        {7, {41, 39, 40, 43, 42, 14}, 389, 39},
        {10, {41, 39, 40, 38, 45, 43, 42, 14}, 325, 39},
        {11, {40, 47, 46, 48, 49}, 424, 47},
        {0, {15, 28, 29, 30, 31, 14, 37}, 324, 28},
        {4, {15, 28, 29, 30, 31, 14, 37}, 324, 28},
        {99, {15, 28, 29, 30, 31, 14, 37}, 324, 28},
        {-1, {15, 28, 29, 30, 31, 14, 37}, 324, 28},
    };
    for (const auto& c : cases) {
        MachineHoopSet set = BuildMachineHoopList(c.type);
        EXPECT_EQ(Codes(set), c.codes) << "type " << c.type;
        EXPECT_EQ(set.nGalleryBitmap, c.bitmap) << "type " << c.type;
        EXPECT_EQ(set.nDefaultHoop, c.defaultHoop) << "type " << c.type;
    }
    EXPECT_EQ(BuildMachineHoopList(10).hoops[4], (machine_hoop_info{10169, 10170, 45, 3}));
    EXPECT_EQ(BuildMachineHoopList(11).hoops[2], (machine_hoop_info{10172, 10176, 46, 5}));
}

TEST(MachineHoops, ChoosesTheHoopForADesign) {
    struct Case {
        int type;
        int designHoop;
        std::int32_t left, top, right, bottom;
        int expected;
    };
    // A hoop the machine offers is kept whatever the design's size. Otherwise the hoops are tried
    // by rank, and the first whose four extents all hold the design wins; equal counts as fitting.
    // For type 11, 500 on each side fits hoop 48, but 510 on the left alone moves the choice to
    // 40. The fallback for oversized designs need not be the list's default: type 11 has default
    // 47 but falls back to 46.
    const Case cases[] = {
        {11, 47, 5000, 5000, 5000, 5000, 47},  // its own hoop, whatever the size
        {11, 41, 500, 500, 500, 500, 48},      // a hoop this machine lacks: by size
        {11, 41, 510, 500, 500, 500, 40},
        {11, 41, 1200, 1200, 1200, 1200, 49},  // ranks 1 and 2 too small
        {11, 41, 1370, 1370, 1370, 1370, 49},  // equal fits
        {11, 41, 1371, 0, 0, 0, 47},           // rank 4 still tried
        {11, 41, 0, 2301, 0, 0, 46},           // larger than all: the largest ranked hoop
        {11, 41, 2000, 2000, 2000, 2000, 46},
        {11, -1, 0, 0, 0, 0, 48},
        {5, 47, 100, 100, 100, 100, 41},       // types 5-7 try only rank 1 before the fallback
        {5, 47, 701, 100, 100, 100, 39},
        {7, 47, 5000, 5000, 5000, 5000, 39},
        {10, 47, 1001, 100, 100, 100, 45},
        {10, 47, 900, 900, 900, 900, 39},
        {2, 0, 500, 200, 500, 200, 30},
        {2, 0, 500, 201, 500, 200, 15},
        {0, 13, 390, 800, 390, 880, 28},       // the off-centre hoop 13 is not offered
        {0, 25, 0, 0, 0, 0, 30},
    };
    for (const auto& c : cases) {
        MachineHoopSet set = BuildMachineHoopList(c.type);
        EXPECT_EQ(SelectHoopForDesign(set.hoops, c.designHoop, c.left, c.top, c.right, c.bottom), c.expected)
            << "type " << c.type << " hoop " << c.designHoop << " extents " << c.left << "/" << c.top << "/"
            << c.right << "/" << c.bottom;
    }
    EXPECT_EQ(SelectHoopForDesign({}, 3, 0, 0, 0, 0), 47);  // no hoops at all
}

TEST(MachineHoops, UsesTheRunningProgramsListAndTexts) {
    {
        // The inner scope ends the application's life before the last checks. While it exists, the
        // calls without a list use its machine's hoops; afterwards the choice is the fixed 47 and
        // the labels are empty.
        CBrodalineAppBase app;
        app.SetMachineType(11);
        EXPECT_EQ(SelectHoopForDesign(41, 500, 500, 500, 500), 48);
        EXPECT_EQ(FormatHoopLabel(48), u"Hoop H22 : 100x100mm");
        EXPECT_EQ(FormatHoopLabel(46), u"Hoop H20 : 280x460mm");
        EXPECT_EQ(FormatHoopLabel(41), u"");  // not offered by this machine
        app.SetMachineType(6);
        // The same hoop has a label again once the machine type changes, so labels follow the
        // current list.
        EXPECT_EQ(FormatHoopLabel(41), u"Hoop H10 : 140x140mm");
    }
    EXPECT_EQ(CBrodalineAppBase::Current(), nullptr);
    EXPECT_EQ(SelectHoopForDesign(41, 0, 0, 0, 0), 47);
    EXPECT_EQ(FormatHoopLabel(48), u"");
}

TEST(ModelSelectTable, SelectsTheMachinesRowAndReadsTheChoiceBack) {
    ASSERT_EQ(ModelSelectRows().size(), 12u);
    EXPECT_EQ(ModelSelectRowForType(11), 0);
    EXPECT_EQ(ModelSelectRowForType(7), 11);
    // A type without a row gives row 0, the same answer as for type 11, so the result alone does
    // not tell whether the type was found.
    EXPECT_EQ(ModelSelectRowForType(2), 0);  // not offered
    EXPECT_EQ(ModelSelectRowForType(4), 0);
    for (const auto& row : ModelSelectRows()) {
        // The fallback -1 makes a name that is not found show up as a mismatch. The round trip
        // also needs a different text for each row, since the last match wins.
        EXPECT_EQ(ModelSelectTypeForText(BrodalineTexts(), LoadResString(row.nNameId), -1), row.nMachineType);
    }
    EXPECT_EQ(ModelSelectTypeForText(BrodalineTexts(), u"No such model", 5), 5);
    // When two rows show the same text, the last one wins.
    const platform::TextEntry same[] = {{10324, "Same"}, {10312, "Same"}};
    EXPECT_EQ(ModelSelectTypeForText(platform::ResourceTexts(same), u"Same", 0), 8);
}
