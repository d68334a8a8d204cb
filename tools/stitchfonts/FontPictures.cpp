// Draws what the stitch fonts sew: one PNG per font with a pangram (and the accented letters,
// the Cyrillic alphabet, the motifs or the kana and kanji it carries), one per monogram frame,
// and the extra characters as the picker draws them from their stitch words. Jumps are drawn
// dotted so that stray ones show. Each font also gets a close-up of a few letters, large enough
// to show single stitches.
//
//   fontpictures DATAFILES OUTDIR
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "embroidery/CompressTable.h"
#include "embroidery/DrawCtrl.h"
#include "embroidery/EmbCompData.h"
#include "embroidery/RasterCanvas.h"
#include "tools/shapepictures/PngWriter.h"
#include "tools/stitchfonts/JapaneseSet.h"

namespace {

// One font file and the text to draw from it. fontType only decides how DrawSample loads the file:
// from 18 up it is a Japanese font, set beside Gothic.uni.
struct Sample {
    const char* file;
    int fontType;
    std::vector<std::u16string> lines;
    std::vector<std::u16string> closeUp;   // a few letters drawn large, so single stitches show
};

// Decodes UTF-8 of one to three bytes, which covers characters up to U+FFFF; the texts here must
// stay within that. The lead byte gives the number of bytes to follow, and each adds six bits: E3
// 81 82 goes 0x3, 0xC1, 0x3042. The check for 0 stops at the end of a cut-off sequence.
std::u16string U16(const char* s) {
    std::u16string out;
    const auto* p = reinterpret_cast<const unsigned char*>(s);
    while (*p != 0) {
        char32_t c = *p;
        int extra = c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        c &= extra == 2 ? 0x0F : extra == 1 ? 0x1F : 0x7F;
        ++p;
        for (int k = 0; k < extra && *p != 0; ++k, ++p) c = (c << 6) | (*p & 0x3F);
        out.push_back(static_cast<char16_t>(c));
    }
    return out;
}

std::vector<std::u16string> LatinLines() {
    return {U16("The quick brown fox jumps"), U16("over the lazy dog."), U16("THE FIVE BOXING WIZARDS"),
            U16("0123456789 &$@?!()+-=/%~:"), U16("ÀÁÂÃÄÅÆÇ ÈÉÊË ÌÍÎÏ ÐÑ ÒÓÔÕÖØ"),
            U16("àáâãäåæç èéêë ìíîï ðñ òóôõöø"), U16("ÙÚÛÜÝÞß ẞ ùúûüýþÿ ¿¡·‘’‖"),
            U16("ĄĆČĘĞİĲŁŃŇŒŚŞŠŹŻŽ ąćčęğıĳłńňœśşšźżž")};
}

std::vector<std::u16string> CyrillicLines() {
    std::vector<std::u16string> lines = LatinLines();
    // Keeps just the first two Latin lines, the pangram, ahead of the Cyrillic.
    lines.resize(2);
    lines.push_back(U16("Съешь же ещё этих мягких"));
    lines.push_back(U16("французских булок, да выпей чаю."));
    lines.push_back(U16("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"));
    lines.push_back(U16("абвгдеёжзийклмнопрстуфхцчшщъыьэюя ‐"));
    return lines;
}

// Cuts a run of consecutive codes into lines: 46 codes at 12 a line give three lines of 12 and one
// of 10.
std::vector<std::u16string> CodeLines(char16_t first, int count, int perLine) {
    std::vector<std::u16string> lines;
    for (int i = 0; i < count; i += perLine) {
        std::u16string line;
        for (int k = i; k < std::min(count, i + perLine); ++k) line.push_back(static_cast<char16_t>(first + k));
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::u16string> JapaneseLines() {
    std::vector<std::u16string> lines;
    std::u16string line;
    // Ends the current line. An empty one is not added, so a list whose length is a multiple of 20
    // leaves no blank line behind.
    auto flush = [&] {
        if (!line.empty()) lines.push_back(line);
        line.clear();
    };
    for (const std::vector<char16_t>* list : {&stitchfonts::KanaCodes(), &stitchfonts::PaletteKanji()}) {
        for (char16_t c : *list) {
            line.push_back(c);
            if (line.size() == 20) flush();
        }
        flush();
    }
    // The extra characters share one line however many there are, since the limit of 20 is not
    // applied here.
    for (const auto& e : stitchfonts::ExtraCharacters()) line.push_back(e.code);
    flush();
    return lines;
}

// Replaces the node's characters with text. A character without a glyph is skipped, and named if
// report is set, so the rest of the line can still be drawn; the result is only whether the node
// could be regenerated.
bool Fill(CEmbCompData& node, const CCompressTable& table, const std::u16string& text, int size, bool report) {
    node.RemoveAllChars();
    for (char16_t c : text) {
        CEmbCompChar ch;
        std::vector<std::uint8_t> block;
        if (!table.ReadGlyph(c, block)) {
            if (report) std::fprintf(stderr, "  no glyph for U+%04X\n", c);
            continue;
        }
        ch.SetGlyph(std::move(block));
        ch.m_sizePercent = size;
        ch.m_isSpace = c == 0x20 || c == 0x3000;
        if (ch.m_isSpace) ch.SetSpaceWidth(5);
        node.InsertChar(static_cast<int>(node.m_chars.size()), ch);
    }
    return node.Regenerate();
}

using Lines = std::vector<std::unique_ptr<CEmbCompData>>;

// zoom 0 fits the widest line into about 2000 pixels.
bool WritePicture(const Lines& lines, const std::string& path, int fixedZoom = 0) {
    // A first pass measures the lines: the picture is as wide as the widest and as high as all
    // together, with 20 units above and 20 below each line. The drawing loop steps y by the same
    // amounts, so the two must change together.
    int width = 0, height = 0;
    std::vector<EmbExtents> ext;
    for (const auto& n : lines) {
        ext.push_back(n->GetLocalExtents(0, false, false, 100));
        width = std::max(width, ext.back().left + ext.back().right);
        height += ext.back().up + ext.back().down + 40;
    }
    // Zoom is in percent, so 200000 / width aims at 2000 pixels: a width of 4000 gives 50. The
    // limits of 20 and 200 mean that a very wide line makes a larger picture and a short one a
    // smaller.
    const int zoom = fixedZoom > 0 ? fixedZoom : std::clamp(200000 / std::max(1, width), 20, 200);
    const int pw = width * zoom / 100 + 40, ph = height * zoom / 100 + 40;
    CRasterCanvas canvas(pw, ph);
    // With the origin at the bottom edge y counts upwards, so the lines start near the full height
    // and work down.
    canvas.SetOrigin(0, ph);
    CDrawCtrl renderer;
    renderer.m_dottedMoves = true;
    // 20 x 100 / zoom is a margin of 20 pixels in stitch units, 40 at zoom 50. It matches half of
    // the 40 pixels added to pw and ph.
    int y = height + 20 * 100 / zoom;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        y -= ext[i].up + 20;
        // Adding the left extent puts the leftmost point of the line, not its start, on the
        // margin.
        renderer.DrawData(lines[i].get(), &canvas, zoom, ext[i].left + 20 * 100 / zoom, y);
        y -= ext[i].down + 20;
    }
    std::vector<std::uint8_t> rgb;
    // The low byte of a pixel goes out first and the top byte is dropped, three bytes a pixel as
    // the RGB picture needs.
    for (std::uint32_t c : canvas.Pixels()) {
        rgb.push_back(static_cast<std::uint8_t>(c));
        rgb.push_back(static_cast<std::uint8_t>(c >> 8));
        rgb.push_back(static_cast<std::uint8_t>(c >> 16));
    }
    return WritePng(path, pw, ph, rgb);
}

// Draws the sample text and the close-up of one font and returns the number of failures, so that
// one bad line or file does not end the run.
int DrawSample(const std::filesystem::path& data, const std::filesystem::path& out, const Sample& s) {
    CCompressTable table;
    const bool japanese = s.fontType >= 18;
    if (japanese) {
        table.SetFontFile(data / "Gothic.uni");
        table.SetKanjiFontFile(data / s.file);
    } else {
        table.SetFontFile(data / s.file);
    }
    int failures = 0;
    auto draw = [&](const std::vector<std::u16string>& texts, const std::string& name, int zoom) {
        if (texts.empty()) return;
        Lines lines;
        for (const std::u16string& text : texts) {
            lines.push_back(std::make_unique<CEmbCompData>());
            if (!Fill(*lines.back(), table, text, 100, true)) {
                std::fprintf(stderr, "%s: a line cannot be sewn\n", s.file);
                ++failures;
                // Taken out again so that WritePicture does not measure or draw a node that failed
                // to regenerate.
                lines.pop_back();
            }
        }
        const std::string path = (out / name).string();
        if (!WritePicture(lines, path, zoom)) ++failures;
        std::printf("%s\n", path.c_str());
    };
    draw(s.lines, std::string(s.file) + ".png", 0);
    // 400 percent is four pixels to a unit, without fitting to a width.
    draw(s.closeUp, std::string(s.file) + "-closeup.png", 400);
    return failures;
}

// Draws the ten frames with the same letters inside. The codes follow MonogramFont in the font
// builder: 0x840 + n for the frame, the plain code for the first letter, + 0x7C0 for the middle
// and + 0x7E0 for the last. Frame 1 with ABC is 0x841, 0x41, 0x802, 0x823.
int DrawMonograms(const std::filesystem::path& data, const std::filesystem::path& out, bool three) {
    CCompressTable table;
    const char* file = three ? "ThreeLetters.uni" : "TwoLetters.uni";
    table.SetFontFile(data / file);
    int failures = 0;
    for (int frame = 1; frame <= 10; ++frame) {
        Lines lines;
        lines.push_back(std::make_unique<CEmbCompData>());
        CEmbCompData& node = *lines[0];
        node.m_monogramKind = three ? 2 : 1;
        const std::u16string letters = three ? u"ABC" : u"KM";
        std::u16string codes{static_cast<char16_t>(0x840 + frame), letters[0]};
        if (three) codes.push_back(static_cast<char16_t>(letters[1] + 0x7C0));
        codes.push_back(static_cast<char16_t>(letters.back() + 0x7E0));
        node.RemoveAllChars();
        for (char16_t c : codes) {
            CEmbCompChar ch;
            std::vector<std::uint8_t> block;
            // A missing glyph is counted but the rest of the monogram is still drawn.
            if (!table.ReadGlyph(c, block)) { ++failures; continue; }
            ch.SetGlyph(std::move(block));
            node.InsertChar(static_cast<int>(node.m_chars.size()), ch);
        }
        node.m_hasFrame = 1;
        node.m_layoutType = 3;
        // The same 300 and 221 as rowTop in MonogramFont, which places the frames' centres by
        // them; changing one without the other moves the letters off centre.
        node.m_rowSpacing = three ? -300 : -221;
        if (!node.Regenerate()) { ++failures; continue; }
        const std::string path = (out / (std::string(file) + "-frame" + std::to_string(frame) + ".png")).string();
        if (!WritePicture(lines, path)) ++failures;
        std::printf("%s\n", path.c_str());
    }
    return failures;
}

} // namespace

// Returns 2 for wrong arguments, 1 if something could not be drawn and 0 otherwise. The remaining
// fonts are still drawn after a failure.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: fontpictures DATAFILES OUTDIR\n");
        return 2;
    }
    const std::filesystem::path data = argv[1], out = argv[2];
    std::filesystem::create_directories(out);
    std::vector<Sample> samples;
    const std::pair<const char*, int> latin[] = {
        {"Gothic.uni", 0},     {"Script.uni", 1},     {"Cheltenham.uni", 2}, {"Typist.uni", 3},
        {"Bauhaus.uni", 4},    {"Hollowblock.uni", 5}, {"Galant.uni", 6},    {"BrushScript.uni", 7},
        {"FirstGrade.uni", 8}, {"MicroGothic.uni", 9}, {"Jupiter.uni", 10},
    };
    for (auto [file, type] : latin) samples.push_back({file, type, LatinLines(), {U16("Sog&e"), U16("ÞßRy2")}});
    for (auto [file, type] : {std::pair{"mssans.uni", 15}, std::pair{"troman.uni", 16}, std::pair{"crsiva.uni", 17}}) {
        samples.push_back({file, type, CyrillicLines(), {U16("Sogэж"), U16("ЭЖфыя")}});
    }
    // The start codes and counts repeat those in the font builder. The close-up shows the first
    // eight motifs in two lines of four.
    samples.push_back({"Border.uni", 11, CodeLines(0x1A00, 46, 12), CodeLines(0x1A00, 8, 4)});
    samples.push_back({"NormalSew.uni", 12, CodeLines(0x1B00, 102, 17), CodeLines(0x1B00, 8, 4)});
    const std::vector<std::u16string> kanji{U16("あ日園祭"), U16("ア春曜様")};
    samples.push_back({"min.uni", 18, JapaneseLines(), kanji});
    samples.push_back({"mru.uni", 21, JapaneseLines(), kanji});
    samples.push_back({"minchou.knj", 19, JapaneseLines(), kanji});
    int failures = 0;
    for (const Sample& s : samples) failures += DrawSample(data, out, s);
    failures += DrawMonograms(data, out, false);
    failures += DrawMonograms(data, out, true);
    return failures == 0 ? 0 : 1;
}
