#include <gtest/gtest.h>

#include <vector>

#include "Brodaline/shapeconv/BuiltinStitch.h"
#include "Brodaline/shapeconv/OrdPatternLayout.h"
#include "StxBuilder.h"

namespace {

std::vector<std::uint8_t> Builtin(int kind) {
    std::vector<std::uint8_t> bytes(BuildBuiltinStitch(kind, -1, nullptr));
    BuildBuiltinStitch(kind, static_cast<int>(bytes.size()), bytes.data());
    return bytes;
}

std::vector<int> Feeds(const COrdPatternLayout& engine) {
    std::vector<int> feeds;
    for (int i = 0; i < engine.m_pointCount; ++i) {
        feeds.push_back(engine.m_points[i].feed);
    }
    return feeds;
}

TEST(PatternParse, BuiltinStraightStitchGivesTwelvePoints) {
    const auto stx = Builtin(BUILTIN_STITCH_STRAIGHT);
    COrdPatternLayout engine;
    engine.Init(stx.data(), stx.size());
    ASSERT_EQ(engine.ParsePattern(), ORD_PARSE_OK);
    EXPECT_EQ(engine.m_pointCount, 12);
    EXPECT_EQ(Feeds(engine), (std::vector<int>{0, 2, 4, 2, 0, 18, 36, 54, 52, 50, 52, 54}));
    EXPECT_EQ(engine.m_bodyStart, 4);
    EXPECT_EQ(engine.m_bodyEnd, 7);
    EXPECT_EQ(engine.m_tailMark, 8);
    EXPECT_EQ(engine.m_space, 18);
    EXPECT_EQ(engine.m_minFeed, 0);
    EXPECT_EQ(engine.m_maxFeed, 54);
    EXPECT_EQ(engine.m_points[4].kind, ORD_KIND_BODY_FIRST);
    EXPECT_EQ(engine.m_points[6].kind, ORD_KIND_BODY_LAST);
    EXPECT_EQ(engine.m_points[8].kind, ORD_KIND_FINISH);
    EXPECT_EQ(engine.m_stxFlag, 0);  // stitch kind 1
    EXPECT_EQ(engine.m_colorIndex, 1);
    EXPECT_EQ(engine.m_baseLine, 2);
    EXPECT_EQ(engine.m_lengthNumerator, 340);
    EXPECT_EQ(engine.m_lengthDenominator, 500);
}

} // namespace
