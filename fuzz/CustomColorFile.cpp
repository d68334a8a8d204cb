// Reads any bytes as a custom colour file: an empty file is no colours; any other file that
// reads is written back as the same bytes (up to its last record) and reads again as the same
// colours; one that does not gives no colours.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "Brodaline/app/CustomColorFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<tagColorData> colors;
    const CustomColorFileState state = ParseCustomColors({data, size}, colors);
    if (state != CustomColorFileState::Read) {
        if (!colors.empty()) {
            std::abort();
        }
        return 0;
    }
    if (colors.size() > static_cast<std::size_t>(CUSTOM_COLOR_MAX)) {
        std::abort();
    }
    if (size == 0) {
        if (!colors.empty()) {
            std::abort();
        }
        return 0;
    }
    const std::vector<std::uint8_t> written = SerializeCustomColors(colors);
    if (written.size() > size || !std::equal(written.begin(), written.end(), data)) {
        std::abort();
    }
    std::vector<tagColorData> again;
    if (ParseCustomColors(written, again) != CustomColorFileState::Read || again != colors) {
        std::abort();
    }
    return 0;
}
