// Reads arbitrary bytes as a layout file ("eld"), and what reads as the panel would show it:
// its picture decoded and stretched, its text made.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "DLL/Peekwell/DibImage.h"
#include "DLL/Peekwell/LayoutFile.h"
#include "DLL/Peekwell/PreviewBitmap.h"
#include "DLL/Peekwell/PreviewTexts.h"
#include "embroidery/Dib.h"
#include "platform/BinaryReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CLayoutFile layout(0);
    if (!layout.Read(std::span(data, size))) {
        // A refused file must leave the design list empty, so a read that fails halfway may not
        // keep what it had loaded.
        if (!layout.m_designs.empty()) {
            std::abort();
        }
        return 0;
    }
    // The sign is tested before the cast, since a size of -1 would become a huge std::size_t.
    if (layout.m_sheetWidth < 1 || layout.m_sheetHeight < 1 || layout.m_thumbnailSize < 0 ||
        static_cast<std::size_t>(layout.m_thumbnailSize) != layout.m_thumbnail.size()) {
        std::abort();
    }
    platform::BinaryReader reader(layout.m_thumbnail);
    CDib dib;
    // A thumbnail that does not read or decode is no failure: the picture is skipped and the text
    // below is still made.
    if (dib.Read(reader)) {
        if (auto image = DecodeDib(dib)) {
            // Widening the width first keeps the product from overflowing int.
            if (image->pixels.size() != static_cast<std::size_t>(image->width) * image->height) {
                std::abort();
            }
            CPreviewBitmap panel(64, 192, 0xDCDCDC);
            StretchInto(*image, panel, 64, 64);
        }
    }
    LayoutInformation(layout.m_sheetWidth, layout.m_sheetHeight, static_cast<int>(layout.m_designs.size()));
    return 0;
}
