// Every font file the compiler builds is read through the glyph index and every code it must
// carry is sewn by the lettering generator at the smallest and largest size the lettering
// windows use.
#include <gtest/gtest.h>

#include "tests/fonts/FontTestSupport.h"
#include "embroidery/GlyphReader.h"
#include "tools/stitchfonts/JapaneseSet.h"
#include "tools/stitchfonts/LatinSet.h"

namespace {

using fonttest::DataFiles;
using fonttest::SewCodes;

// Bit flags, so that one font can combine several character sets; a new value must be the next
// power of two.
enum Coverage { kLatin = 1, kCyrillic = 2, kBorder = 4, kNormalSew = 8, kMonogram = 16, kJapanese = 32 };

struct FontCase {
    const char* file;
    int coverage;
    int smallSize;   // real sizes of the font type (S and L)
    int largeSize;
    double longest;  // no stitch of a glyph may be longer at the large size (0.1 mm)
};

// The sizes are percentages. The two monogram rows must stay last, because the lettering suite
// leaves out the end of this table by position.
const FontCase kFonts[] = {
    {"Gothic.uni", kLatin, 72, 210, 60},      {"Script.uni", kLatin, 70, 210, 60},
    {"Cheltenham.uni", kLatin, 76, 218, 60},  {"Typist.uni", kLatin, 64, 191, 60},
    {"Bauhaus.uni", kLatin, 64, 191, 60},     {"Hollowblock.uni", kLatin, 64, 191, 60},
    {"Galant.uni", kLatin, 72, 210, 60},      {"BrushScript.uni", kLatin, 65, 193, 60},
    {"FirstGrade.uni", kLatin, 63, 188, 60},  {"MicroGothic.uni", kLatin, 90, 90, 60},
    {"Jupiter.uni", kLatin, 66, 191, 60},     {"Border.uni", kLatin | kBorder, 181, 181, 60},
    {"NormalSew.uni", kLatin | kNormalSew, 100, 100, 60},
    {"mssans.uni", kLatin | kCyrillic, 64, 190, 60}, {"troman.uni", kLatin | kCyrillic, 64, 190, 60},
    {"crsiva.uni", kLatin | kCyrillic, 64, 190, 60},
    {"TwoLetters.uni", kMonogram, 100, 300, 90},  {"ThreeLetters.uni", kMonogram, 100, 300, 90},
};

std::u16string CodesOf(int coverage) {
    std::u16string codes;
    if (coverage & kLatin) {
        for (char16_t c = 0x20; c <= 0x7E; ++c) codes.push_back(c);
        for (char16_t c : stitchfonts::LatinExtraCodes()) codes.push_back(c);
        // The ideographic space belongs to the Latin set, so every font with kLatin must carry it
        // next to the ordinary space.
        codes.push_back(0x3000);
    }
    if (coverage & kCyrillic) {
        for (char16_t c : stitchfonts::CyrillicCodes()) codes.push_back(c);
    }
    if (coverage & kBorder) {
        for (char16_t c = 0x1A00; c <= 0x1A2D; ++c) codes.push_back(c);
    }
    if (coverage & kNormalSew) {
        for (char16_t c = 0x1B00; c <= 0x1B65; ++c) codes.push_back(c);
    }
    if (coverage & kMonogram) {
        for (char16_t c = 'A'; c <= 'Z'; ++c) {
            codes.push_back(c);
            // Adds a second form of each letter: 'A' (0x41) becomes 0x821 and 'Z' 0x83A. The ten
            // codes from 0x841 lie just above that range and do not overlap it.
            codes.push_back(static_cast<char16_t>(c + 0x7E0));
        }
        for (char16_t c = 0x841; c <= 0x84A; ++c) codes.push_back(c);
    }
    return codes;
}

std::string Hex(char16_t c) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
    return text;
}

class BuiltFont : public ::testing::TestWithParam<FontCase> {};

TEST_P(BuiltFont, EveryCodeIsFoundAndSewnWithinTheStitchLimits) {
    const FontCase& f = GetParam();
    CCompressTable table;
    table.SetFontFile(DataFiles() / f.file);
    ASSERT_FALSE(table.m_fontIndex.empty()) << f.file;
    std::u16string codes = CodesOf(f.coverage);
    if (std::string(f.file) == "ThreeLetters.uni") {
        // Only the three-letter font has a third form of each letter, at 0x801 to 0x81A, below the
        // range that CodesOf adds for both monogram fonts.
        for (char16_t c = 'A'; c <= 'Z'; ++c) codes.push_back(static_cast<char16_t>(c + 0x7C0));
    }
    for (char16_t c : codes) {
        std::vector<std::uint8_t> block;
        // A missing code ends the test for this font at once, since there would be no block to
        // read. The EXPECT checks further down let the remaining codes run on.
        ASSERT_TRUE(table.ReadGlyph(c, block)) << f.file << " lacks " << Hex(c);
        const CGlyphReader glyph(block.data(), block.size());
        ASSERT_TRUE(glyph.HasHead());
        EXPECT_GT(glyph.Advance(), 0) << f.file << " " << Hex(c);
        // Both spaces need a positive advance but must hold no stitches. They leave the loop here
        // because the stitch count check below demands more than zero.
        if (c == 0x20 || c == 0x3000) {
            EXPECT_TRUE(glyph.IsBlank()) << f.file << " " << Hex(c);
            continue;
        }
        // Stitch length grows with size, so the large size is the critical one for the length
        // limit, while the small one shows that the glyph still yields valid stitches when shrunk.
        for (int size : {f.smallSize, f.largeSize}) {
            // A letter between two others, so that joints and the part marks are sewn too.
            const fonttest::Sewn sewn = SewCodes(table, std::u16string{c, c, c}, size);
            ASSERT_TRUE(sewn.ok) << f.file << " " << Hex(c) << " at " << size << " %";
            EXPECT_TRUE(sewn.valid) << f.file << " " << Hex(c);
            EXPECT_GT(sewn.stitches, 0) << f.file << " " << Hex(c);
            EXPECT_LE(sewn.longestStitch, f.longest) << f.file << " " << Hex(c) << " at " << size << " %";
        }
    }
}

// A monogram holds a frame and three letters at the most: the lettering fonts only.
class BuiltLetteringFont : public BuiltFont {};

TEST_P(BuiltLetteringFont, AFullLineOfEightyLettersRegenerates) {
    const FontCase& f = GetParam();
    CCompressTable table;
    table.SetFontFile(DataFiles() / f.file);
    std::u16string codes = CodesOf(f.coverage);
    // Spaces are dropped before the cut so that each place in the line is taken by a glyph that
    // sews.
    std::erase(codes, u' ');
    std::erase(codes, u'\u3000');
    // The min matters: resizing to more than the string holds would append NUL characters, which
    // would then be looked up as codes. The cut keeps the front of the list, which begins with the
    // 94 codes from '!' to '~'.
    codes.resize(std::min<std::size_t>(codes.size(), LETTERING_MAX_CHARS));
    for (int type : {1, 33}) {
        EXPECT_TRUE(SewCodes(table, codes, f.largeSize, type).ok) << f.file << " type " << type;
    }
}

// gtest accepts only letters, digits and underscores in parameter names, so the extension is cut
// off: "Gothic.uni" becomes "Gothic". The file name must contain a dot, as erase throws when find
// returns npos.
std::string FontName(const ::testing::TestParamInfo<FontCase>& info) {
    std::string name = info.param.file;
    return name.erase(name.find('.'));
}

INSTANTIATE_TEST_SUITE_P(Fonts, BuiltFont, ::testing::ValuesIn(kFonts), FontName);
// The 2 is the number of monogram rows at the end of kFonts. Adding another monogram font means
// raising it, or that font would be asked to sew a full line.
INSTANTIATE_TEST_SUITE_P(Fonts, BuiltLetteringFont, ::testing::ValuesIn(std::begin(kFonts), std::end(kFonts) - 2), FontName);

class BuiltJapaneseFont : public ::testing::TestWithParam<const char*> {};

TEST_P(BuiltJapaneseFont, KanaPaletteKanjiAndExtraCharactersAreFoundAndSewn) {
    const std::string file = GetParam();
    CCompressTable table;
    // The table holds two fonts at once, each with its own index. Gothic.uni fills the ordinary
    // one and stays the same, while the file under test is loaded as the kanji font.
    table.SetFontFile(DataFiles() / "Gothic.uni");
    table.SetKanjiFontFile(DataFiles() / file);
    ASSERT_FALSE(table.m_kanjiFontIndex.empty());
    std::u16string codes;
    for (char16_t c : stitchfonts::KanaCodes()) {
        if (c == 0x3094 && file == "minchou.knj") continue;   // ゔ has no CP932 code
        codes.push_back(c);
    }
    for (char16_t c : stitchfonts::PaletteKanji()) codes.push_back(c);
    for (const auto& e : stitchfonts::ExtraCharacters()) {
        codes.push_back(e.code);
        // An extra character may also stand for a regular kanji. Where it does, both codes are
        // sewn; a zero means there is no such second code.
        if (e.kanji != 0) codes.push_back(e.kanji);   // found under its private code
    }
    codes.push_back(0xFF71);   // half-width katakana, looked up as its full-width form
    for (char16_t c : codes) {
        for (int size : {72, 210}) {
            const fonttest::Sewn sewn = SewCodes(table, std::u16string{c, c}, size);
            ASSERT_TRUE(sewn.ok) << file << " " << Hex(c) << " at " << size << " %";
            EXPECT_TRUE(sewn.valid) << file << " " << Hex(c);
            EXPECT_LE(sewn.longestStitch, 60) << file << " " << Hex(c) << " at " << size << " %";
        }
    }
    // Vertical Japanese text.
    EXPECT_TRUE(SewCodes(table, u"小学校あいう", 130, 18).ok);
}

INSTANTIATE_TEST_SUITE_P(Fonts, BuiltJapaneseFont, ::testing::Values("min.uni", "mru.uni", "minchou.knj"),
                         [](const auto& info) {
                             std::string name = info.param;
                             // "min.uni" gives "min" and "minchou.knj" gives "minchouKnj", which
                             // removes the dot but still shows the kind of file.
                             return name.substr(0, name.find('.')) + (name.ends_with("knj") ? "Knj" : "");
                         });

TEST(BuiltFonts, PaletteAndKanaListsHaveTheirSizes) {
    EXPECT_EQ(stitchfonts::PaletteKanji().size(), 101u);
    // The single entries pin the order as well as the content: a kanji inserted or removed near
    // the front would shift the later ones even if the total stayed at 101. Positions count from
    // zero.
    EXPECT_EQ(stitchfonts::PaletteKanji()[7], u'育');
    EXPECT_EQ(stitchfonts::PaletteKanji()[25], u'女');
    EXPECT_EQ(stitchfonts::PaletteKanji()[42], u'御');
    EXPECT_EQ(stitchfonts::PaletteKanji()[82], u'左');
}

} // namespace
