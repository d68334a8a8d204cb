// Writes the thread charts "*.tch" that the colour change dialog offers into a folder (the
// build's DataFiles): the built-in colours as the default chart and as the two thread lines of
// the house brand, and six sets of colours of our own making.
//
//     threadcharts OUTDIR
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Brodaline/app/HexColorPalette.h"
#include "Brodaline/app/ThreadChartFile.h"
#include "embroidery/ColorCharts.h"
#include "embroidery/ThreadBrandEntry.h"
#include "platform/FileIO.h"
#include "platform/Paths.h"

namespace {

// The brand is both stamped on the colours and used by WriteChart as the index into g_threadBrands
// that gives the file its name.
struct Chart {
    int brand;
    std::vector<tagColorData> colors;
};

// The brand and the channels are stored as single bytes, so a brand number has to stay below 256
// to survive the cast.
tagColorData Colour(int brand, int code, COLORREF rgb, const std::string& name) {
    tagColorData color;
    color.m_red = static_cast<std::uint8_t>(ColorRefRed(rgb));
    color.m_green = static_cast<std::uint8_t>(ColorRefGreen(rgb));
    color.m_blue = static_cast<std::uint8_t>(ColorRefBlue(rgb));
    color.m_brand = static_cast<std::uint8_t>(brand);
    color.m_threadCode = code;
    color.SetName(name);
    return color;
}

// The built-in colours under their own codes, in chart order or in the order of the codes.
Chart BuiltIn(int brand, bool byCode) {
    Chart chart{brand, {}};
    for (const tagColorData& row : g_threadColorChart) {
        // Code, colour and name come from the built-in row, while its brand is replaced by the one
        // asked for.
        chart.colors.push_back(Colour(brand, row.m_threadCode, row.Rgb(), std::string(row.Name())));
    }
    if (byCode) {
        // Rows with equal codes may come out in either order, since std::sort is not stable.
        std::sort(chart.colors.begin(), chart.colors.end(),
                  [](const tagColorData& a, const tagColorData& b) { return a.m_threadCode < b.m_threadCode; });
    }
    return chart;
}

// Twelve hues 30 degrees apart, from red.
constexpr const char* kHues[] = {"Red",  "Orange", "Yellow", "Lime",   "Green",   "Spring Green",
                                 "Cyan", "Azure",  "Blue",   "Violet", "Magenta", "Rose"};

// Twelve hues at one saturation and luminance.
Chart HueSet(int brand, double saturation, double luminance, const std::string& prefix) {
    Chart chart{brand, {}};
    int code = 1;
    for (std::size_t i = 0; i < std::size(kHues); ++i) {
        // The hue is a fraction of a full turn, so the place in kHues fixes the colour: index 4
        // gives 4 / 12, or 120 degrees, which is Green. Adding a name would change the spacing of
        // the hues.
        const COLORREF rgb = HslToRgb({static_cast<double>(i) / std::size(kHues), saturation, luminance});
        chart.colors.push_back(Colour(brand, code++, rgb, prefix + kHues[i]));
    }
    return chart;
}

Chart GreySet(int brand) {
    Chart chart{brand, {}};
    for (int step = 0; step <= 10; ++step) {
        // Multiplying before dividing keeps the integer steps: step 3 takes off 765 / 10 = 76 and
        // gives 179, named Grey 30 with code 4. Steps 0 and 10 land exactly on 255 and 0.
        const int level = 255 - step * 255 / 10;
        chart.colors.push_back(Colour(brand, step + 1, MakeColorRef(level, level, level),
                                      step == 0 ? "White" : step == 10 ? "Black" : "Grey " + std::to_string(step * 10)));
    }
    return chart;
}

Chart EarthSet(int brand) {
    struct Earth {
        const char* name;
        int red, green, blue;
    } earths[] = {
        {"Sand", 214, 190, 146},  {"Clay", 176, 120, 86},   {"Terracotta", 190, 92, 60},
        {"Rust", 160, 72, 36},    {"Ochre", 200, 150, 50},  {"Olive", 112, 110, 48},
        {"Moss", 88, 104, 56},    {"Bark", 92, 66, 44},     {"Chestnut", 120, 60, 40},
        {"Slate", 96, 104, 112},  {"Stone", 150, 146, 136}, {"Charcoal", 56, 56, 60},
    };
    Chart chart{brand, {}};
    int code = 1;
    for (const Earth& e : earths) {
        // Codes follow the table order from 1, so a row put in the middle renumbers those after
        // it.
        chart.colors.push_back(Colour(brand, code++, MakeColorRef(e.red, e.green, e.blue), e.name));
    }
    return chart;
}

bool WriteChart(const std::filesystem::path& folder, const Chart& chart) {
    std::string text;
    for (const tagColorData& color : chart.colors) {
        text += FormatThreadChartLine(color) + "\r\n";
    }
    // The extension is joined to the title as text, so a dot inside a title is not mistaken for
    // the start of an extension and cut off.
    const auto path = folder / (platform::PathFromUtf16(g_threadBrands[chart.brand].m_chartTitle).string() + ".tch");
    if (!platform::WriteFileAtomic(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()})) {
        std::fprintf(stderr, "threadcharts: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: threadcharts OUTDIR\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code ec;
    // This form reports through ec instead of throwing, and ec is not read: a folder that could
    // not be made shows up when a chart fails to write.
    std::filesystem::create_directories(folder, ec);
    const Chart charts[] = {
        BuiltIn(0, false),
        BuiltIn(8, false),
        BuiltIn(THREAD_CHART_DEFAULT_BRAND, true),
        HueSet(30, 1.0, 0.5, ""),
        HueSet(31, 0.7, 0.8, "Pastel "),
        HueSet(32, 0.8, 0.25, "Dark "),
        HueSet(33, 0.35, 0.5, "Muted "),
        GreySet(34),
        EarthSet(35),
    };
    for (const Chart& chart : charts) {
        // Stops at the first failure; charts written before it stay in the folder.
        if (!WriteChart(folder, chart)) {
            return 1;
        }
    }
    return 0;
}
