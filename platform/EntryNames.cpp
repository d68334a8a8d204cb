#include "platform/EntryNames.h"

#include "platform/TextCodec.h"

namespace platform {

namespace {

constexpr char16_t kEscapeBase = 0xDC00;
constexpr char16_t kEscapedBackslash = kEscapeBase + u'\\';
constexpr char16_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 character at `at` (its code point in `cp`), or 0.
std::size_t CharacterAt(std::string_view bytes, std::size_t at, char32_t& cp) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    std::size_t length = 0;
    char32_t least = 0;
    if (lead < 0x80) {
        cp = lead;
        return 1;
    }
    // 0xC0 and 0xC1 could only start overlong forms, so they are no leads. For E3 81 82 the lead
    // leaves 3, and the loop makes it 0xC1, then 0x3042.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, cp = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, cp = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, cp = lead & 0x07, least = 0x10000;
    } else {
        return 0;
    }
    if (at + length > bytes.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto c = static_cast<unsigned char>(bytes[at + i]);
        if (!IsContinuation(c)) {
            return 0;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    const bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
    // The least value refuses overlong forms: E0 80 80 decodes to 0, which is below 0x800.
    return cp < least || cp > 0x10FFFF || surrogate ? 0 : length;
}

bool IsHigh(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLow(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}
// A unit that stands for one byte of a name.
bool IsEscape(char16_t c) {
    // The range starts at 0x80 because a byte below that is always a character by itself; the
    // backslash is the one exception.
    return c == kEscapedBackslash || (c >= kEscapeBase + 0x80 && c <= kEscapeBase + 0xFF);
}

// The text of `bytes`, each byte that is not part of UTF-8 as U+DC00 plus the byte, and a
// backslash as U+DC5C when `oneName`.
std::u16string TextKeepingBytes(std::string_view bytes, bool oneName) {
    std::u16string text;
    text.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        char32_t cp = 0;
        const std::size_t length = CharacterAt(bytes, at, cp);
        if (length == 0) {
            text.push_back(static_cast<char16_t>(kEscapeBase + static_cast<unsigned char>(bytes[at])));
            // Only one byte is passed, so a character right after a broken start is still found:
            // C3 41 gives U+DCC3 and then "A".
            ++at;
            continue;
        }
        if (cp == u'\\' && oneName) {
            text.push_back(kEscapedBackslash);
        } else if (cp >= 0x10000) {
            // U+1F600 less 0x10000 is 0xF600, which gives 0xD83D and 0xDE00.
            text.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
            text.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
        } else {
            text.push_back(static_cast<char16_t>(cp));
        }
        at += length;
    }
    return text;
}

} // namespace

std::size_t Utf8CharacterLength(std::string_view bytes, std::size_t at) {
    char32_t cp = 0;
    // The bound is checked here because CharacterAt reads its first byte unchecked.
    return at < bytes.size() ? CharacterAt(bytes, at, cp) : 0;
}

std::u16string EntryNameText(std::string_view bytes) {
    return TextKeepingBytes(bytes, true);
}

std::u16string BytesKeptText(std::string_view bytes) {
    return TextKeepingBytes(bytes, false);
}

std::string EntryNameBytes(std::u16string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    std::size_t run = 0;  // the start of the text not turned into bytes yet
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool pair = IsHigh(text[i]) && i + 1 < text.size() && IsLow(text[i + 1]);
        if (pair) {
            ++i;
        } else if (IsEscape(text[i])) {
            bytes += Utf16ToUtf8(text.substr(run, i - run));
            bytes.push_back(static_cast<char>(text[i] - kEscapeBase));
            run = i + 1;
        }
    }
    return bytes + Utf16ToUtf8(text.substr(run));
}

std::u16string ShownEntryName(std::u16string_view text) {
    std::u16string shown(text);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (IsHigh(shown[i]) && i + 1 < shown.size() && IsLow(shown[i + 1])) {
            ++i;
        } else if (shown[i] == kEscapedBackslash) {
            // This case comes before the general one because U+DC5C is itself a low surrogate and
            // would otherwise show as U+FFFD.
            shown[i] = u'\\';
        } else if (IsHigh(shown[i]) || IsLow(shown[i])) {
            shown[i] = kReplacement;
        }
    }
    return shown;
}

} // namespace platform
