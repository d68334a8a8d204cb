// Reads a font file taken from the input, or the test-font builder's sample font with the input
// laid over it, looks characters up in it and reads their glyphs: a damaged file must give
// missed lookups, never a crash or an endless read.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "embroidery/CompressTable.h"
#include "tests/embroidery/TestFontBuilder.h"

namespace {

std::vector<std::uint8_t> FontBytes(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || (data[0] & 1) == 0) {
        return {data, data + size};
    }
    using namespace testfont;
    static const std::vector<std::uint8_t> sample = Font()
        .Add(0x20, SpaceGlyph()).Add('A', RunningGlyph()).Add(0x2019, SatinGlyph())
        .Add(0x82A0, ArcGlyph()).Add(0x88EA, ScriptGlyph()).Add(0xF4FD, RunningGlyph()).Bytes();
    std::vector<std::uint8_t> bytes = sample;
    const std::size_t cut = size > 1 ? data[1] * 8 : bytes.size();
    if (cut < bytes.size()) bytes.resize(cut);
    for (std::size_t i = 2; i < size && !bytes.empty(); ++i) {
        bytes[(i * 13) % bytes.size()] ^= data[i];
    }
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path folder = [] {
        auto dir = std::filesystem::temp_directory_path() / ("brodaline_fuzz_font_" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        return dir;
    }();
    static int round = 0;
    // Alternate names so that every input is read afresh (the same path is not re-read).
    const std::filesystem::path path = folder / (++round % 2 ? "a.knj" : "b.knj");
    testfont::Font::WriteBytes(path, FontBytes(data, size));
    CCompressTable table;
    table.SetFontFile(path);
    table.SetKanjiFontFile(path);
    const char16_t probes[] = {u' ', u'A', u'\'', 0x00C4, 0x0416, 0x3042, 0x4E00, 0xFF71, 0xFA16, 0x1A05};
    std::vector<std::uint8_t> glyph;
    for (char16_t ch : probes) {
        table.ReadGlyph(ch, glyph);
        table.GetGlyphWidth(ch);
    }
    for (const tagCompressIndex& e : table.m_fontIndex) {
        table.FindGlyph(static_cast<char16_t>(e.code), nullptr);
    }
    return 0;
}
