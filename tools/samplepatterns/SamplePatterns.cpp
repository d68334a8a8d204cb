#include "tools/samplepatterns/SamplePatterns.h"

#include <cmath>
#include <cstring>
#include <numbers>

#include "shapeconv/StxBuilder.h"
#include "shapeconv/TemplateBuilder.h"

namespace {

constexpr double kPi = std::numbers::pi;

// A needle position of a motif: swing (-22..22, 44 units across the pattern width) and the
// position along the pattern in feed units (1/6 mm at 100 % length).
struct Needle {
    int swing;
    int feed;
};

// One decorative stitch: its motif (the repeated body, from its first needle position to its
// last), the gap from the motif's last position to the next motif's first, and its default
// width in percent.
struct Motif {
    const char* name;
    const char* title;
    std::vector<Needle> body;
    int gap;
    int widthPercent;
};

// The records of a stitch: two locking stitches, the body, the position where the next motif
// would begin, and three locking stitches after the finish mark (a machine refuses a pattern
// with fewer). Each record holds its swing and the feed to
// the next position; the last one's feed is the gap between motifs.
std::vector<std::uint8_t> BuildStitch(const Motif& m) {
    StxBuilder b;
    b.baseLine = 2;
    b.widthBase = 900;
    b.defaultWidth = 9 * m.widthPercent;
    const Needle first = m.body.front(), last = m.body.back();
    const int period = last.feed - first.feed + m.gap;
    b.patternLength = std::max(1, period * 100 / 6);  // 0.01 mm at 100 %
    b.defaultLength = b.patternLength;
    b.Stitch(first.swing, 3).Stitch(first.swing, -3);
    b.Mark(0x03);
    for (std::size_t i = 0; i < m.body.size(); ++i) {
        const int next = i + 1 < m.body.size() ? m.body[i + 1].feed : last.feed + m.gap;
        b.Stitch(m.body[i].swing, next - m.body[i].feed);
    }
    b.Mark(0x04);
    b.Stitch(first.swing, -3);
    b.Mark(0x00);
    b.Stitch(first.swing, 3).Stitch(first.swing, -3).Stitch(first.swing, m.gap);
    b.End();
    std::vector<std::uint8_t> bytes = b.Build();
    std::memset(bytes.data(), 0, 32);
    std::strncpy(reinterpret_cast<char*>(bytes.data()), m.title, 31);
    return bytes;
}

// Satin columns under a width profile: for each step k of n, a stitch to the low edge and one
// to the high edge given by edges(k / n).
template <typename Edges>
std::vector<Needle> Satin(int n, int step, Edges edges) {
    std::vector<Needle> body;
    for (int k = 0; k <= n; ++k) {
        const auto [low, high] = edges(double(k) / n);
        body.push_back({static_cast<int>(std::lround(low)), 2 * k * step});
        body.push_back({static_cast<int>(std::lround(high)), 2 * k * step + step});
    }
    return body;
}

std::vector<Motif> Motifs() {
    std::vector<Motif> motifs;
    motifs.push_back({"wide-zigzag", "Wide zigzag", {{-22, 0}, {22, 6}}, 6, 70});
    motifs.push_back({"scallop", "Scallop", Satin(14, 1, [](double t) {
                          return std::pair{22 - 44 * std::sin(kPi * t), 22.0};
                      }), 4, 60});
    motifs.push_back({"satin-band", "Satin band", Satin(5, 1, [](double) { return std::pair{-22.0, 22.0}; }), 1, 50});
    motifs.push_back({"feather", "Feather", {{0, 0}, {-20, 6}, {0, 4}, {0, 8}, {20, 14}, {0, 12}}, 4, 80});
    motifs.push_back({"cross", "Cross", {{-18, 0}, {18, 12}, {18, 0}, {-18, 12}}, 4, 70});
    motifs.push_back({"blanket", "Blanket", {{22, 0}, {-22, 0}, {22, 0}}, 9, 60});
    motifs.push_back({"three-step-zigzag", "Three-step zigzag",
                      {{-22, 0}, {-8, 2}, {8, 4}, {22, 6}, {8, 8}, {-8, 10}}, 2, 70});
    std::vector<Needle> wave;
    for (int k = 0; k < 12; ++k) {
        wave.push_back({static_cast<int>(std::lround(18 * std::sin(2 * kPi * k / 12))), 2 * k});
    }
    motifs.push_back({"serpentine", "Serpentine", wave, 2, 80});
    motifs.push_back({"satin-diamond", "Satin diamond", Satin(8, 1, [](double t) {
                          const double w = 22 * (1 - std::fabs(2 * t - 1));
                          return std::pair{-w, w};
                      }), 6, 70});
    motifs.push_back({"chevron", "Chevron", {{-20, 0}, {0, 8}, {20, 0}, {0, 8}}, 4, 70});
    motifs.push_back({"meander", "Meander", {{-18, 0}, {18, 0}, {18, 8}, {-18, 8}}, 8, 60});
    motifs.push_back({"leaf", "Leaf", Satin(10, 1, [](double t) {
                          const double w = 22 * std::sin(kPi * t);
                          return std::pair{-w, w};
                      }), 6, 70});
    return motifs;
}

std::vector<std::uint8_t> Heart() {
    // Two lobes and a point: one closed run, clockwise from the top dip.
    const double r = 15;
    return TemplateBuilder()
        .Arc(-15, 10, r, 0, kPi / 2, 1)
        .Arc(-15, 10, r, kPi / 2, kPi, 0)
        .Line(-30, 10, 0, -30, 0)
        .Line(0, -30, 30, 10, 0)
        .Arc(15, 10, r, 0, kPi / 2, 0)
        .Arc(15, 10, r, kPi / 2, kPi, 3)
        .Build();
}

std::vector<std::uint8_t> OvalFrame() {
    // Two half circles joined by straight sides, one closed run.
    const double r = 20;
    return TemplateBuilder()
        .Line(-25, r, 25, r, 1)
        .Arc(25, 0, r, kPi / 2, 0, 0)
        .Arc(25, 0, r, 0, -kPi / 2, 0)
        .Line(25, -r, -25, -r, 0)
        .Arc(-25, 0, r, -kPi / 2, -kPi, 0)
        .Arc(-25, 0, r, kPi, kPi / 2, 3)
        .Build();
}

std::vector<std::uint8_t> Wave() {
    // Four half circles turning one way and the other: an open wave, one run.
    TemplateBuilder b;
    const double r = 10;
    for (int i = 0; i < 4; ++i) {
        const double cx = -30 + 20 * i;
        const int joint = i == 0 ? 1 : i == 3 ? 3 : 0;
        if (i % 2 == 0) {
            b.Arc(cx, 0, r, kPi, kPi / 2, joint).Arc(cx, 0, r, kPi / 2, 0, 0);
        } else {
            b.Arc(cx, 0, r, -kPi, -kPi / 2, 0).Arc(cx, 0, r, -kPi / 2, 0, joint == 3 ? 3 : 0);
        }
    }
    return b.Build();
}

std::vector<std::uint8_t> Star() {
    // A five-pointed star: ten sides, each a run of its own tapered into its corners.
    TemplateBuilder b;
    const double outer = 35, inner = 14;
    for (int i = 0; i < 10; ++i) {
        const double a0 = kPi / 2 - i * kPi / 5, a1 = kPi / 2 - (i + 1) * kPi / 5;
        const double r0 = i % 2 == 0 ? outer : inner, r1 = i % 2 == 0 ? inner : outer;
        const int startCorner = i % 2 == 0 ? 180 : 630;  // 18 degrees at the points, 63 at the notches
        const int endCorner = i % 2 == 0 ? 630 : 180;
        b.Line(r0 * std::cos(a0), r0 * std::sin(a0), r1 * std::cos(a1), r1 * std::sin(a1), 4, 0, 2, startCorner,
               endCorner);
    }
    return b.Build();
}

}  // namespace

std::vector<SampleFile> SampleStitches() {
    std::vector<SampleFile> files;
    for (const Motif& m : Motifs()) {
        files.push_back({std::string(m.name) + ".stx", BuildStitch(m)});
    }
    return files;
}

std::vector<SampleFile> SampleTemplates() {
    return {{"heart.vrw", Heart()}, {"oval-frame.vrw", OvalFrame()}, {"wave.vrw", Wave()}, {"star.vrw", Star()}};
}
