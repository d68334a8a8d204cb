#pragma once
// Runs the lettering generator on glyphs from the test-font builder and reads its stitch words
// back as needle positions.

#include <cstdint>
#include <memory>
#include <ostream>
#include <vector>

#include "embroidery/Expand.h"
#include "embroidery/StitchData.h"
#include "tests/embroidery/TestFontBuilder.h"

namespace expandtest {

struct Lettering {
    tagExpandParam param;
    std::vector<std::vector<std::uint8_t>> blocks;

    explicit Lettering(int type = 1) { param.type = static_cast<std::int16_t>(type); }
    Lettering& Add(const testfont::Glyph& glyph, int row = 0, double size = 100, double gap = 0) {
        return AddBlock(glyph.Bytes(), row, size, gap);
    }
    Lettering& AddBlock(std::vector<std::uint8_t> block, int row = 0, double size = 100, double gap = 0) {
        blocks.push_back(std::move(block));
        int j = 0;
        while (param.glyphs[row][j] != nullptr) ++j;
        param.glyphs[row][j] = blocks.back().data();
        param.glyphLengths[row][j] = static_cast<std::int32_t>(blocks.back().size());
        param.size[row][j] = size;
        if (row == 0) param.gap[j] = gap;
        return *this;
    }
    // The block vector must not move once pointers are taken.
    Lettering& Reserve() { blocks.reserve(200); return *this; }
};

struct Result {
    int code = 0;
    std::vector<std::uint16_t> words;
};

inline Result Generate(Lettering& l) {
    auto expand = std::make_unique<CExpand>();
    Result r;
    r.code = expand->Expand(&l.param);
    if (expand->GetOutput() != nullptr) {
        const std::uint8_t* out = expand->GetOutput();
        for (int i = 0; i + 1 < expand->GetOutputLength(); i += 2) {
            r.words.push_back(static_cast<std::uint16_t>(out[i] | out[i + 1] << 8));
        }
    }
    return r;
}

struct Needle {
    int x;
    int y;
    bool jump;   // reached by a move run rather than a stitch
    bool operator==(const Needle&) const = default;
    friend std::ostream& operator<<(std::ostream& os, const Needle& n) {
        return os << "(" << n.x << ", " << n.y << (n.jump ? ", jump)" : ")");
    }
};

// Needle positions in order; marks start a new element (elements[i] lists its positions).
struct Trace {
    std::vector<std::vector<Needle>> elements{1};
    int marks = 0;
    int colors = 0;
    bool ended = false;
    bool stepsInRange = true;   // every plain word and operand within -127..127
};

inline Trace Replay(const std::vector<std::uint16_t>& words) {
    Trace t;
    int x = 0, y = 0;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::uint16_t w = words[i];
        if (!IsCommandWord(w)) {
            x += StitchDx(w);
            y += StitchDy(w);
            t.elements.back().push_back({x, y, false});
            continue;
        }
        const std::uint8_t c = CommandOf(w);
        if (c == STITCH_CMD_END) { t.ended = true; break; }
        if (i + 1 >= words.size()) break;
        const std::uint16_t op = words[++i];
        if (IsCommandWord(op)) t.stepsInRange = false;
        if (c == STITCH_CMD_MARK) {
            ++t.marks;
            t.elements.emplace_back();
            continue;
        }
        if (c == STITCH_CMD_COLOR) ++t.colors;
        x += StitchDx(op);
        y += StitchDy(op);
        // A run of moves reaches one needle position.
        if (!t.elements.back().empty() && t.elements.back().back().jump && c != STITCH_CMD_COLOR &&
            i >= 3 && CommandOf(words[i - 3]) != STITCH_CMD_COLOR && IsCommandWord(words[i - 3])) {
            t.elements.back().back() = {x, y, true};
        } else {
            t.elements.back().push_back({x, y, true});
        }
    }
    return t;
}

// The plain stitch words only, as (dx, dy) steps.
inline std::vector<std::pair<int, int>> StitchSteps(const std::vector<std::uint16_t>& words) {
    std::vector<std::pair<int, int>> steps;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (IsCommandWord(words[i])) {
            if (CommandTakesOperand(CommandOf(words[i])) || CommandOf(words[i]) == STITCH_CMD_MARK) ++i;
            continue;
        }
        steps.emplace_back(StitchDx(words[i]), StitchDy(words[i]));
    }
    return steps;
}

} // namespace expandtest
