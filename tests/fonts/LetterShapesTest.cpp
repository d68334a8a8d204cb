// Letters the compiler makes or mends itself read as themselves in every built font: each
// Cyrillic small letter is a small letter and Й has its breve, Þ has its bowl halfway up a
// full stem where P has it at the top, and ß stands on the baseline as tall as an l with its
// lower bowl the widest, the capital ẞ flat-topped.
#include <gtest/gtest.h>

#include "tests/fonts/FontTestSupport.h"
#include "tools/stitchfonts/LatinSet.h"

namespace {

using fonttest::DataFiles;

int HeightOf(const CCompressTable& table, char16_t c) {
    std::vector<std::uint8_t> block;
    if (!table.ReadGlyph(c, block)) return -1;
    return CGlyphReader(block.data(), block.size()).Height();
}

// Where a glyph's needle goes, sewn alone.
struct Ink {
    std::vector<fonttest::Needle> pts;
    double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;

    // How wide the ink is between two heights (fractions of the ink's height), as a fraction
    // of its whole width.
    double WidthBetween(double from, double to) const {
        double lo = 1e300, hi = -1e300;
        for (const auto& n : pts) {
            const double f = (n.y - minY) / (maxY - minY);
            if (f < from || f > to) continue;
            lo = std::min(lo, n.x);
            hi = std::max(hi, n.x);
        }
        return hi > lo ? (hi - lo) / (maxX - minX) : 0;
    }
    // The mean height (a fraction of the ink's height) of the ink in the right part of the
    // glyph: the middle of a bowl that hangs off a stem at the left.
    double RightHeight(double from) const {
        double sum = 0;
        int n = 0;
        for (const auto& k : pts) {
            if (k.x < minX + from * (maxX - minX)) continue;
            sum += (k.y - minY) / (maxY - minY);
            ++n;
        }
        return n > 0 ? sum / n : 0;
    }
};

Ink InkOf(const CCompressTable& table, char16_t c) {
    Ink ink;
    std::vector<std::uint8_t> block;
    if (!table.ReadGlyph(c, block)) return ink;
    for (const auto& n : fonttest::SewGlyph(block)) {
        if (n.jump) continue;
        ink.pts.push_back(n);
        ink.minX = std::min(ink.minX, n.x);
        ink.maxX = std::max(ink.maxX, n.x);
        ink.minY = std::min(ink.minY, n.y);
        ink.maxY = std::max(ink.maxY, n.y);
    }
    return ink;
}

class CyrillicFont : public ::testing::TestWithParam<const char*> {};

TEST_P(CyrillicFont, EverySmallLetterIsSmallerThanItsCapitalAndShortIHasItsBreve) {
    CCompressTable table;
    table.SetFontFile(DataFiles() / GetParam());
    const int cap = HeightOf(table, 0x41D);   // Н
    ASSERT_GT(cap, 0);
    for (char16_t small = 0x430; small <= 0x44F; ++small) {
        // б and ф reach up like a capital, й has its breve above the small letters.
        if (small == 0x431 || small == 0x444 || small == 0x439) continue;
        const int capital = HeightOf(table, static_cast<char16_t>(small - 0x20));
        const int height = HeightOf(table, small);
        EXPECT_LT(height, 0.85 * capital) << GetParam() << " U+" << std::hex << static_cast<int>(small);
    }
    EXPECT_GT(HeightOf(table, 0x419), HeightOf(table, 0x418) + 0.1 * cap) << "Й";
    EXPECT_GT(HeightOf(table, 0x439), HeightOf(table, 0x438) + 0.1 * cap) << "й";
}

INSTANTIATE_TEST_SUITE_P(Fonts, CyrillicFont, ::testing::Values("mssans.uni", "troman.uni", "crsiva.uni"),
                         [](const auto& info) {
                             const std::string name = info.param;
                             return name.substr(0, name.find('.'));
                         });

class LatinFont : public ::testing::TestWithParam<const char*> {};

TEST_P(LatinFont, ThornHasItsBowlHalfwayUpAFullStem) {
    CCompressTable table;
    table.SetFontFile(DataFiles() / GetParam());
    const Ink thorn = InkOf(table, 0xDE), p = InkOf(table, 'P'), h = InkOf(table, 'H');
    ASSERT_FALSE(thorn.pts.empty());
    ASSERT_FALSE(p.pts.empty());
    EXPECT_GT(thorn.maxY - thorn.minY, 0.75 * (h.maxY - h.minY)) << GetParam();
    // P's bowl hangs from the top of its stem, Þ's sits in the middle.
    EXPECT_LT(thorn.RightHeight(0.6), 0.6) << GetParam();
    EXPECT_GT(p.RightHeight(0.6), thorn.RightHeight(0.6) + 0.08) << GetParam();
}

TEST_P(LatinFont, SharpSStandsOnTheBaselineAsTallAsAnL) {
    CCompressTable table;
    table.SetFontFile(DataFiles() / GetParam());
    const Ink ss = InkOf(table, 0xDF), l = InkOf(table, 'l');
    ASSERT_FALSE(ss.pts.empty());
    const double height = l.maxY - l.minY;
    EXPECT_GT(ss.minY, l.minY - 0.12 * height) << GetParam();
    EXPECT_GT(ss.maxY, l.maxY - 0.15 * height) << GetParam();
    // The lower bowl is its widest part, the arch above it narrower.
    EXPECT_GT(ss.WidthBetween(0.2, 0.45), ss.WidthBetween(0.8, 1.0) + 0.1) << GetParam();
    // The capital drawn for the stroke fonts is a letter of its own, not the small one
    // enlarged: its top is flat. (The outline font behind mssans has its own.)
    if (std::string(GetParam()) != "mssans.uni") {
        const Ink capital = InkOf(table, 0x1E9E);
        EXPECT_GT(capital.WidthBetween(0.9, 1.0), ss.WidthBetween(0.9, 1.0) + 0.1) << GetParam();
    }
}

INSTANTIATE_TEST_SUITE_P(Fonts, LatinFont,
                         ::testing::Values("Gothic.uni", "Script.uni", "Cheltenham.uni", "Typist.uni", "Bauhaus.uni",
                                           "Hollowblock.uni", "Galant.uni", "BrushScript.uni", "FirstGrade.uni",
                                           "MicroGothic.uni", "Jupiter.uni", "mssans.uni", "troman.uni",
                                           "crsiva.uni"),
                         [](const auto& info) {
                             const std::string name = info.param;
                             return name.substr(0, name.find('.'));
                         });

} // namespace
