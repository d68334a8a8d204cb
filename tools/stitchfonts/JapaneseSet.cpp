/*
 * Builds the glyph sets of the Japanese fonts, each a map from character code to stroke glyph. One
 * builder traces everything from an outline font. The other takes numbered glyphs from a Hershey
 * font, derives small kana and ゔ from them, and traces the remaining kanji from a fallback font.
 * Both then fill in three signs if they are absent and store the extra characters under private
 * codes. Order matters throughout, because later steps read or test for entries made earlier. The
 * code lists are built once, on first use, and handed out by reference.
 */
#include "tools/stitchfonts/JapaneseSet.h"

#include <algorithm>
#include <cmath>

#include "tools/stitchfonts/Motifs.h"
#include "tools/stitchfonts/ShapeTracing.h"

namespace stitchfonts {

namespace {

// The full kana in the order of the Hershey Japanese set (ゐ and ゑ among them), hiragana.
constexpr char16_t kHersheyKanaOrder[] = {
    0x3042, 0x3044, 0x3046, 0x3048, 0x304A, 0x304B, 0x304D, 0x304F, 0x3051, 0x3053, 0x3055, 0x3057, 0x3059,
    0x305B, 0x305D, 0x305F, 0x3061, 0x3064, 0x3066, 0x3068, 0x306A, 0x306B, 0x306C, 0x306D, 0x306E, 0x306F,
    0x3072, 0x3075, 0x3078, 0x307B, 0x307E, 0x307F, 0x3080, 0x3081, 0x3082, 0x3084, 0,      0x3086, 0,
    0x3088, 0x3089, 0x308A, 0x308B, 0x308C, 0x308D, 0x308F, 0x3090, 0,      0x3091, 0x3092, 0x3093,
};
// Glyph number of entry i in kHersheyKanaOrder is this plus i. The zeros in that table hold a
// place so that later entries keep their numbers: ゆ is entry 37, hence glyph 70.
constexpr int kHersheyHiragana = 33;    // あ
constexpr int kHersheyKatakana = 113;   // ア
// The 25 voiced glyphs therefore run from 33 + 55 = 88 to 112, ending just before the katakana
// start at 113.
constexpr int kHersheyVoiced = 55;      // が follows あ by this many glyphs (ガ after ア likewise)

// The voiced and half-voiced kana in Hershey order, as the plain kana they mark plus 1 or 2.
constexpr char16_t kHersheyVoicedOrder[] = {
    0x304C, 0x304E, 0x3050, 0x3052, 0x3054, 0x3056, 0x3058, 0x305A, 0x305C, 0x305E, 0x3060, 0x3062, 0x3065,
    0x3067, 0x3069, 0x3070, 0x3073, 0x3076, 0x3079, 0x307C, 0x3071, 0x3074, 0x3077, 0x307A, 0x307D,
};

// Kanji of the Hershey Japanese set by glyph number.
constexpr std::pair<int, char16_t> kHersheyKanji[] = {
    {2, 0x4E00}, {3, 0x65E5}, {4, 0x5186}, {5, 0x5E74}, {6, 0x5927}, {7, 0x56FD}, {8, 0x4EBA}, {9, 0x6771},
    {10, 0x4E2D}, {11, 0x672C}, {12, 0x4EAC}, {13, 0x51FA}, {14, 0x6642}, {15, 0x4E0A}, {16, 0x8005},
    {17, 0x5341}, {19, 0x4E8C}, {20, 0x4E09}, {21, 0x56DB}, {22, 0x4E94}, {23, 0x516D}, {24, 0x4E03},
    {25, 0x5165}, {26, 0x4E5D},
};

// Small kana and the full kana they are shrunk from.
constexpr std::pair<char16_t, char16_t> kSmallKana[] = {
    {0x3041, 0x3042}, {0x3043, 0x3044}, {0x3045, 0x3046}, {0x3047, 0x3048}, {0x3049, 0x304A}, {0x3063, 0x3064},
    {0x3083, 0x3084}, {0x3085, 0x3086}, {0x3087, 0x3088}, {0x308E, 0x308F},
};

// Decodes a NUL-terminated string: the lead byte tells how many continuation bytes follow, and
// each of those adds six bits. あ is E3 81 82, so 0x3 becomes 0xC1 and then 0x3042. One char16_t is
// stored per character, so the text has to stay within U+FFFF.
std::u16string FromUtf8(const char* s) {
    std::u16string out;
    const auto* p = reinterpret_cast<const unsigned char*>(s);
    while (*p != 0) {
        char32_t c = *p;
        int extra = 0;
        if (c >= 0xF0) { c &= 0x07; extra = 3; }
        else if (c >= 0xE0) { c &= 0x0F; extra = 2; }
        else if (c >= 0xC0) { c &= 0x1F; extra = 1; }
        ++p;
        // The test for NUL ends a sequence that is cut short, so p does not run past the end of
        // the string.
        for (int k = 0; k < extra && *p != 0; ++k, ++p) c = (c << 6) | (*p & 0x3F);
        out.push_back(static_cast<char16_t>(c));
    }
    return out;
}

// Two short parallel strokes at the upper right, given as fractions of the em so that they follow
// the size of the glyph.
void AddDakuten(StrokeGlyph& g, double em) {
    g.AddLine({0.76 * em, 0.86 * em}, {0.82 * em, 0.74 * em});
    g.AddLine({0.87 * em, 0.88 * em}, {0.93 * em, 0.76 * em});
}

// 〜, ・ and ー drawn for a set that lacks them.
void AddDrawnSigns(GlyphSet& set, double em) {
    // A sign already in the set is kept, so this has to run after the font's own glyphs are in.
    if (!set.count(0x301C)) {
        StrokeGlyph g;
        g.advance = em;
        Polyline p;
        for (int k = 0; k <= 16; ++k) {
            // One full sine wave in 17 points across 0.12 to 0.88 em; at k = 4 the crest lies at
            // 0.31 em across and 0.47 em up.
            const double t = k / 16.0;
            p.push_back({(0.12 + 0.76 * t) * em, (0.4 + 0.07 * std::sin(2 * 3.141592653589793 * t)) * em});
        }
        g.AddPolyline(p);
        set[0x301C] = g;
    }
    if (!set.count(0x30FB)) {
        StrokeGlyph g;
        g.advance = em;
        g.AddDot({0.5 * em, 0.4 * em});
        set[0x30FB] = g;
    }
    if (!set.count(0x30FC)) {
        StrokeGlyph g;
        g.advance = em;
        g.AddLine({0.12 * em, 0.42 * em}, {0.88 * em, 0.42 * em});
        set[0x30FC] = g;
    }
}

// A nonzero kanji is traced from the font, otherwise the numbered picture is drawn at 85% of the
// em. An empty result leaves the code out of the set, while anything else replaces what was stored
// under it.
void AddExtras(GlyphSet& set, const COutlineFont& font, double em, int ppem) {
    for (const ExtraCharacter& e : ExtraCharacters()) {
        StrokeGlyph g = e.kanji != 0 ? CentreLineGlyph(font, e.kanji, em, ppem) : PictureCharacter(e.picture, em * 0.85);
        if (!g.Empty()) set[e.code] = g;
    }
}

} // namespace

// Two runs of 84 codes and five signs, 173 in all. The runs lie 0x60 apart, the same shift
// HersheyJapanese uses to get from hiragana to katakana.
const std::vector<char16_t>& KanaCodes() {
    static const std::vector<char16_t> codes = [] {
        std::vector<char16_t> c;
        for (char16_t v = 0x3041; v <= 0x3094; ++v) c.push_back(v);
        for (char16_t v = 0x30A1; v <= 0x30F4; ++v) c.push_back(v);
        for (char16_t v : {0x3001, 0x3002, 0x301C, 0x30FB, 0x30FC}) c.push_back(v);
        return c;
    }();
    return codes;
}

const std::vector<char16_t>& PaletteKanji() {
    static const std::vector<char16_t> codes = [] {
        const std::u16string s = FromUtf8(
            "小中学校幼稚保育園年組部係班子供父母入卒式会社祭男女名前住所春夏秋冬元気晴雨曇雪結婚御見舞待引越礼知慶新誕"
            "様交通安全祝休株生才時分曜日月火水木金土東西南北平成第上下左右花山川百千万〇一二三四五六七八九十");
        return std::vector<char16_t>(s.begin(), s.end());
    }();
    return codes;
}

const std::vector<ExtraCharacter>& ExtraCharacters() {
    static const std::vector<ExtraCharacter> chars = [] {
        // Plain literals as typed in the table; the readings are turned into UTF-16 once, when the
        // list is built.
        struct Row {
            char16_t code, kanji;
            int picture;
            const char* reading;
            const char* second;
        };
        // Kanji that the glyph index keeps under private codes, then pictures of our own.
        const Row rows[] = {
            {0xF4A5, 0x9AD9, 0, "コウ", "たかい"},  {0xF478, 0xFA11, 0, "キ", "さき"},
            {0xF54F, 0x5FB7, 0, "トク", ""},        {0xF594, 0x6801, 0, "リュウ", "やなぎ"},
            {0xF566, 0x6FF5, 0, "ヒン", "はま"},    {0xF4DC, 0x6DF8, 0, "セイ", "きよい"},
            {0xF4AA, 0x9ED1, 0, "コク", "くろ"},    {0xF4FD, 0xFA16, 0, "チョ", "いのしし"},
            {0xF4C5, 0xFA1A, 0, "ショウ", "さいわい"}, {0xF4A1, 0x663B, 0, "コウ", "あがる"},
            {0xF58F, 0x7028, 0, "ライ", "せ"},      {0xF553, 0x5F45, 0, "なぎ", ""},
            {0xF4E6, 0x6852, 0, "ソウ", "くわ"},    {0xF4D9, 0x6766, 0, "すぎ", ""},
            {0xF44D, 0xFA0F, 0, "さこ", ""},        {0xF44C, 0x9348, 0, "エイ", ""},
            {0xF458, 0x54FF, 0, "カ", "よい"},      {0xF567, 0x5FDE, 0, "ビン", "つとめる"},
            {0xF559, 0x6A73, 0, "ぬで", ""},        {0xF568, 0x73C9, 0, "ビン", ""},
            {0xF48E, 0x784E, 0, "ケイ", "といし"},  {0xF4F1, 0x7F47, 0, "ソン", "かめ"},
            {0xF4A7, 0x9278, 0, "コウ", "はさみ"},  {0xF44E, 0x891C, 0, "えな", ""},
            {0xF491, 0x710F, 0, "キョク", "すみやか"}, {0xF4C2, 0x52AF, 0, "ショ", "つよい"},
            {0xF640, 0, 0, "ハート", ""},           {0xF641, 0, 1, "ほし", ""},
            {0xF642, 0, 2, "おんぷ", ""},           {0xF643, 0, 3, "ゆうびん", ""},
            {0xF644, 0, 4, "まる", ""},             {0xF645, 0, 5, "わらいがお", ""},
            {0xF646, 0, 6, "はな", ""},             {0xF647, 0, 7, "ひし", ""},
        };
        std::vector<ExtraCharacter> out;
        for (const Row& r : rows) out.push_back({r.code, r.kanji, r.picture, FromUtf8(r.reading), FromUtf8(r.second)});
        return out;
    }();
    return chars;
}

// Every stroke of a traced glyph gets the glyph's middle stroke width, as a stroke font has
// one pen; a glyph of many strokes keeps the thinner strokes its designer gave it.
namespace {

// Takes the upper median of the widths over the whole glyph: 3, 9, 4, 5 gives 5. A glyph without
// widths is left as it is.
void MiddleWidth(StrokeGlyph& g) {
    std::vector<double> all;
    for (const Stroke& s : g.strokes) all.insert(all.end(), s.widths.begin(), s.widths.end());
    if (all.empty()) return;
    std::nth_element(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(all.size() / 2), all.end());
    const double width = all[all.size() / 2];
    // One width per point, so that widths and pts stay the same length.
    for (Stroke& s : g.strokes) s.widths.assign(s.pts.size(), width);
}

} // namespace

GlyphSet OutlineJapanese(const COutlineFont& font, double em, int ppem) {
    GlyphSet set;
    for (const std::vector<char16_t>* list : {&KanaCodes(), &PaletteKanji()}) {
        for (char16_t c : *list) {
            StrokeGlyph g = CentreLineGlyph(font, c, em, ppem);
            // Characters that trace to nothing stay absent, which is what lets AddDrawnSigns
            // supply 〜, ・ or ー below.
            if (!g.Empty()) set[c] = g;
        }
    }
    AddDrawnSigns(set, em);
    AddExtras(set, font, em, ppem);
    return set;
}

GlyphSet HersheyJapanese(const CHersheyFont& japanese, const COutlineFont& fallback, double em, int ppem) {
    // Glyph 3 is 日, used as the ruler for the whole set: its width becomes one em and its lowest
    // point fixes the baseline. Its left and right must differ, since the scale divides by their
    // distance.
    const CHersheyFont::Glyph& sun = japanese.At(3);
    double bottom = -1e9;
    // The bottom is the largest y because y grows downwards in Hershey data.
    for (const Polyline& p : sun.strokes) for (Vec v : p) bottom = std::max(bottom, v.y);
    HersheyScale scale;
    scale.scale = em / (sun.right - sun.left);
    scale.baseline = bottom + 2;
    scale.dotSize = 1.5;
    GlyphSet set;
    auto add = [&](char16_t code, int glyph) { set[code] = ToStrokeGlyph(japanese.At(static_cast<std::size_t>(glyph)), scale); };
    for (int i = 0; i < static_cast<int>(std::size(kHersheyKanaOrder)); ++i) {
        if (kHersheyKanaOrder[i] == 0) continue;
        add(kHersheyKanaOrder[i], kHersheyHiragana + i);
        // Katakana sit 0x60 above hiragana in Unicode and follow the same glyph order, so one
        // table serves both: ゆ is glyph 70 and ユ glyph 113 + 37 = 150.
        add(static_cast<char16_t>(kHersheyKanaOrder[i] + 0x60), kHersheyKatakana + i);
    }
    for (int i = 0; i < static_cast<int>(std::size(kHersheyVoicedOrder)); ++i) {
        add(kHersheyVoicedOrder[i], kHersheyHiragana + kHersheyVoiced + i);
        add(static_cast<char16_t>(kHersheyVoicedOrder[i] + 0x60), kHersheyKatakana + kHersheyVoiced + i);
    }
    add(0x3002, 0);
    add(0x3001, 1);
    for (auto [small, full] : kSmallKana) {
        for (char16_t shift : {char16_t{0}, char16_t{0x60}}) {
            // at() throws if the full kana is missing, so the loops above must have run first.
            StrokeGlyph g = set.at(static_cast<char16_t>(full + shift));
            // Shrinking about a point on the baseline keeps the small kana standing on it: a point
            // at (0.65, 0.5) em moves to (0.51, 0.36) em.
            g.ScaleAbout({0.15 * em, 0}, 0.72, 0.72);
            set[static_cast<char16_t>(small + shift)] = g;
        }
    }
    // ゔ and ヴ are not in the voiced table, so they are made from う and ウ with the marks drawn on.
    for (char16_t plain : {char16_t{0x3046}, char16_t{0x30A6}}) {
        StrokeGlyph g = set.at(plain);
        AddDakuten(g, em);
        set[static_cast<char16_t>(plain == 0x3046 ? 0x3094 : 0x30F4)] = g;
    }
    AddDrawnSigns(set, em);
    // These go in before the palette loop, whose count test then keeps them instead of tracing the
    // fallback.
    for (auto [glyph, code] : kHersheyKanji) add(code, glyph);
    for (char16_t c : PaletteKanji()) {
        if (set.count(c)) continue;
        StrokeGlyph g = CentreLineGlyph(fallback, c, em, ppem);
        MiddleWidth(g);
        if (!g.Empty()) set[c] = g;
    }
    AddExtras(set, fallback, em, ppem);
    for (auto& [code, g] : set) {
        // Among the codes stored here, only the extras lie at or above 0xF440 (the lowest is
        // 0xF44C). Their strokes lose the traced widths, so this must follow AddExtras.
        if (code >= 0xF440) for (Stroke& s : g.strokes) s.widths.clear();
    }
    return set;
}

} // namespace stitchfonts
