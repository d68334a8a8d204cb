#pragma once

#include <span>

#include <wx/image.h>

namespace platform {

// PNG bytes decoded into an image; an invalid image when they do not decode. Adds the PNG
// handler on first use.
wxImage DecodePng(std::span<const unsigned char> bytes);

} // namespace platform
