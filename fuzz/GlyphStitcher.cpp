// Sews glyph blocks taken from the input: the first bytes choose the layout, the rest is split
// into up to four glyph blocks, either taken as they are or laid over the sample glyphs of the
// test-font builder. Every input must end in a result code, never a crash or a read past a block.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "embroidery/Expand.h"
#include "tests/embroidery/TestFontBuilder.h"

namespace {

// Sample glyphs with the input bytes laid over them (exclusive or), so the fuzzer starts from
// well-formed glyphs.
std::vector<std::uint8_t> Overlay(int which, const std::uint8_t* from, const std::uint8_t* to) {
    static const testfont::Glyph samples[] = {testfont::RunningGlyph(), testfont::SatinGlyph(),
                                              testfont::ArcGlyph(), testfont::ScriptGlyph()};
    std::vector<std::uint8_t> block = samples[which % 4].Bytes();
    for (std::size_t i = 0; from + i < to && i < block.size(); ++i) {
        block[(i * 7) % block.size()] ^= from[i];
    }
    return block;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) {
        return 0;
    }
    static CExpand* expand = new CExpand;
    tagExpandParam param;
    param.type = static_cast<std::int16_t>((data[0] & 0x7F) % 50);
    param.radius = data[1] * 8.0;
    param.startAngle = data[1] & 1 ? 3.141592653589 : 0;
    param.spacing = data[2] % 16;
    param.density = 1 + data[2] % 8;
    param.dirX = data[3] & 1 ? 0 : 1;
    param.dirY = data[3] & 2 ? -1 : 0;
    const int count = 1 + (data[3] >> 4) % 4;
    const std::size_t body = size - 4;
    std::vector<std::vector<std::uint8_t>> blocks;
    for (int i = 0; i < count; ++i) {
        const std::size_t from = 4 + body * i / count;
        const std::size_t to = 4 + body * (i + 1) / count;
        if (data[0] & 0x80) {
            blocks.push_back(Overlay(i + data[1], data + from, data + to));
        } else {
            blocks.emplace_back(data + from, data + to);
        }
    }
    for (int i = 0; i < count; ++i) {
        const int row = (data[3] & 4) && i > 0 ? 1 : 0;
        int j = 0;
        while (param.glyphs[row][j] != nullptr) ++j;
        param.glyphs[row][j] = blocks[i].empty() ? nullptr : blocks[i].data();
        param.glyphLengths[row][j] = static_cast<std::int32_t>(blocks[i].size());
        param.size[row][j] = 25.0 * (1 + (data[2] >> 4) % 8);
        if (param.glyphs[row][j] == nullptr) break;
    }
    expand->Expand(&param);
    return 0;
}
