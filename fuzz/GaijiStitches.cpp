// Searches an extra-character stitch file ("minchou.exd") from the input for a character and
// draws what it finds as the picker does: a damaged file must give no stitches or stitches that
// are walked to their end inside the record, never a read past the file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "Brodaline/lettering/GaijiFiles.h"
#include "Brodaline/lettering/GaijiPicture.h"
#include "embroidery/RasterCanvas.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) {
        return 0;
    }
    const std::uint16_t code = static_cast<std::uint16_t>(data[0] << 8 | data[1]);
    const int cellSize = 1 + data[2] % 60;
    // An exact-size copy, so that the sanitizer sees any read past the file.
    const std::vector<std::uint8_t> file(data + 3, data + size);
    std::vector<std::uint8_t> words;
    if (!FindGaijiStitches(file, code, words)) {
        return 0;
    }
    if (!IsSoundGaijiStitches(words) || words.size() > file.size()) {
        std::abort();
    }
    const CRasterCanvas picture = MakeGaijiCellPicture(words, cellSize);
    if (picture.Width() != 2 * cellSize) {
        std::abort();
    }
    return 0;
}
