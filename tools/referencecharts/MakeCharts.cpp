// Makes the reference charts of the DataFiles folder:
//   referencecharts --stitches DIR --templates DIR OUTDIR
// SampleChart.pdf shows the built-in stitches and every sample stitch (*.stx of the stitches
// folder) laid along a straight line of 80 mm; TemplateDataChart.pdf every sample template
// (*.vrw of the templates folder) sewn with the straight stitch.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "Brodaline/shapeconv/BuiltinStitch.h"
#include "embroidery/EmbData.h"
#include "tools/referencecharts/ChartDocument.h"
#include "tools/referencecharts/ChartSamples.h"

namespace {

constexpr double kStitchLine = 80.0;  // mm

int Usage() {
    std::fprintf(stderr, "usage: referencecharts --stitches DIR --templates DIR OUTDIR\n");
    return 2;
}

// One chart: a cell for every item that `lay` turns into a design.
int MakeChart(const std::filesystem::path& pdf, const char* title, double cellHeight, const std::vector<ChartItem>& items,
              const std::function<bool(const ChartItem&, CEmbData&)>& lay) {
    CChartDocument chart(pdf, title, 90, cellHeight);
    int failures = 0;
    for (const ChartItem& item : items) {
        CEmbData design;
        if (!lay(item, design)) {
            std::fprintf(stderr, "%s: nothing could be sewn from it\n", item.name.c_str());
            ++failures;
            continue;
        }
        chart.AddCell(item.name, design);
    }
    if (!chart.Finish()) {
        std::fprintf(stderr, "%s: cannot be written\n", pdf.c_str());
        return failures + 1;
    }
    return failures;
}

} // namespace

int main(int argc, char** argv) {
    std::filesystem::path stitches, templates, out;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--stitches") == 0 && i + 1 < argc) {
            stitches = argv[++i];
        } else if (std::strcmp(argv[i], "--templates") == 0 && i + 1 < argc) {
            templates = argv[++i];
        } else if (out.empty() && argv[i][0] != '-') {
            out = argv[i];
        } else {
            return Usage();
        }
    }
    if (out.empty() || stitches.empty() || templates.empty()) {
        return Usage();
    }
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    // The stitches along a straight line, the built-in ones first; the templates sewn with
    // the straight stitch.
    std::vector<ChartItem> samples = ReadChartItems(stitches, "stx");
    const std::vector<ChartItem> templateItems = ReadChartItems(templates, "vrw");
    if (samples.empty() || templateItems.empty()) {
        std::fprintf(stderr, "no sample stitches or templates in the folders given\n");
        return 1;
    }
    std::vector<ChartItem> stitchItems = BuiltinStitchItems();
    const std::vector<std::uint8_t> straight = stitchItems[BUILTIN_STITCH_STRAIGHT - 1].bytes;
    for (ChartItem& item : samples) {
        stitchItems.push_back(std::move(item));
    }
    const std::vector<std::uint8_t> line = StraightTemplate(kStitchLine);
    const int failures =
        MakeChart(out / "SampleChart.pdf", "Stitch Reference Chart", 30, stitchItems,
                  [&](const ChartItem& item, CEmbData& design) { return LayStitchAlong(item.bytes, line, design); }) +
        MakeChart(out / "TemplateDataChart.pdf", "Template Data Reference Chart", 80,
                  templateItems,
                  [&](const ChartItem& item, CEmbData& design) { return LayStitchAlong(straight, item.bytes, design); });
    return failures == 0 ? 0 : 1;
}
