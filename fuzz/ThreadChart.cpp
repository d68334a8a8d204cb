// Reads any text as a thread chart in both code pages: every line gives a record whose name
// fits its field and never ends inside a double-byte character, and a record written as a
// line reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "Brodaline/app/ColorNames.h"
#include "Brodaline/app/ThreadChartFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (platform::CodePage page : {platform::CodePage::Cp1252, platform::CodePage::Cp932}) {
        for (const tagColorData& color : ParseThreadChart(text, page)) {
            const std::string_view name = color.Name();
            if (name.size() > COLOR_NAME_MAX_BYTES || color.m_name[30] != 0 || color.m_name[31] != 0 ||
                CutCodePageText(name, page, COLOR_NAME_MAX_BYTES) != name || color.m_threadCode < 0) {
                std::abort();
            }
            if (name.find(',') == std::string_view::npos &&
                !(ParseThreadChartLine(FormatThreadChartLine(color), page) == color)) {
                std::abort();
            }
        }
    }
    return 0;
}
