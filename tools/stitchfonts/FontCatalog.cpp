/*
 * Builds the whole set of stitch fonts from Hershey stroke fonts and outline fonts. Sources loads
 * the fonts first; then each output file has a recipe that takes a GlyphSet from them, reshapes it
 * in font units and sews it with a StitchStyle into a CStitchFontWriter. BuildAllFonts runs the
 * recipes one after another, writes and times them, and stops at the first that cannot be written.
 * The order matters for the Japanese files: the glyphs traced for min.uni are used again for
 * minchou.knj and for the extra characters.
 */
#include "tools/stitchfonts/FontCatalog.h"

#include <chrono>
#include <cmath>
#include <functional>

#include "embroidery/CompressTable.h"
#include "embroidery/StitchFontWriter.h"
#include "tools/stitchfonts/ExtraCharacterFiles.h"
#include "tools/stitchfonts/GlyphStitcher.h"
#include "tools/stitchfonts/HersheyFont.h"
#include "tools/stitchfonts/JapaneseSet.h"
#include "tools/stitchfonts/LatinSet.h"
#include "tools/stitchfonts/Motifs.h"
#include "tools/stitchfonts/OutlineFont.h"
#include "tools/stitchfonts/PenStrokes.h"
#include "tools/stitchfonts/ShapeTracing.h"

namespace stitchfonts {

namespace {

constexpr double kCap = 100;        // capital height of the letter fonts, font units
constexpr double kJapaneseEm = 110;
constexpr int kJapanesePpem = 100;

// The source fonts, loaded together before a recipe runs. The recipes read them by reference, so
// the object must outlive them all.
struct Sources {
    CHersheyFont futural, rowmans, scripts, scriptc, timesr, timesi, cyrillic, greek, japanese;
    COutlineFont mincho, gothic, sans;

    // Stops at the first font that cannot be loaded, leaving the rest unloaded. The Hershey path
    // is a folder to which name and ".jhf" are added; the three outline paths name the font files
    // themselves.
    bool Load(const SourcePaths& paths, std::string& error) {
        const std::pair<CHersheyFont*, const char*> hershey[] = {
            {&futural, "futural"}, {&rowmans, "rowmans"}, {&scripts, "scripts"}, {&scriptc, "scriptc"},
            {&timesr, "timesr"},   {&timesi, "timesi"},   {&cyrillic, "cyrillic"}, {&greek, "greek"},
            {&japanese, "japanese"},
        };
        for (auto [font, name] : hershey) {
            if (!font->Load(paths.hershey / (std::string(name) + ".jhf"), error)) return false;
        }
        return mincho.Load(paths.mincho, error) && gothic.Load(paths.gothic, error) && sans.Load(paths.sans, error);
    }
};

// The scale brings the font's own capitals to cap: capitals 20 units high with cap 100 give a
// scale of 5. The font must be loaded and have a capital height other than 0.
HersheyScale ScaleFor(const CHersheyFont& f, double cap) {
    HersheyScale s;
    s.scale = cap / f.AsciiCapHeight();
    s.baseline = f.AsciiBaseline();
    return s;
}

// The letters of a Hershey font at the given capital height, with its Cyrillic when given.
GlyphSet Letters(const CHersheyFont& latin, const Sources& src, double cap, const CHersheyFont* cyrillic = nullptr) {
    GlyphSet set = HersheyLatin(latin, src.greek, ScaleFor(latin, cap));
    // The Cyrillic is scaled by its own font's measures, not the Latin font's, so that both come
    // out at the same capital height and baseline.
    if (cyrillic != nullptr) AddHersheyCyrillic(set, *cyrillic, ScaleFor(*cyrillic, cap));
    return set;
}

// Leaves out the space, so a caller that changes advances must treat 0x20 itself, as Widen does.
void ForEachGlyph(GlyphSet& set, const std::function<void(StrokeGlyph&)>& f) {
    for (auto& [code, g] : set) {
        if (code != 0x20) f(g);
    }
}

// Stretches x only, about the origin, and the advance by the same factor, so the gaps between
// letters grow with the letters: an advance of 60 at 1.18 becomes 70.8.
void Widen(GlyphSet& set, double k) {
    ForEachGlyph(set, [k](StrokeGlyph& g) {
        g.ScaleAbout({0, 0}, k, 1);
        g.advance *= k;
    });
    // ForEachGlyph has passed over the space. The index operator adds an entry for 0x20 if the set
    // has none.
    set[0x20].advance *= k;
}

void Slant(GlyphSet& set, double k) { ForEachGlyph(set, [k](StrokeGlyph& g) { g.Shear(k); }); }

// Centres the ink in the common advance: with advance 80, ink from 10 to 50 has its centre at 30
// and moves right by 10. Glyphs without ink, such as the space, only take the advance, which is
// why this loop does not use ForEachGlyph.
void Monospace(GlyphSet& set, double advance) {
    for (auto& [code, g] : set) {
        const Box b = g.InkBox();
        if (!b.Empty()) g.Translate(advance / 2 - b.Centre().x, 0);
        g.advance = advance;
    }
}

// Heavy strokes drawn as pen lines side by side become single strokes that carry their width.
void FoldPens(GlyphSet& set, double pen, double gain) {
    PenOptions o;
    o.pen = pen;
    o.gain = gain;
    o.reach = 7.5;
    // Folding goes first, so CurlsToDots works on the folded strokes and not on the separate pen
    // lines.
    ForEachGlyph(set, [&o](StrokeGlyph& g) {
        FoldPenLines(g, o);
        CurlsToDots(g);
    });
}

void Hollow(GlyphSet& set, double pen) { ForEachGlyph(set, [pen](StrokeGlyph& g) { g = HollowGlyph(g, pen, 0.5); }); }
void EvenWidth(GlyphSet& set) {
    // Without widths of their own the strokes no longer carry the thick and thin of the traced
    // shape, which leaves the width to the style.
    ForEachGlyph(set, [](StrokeGlyph& g) { for (Stroke& s : g.strokes) s.widths.clear(); });
}

// Letters of an outline font traced to their centre lines.
GlyphSet OutlineLetters(const COutlineFont& font, double cap) {
    GlyphSet set;
    std::vector<char16_t> codes;
    // The apostrophe is taken from the curly form, and stored under 0x2019 rather than 0x27.
    for (char16_t c = 0x20; c <= 0x7E; ++c) codes.push_back(c == '\'' ? 0x2019 : c);
    for (const auto* list : {&LatinExtraCodes(), &CyrillicCodes()}) codes.insert(codes.end(), list->begin(), list->end());
    COutlineFont::Picture h;
    // Measures the capital height from a picture of H at 200 pixels per em. top is the first inked
    // row and bottom the one after the last, so bottom - top is the height in pixels.
    font.Render('H', 200, h);
    int top = h.image.Height(), bottom = 0;
    for (int y = 0; y < h.image.Height(); ++y)
        for (int x = 0; x < h.image.Width(); ++x)
            if (h.image.Get(x, y)) { top = std::min(top, y); bottom = std::max(bottom, y + 1); }
    // Converts the capital height to an em size: an H 146 pixels high at cap 100 gives 100 x 200 /
    // 146, about 137 units. With no ink at all bottom - top is negative, and the lower limit of 1
    // keeps the division valid.
    const double em = cap * 200.0 / std::max(1, bottom - top);
    for (char16_t c : codes) {
        StrokeGlyph g = CentreLineGlyph(font, c, em, 120);
        // The space has no strokes to trace, so its advance is read from a rendered picture and
        // scaled from 120 pixels per em to font units: 38 pixels at em 137 become about 43.4.
        if (c == 0x20) {
            COutlineFont::Picture space;
            font.Render(' ', 120, space);
            g.advance = space.advance * em / 120;
        }
        // A code that yields no strokes is left out of the set instead of being sewn as an empty
        // glyph; the space alone may be empty.
        if (!g.Empty() || c == 0x20) set[c] = g;
    }
    return set;
}

// Sews the set into a font. The space is passed over in the loop, since it has nothing to stitch,
// and added afterwards as a blank glyph.
CStitchFontWriter Sew(const GlyphSet& set, const StitchStyle& style, bool spaces = true) {
    CStitchFontWriter font;
    for (const auto& [code, g] : set) {
        if (code == 0x20) continue;
        font.Add(code, StitchGlyph(g, style));
    }
    if (spaces) {
        auto space = set.find(0x20);
        // A set without a space, or with one of no advance, falls back to 60 units. The
        // ideographic space 0x3000 is 120 units wide whatever the letters' size.
        const double advance = space != set.end() && space->second.advance > 0 ? space->second.advance : kCap * 0.6;
        font.Add(0x20, BlankGlyph(advance, kCap));
        font.Add(0x3000, BlankGlyph(kCap * 1.2, kCap));
    }
    return font;
}

// The base for styles of one fixed width. Fields not set here or by the caller keep the defaults
// of StitchStyle.
StitchStyle Satin(double width) {
    StitchStyle s;
    s.width = width;
    return s;
}

// Gives a range instead of one width, for strokes that carry widths of their own, from FoldPens or
// from tracing an outline.
StitchStyle Traced(double minWidth, double maxWidth) {
    StitchStyle s;
    s.minWidth = minWidth;
    s.maxWidth = maxWidth;
    s.simplify = 1.2;
    return s;
}

StitchStyle Running(StitchKind kind, double step) {
    StitchStyle s;
    s.kind = kind;
    s.runStep = step;
    s.width = 10;
    s.simplify = 0.6;
    return s;
}

// The design fonts: their motifs under their private codes, and Gothic letters besides.
CStitchFontWriter DesignFont(const Sources& src, char16_t first, const std::vector<StrokeGlyph>& motifs,
                             const StitchStyle& motifStyle) {
    // The letters are the same as in Gothic.uni, so text can be mixed with the motifs in one font.
    GlyphSet letters = Letters(src.futural, src, kCap);
    CStitchFontWriter font = Sew(letters, Satin(16));
    StitchStyle style = motifStyle;
    style.reorder = false;
    // Codes run on from first without gaps, so the order of motifs fixes their codes: with first
    // 0x1A00 the third motif is 0x1A02. Inserting one in the middle would shift the codes after
    // it.
    for (std::size_t i = 0; i < motifs.size(); ++i) font.Add(static_cast<char16_t>(first + i), StitchGlyph(motifs[i], style));
    return font;
}

// The capitals A-Z of a Hershey font alone, at the given capital height (all a monogram needs).
GlyphSet Capitals(const CHersheyFont& font, double cap) {
    const HersheyScale scale = ScaleFor(font, cap);
    GlyphSet set;
    for (char c = 'A'; c <= 'Z'; ++c) set[static_cast<char16_t>(c)] = ToStrokeGlyph(font.Ascii(c), scale);
    return set;
}

// The height that a sewn glyph reports.
int SewnHeight(const CGlyphWriter& g) {
    const std::vector<std::uint8_t> b = g.Bytes();
    // The height is the signed 16-bit little-endian number at byte 40 of the glyph block: 2C 01
    // reads as 300. This ties the function to the block's layout.
    return static_cast<std::int16_t>(b[40] | b[41] << 8);
}

// A monogram font: capitals for each letter position, the frames round them.
CStitchFontWriter MonogramFont(const Sources& src, bool three) {
    // Three letters are a middle one of 200 between two of 130; two letters are both 160.
    const double side = three ? 130 : 160;
    const double middle = 200;
    StitchStyle style = Satin(three ? 24 : 26);
    style.splitHeight = 120;
    style.longestMitre = 40;   // long stitches of letters this tall are split
    GlyphSet big = Capitals(src.futural, three ? middle : side);
    GlyphSet small = Capitals(src.futural, side);
    CStitchFontWriter font;
    int tallest = 0;
    for (char16_t c = 'A'; c <= 'Z'; ++c) {
        StrokeGlyph sideGlyph = small.at(c);
        // Raises the side letters by (200 - 130) / 2 = 35.
        if (three) sideGlyph.Translate(0, (middle - side) / 2);   // side letters centred on the middle one
        const CGlyphWriter s = StitchGlyph(sideGlyph, style);
        font.Add(c, s);
        // A letter's code tells its place: the plain code and + 0x7E0 hold the same side letter, +
        // 0x7C0 the middle one. A is 0x41, 0x821 and 0x801. The middle letters end at 0x81A and
        // the others at 0x83A, clear of the frames from 0x841 on.
        font.Add(static_cast<char16_t>(c + 0x7E0), s);
        tallest = std::max(tallest, SewnHeight(s));
        if (three) {
            const CGlyphWriter m = StitchGlyph(big.at(c), style);
            font.Add(static_cast<char16_t>(c + 0x7C0), m);
            tallest = std::max(tallest, SewnHeight(m));
        }
    }
    // Letters hang from this height above the frame's baseline (the dialog's row spacing).
    const double rowTop = three ? 300 : 221;
    // The tops of the letters are at rowTop, so their middle is half the tallest height below it:
    // 300 and a tallest of 226 give 187. The letters must therefore be sewn before the frames are
    // placed.
    const double centreY = rowTop - tallest / 2.0;
    const double width = three ? 600 : 390;
    const double height = three ? 340 : 260;
    StitchStyle frameStyle = Satin(26);
    frameStyle.splitAlways = true;
    frameStyle.reorder = false;
    frameStyle.longestMitre = 60;
    for (int n = 1; n <= MonogramFrameCount(); ++n) {
        StrokeGlyph frame = MonogramFrame(n, width, height, {0, centreY});
        const Box b = frame.InkBox();
        // Leaves 13 units on both sides of the frame's centre lines, half of the 26-wide satin, so
        // that the column itself fits within the advance.
        frame.Translate(-b.minX + 13, 0);
        frame.advance = b.Width() + 26;
        font.Add(static_cast<char16_t>(0x840 + n), StitchGlyph(frame, frameStyle));
    }
    font.Add(0x20, BlankGlyph(side * 0.5, side));
    font.Add(0x3000, BlankGlyph(side, side));
    return font;
}

// Stores the glyphs under their own codes or, with cp932, under what WideCharToCode gives. Codes
// from 0xF440 up keep their value in both cases, and a glyph whose key comes out as 0 is dropped.
CStitchFontWriter JapaneseFont(const GlyphSet& set, const StitchStyle& style, bool cp932) {
    CStitchFontWriter font;
    for (const auto& [code, g] : set) {
        std::uint16_t key = code;
        if (cp932 && code < 0xF440) key = WideCharToCode(code);
        if (key == 0) continue;
        font.Add(key, StitchGlyph(g, style));
    }
    return font;
}

} // namespace

bool BuildAllFonts(const SourcePaths& paths, const std::filesystem::path& folder, std::vector<BuiltFile>& built,
                   std::string& error) {
    Sources src;
    if (!src.Load(paths, error)) return false;
    std::error_code ec;
    // Passing ec keeps a failure from throwing. If the folder does not exist afterwards, the first
    // make reports that it cannot write.
    std::filesystem::create_directories(folder, ec);

    using Clock = std::chrono::steady_clock;
    // Runs one recipe, writes its font and notes it in built. The time covers both building and
    // writing. After a failure, built still lists the files written before it.
    auto make = [&](const char* name, const std::function<CStitchFontWriter()>& build) {
        const auto start = Clock::now();
        const CStitchFontWriter font = build();
        if (!font.Write(folder / name)) {
            error = "cannot write " + (folder / name).string();
            return false;
        }
        built.push_back({name, font.Count(), std::chrono::duration<double, std::milli>(Clock::now() - start).count()});
        return true;
    };

    // The && chain runs the recipes in order and stops at the first failure, with error already
    // set by make.
    const bool latin =
        make("Gothic.uni", [&] { return Sew(Letters(src.futural, src, kCap), Satin(16)); }) &&
        make("Script.uni", [&] {
            GlyphSet set = Letters(src.scripts, src, kCap);
            FoldPens(set, 10, 1.2);
            StitchStyle s = Satin(10);
            s.reorder = false;
            return Sew(set, s);
        }) &&
        make("Cheltenham.uni", [&] {
            GlyphSet set = Letters(src.timesr, src, kCap);
            FoldPens(set, 7.5, 1.6);
            return Sew(set, Traced(6, 26));
        }) &&
        make("Typist.uni", [&] {
            GlyphSet set = Letters(src.rowmans, src, kCap * 0.9);
            Monospace(set, kCap * 0.8);
            return Sew(set, Satin(10));
        }) &&
        make("Bauhaus.uni", [&] {
            GlyphSet set = Letters(src.futural, src, kCap);
            Widen(set, 1.18);
            return Sew(set, Satin(24));
        }) &&
        make("Hollowblock.uni", [&] {
            GlyphSet set = Letters(src.futural, src, kCap * 1.1);
            // Widened before hollowing, so that the stretch does not also distort the outline laid
            // 24 wide round the strokes.
            Widen(set, 1.15);
            Hollow(set, 24);
            return Sew(set, Running(StitchKind::Run, 18));
        }) &&
        make("Galant.uni", [&] {
            GlyphSet set = Letters(src.scriptc, src, kCap);
            FoldPens(set, 6.5, 1.6);
            StitchStyle s = Traced(6, 22);
            s.reorder = false;
            return Sew(set, s);
        }) &&
        make("BrushScript.uni", [&] {
            GlyphSet set = Letters(src.scripts, src, kCap * 1.05);
            FoldPens(set, 15, 0.4);
            StitchStyle s = Satin(15);
            s.kind = StitchKind::Taper;
            s.nibDegrees = 35;
            s.minWidth = 3.5;
            s.maxWidth = 28;
            s.reorder = false;
            return Sew(set, s);
        }) &&
        make("FirstGrade.uni", [&] { return Sew(Letters(src.rowmans, src, kCap), Running(StitchKind::TripleRun, 22)); }) &&
        make("MicroGothic.uni", [&] { return Sew(Letters(src.futural, src, kCap * 0.6), Running(StitchKind::Run, 15)); }) &&
        make("Jupiter.uni", [&] {
            GlyphSet set = Letters(src.futural, src, kCap);
            Widen(set, 1.1);
            Slant(set, 0.22);
            return Sew(set, Satin(18));
        }) &&
        make("mssans.uni", [&] {
            GlyphSet set = OutlineLetters(src.sans, kCap);
            // Drops the traced widths so that Satin(14) sews an even sans-serif.
            EvenWidth(set);
            return Sew(set, Satin(14));
        }) &&
        make("troman.uni", [&] {
            GlyphSet set = Letters(src.timesr, src, kCap, &src.cyrillic);
            FoldPens(set, 7.5, 1.6);
            return Sew(set, Traced(6, 24));
        }) &&
        make("crsiva.uni", [&] {
            GlyphSet set = Letters(src.timesi, src, kCap, &src.cyrillic);
            // The Cyrillic of the source is upright: slant it as the italic Latin leans.
            for (auto& [code, g] : set) {
                if (code >= 0x400 && code <= 0x45F) g.Shear(0.2);
            }
            FoldPens(set, 7.5, 1.6);
            return Sew(set, Traced(6, 24));
        });
    if (!latin) return false;

    StitchStyle border = Satin(12);
    border.maxWidth = 48;   // the filled figures, whose long stitches are always split
    border.splitAlways = true;
    border.mitreDegrees = 130;
    border.splitHeight = 100;
    StitchStyle normalSew = Running(StitchKind::TripleRun, 16);
    const bool design =
        make("Border.uni", [&] { return DesignFont(src, 0x1A00, BorderMotifs(46, 60), border); }) &&
        make("NormalSew.uni", [&] { return DesignFont(src, 0x1B00, NormalSewMotifs(102, 70), normalSew); }) &&
        make("TwoLetters.uni", [&] { return MonogramFont(src, false); }) &&
        make("ThreeLetters.uni", [&] { return MonogramFont(src, true); });
    if (!design) return false;

    StitchStyle mincho = Traced(7, 26);
    mincho.splitHeight = 170;
    mincho.simplify = 1.0;
    StitchStyle maru = Satin(10);
    maru.splitHeight = 170;
    // Declared outside the recipes so that minchoSet outlives the one that fills it. min.uni has
    // to be built first: minchou.knj and the extra characters would otherwise find the set empty.
    GlyphSet minchoSet, maruSet;
    const bool japanese =
        make("min.uni", [&] {
            minchoSet = OutlineJapanese(src.mincho, kJapaneseEm, kJapanesePpem);
            return JapaneseFont(minchoSet, mincho, false);
        }) &&
        make("minchou.knj", [&] { return JapaneseFont(minchoSet, mincho, true); }) &&
        make("mru.uni", [&] {
            maruSet = HersheyJapanese(src.japanese, src.gothic, kJapaneseEm, kJapanesePpem);
            // The stroke font draws heavy strokes as two pen lines: one even column each, as
            // wide as every other stroke of this face.
            PenOptions even;
            even.pen = maru.width;
            even.gain = 0;
            even.reach = 5.5;
            ForEachGlyph(maruSet, [&even](StrokeGlyph& g) { FoldPenLines(g, even); });
            return JapaneseFont(maruSet, maru, false);
        });
    if (!japanese) return false;

    const auto start = Clock::now();
    // Uses the mincho glyphs and style, so the extra characters in the picker match those in the
    // font. It writes two files from one call, so it does its own timing and entry in built
    // instead of going through make.
    if (!WriteExtraCharacterFiles(folder, minchoSet, mincho, error)) return false;
    built.push_back({"gaiji.idx + minchou.exd", ExtraCharacters().size(),
                     std::chrono::duration<double, std::milli>(Clock::now() - start).count()});
    return true;
}

} // namespace stitchfonts
