#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "Brodaline/shapeconv/BuiltinStitch.h"
#include "Brodaline/shapeconv/OrdPatternLayout.h"
#include "Brodaline/shapeconv/OrdSizedShapeModel.h"
#include "Brodaline/shapeconv/StxPattern.h"
#include "embroidery/EmbData.h"
#include "embroidery/StitchData.h"
#include "EngineSettings.h"

namespace shapetest {

inline std::vector<std::uint8_t> BuiltinStx(int kind) {
    std::vector<std::uint8_t> bytes(BuildBuiltinStitch(kind, -1, nullptr));
    BuildBuiltinStitch(kind, static_cast<int>(bytes.size()), bytes.data());
    return bytes;
}

// An engine prepared as a shape dialog prepares it: the pattern's own defaults (percentages
// pulled into 10..120), no mirror.
struct PreparedEngine {
    std::vector<std::uint8_t> stx;
    COrdPatternLayout engine;

    explicit PreparedEngine(std::vector<std::uint8_t> bytes, int widthPercent = -1, int lengthPercent = -1,
                            int spaceIndex = -1)
        : stx(std::move(bytes)) {
        const StxDefaults d = ReadStxDefaults(stx.data(), stx.size());
        const int w = widthPercent >= 0 ? widthPercent : std::clamp(d.widthPercent, 10, 120);
        const int l = lengthPercent >= 0 ? lengthPercent : std::clamp(d.lengthPercent, 10, 120);
        const int s = spaceIndex >= 0 ? spaceIndex : d.spaceIndex;
        engine.Init(stx.data(), stx.size());
        engine.ParsePattern();
        engine.ApplyMirror(0, 0);
        Adjust(engine, [&](OrdConversionSettings& set) {
            set.width = std::clamp(w, 0, 120) * 9;
            set.lengthNumerator = StxU16(stx.data(), STX_PATTERN_LENGTH) * std::clamp(l, 10, 120) / 100;
            set.space = s - 30;
        });
    }
    ~PreparedEngine() { engine.Free(); }
};

// A stitch image (the engine's 124-byte header form, or the words of a converted design)
// decoded into needle positions.
struct DecodedImage {
    bool valid = false;          // ends with the end word, every command known, no escaped operand
    int words = 0;               // words walked, end word included
    std::vector<std::pair<int, int>> stitches;  // needle-down positions of plain stitch words
    std::vector<std::pair<int, int>> all;       // every position reached
    int jumps = 0;
    int minX = 0, maxX = 0, minY = 0, maxY = 0;  // of all positions, the origin included
};

inline DecodedImage DecodeWords(const std::uint8_t* words, std::size_t size) {
    DecodedImage d;
    int x = 0, y = 0;
    std::size_t i = 0;
    auto reach = [&](int dx, int dy, bool stitch) {
        x += dx;
        y += dy;
        d.all.push_back({x, y});
        if (stitch) {
            d.stitches.push_back({x, y});
        }
        d.minX = std::min(d.minX, x);
        d.maxX = std::max(d.maxX, x);
        d.minY = std::min(d.minY, y);
        d.maxY = std::max(d.maxY, y);
    };
    while (i + 2 <= size) {
        const std::uint16_t w = static_cast<std::uint16_t>(words[i] | (words[i + 1] << 8));
        ++d.words;
        i += 2;
        if (!IsCommandWord(w)) {
            reach(StitchDx(w), StitchDy(w), true);
            continue;
        }
        const std::uint8_t cmd = CommandOf(w);
        if (cmd == STITCH_CMD_END) {
            d.valid = i == size;
            return d;
        }
        if (cmd != STITCH_CMD_MOVE || i + 2 > size) {
            return d;
        }
        const std::uint16_t op = static_cast<std::uint16_t>(words[i] | (words[i + 1] << 8));
        if (IsCommandWord(op)) {
            return d;
        }
        ++d.words;
        i += 2;
        ++d.jumps;
        reach(StitchDx(op), StitchDy(op), false);
    }
    return d;
}

inline int ImageI32(const std::vector<std::uint8_t>& image, std::size_t offset) {
    return static_cast<int>(static_cast<std::uint32_t>(image[offset]) | (image[offset + 1] << 8) |
                            (image[offset + 2] << 16) | (static_cast<std::uint32_t>(image[offset + 3]) << 24));
}

// Decodes the engine image of a layout and checks its header's word count.
inline DecodedImage DecodeEngineImage(const COrdPatternLayout& engine) {
    const std::vector<std::uint8_t>& image = engine.Image();
    if (image.size() < 126) {
        return {};
    }
    DecodedImage d = DecodeWords(image.data() + 124, image.size() - 124);
    if (ImageI32(image, 28) != d.words) {
        d.valid = false;
    }
    return d;
}

inline EmbExtents EngineExtents(const COrdPatternLayout& engine) {
    return {ImageI32(engine.Image(), 36), ImageI32(engine.Image(), 40), ImageI32(engine.Image(), 44),
            ImageI32(engine.Image(), 48)};
}

}  // namespace shapetest

namespace shapetest {

// One record of a hand-made STX pattern: a stitch (swing, feed) or a mark (code).
struct StxRecord {
    bool mark;
    int a;  // swing, or the mark code
    int b;  // feed
};
inline StxRecord St(int swing, int feed) { return {false, swing, feed}; }
inline StxRecord Mark(int code) { return {true, code, 0}; }

// A pattern file of the given records (the end record is added), base line 2, default width
// 900 of 900 and length 500 of 500.
inline std::vector<std::uint8_t> MakeStx(const std::vector<StxRecord>& records, int baseLine = 2) {
    std::vector<std::uint8_t> b(68, 0);
    auto put16 = [&](std::size_t at, int v) {
        b[at] = static_cast<std::uint8_t>(v);
        b[at + 1] = static_cast<std::uint8_t>(v >> 8);
    };
    for (const StxRecord& r : records) {
        b.push_back(static_cast<std::uint8_t>(r.mark ? 0x80 : r.a));
        b.push_back(static_cast<std::uint8_t>(r.mark ? r.a : r.b));
        b.push_back(0);
        b.push_back(0);
    }
    b.insert(b.end(), {0x80, 0xFF, 0, 0});
    const std::size_t size = b.size();
    b[0x20] = static_cast<std::uint8_t>(size);
    b[0x21] = static_cast<std::uint8_t>(size >> 8);
    put16(0x24, 68);
    put16(0x26, 100);
    put16(0x28, static_cast<int>(records.size() + 1));
    b[0x2A] = static_cast<std::uint8_t>(baseLine);
    put16(0x2E, 900);
    put16(0x30, 900);
    put16(0x32, 3);
    put16(0x34, 500);
    put16(0x36, 500);
    return b;
}

}  // namespace shapetest

namespace shapetest {

// The design of a converted design image (one layer of colour 1, the words from byte 88),
// validated; false when the words do not validate.
inline bool DesignFromConvertedImage(const std::vector<std::uint8_t>& image, CEmbData& design) {
    if (image.size() < 104) {
        return false;
    }
    const int words = ImageI32(image, 36);
    if (words <= 0 || 88 + 2 * static_cast<std::size_t>(words) > image.size()) {
        return false;
    }
    std::vector<std::uint16_t> stitches(words);
    for (int i = 0; i < words; ++i) {
        stitches[i] = static_cast<std::uint16_t>(image[88 + 2 * i] | (image[89 + 2 * i] << 8));
    }
    design.Clear();
    design.AllocLayers(1);
    design.m_layers[0].m_colorIndex = ImageI32(image, 60);
    design.SetStitches(std::move(stitches));
    return design.ValidateStitches();
}

// A model's preview and then its Convert, its sized shapes measured first as the dialog does:
// false when either makes an image that is not a valid design.
inline bool ConversionsGiveValidDesigns(COrdShapeModel& model) {
    if (auto* sized = dynamic_cast<COrdSizedShapeModel*>(&model)) {
        sized->MeasureLimits();
    }
    for (const bool interactive : {false, true}) {
        const std::vector<std::uint8_t> image = model.ConvertPattern(interactive);
        CEmbData design;
        if (!image.empty() && !DesignFromConvertedImage(image, design)) {
            return false;
        }
    }
    return true;
}

}  // namespace shapetest
