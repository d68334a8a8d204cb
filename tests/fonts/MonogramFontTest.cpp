// The monogram fonts laid out as the monogram dialog lays them out: the frame alone in the
// first row, the letters in the second, pulled up by the dialog's row spacing. The letters
// must sit inside every frame, at the real and at the preview size.
#include <gtest/gtest.h>

#include "tests/fonts/FontTestSupport.h"

namespace {

// Starts inside out, so the first Add sets all four sides; a box that gets no point stays
// inverted.
struct Box {
    int minX = 1 << 30, minY = 1 << 30, maxX = -(1 << 30), maxY = -(1 << 30);
    void Add(int x, int y) {
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
    }
};

// Needle positions of the first element (the frame) and of all later ones (the letters).
void ElementBoxes(const std::vector<std::uint16_t>& words, Box& frame, Box& letters) {
    // Stitch words are relative moves, so the position runs on across elements and both boxes
    // share one coordinate system.
    int x = 0, y = 0, element = 0;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::uint16_t w = words[i];
        if (IsCommandWord(w)) {
            const int cmd = w >> 8;
            if (cmd == STITCH_CMD_END) break;
            if (i + 1 >= words.size()) break;
            const std::uint16_t op = words[++i];
            // A mark starts the next element. Its operand is not a movement, so it must be skipped
            // before the position is updated.
            if (cmd == STITCH_CMD_MARK) {
                ++element;
                continue;
            }
            // The low byte is the signed x step and the high byte the signed y step: 0x05FB moves
            // by -5, +5. Command moves shift the position without growing a box; only plain
            // stitches count as ink.
            x += static_cast<std::int8_t>(op & 0xFF);
            y += static_cast<std::int8_t>(op >> 8);
            continue;
        }
        x += static_cast<std::int8_t>(w & 0xFF);
        y += static_cast<std::int8_t>(w >> 8);
        (element == 0 ? frame : letters).Add(x, y);
    }
}

struct MonogramCase {
    const char* file;
    int kind;          // 1 two letters, 2 three letters
    int rowSpacing;    // at 100 %
};

class MonogramFont : public ::testing::TestWithParam<MonogramCase> {};

TEST_P(MonogramFont, LettersSitInsideEveryFrame) {
    const MonogramCase& m = GetParam();
    CCompressTable table;
    table.SetFontFile(fonttest::DataFiles() / m.file);
    for (int frame = 1; frame <= 10; ++frame) {
        for (int size : {100, 300}) {
            // The frame's code, 0x841 to 0x84A, must come first because ElementBoxes takes element
            // 0 as the frame. The middle and last letters use shifted codes, M as 0x80D and Q as
            // 0x831.
            std::u16string codes{static_cast<char16_t>(0x840 + frame), u'W'};
            if (m.kind == 2) codes.push_back(static_cast<char16_t>(u'M' + 0x7C0));
            codes.push_back(static_cast<char16_t>(u'Q' + 0x7E0));
            CEmbCompData node;
            node.m_monogramKind = m.kind;
            for (char16_t c : codes) {
                std::vector<std::uint8_t> block;
                ASSERT_TRUE(table.ReadGlyph(c, block));
                CEmbCompChar ch;
                ch.SetGlyph(std::move(block));
                ch.m_sizePercent = size;
                node.InsertChar(static_cast<int>(node.m_chars.size()), ch);
            }
            node.m_hasFrame = 1;
            node.m_layoutType = 3;
            // The integer division comes first and is exact only for whole hundreds: size 300 with
            // -221 gives -663, while 150 would scale by just 1.
            node.m_rowSpacing = size / 100 * m.rowSpacing;
            ASSERT_TRUE(node.Regenerate()) << m.file << " frame " << frame << " at " << size;
            // The count covers words, operands included. Copying just that many keeps ElementBoxes
            // from reading past the sewn part.
            std::vector<std::uint16_t> words(node.m_stitches.begin(), node.m_stitches.begin() + node.m_stitchCount);
            Box f, l;
            ElementBoxes(words, f, l);
            SCOPED_TRACE(::testing::Message() << "frame box " << f.minX << ".." << f.maxX << " x " << f.minY << ".." << f.maxY << ", letters " << l.minX << ".." << l.maxX << " x " << l.minY << ".." << l.maxY);
            // The comparisons are strict, so letters that merely touch the frame's edge fail too.
            EXPECT_LT(f.minX, l.minX) << m.file << " frame " << frame << " at " << size;
            EXPECT_GT(f.maxX, l.maxX) << m.file << " frame " << frame << " at " << size;
            EXPECT_LT(f.minY, l.minY) << m.file << " frame " << frame << " at " << size;
            EXPECT_GT(f.maxY, l.maxY) << m.file << " frame " << frame << " at " << size;
        }
    }
}

// The test names come from the kind alone, so a second case of the same kind would need another
// naming scheme to stay unique.
INSTANTIATE_TEST_SUITE_P(Fonts, MonogramFont,
                         ::testing::Values(MonogramCase{"TwoLetters.uni", 1, -221}, MonogramCase{"ThreeLetters.uni", 2, -300}),
                         [](const auto& info) { return std::string(info.param.kind == 1 ? "Two" : "Three"); });

} // namespace
