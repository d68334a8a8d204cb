#pragma once
// Stitch fonts for the lettering tests, written by the tests into a DataFiles folder of their
// own: block letters made of satin segments (one glyph style per font), spaces, a few kana in
// the Japanese font and the monogram fonts with their position codes and frames.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/embroidery/TestFontBuilder.h"

namespace letteringfonts {

using testfont::Font;
using testfont::Glyph;
using testfont::Pt;

// Segments of a block letter on a grid 60 wide and 100 high: x L, M, R and y B, C, T.
enum Segment {
    T1, T2, RU, RL, B1, B2, LU, LL, M1, M2, CU, CL, DUL, DUR, DLL, DLR, VL, VR, SegmentCount
};

struct SegmentLine {
    Pt from;
    Pt to;
};

inline SegmentLine LineOf(Segment s) {
    constexpr int L = 5, M = 30, R = 55, B = 0, C = 50, T = 100;
    switch (s) {
    case T1: return {{L, T}, {M, T}};
    case T2: return {{M, T}, {R, T}};
    case RU: return {{R, T}, {R, C}};
    case RL: return {{R, C}, {R, B}};
    case B1: return {{L, B}, {M, B}};
    case B2: return {{M, B}, {R, B}};
    case LU: return {{L, T}, {L, C}};
    case LL: return {{L, C}, {L, B}};
    case M1: return {{L, C}, {M, C}};
    case M2: return {{M, C}, {R, C}};
    case CU: return {{M, T}, {M, C}};
    case CL: return {{M, C}, {M, B}};
    case DUL: return {{L, T}, {M, C}};
    case DUR: return {{R, T}, {M, C}};
    case DLL: return {{L, B}, {M, C}};
    case DLR: return {{R, B}, {M, C}};
    case VL: return {{L, C}, {M, B}};
    case VR: return {{R, C}, {M, B}};
    default: return {{0, 0}, {0, 0}};
    }
}

inline const std::map<char, std::vector<Segment>>& LetterSegments() {
    static const std::map<char, std::vector<Segment>> table = {
        {'A', {T1, T2, LU, LL, RU, RL, M1, M2}}, {'B', {T1, T2, RU, RL, B1, B2, CU, CL, M2}},
        {'C', {T1, T2, LU, LL, B1, B2}},         {'D', {T1, T2, RU, RL, B1, B2, CU, CL}},
        {'E', {T1, T2, LU, LL, B1, B2, M1}},     {'F', {T1, T2, LU, LL, M1}},
        {'G', {T1, T2, LU, LL, B1, B2, RL, M2}}, {'H', {LU, LL, RU, RL, M1, M2}},
        {'I', {T1, T2, B1, B2, CU, CL}},         {'J', {RU, RL, B1, B2, LL}},
        {'K', {LU, LL, M1, DUR, DLR}},           {'L', {LU, LL, B1, B2}},
        {'M', {LU, LL, RU, RL, DUL, DUR}},       {'N', {LU, LL, RU, RL, DUL, DLR}},
        {'O', {T1, T2, RU, RL, B1, B2, LU, LL}}, {'P', {T1, T2, LU, LL, RU, M1, M2}},
        {'Q', {T1, T2, RU, RL, B1, B2, LU, LL, DLR}}, {'R', {T1, T2, LU, LL, RU, M1, M2, DLR}},
        {'S', {T1, T2, LU, M1, M2, RL, B1, B2}}, {'T', {T1, T2, CU, CL}},
        {'U', {LU, LL, RU, RL, B1, B2}},         {'V', {LU, RU, VL, VR}},
        {'W', {LU, LL, RU, RL, DLL, DLR}},       {'X', {DUL, DUR, DLL, DLR}},
        {'Y', {DUL, DUR, CL}},                   {'Z', {T1, T2, DUR, DLL, B1, B2}},
        {'5', {T1, T2, LU, M1, M2, RL, B1, B2}}, {'[', {T1, LU, LL, B1}},
    };
    return table;
}

// A block letter: satin columns (satin) or running lines along its segments, its height scaled
// by heightPercent.
inline Glyph BlockGlyph(char letter, bool satin, int heightPercent = 100, int advance = 70) {
    Glyph g;
    g.Advance(advance).Extents(0, 0).Height(100 * heightPercent / 100).SplitHeight(400).Start(0, 0);
    const auto& table = LetterSegments();
    auto it = table.find(letter);
    if (it == table.end()) {
        return g.Move(0, 0).Line(50, 0).End();
    }
    for (Segment s : it->second) {
        SegmentLine line = LineOf(s);
        line.from.y = line.from.y * heightPercent / 100;
        line.to.y = line.to.y * heightPercent / 100;
        g.Move(line.from.x, line.from.y);
        if (!satin) {
            g.Line(line.to.x, line.to.y);
            continue;
        }
        const bool vertical = line.from.x == line.to.x;
        const int ox = vertical ? 4 : 0, oy = vertical ? 0 : 4;
        g.Satin({line.from.x, line.from.y}, {line.from.x + ox, line.from.y + oy}, {line.to.x, line.to.y},
                {line.to.x + ox, line.to.y + oy});
    }
    return g.End();
}

// A latin font: A-Z and a-z as block letters, a space of the given advance, the digit 5.
inline Font LatinFont(bool satin, int spaceAdvance = 45) {
    Font font;
    font.Add(0x20, testfont::SpaceGlyph(spaceAdvance));
    for (char c = 'A'; c <= 'Z'; ++c) {
        font.Add(static_cast<std::uint16_t>(c), BlockGlyph(c, satin));
        font.Add(static_cast<std::uint16_t>(c - 'A' + 'a'), BlockGlyph(c, satin, 70));
    }
    font.Add('5', BlockGlyph('5', satin));
    return font;
}

// CP932 codes of the kana in the Japanese test font.
constexpr std::uint16_t kCp932A = 0x82A0;   // U+3042
constexpr std::uint16_t kCp932Ka = 0x82A9;  // U+304B
constexpr std::uint16_t kCp932Ga = 0x82AA;  // U+304C

inline Glyph KanaGlyph(int strokes) {
    Glyph g;
    g.Advance(90).Extents(0, 0).Height(100).Start(0, 0);
    for (int i = 0; i < strokes; ++i) {
        g.Move(10 + 20 * i, 10).Line(10 + 20 * i, 90);
    }
    return g.End();
}

inline Font KanjiFont() {
    return Font().Add(kCp932A, KanaGlyph(1)).Add(kCp932Ka, KanaGlyph(2)).Add(kCp932Ga, KanaGlyph(3));
}

// A Japanese "uni" font: kana under their UTF-16 codes.
inline Font JapaneseUniFont() {
    return Font().Add(0x3042, KanaGlyph(1)).Add(0x304B, KanaGlyph(2)).Add(0x3000, testfont::SpaceGlyph(90));
}

// A monogram font: the capitals at every position (first, middle +0x7C0, last +0x7E0), the
// ten frames, and a digit and '[' that a monogram must never use.
inline Font MonogramFont() {
    Font font;
    for (char c = 'A'; c <= 'Z'; ++c) {
        const auto code = static_cast<std::uint16_t>(c);
        font.Add(code, BlockGlyph(c, true, 150, 80));
        font.Add(static_cast<std::uint16_t>(code + 0x7C0), BlockGlyph(c, true, 200, 80));
        font.Add(static_cast<std::uint16_t>(code + 0x7E0), BlockGlyph(c, true, 150, 80));
    }
    for (int n = 1; n <= 10; ++n) {
        const int side = 300 + 4 * n;
        Glyph frame;
        frame.Wide().Advance(side).Extents(0, 0).Height(side).SplitHeight(400).Start(0, 0)
            .Move(0, 0).Line(side, 0).Line(side, side).Line(0, side).Line(0, 0).End();
        font.Add(static_cast<std::uint16_t>(0x840 + n), frame);
    }
    font.Add('5', BlockGlyph('5', true));
    font.Add('[', BlockGlyph('[', true));
    font.Add(static_cast<std::uint16_t>('5' + 0x7E0), BlockGlyph('5', true));
    return font;
}

// Writes the test fonts into folder: Gothic (satin), Script and Normal Sew (running lines),
// Micro Gothic, Cyrillic 1, minchou.knj, min.uni and the two monogram fonts.
inline void WriteFonts(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    LatinFont(true).Write(folder / "Gothic.uni");
    LatinFont(false).Write(folder / "Script.uni");
    LatinFont(false).Write(folder / "NormalSew.uni");
    LatinFont(true).Write(folder / "MicroGothic.uni");
    LatinFont(true).Write(folder / "mssans.uni");
    KanjiFont().Write(folder / "minchou.knj");
    JapaneseUniFont().Write(folder / "min.uni");
    MonogramFont().Write(folder / "TwoLetters.uni");
    MonogramFont().Write(folder / "ThreeLetters.uni");
}

} // namespace letteringfonts
