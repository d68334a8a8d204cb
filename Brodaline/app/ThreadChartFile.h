#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "embroidery/ColorData.h"
#include "platform/TextCodec.h"

// Thread-chart files "*.tch" of the DataFiles folder: text in the interface's code page, one
// colour a line, eight fields separated by ",":
//   thread code, (unused), colour name, (unused), red, green, blue, thread-brand number.
// The brand is the rest of the line. Numbers are their leading decimal digits (a field
// without any counts as 0); only the low 8 bits of a colour channel count. In brand 10 the
// code "SB" stands for 9999.
constexpr int THREAD_CHART_FIELDS = 8;
constexpr int THREAD_CHART_SB_BRAND = 10;
constexpr int THREAD_CHART_SB_CODE = 9999;
// The largest chart read: far more lines than any brand has colours.
constexpr std::uint64_t THREAD_CHART_MAX_BYTES = std::uint64_t{1} << 20;
// The brand whose chart the colour change dialog shows first.
constexpr int THREAD_CHART_DEFAULT_BRAND = 9;

// One line of a chart as a colour record (name cut to 30 bytes).
tagColorData ParseThreadChartLine(std::string_view line, platform::CodePage page);
// The line that ParseThreadChartLine reads back as the same record.
std::string FormatThreadChartLine(const tagColorData& color);

// Every colour of a chart's text, one per line; empty lines are skipped.
std::vector<tagColorData> ParseThreadChart(std::string_view text, platform::CodePage page);
// False, with rows untouched, when the file cannot be read, is not a regular file or holds
// more than THREAD_CHART_MAX_BYTES.
bool ReadThreadChart(const std::filesystem::path& path, platform::CodePage page, std::vector<tagColorData>& rows);

// The display name of a thread brand 0..36; empty for other numbers.
std::u16string ThreadBrandDisplayName(int brand);
// The title a chart file is listed under: the display name of the brand whose chart title
// equals the file title without regard to case, else the file title itself.
std::u16string ThreadChartTitle(std::u16string_view fileTitle);

struct ThreadChartEntry {
    std::u16string title;
    std::filesystem::path path;
};

// The chart files of a folder (extension "tch" in any case; hidden files, whose names begin
// with ".", and anything but regular files are left out), in the order of their file names.
std::vector<ThreadChartEntry> ListThreadCharts(const std::filesystem::path& folder);

// The item to select first: the first whose text begins with the display name of brand 9,
// compared without regard to case; else 0.
int FindDefaultChartItem(const std::vector<std::u16string>& items);
