// The reference charts the build makes in the DataFiles folder beside the program's folder:
// readable PDF documents that name every stitch and template they show.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "Brodaline/setup/ShellSettings.h"
#include "Brodaline/views/ReferenceCharts.h"
#include "tests/views/CommandOutput.h"

namespace {

// Only builds the path and doesn't look whether the chart is there, so each test checks that
// itself before it runs a tool on the file.
std::filesystem::path Chart(ReferenceChart chart) {
    std::filesystem::path dataFiles;
    GetDataFilesFolder(dataFiles);
    return dataFiles / ReferenceChartFileName(chart);
}

} // namespace

TEST(ReferenceChartFiles, StitchChartNamesTheBuiltInAndSampleStitches) {
    const std::filesystem::path pdf = Chart(ReferenceChart::Stitches);
    // A build without charts is allowed, so the test is skipped there instead of failing.
    if (!std::filesystem::exists(pdf)) {
        GTEST_SKIP() << "this build makes no charts: " << pdf;
    }
    // pdfinfo prints a "Pages:" line for a document it can open, so finding one shows that the
    // file parses as a PDF.
    EXPECT_NE(CommandOutput("pdfinfo '" + pdf.string() + "'").find("Pages:"), std::string::npos);
    // The last "-" sends the text to standard output; without it pdftotext writes a text file
    // beside the chart.
    const std::string text = CommandOutput("pdftotext '" + pdf.string() + "' -");
    for (const char* name : {"Stitch Reference Chart", "Straight Stitch", "Triple Stitch", "Zigzag Stitch", ".stx"}) {
        EXPECT_NE(text.find(name), std::string::npos) << name;
    }
}

TEST(ReferenceChartFiles, TemplateChartNamesTheSampleTemplates) {
    const std::filesystem::path pdf = Chart(ReferenceChart::Templates);
    if (!std::filesystem::exists(pdf)) {
        GTEST_SKIP() << "this build makes no charts: " << pdf;
    }
    const std::string text = CommandOutput("pdftotext '" + pdf.string() + "' -");
    EXPECT_NE(text.find("Template Data Reference Chart"), std::string::npos);
    // One match is enough, so this shows that some template file is named, not that every one is.
    EXPECT_NE(text.find(".vrw"), std::string::npos);
    EXPECT_NE(text.find(" mm"), std::string::npos);
}
