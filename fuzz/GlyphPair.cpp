// Joins two glyph blocks taken from the input into the block of one letter, as the letter window
// does for a character and its second code: a glyph block from a damaged font must give a
// refused pair or a well-formed one, never a read past either block.
#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "Brodaline/lettering/GlyphPair.h"
#include "embroidery/GlyphReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    const std::size_t cut = 2 + (data[0] | data[1] << 8) % (size - 1);
    // Exact-size copies, so that the sanitizer sees any read past a block.
    const std::vector<std::uint8_t> first(data + 2, data + std::min(cut, size));
    const std::vector<std::uint8_t> second(data + std::min(cut, size), data + size);
    GlyphStreamEnd(first);
    GlyphStreamEnd(second);
    std::vector<std::uint8_t> pair;
    if (ComposeGlyphPair(first, second, pair)) {
        // A second glyph that ends in a satin column can make the first one's opening satin
        // read as a continuation: the walk may then miss the end, but never leaves the block.
        const std::size_t end = GlyphStreamEnd(pair);
        if (end > pair.size() || pair.size() % 4 != 0 || pair.size() < GLYPH_OFFSET_START + 2) {
            std::abort();
        }
    }
    return 0;
}
