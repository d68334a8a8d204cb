// Reads arbitrary bytes as an STX pattern and, when it reads, makes the panel's text and
// picture as the preview would: every offset and point must stay drawable.
#include <cstddef>
#include <cstdint>
#include <span>

#include "DLL/Peekwell/PreviewBitmap.h"
#include "DLL/Peekwell/PreviewTexts.h"
#include "DLL/Peekwell/StxPreview.h"
#include "DLL/Sendora/StxFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CStxFile stx;
    if (!stx.Read(std::span(data, size))) {
        return 0;
    }
    StxInformation(StxStitchCount(stx), StxAutoWidth(stx), StxAutoLength(stx));
    CPreviewBitmap picture(40, 120, 0xFFFFFF);
    DrawStxPattern(stx, picture, StxXOffset(stx), StxYOffset(stx));
    return 0;
}
