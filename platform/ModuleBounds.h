#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace platform {

// The bounds of what a language module may hand over in place of a built-in dialog template or
// picture. What lies beyond them is not used: the built-in one is.
inline constexpr std::size_t kModuleTemplateMaxBytes = std::size_t{1} << 20;   // one template text
inline constexpr std::size_t kModuleTemplatesMaxBytes = std::size_t{4} << 20;  // all of a module's
inline constexpr int kModuleTemplateMaxDepth = 128;                            // nested elements
inline constexpr std::size_t kModulePictureMaxBytes = std::size_t{4} << 20;
inline constexpr std::uint32_t kModulePictureMaxSide = 8192;
inline constexpr std::uint64_t kModulePictureMaxPixels = std::uint64_t{16} << 20;

// True when a template text is within the bounds: its size, the depth to which its elements
// nest, and no document type declaration (a template needs none, and its entities could grow
// the text beyond any bound). Text that is cut short is refused too.
bool TemplateWithinBounds(std::string_view text);

// True when the bytes begin as a PNG picture does.
bool IsPngPicture(std::span<const unsigned char> bytes);

// True when a picture is within the bounds: its size in bytes and, for a PNG, the size its
// header declares.
bool PictureWithinBounds(std::span<const unsigned char> bytes);

} // namespace platform
