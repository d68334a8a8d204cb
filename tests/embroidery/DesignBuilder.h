#pragma once

// Builders for stitch streams and designs used by the design model tests.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "embroidery/EmbData.h"
#include "embroidery/StitchData.h"

namespace testutil {

class Words {
public:
    Words& St(int dx, int dy) { return Put(MakeStitchWord(dx, dy)); }
    Words& Mv(int dx, int dy) { return Put(MakeCommandWord(STITCH_CMD_MOVE)).St(dx, dy); }
    Words& MvAlt(int dx, int dy) { return Put(MakeCommandWord(STITCH_CMD_MOVE_ALT)).St(dx, dy); }
    Words& Col(int dx = 0, int dy = 0) { return Put(MakeCommandWord(STITCH_CMD_COLOR)).St(dx, dy); }
    Words& Mark() { return Put(MakeCommandWord(STITCH_CMD_MARK)); }
    Words& Cmd(std::uint8_t code) { return Put(MakeCommandWord(code)); }
    Words& End() { return Put(MakeCommandWord(STITCH_CMD_END)); }
    Words& Put(std::uint16_t w) {
        m_words.push_back(w);
        return *this;
    }
    std::vector<std::uint16_t> Get() const { return m_words; }

private:
    std::vector<std::uint16_t> m_words;
};

// A design with the words and layer count, validated (check m_stitchState for the result).
inline std::unique_ptr<CEmbData> MakeDesign(const Words& words, int layers = 1) {
    auto d = std::make_unique<CEmbData>();
    if (layers > 0) {
        d->AllocLayers(layers);
        for (int i = 0; i < layers; ++i) {
            d->m_layers[static_cast<std::size_t>(i)].m_colorIndex = i + 1;
        }
    }
    d->SetStitches(words.Get());
    d->ValidateStitches();
    return d;
}

struct Point {
    long long x;
    long long y;
    friend bool operator==(const Point&, const Point&) = default;
};

// The needle points of a design relative to its origin, untransformed: the running point
// after every plain stitch word (a stitch that ends a move run included).
inline std::vector<Point> NeedlePoints(const CEmbData& d) {
    std::vector<Point> points;
    auto words = d.Words();
    long long x = 0;
    long long y = 0;
    for (std::size_t i = 0; i < words.size(); ++i) {
        std::uint16_t w = words[i];
        if (IsCommandWord(w)) {
            if (CommandOf(w) == STITCH_CMD_END) {
                break;
            }
            if (CommandTakesOperand(CommandOf(w)) && i + 1 < words.size()) {
                ++i;
                x += StitchDx(words[i]);
                y += StitchDy(words[i]);
            }
            continue;
        }
        x += StitchDx(w);
        y += StitchDy(w);
        points.push_back({x, y});
    }
    return points;
}

inline std::vector<std::pair<int, int>> Decode(const std::vector<std::uint16_t>& words) {
    std::vector<std::pair<int, int>> out;
    for (auto w : words) {
        out.emplace_back(StitchDx(w), StitchDy(w));
    }
    return out;
}

}  // namespace testutil
