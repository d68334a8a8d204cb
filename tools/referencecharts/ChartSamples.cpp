#include "tools/referencecharts/ChartSamples.h"

#include <algorithm>
#include <cctype>
#include <numbers>

#include "Brodaline/shapeconv/BuiltinStitch.h"
#include "embroidery/EmbData.h"
#include "platform/FileIO.h"
#include "shapeconv/ShapeTestSupport.h"
#include "shapeconv/StxBuilder.h"
#include "shapeconv/TemplateBuilder.h"

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// An STX pattern whose body runs through the swings (-22..22) one feed step apart, then the
// stitch where the next repeat begins, a short finish and the end record.
std::vector<std::uint8_t> Pattern(const std::vector<int>& swings, int step, int widthPercent) {
    StxBuilder b;
    b.widthBase = 900;
    b.defaultWidth = 9 * widthPercent;
    const int period = step * static_cast<int>(swings.size());
    b.patternLength = period * 100 / 6;
    b.defaultLength = b.patternLength;
    b.Stitch(swings.front(), 3).Stitch(swings.front(), -3);
    b.Mark(STX_MARK_BODY_START);
    for (int swing : swings) {
        b.Stitch(swing, step);
    }
    b.Mark(STX_MARK_BODY_END);
    b.Stitch(swings.front(), -3);
    b.Mark(STX_MARK_FINISH);
    b.Stitch(swings.front(), 3).Stitch(swings.front(), step);
    b.End();
    return b.Build();
}

} // namespace

std::vector<ChartItem> ReadChartItems(const std::filesystem::path& folder, const std::string& extension) {
    std::vector<ChartItem> items;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (!entry.is_regular_file() || Lower(entry.path().extension().string()) != "." + Lower(extension)) {
            continue;
        }
        if (auto bytes = platform::ReadWholeFile(entry.path())) {
            items.push_back({entry.path().filename().string(), std::move(*bytes)});
        }
    }
    std::sort(items.begin(), items.end(), [](const ChartItem& a, const ChartItem& b) { return Lower(a.name) < Lower(b.name); });
    return items;
}

std::vector<ChartItem> BuiltinStitchItems() {
    return {{"Straight Stitch", shapetest::BuiltinStx(BUILTIN_STITCH_STRAIGHT)},
            {"Triple Stitch", shapetest::BuiltinStx(BUILTIN_STITCH_TRIPLE)},
            {"Zigzag Stitch", shapetest::BuiltinStx(BUILTIN_STITCH_ZIGZAG)}};
}

std::vector<ChartItem> StandInStitches() {
    std::vector<int> wave;
    for (int i = 0; i < 12; ++i) {
        wave.push_back(static_cast<int>(std::lround(22 * std::sin(2 * std::numbers::pi * i / 12))));
    }
    return {{"blanket.stx", Pattern({-22, -22, 22, -22}, 3, 60)},
            {"steps.stx", Pattern({-22, -11, 0, 11, 22, 22, 11, 0, -11, -22}, 2, 80)},
            {"wave.stx", Pattern(wave, 2, 70)}};
}

std::vector<ChartItem> StandInTemplates() {
    constexpr double q = std::numbers::pi / 2;
    return {{"stadium.vrw", TemplateBuilder()
                                .Line(-30, 20, 30, 20, 1)
                                .Arc(30, 0, 20, q, 0, 2)
                                .Arc(30, 0, 20, 0, -q, 2)
                                .Line(30, -20, -30, -20, 2)
                                .Arc(-30, 0, 20, -q, -2 * q, 2)
                                .Arc(-30, 0, 20, 2 * q, q, 3)
                                .Build()},
            {"zigzag.vrw", TemplateBuilder()
                               .Line(-60, 15, -30, -15, 1)
                               .Line(-30, -15, 0, 15, 2)
                               .Line(0, 15, 30, -15, 2)
                               .Line(30, -15, 60, 15, 3)
                               .Build()}};
}

std::vector<std::uint8_t> StraightTemplate(double length) {
    return TemplateBuilder().Line(-length / 2, 0, length / 2, 0).Build();
}

bool LayStitchAlong(const std::vector<std::uint8_t>& stx, const std::vector<std::uint8_t>& tpl, CEmbData& design) {
    if (!IsUsableStxImage(stx.data(), stx.size())) {
        return false;
    }
    shapetest::PreparedEngine prepared(stx);
    if (prepared.engine.LayoutTemplate(tpl.data(), tpl.size()) <= 0) {
        return false;
    }
    // The engine's image: a header of 124 bytes, then the stitch words.
    const std::vector<std::uint8_t>& image = prepared.engine.Image();
    constexpr std::size_t kHeader = 124;
    if (image.size() < kHeader + 2) {
        return false;
    }
    std::vector<std::uint16_t> words((image.size() - kHeader) / 2);
    for (std::size_t i = 0; i < words.size(); ++i) {
        words[i] = static_cast<std::uint16_t>(image[kHeader + 2 * i] | (image[kHeader + 2 * i + 1] << 8));
    }
    design.Clear();
    design.AllocLayers(1);
    design.m_layers[0].m_colorIndex = 1;
    design.SetStitches(std::move(words));
    if (!design.ValidateStitches()) {
        return false;
    }
    design.RecalcExtents();
    return true;
}
