#include "platform/ModuleBounds.h"

#include <algorithm>
#include <optional>

namespace platform {

namespace {

constexpr std::size_t kNone = std::string_view::npos;
constexpr unsigned char kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// The position just after the first `end` from `from`; none when the text holds none.
std::size_t After(std::string_view text, std::size_t from, std::string_view end) {
    const std::size_t at = text.find(end, from);
    return at == kNone ? kNone : at + end.size();
}

// The position just after the '>' that closes a tag, quoted attribute values passed over.
std::size_t TagEnd(std::string_view text, std::size_t from) {
    char quote = 0;
    for (std::size_t i = from; i < text.size(); ++i) {
        const char c = text[i];
        if (quote != 0) {
            quote = c == quote ? 0 : quote;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return i + 1;
        }
    }
    return kNone;
}

std::uint32_t BigEndian32(const unsigned char* p) {
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

struct PictureSize {
    std::uint32_t width;
    std::uint32_t height;
};

// The size a PNG picture declares in its header chunk (after the signature: its length,
// "IHDR", the width and the height); none when it has no header chunk there.
std::optional<PictureSize> PngPictureSize(std::span<const unsigned char> bytes) {
    if (bytes.size() < 24 || std::string_view(reinterpret_cast<const char*>(bytes.data() + 12), 4) != "IHDR") {
        return std::nullopt;
    }
    return PictureSize{BigEndian32(bytes.data() + 16), BigEndian32(bytes.data() + 20)};
}

} // namespace

bool TemplateWithinBounds(std::string_view text) {
    if (text.size() > kModuleTemplateMaxBytes) {
        return false;
    }
    int depth = 0;
    for (std::size_t at = text.find('<'); at != kNone; ) {
        const std::string_view tag = text.substr(at);
        std::size_t next = kNone;
        if (tag.starts_with("<!--")) {
            next = After(text, at + 4, "-->");
        } else if (tag.starts_with("<![CDATA[")) {
            next = After(text, at + 9, "]]>");
        } else if (tag.starts_with("<!")) {
            return false;
        } else if (tag.starts_with("<?")) {
            next = After(text, at + 2, "?>");
        } else if ((next = TagEnd(text, at + 1)) != kNone) {
            if (tag.starts_with("</")) {
                --depth;
            } else if (text[next - 2] != '/' && ++depth > kModuleTemplateMaxDepth) {
                return false;
            }
        }
        if (next == kNone) {
            return false;
        }
        at = text.find('<', next);
    }
    return true;
}

bool IsPngPicture(std::span<const unsigned char> bytes) {
    return bytes.size() >= sizeof kPngSignature &&
           std::equal(std::begin(kPngSignature), std::end(kPngSignature), bytes.begin());
}

bool PictureWithinBounds(std::span<const unsigned char> bytes) {
    if (bytes.size() > kModulePictureMaxBytes) {
        return false;
    }
    if (!IsPngPicture(bytes)) {
        return true;
    }
    const std::optional<PictureSize> size = PngPictureSize(bytes);
    return size && size->width > 0 && size->height > 0 && size->width <= kModulePictureMaxSide &&
           size->height <= kModulePictureMaxSide &&
           std::uint64_t{size->width} * size->height <= kModulePictureMaxPixels;
}

} // namespace platform
