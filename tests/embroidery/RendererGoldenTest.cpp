// The renderer's output pinned: a busy design drawn with every kind of setting, into the raster
// and onto the recording canvas, compared with fingerprints taken before the renderer was
// made faster. A changed pixel or a changed call changes a fingerprint.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "DesignBuilder.h"
#include "embroidery/DrawCtrl.h"
#include "embroidery/EmbData.h"
#include "embroidery/RasterCanvas.h"
#include "embroidery/RecordingCanvas.h"

namespace {

// A small generator of our own, so the design is the same with every standard library.
class Lcg {
public:
    explicit Lcg(std::uint64_t seed) : m_state(seed) {}
    // Unsigned arithmetic wraps at 64 bits, which is well defined and the same everywhere. The
    // shift keeps the upper 31 bits, as the low bits of such a generator repeat after short
    // periods.
    std::uint32_t Next() {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<std::uint32_t>(m_state >> 33);
    }
    // Both ends are included: for -40 to 40 the remainder of 81 gives 0 to 80, then -40 is added.
    // High must not be below low, or the divisor could become zero.
    int Between(int low, int high) { return low + static_cast<int>(Next() % static_cast<std::uint32_t>(high - low + 1)); }

private:
    std::uint64_t m_state;
};

// The test asserts that the design reaches exactly this many layers; the cases name layers up to
// 5.
constexpr int LAYERS = 6;

// Stitches short and long, jump runs (some split long stitches, some with marks inside),
// colour changes with moves in their operands, part marks with their zero words.
std::unique_ptr<CEmbData> BusyDesign(bool lettering) {
    // The fixed seed and the order of the draws define the design. One draw added, removed or
    // moved changes the stitches after it, and with them the fingerprints.
    Lcg random(7);
    testutil::Words w;
    int layer = 0;
    long long x = 0, y = 0;
    // A step of at most reach on one axis, turned back towards the middle when far out.
    auto step = [&](long long& at, int reach) {
        int v = random.Between(-reach, reach);
        // At 1250 a step of +30 becomes -30. A step that starts inside the bound may still cross
        // it, and the next ones lead back.
        if ((at > 1200 && v > 0) || (at < -1200 && v < 0)) {
            v = -v;
        }
        at += v;
        return v;
    };
    for (int n = 0; n < 4000; ++n) {
        // Out of 100: 10 long stitches, 65 short ones, 10 jump runs, 2 colour changes while layers
        // remain, and marks for the rest.
        const int pick = random.Between(0, 99);
        if (pick < 75) {
            const int reach = pick < 10 ? 127 : 40;
            // Kept in a variable because C++ leaves the evaluation order of arguments open; two
            // step calls in one argument list could draw in either order and give another design
            // per compiler.
            const int dx = step(x, reach);
            w.St(dx, step(y, reach));
        } else if (pick < 85) {
            const bool split = random.Between(0, 3) == 0;
            // An ordinary first move reaches at most 118, so a first operand of 119 occurs only in
            // split runs.
            int first = step(x, 118);
            if (split) {
                first = x > 0 ? -119 : 119;
                x += first;
            }
            w.Mv(first, step(y, 100));
            // Adds up to three more moves, so a run has one to four before the short stitch that
            // ends it.
            for (int k = random.Between(0, 3); k > 0; --k) {
                if (random.Between(0, 4) == 0) {
                    w.Mark();
                }
                const int dx = step(x, 127);
                const int dy = step(y, 127);
                if (random.Between(0, 3) == 0) {
                    w.MvAlt(dx, dy);
                } else {
                    w.Mv(dx, dy);
                }
            }
            const int dx = step(x, 20);
            w.St(dx, step(y, 20));
        } else if (pick < 87 && layer + 1 < LAYERS) {
            // Once the last layer is reached, these picks fall through to the marks below, so the
            // layer count cannot pass the limit.
            const int dx = step(x, 60);
            w.Col(dx, step(y, 60));
            const int sx = step(x, 5);
            w.St(sx, step(y, 5));
            ++layer;
        } else {
            w.Mark().St(0, 0);
        }
    }
    w.End();
    std::unique_ptr<CEmbData> design;
    if (lettering) {
        // Overrides the one answer that marks a design as lettering, so it is filled by hand here
        // instead of by MakeDesign.
        class LetteringLike : public CEmbData {
        public:
            bool IsCompData() const override { return true; }
        };
        design = std::make_unique<LetteringLike>();
        design->AllocLayers(layer + 1);
        design->SetStitches(w.Get());
    } else {
        design = testutil::MakeDesign(w, layer + 1);
    }
    for (int i = 0; i <= layer; ++i) {
        CLayerInfo& info = design->m_layers[static_cast<std::size_t>(i)];
        // Gives 3, 14, 25, 36, 47 and 58, so each layer has its own chart index.
        info.m_colorIndex = 3 + 11 * i;
        if (i == 2) {  // a near-white custom colour
            info.m_isCustom = true;
            info.m_customColor.m_red = 255;
            info.m_customColor.m_green = 253;
            info.m_customColor.m_blue = 250;
        }
        if (i == 4) {  // a tick layer
            info.m_isCustom = true;
            info.m_customColor.m_red = 20;
            info.m_customColor.m_brand = COLOR_BRAND_TICK;
            info.m_customColor.m_threadCode = 4;
        }
    }
    design->ValidateStitches();
    return design;
}

// Takes the eight bytes by shifting, lowest first, so the result does not depend on the machine's
// byte order. The order of the values counts too: two swapped calls give another fingerprint.
std::uint64_t Fnv(std::uint64_t hash, std::uint64_t value) {
    for (int i = 0; i < 8; ++i) {
        hash = (hash ^ ((value >> (8 * i)) & 0xFF)) * 1099511628211ULL;
    }
    return hash;
}

// The table fills these fields by position, so a new field in the middle shifts the values of
// every row.
struct RenderCase {
    // More than a label: a name starting with z makes Draw use an offset, so renaming such a case
    // can change its fingerprints.
    const char* name;
    int layer;  // -1: the whole design
    int angle;
    bool mirrorH, mirrorV;
    int scale;
    int zoom;
    int penWidth;
    bool dotted;
    bool transform;
    bool lettering;
    bool nearWhiteAndFade;
    bool yDown;
    std::uint64_t pixels;  // fingerprint of the raster
    std::uint64_t calls;   // fingerprint of the recorded calls
};

// Each row depends on the whole generated design as well as on its own settings. When the output
// is changed on purpose, the failure message prints the new values in hex.
const RenderCase kCases[] = {
    // name               layer angle  mH     mV   scale zoom pen dotted transform lettering fade  yDown
    {"plain zoom 50",       -1,   0, false, false, 100,  50,  1, false, true,  false, false, false,
     0x726a1928445e4d93ULL, 0xcbe48f96e744b0a8ULL},
    {"zoom 100 offset",     -1,   0, false, false, 100, 100,  1, false, true,  false, false, false,
     0xada412cd55ee2439ULL, 0x2d9ecbf24720de85ULL},
    {"turned mirrored",     -1,  37, true,  false, 130,  75,  1, false, true,  false, false, false,
     0x289ed9249ece75bbULL, 0x73bcb5b62f7ee7deULL},
    {"quarter turn",        -1,  90, false, true,  100,  33,  1, false, true,  false, false, false,
     0xda5364bf9fda39baULL, 0xd4dfdbf1304354f5ULL},
    {"wide pen",            -1,   0, false, false, 100,  60,  3, false, true,  false, false, false,
     0x29cd78152af36de2ULL, 0x220092c070e2e961ULL},
    {"dotted moves",        -1,   0, false, false, 100,  60,  1, true,  true,  false, false, false,
     0xde326f6b70e97badULL, 0xe320c44ac3d5e0e9ULL},
    {"dotted wide",         -1, 200, false, false,  80,  60,  2, true,  true,  false, false, false,
     0x926d8975c7b41719ULL, 0x178b9ce77790879eULL},
    {"no transform",        -1, 123, true,  true,  150,  50,  1, false, false, false, false, false,
     0x23fa04597c877a7eULL, 0x7e2743446b8f53f3ULL},
    {"lettering scale",     -1,  45, false, false, 150,  50,  1, false, true,  true,  false, false,
     0x8a7c3e2a10489f05ULL, 0xa7fbf2f7b22a3aaULL},
    {"near white faded",    -1,   0, false, false, 100,  50,  1, false, true,  false, true,  false,
     0x20c7a9c1a4fbf8b6ULL, 0x6e0b6990358362d7ULL},
    {"zoom 1",              -1,   0, false, false, 100,   1,  1, false, true,  false, false, false,
     0x437012c646f5bacaULL, 0x3780b6ced364d41cULL},
    {"zoom 800",            -1,   0, false, false, 100, 800,  1, false, true,  false, false, false,
     0x6b4a9643eec5bd61ULL, 0xb425bc91bef49555ULL},
    {"y down",              -1,  10, false, false, 100,  50,  1, false, true,  false, false, true,
     0x027ec846092774f8ULL, 0x353d28aaf35f9157ULL},
    {"layer 0",              0,  30, false, false, 100,  50,  1, false, true,  false, false, false,
     0x84c7380af90badcdULL, 0xe33e384d34b0ed5fULL},
    {"layer 2",              2,   0, false, false, 100,  50,  1, true,  true,  false, false, false,
     0xb97e4559dcfd27e2ULL, 0x6ad939f381c25e64ULL},
    {"tick layer",           4,   0, false, false, 100, 100,  1, false, true,  false, false, false,
     0x541bec8150632325ULL, 0x2c8ba85203292d76ULL},
    {"last layer",           5,   0, false, false, 100,  50,  1, false, false, false, false, false,
     0x8ebae660c62f98feULL, 0xb4d49888a52a6a2cULL},
};

class RendererGolden : public ::testing::TestWithParam<RenderCase> {};

// Builds a fresh CDrawCtrl per call, so the raster and the recording are drawn with the same
// settings and no control state passes between them.
void Draw(const RenderCase& c, const CEmbData& design, CCanvas& canvas) {
    CDrawCtrl ctrl;
    ctrl.m_penWidth = c.penWidth;
    ctrl.m_dottedMoves = c.dotted;
    ctrl.m_applyTransform = c.transform;
    if (c.nearWhiteAndFade) {
        ctrl.m_replaceNearWhite = true;
        ctrl.m_fadeColor = 0x102030;
        ctrl.m_fadePercent = 40;
    }
    if (c.layer < 0) {
        // The zoom cases are shifted by 17 and -9, the others drawn without offset. Single layers
        // take no offset at all.
        ctrl.DrawData(&design, &canvas, c.zoom, c.name[0] == 'z' ? 17 : 0, c.name[0] == 'z' ? -9 : 0);
    } else {
        ctrl.DrawLayer(&design, c.layer, &canvas, c.zoom);
    }
}

TEST_P(RendererGolden, PixelsAndCallsStayAsTheyWere) {
    const RenderCase& c = GetParam();
    auto design = BusyDesign(c.lettering);
    // Without these checks a design that failed validation or lacked layers would only show up as
    // puzzling fingerprint differences.
    ASSERT_GT(design->m_stitchState, 0);
    ASSERT_EQ(design->m_layerCount, LAYERS);
    // Fractions in the position bring the rounding of coordinates into the fingerprints.
    design->SetPosition(-37.6, 52.5);
    design->SetAngle(c.angle);
    design->SetMirror(c.mirrorH, c.mirrorV);
    design->SetScale(c.scale);

    CRasterCanvas raster(640, 480);
    // Puts the origin in the middle of the 640 x 480 raster. Origin and direction are set on the
    // raster only; the recording canvas keeps its defaults.
    raster.SetOrigin(320, 240);
    raster.SetYUp(!c.yDown);
    Draw(c, *design, raster);
    std::uint64_t pixels = 14695981039346656037ULL;
    for (std::uint32_t p : raster.Pixels()) {
        pixels = Fnv(pixels, p);
    }

    CRecordingCanvas recording;
    Draw(c, *design, recording);
    std::uint64_t calls = 14695981039346656037ULL;
    for (const tagCanvasOp& op : recording.m_ops) {
        calls = Fnv(calls, static_cast<std::uint64_t>(op.m_kind));
        // The cast to 32 bits gives negative coordinates a fixed pattern: -9 is hashed as
        // 0xFFFFFFF7, without sign extension to 64 bits.
        calls = Fnv(calls, static_cast<std::uint32_t>(op.m_x));
        calls = Fnv(calls, static_cast<std::uint32_t>(op.m_y));
        calls = Fnv(calls, op.m_pen.m_color);
        // Packs width and style into one value: width 3 with style 1 gives 0x301. They stay apart
        // as long as the style is below 256.
        calls = Fnv(calls, static_cast<std::uint64_t>(op.m_pen.m_width) << 8 | static_cast<std::uint64_t>(op.m_pen.m_style));
    }
    // Guards against a fingerprint taken from a nearly empty drawing.
    EXPECT_GT(recording.m_ops.size(), 10u);
    EXPECT_EQ(pixels, c.pixels) << c.name << std::hex << " pixels 0x" << pixels;
    EXPECT_EQ(calls, c.calls) << c.name << std::hex << " calls 0x" << calls;
}

INSTANTIATE_TEST_SUITE_P(Cases, RendererGolden, ::testing::ValuesIn(kCases));

}  // namespace
