/*
 * Reads and writes thread charts and lists the chart files of a folder. ReadThreadChart loads a
 * file's bytes, ParseThreadChart cuts them into lines, and ParseThreadChartLine splits each line
 * into fields and fills one colour record. Parsing does not reject malformed lines: missing fields
 * are empty and count as 0. Listing gives each file a title from the brand table, and
 * FindDefaultChartItem picks the starting item from such titles.
 */
#include "Brodaline/app/ThreadChartFile.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>

#include "Brodaline/app/ColorNames.h"
#include "embroidery/ThreadBrandEntry.h"
#include "platform/FileIO.h"
#include "platform/Paths.h"

namespace fs = std::filesystem;

namespace {

// The field's leading decimal digits (after blanks); 0 without any. Kept within int32.
long long LeadingNumber(std::string_view field) {
    std::size_t i = 0;
    while (i < field.size() && (field[i] == ' ' || field[i] == '\t')) {
        ++i;
    }
    long long value = 0;
    for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i) {
        // Capping at every digit keeps the next multiplication far inside long long, however long
        // the run of digits. A sign is not a digit, so "-5" gives 0.
        value = std::min<long long>(value * 10 + (field[i] - '0'), INT32_MAX);
    }
    return value;
}

std::string_view TrimmedField(std::string_view field) {
    while (!field.empty() && (field.front() == ' ' || field.front() == '\t')) {
        field.remove_prefix(1);
    }
    while (!field.empty() && (field.back() == ' ' || field.back() == '\t')) {
        field.remove_suffix(1);
    }
    return field;
}

// The eight fields of a line: the first seven end at a ",", the last takes the rest.
std::array<std::string_view, THREAD_CHART_FIELDS> SplitFields(std::string_view line) {
    std::array<std::string_view, THREAD_CHART_FIELDS> fields{};
    for (int f = 0; f < THREAD_CHART_FIELDS; ++f) {
        // The last field is not searched for a comma, so further commas stay in it.
        const std::size_t comma = f + 1 < THREAD_CHART_FIELDS ? line.find(',') : std::string_view::npos;
        fields[static_cast<std::size_t>(f)] = line.substr(0, comma);
        if (comma == std::string_view::npos) {
            // A short line ends here and leaves its remaining fields as empty views.
            break;
        }
        line.remove_prefix(comma + 1);
    }
    return fields;
}

std::u16string Lower(std::u16string_view text) {
    return platform::FoldCase(text);
}

} // namespace

tagColorData ParseThreadChartLine(std::string_view line, platform::CodePage page) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) {
        line.remove_suffix(1);
    }
    const auto fields = SplitFields(line);
    tagColorData color;
    // The mask wraps large values instead of capping them: 300 becomes 44.
    color.m_red = static_cast<std::uint8_t>(LeadingNumber(fields[4]) & 0xFF);
    color.m_green = static_cast<std::uint8_t>(LeadingNumber(fields[5]) & 0xFF);
    color.m_blue = static_cast<std::uint8_t>(LeadingNumber(fields[6]) & 0xFF);
    // The full number is kept for the test below. A brand of 266 is stored as 10, yet it does not
    // equal 10 there, so its "SB" is not translated.
    const long long brand = LeadingNumber(fields[7]);
    color.m_brand = static_cast<std::uint8_t>(brand & 0xFF);
    color.m_threadCode = static_cast<std::int32_t>(LeadingNumber(fields[0]));
    // "SB" has no leading digits and has just been read as 0, so the code is replaced here. The
    // comparison is case-sensitive: "sb" keeps 0.
    if (brand == THREAD_CHART_SB_BRAND && TrimmedField(fields[0]) == "SB") {
        color.m_threadCode = THREAD_CHART_SB_CODE;
    }
    SetColorNameBytes(color, fields[2], page);
    return color;
}

std::string FormatThreadChartLine(const tagColorData& color) {
    char numbers[64];
    std::snprintf(numbers, sizeof numbers, ",%d,%d,%d,%d", color.m_red, color.m_green, color.m_blue, color.m_brand);
    // The two unused fields are written empty, as in "1000,,Red,,255,0,0,9". Code 9999 is written
    // as digits, which read back to the same number without the "SB" rule.
    return std::to_string(color.m_threadCode) + ",," + std::string(color.Name()) + "," + numbers;
}

std::vector<tagColorData> ParseThreadChart(std::string_view text, platform::CodePage page) {
    std::vector<tagColorData> rows;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The line and its newline are consumed before the skip below, so the loop always
        // advances; a last line without a newline takes all that is left.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // A line of blanks is not empty in this sense and still yields a record.
        if (line.empty() || line == "\r") {
            continue;
        }
        rows.push_back(ParseThreadChartLine(line, page));
    }
    return rows;
}

bool ReadThreadChart(const fs::path& path, platform::CodePage page, std::vector<tagColorData>& rows) {
    const auto bytes = platform::ReadWholeFile(path, THREAD_CHART_MAX_BYTES);
    if (!bytes) {
        return false;
    }
    // The rows are replaced only after a successful read; earlier contents are not appended to.
    rows = ParseThreadChart({reinterpret_cast<const char*>(bytes->data()), bytes->size()}, page);
    return true;
}

std::u16string ThreadBrandDisplayName(int brand) {
    return brand >= 0 && brand < THREAD_BRAND_COUNT ? std::u16string(g_threadBrands[brand].m_displayName)
                                                    : std::u16string();
}

std::u16string ThreadChartTitle(std::u16string_view fileTitle) {
    for (const ThreadBrandEntry& brand : g_threadBrands) {
        if (platform::EqualsNoCase(brand.m_chartTitle, fileTitle)) {
            return brand.m_displayName;
        }
    }
    return std::u16string(fileTitle);
}

std::vector<ThreadChartEntry> ListThreadCharts(const fs::path& folder) {
    std::vector<ThreadChartEntry> charts;
    std::error_code ec;
    // With the error code overloads a missing folder gives an empty list rather than an exception,
    // and a failure while advancing ends the loop with the charts found so far.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::u16string name = platform::PathToUtf16(it->path().filename());
        const std::u16string extension = platform::PathToUtf16(it->path().extension());
        // A separate error code keeps one file whose status cannot be read from ending the whole
        // listing.
        std::error_code statusError;
        if (name.empty() || name.front() == u'.' || !platform::EqualsNoCase(extension, u".tch") ||
            !it->is_regular_file(statusError)) {
            continue;
        }
        charts.push_back({ThreadChartTitle(platform::PathToUtf16(it->path().stem())), it->path()});
    }
    // The order follows the file names, not the titles shown. Names that differ only in case
    // compare equal when folded, so the path decides and the order stays the same on every run.
    std::sort(charts.begin(), charts.end(), [](const ThreadChartEntry& a, const ThreadChartEntry& b) {
        const std::u16string na = Lower(platform::PathToUtf16(a.path.filename()));
        const std::u16string nb = Lower(platform::PathToUtf16(b.path.filename()));
        return na != nb ? na < nb : a.path < b.path;
    });
    return charts;
}

int FindDefaultChartItem(const std::vector<std::u16string>& items) {
    const std::u16string wanted = Lower(ThreadBrandDisplayName(THREAD_CHART_DEFAULT_BRAND));
    for (std::size_t i = 0; i < items.size(); ++i) {
        // A prefix is enough, so text after the brand name does not prevent a match.
        if (Lower(items[i]).starts_with(wanted)) {
            return static_cast<int>(i);
        }
    }
    return 0;
}
