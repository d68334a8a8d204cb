// Regenerating an 80-character lettering in each built stitch font, as the letter window does
// on every key. The fonts are read from the DataFiles folder beside the benchmark's folder,
// where the build writes them (a font that is not there is reported as an error).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "embroidery/CompressTable.h"
#include "embroidery/EmbCompData.h"
#include "platform/Paths.h"

namespace {

std::filesystem::path DataFiles() { return platform::ProgramFolder().parent_path() / "DataFiles"; }

// 80 characters of the font: the pangram over and over, or the font's own codes.
bool FillLettering(CEmbCompData& node, const std::string& file, const std::u16string& text) {
    CCompressTable table;
    // The kanji loader is chosen by extension or by exact name: min.uni and mru.uni end like the
    // ordinary fonts but need SetKanjiFontFile.
    if (file.ends_with(".knj") || file == "min.uni" || file == "mru.uni") {
        table.SetKanjiFontFile(DataFiles() / file);
    } else {
        table.SetFontFile(DataFiles() / file);
    }
    // The text wraps by the remainder, so it must not be empty. The loop ends on the node's
    // character count, not on i, and so relies on InsertChar adding one character per pass.
    for (std::size_t i = 0; node.m_chars.size() < LETTERING_MAX_CHARS; ++i) {
        const char16_t c = text[i % text.size()];
        std::vector<std::uint8_t> block;
        if (!table.ReadGlyph(c, block)) return false;
        CEmbCompChar ch;
        ch.SetGlyph(std::move(block));
        ch.m_sizePercent = 130;
        ch.m_isSpace = c == u' ';
        if (ch.m_isSpace) ch.SetSpaceWidth(9);
        node.InsertChar(static_cast<int>(node.m_chars.size()), ch);
    }
    // This first regeneration, outside the timing, also tells whether the lettering can be sewn at
    // all.
    return node.Regenerate();
}

void RegenerateFont(benchmark::State& state, const std::string& file, const std::u16string& text) {
    CEmbCompData node;
    if (!FillLettering(node, file, text)) {
        state.SkipWithError("the font is missing or cannot be sewn");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(node.Regenerate());
    state.counters["stitch words"] = node.m_stitchCount;
}

// Consecutive codes starting at first: Codes(0x1A00, 46) gives 0x1A00 to 0x1A2D.
std::u16string Codes(char16_t first, int count) {
    std::u16string s;
    for (int i = 0; i < count; ++i) s.push_back(static_cast<char16_t>(first + i));
    return s;
}

// The trailing space keeps the last word of one repeat apart from the first word of the next.
const std::u16string kPangram = u"The quick brown fox jumps over the lazy dog ";
const std::u16string kCyrillic = u"Съешь же ещё этих мягких французских булок ";
const std::u16string kJapanese = u"あいうえおかきくけこ小中学校幼稚保育園年組部係班子";

// Holds pointers only, so the text must live until the benchmarks have run.
struct Font {
    const char* file;
    const std::u16string* text;
};

// The benchmarks run after this function has returned. Their lambdas copy the Font but still point
// at its text, which is why border, normalSew and monogram are static.
void RegisterAll() {
    static const std::u16string border = Codes(0x1A00, 46);
    static const std::u16string normalSew = Codes(0x1B00, 102);
    static const std::u16string monogram = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    static const Font fonts[] = {
        {"Gothic.uni", &kPangram},       {"Script.uni", &kPangram},      {"Cheltenham.uni", &kPangram},
        {"Typist.uni", &kPangram},       {"Bauhaus.uni", &kPangram},     {"Hollowblock.uni", &kPangram},
        {"Galant.uni", &kPangram},       {"BrushScript.uni", &kPangram}, {"FirstGrade.uni", &kPangram},
        {"MicroGothic.uni", &kPangram},  {"Jupiter.uni", &kPangram},     {"Border.uni", &border},
        {"NormalSew.uni", &normalSew},   {"mssans.uni", &kCyrillic},     {"troman.uni", &kCyrillic},
        {"crsiva.uni", &kCyrillic},      {"TwoLetters.uni", &monogram},  {"ThreeLetters.uni", &monogram},
        {"min.uni", &kJapanese},         {"mru.uni", &kJapanese},
    };
    for (const Font& f : fonts) {
        benchmark::RegisterBenchmark((std::string("BM_RegenerateBuiltFont80/") + f.file).c_str(),
                                     [f](benchmark::State& state) { RegenerateFont(state, f.file, *f.text); })
            ->Unit(benchmark::kMillisecond);
    }
}

// The comma expression runs RegisterAll while the program's statics are initialised, so the names
// are known before main starts; the value true only gives the constant something to hold.
const bool kRegistered = (RegisterAll(), true);

} // namespace
