/*
 * Converts colour names between UTF-16 and the fixed byte field of a colour record, in the code
 * page of the interface language. Both setters end in SetColorName, which encodes, cuts and
 * stores. ColorNameText must be given the same code page that was used for storing, or non-ASCII
 * names come out wrong.
 */
#include "Brodaline/app/ColorNames.h"

#include <algorithm>
#include <cstring>

#include "Brodaline/app/BrodalineAppBase.h"

namespace {

constexpr int kJapanese = 1041;

// Bytes 0xA0 to 0xDF between the two ranges do not start a pair, so they count as single
// characters.
bool IsCp932LeadByte(unsigned char b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

bool IsBlank(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\u3000';
}

} // namespace

platform::CodePage InterfaceCodePage(int language) {
    return language == kJapanese ? platform::CodePage::Cp932 : platform::CodePage::Cp1252;
}

platform::CodePage CurrentInterfaceCodePage() {
    const CBrodalineAppBase* app = CBrodalineAppBase::Current();
    return InterfaceCodePage(app ? app->m_nLanguage : 0);
}

std::string CutCodePageText(std::string_view bytes, platform::CodePage page, std::size_t maxBytes) {
    std::size_t end = 0;
    while (end < bytes.size()) {
        const std::size_t width =
            page == platform::CodePage::Cp932 && IsCp932LeadByte(static_cast<unsigned char>(bytes[end])) ? 2 : 1;
        // With a limit of 30 and 29 bytes taken, a double-byte character would reach 31, so the
        // text ends at 29. A lead byte without its second byte at the end of the input is dropped
        // too.
        if (end + width > maxBytes || end + width > bytes.size()) {
            break;
        }
        end += width;
    }
    return std::string(bytes.substr(0, end));
}

void SetColorNameBytes(tagColorData& color, std::string_view bytes, platform::CodePage page) {
    // Through the code page and back, so that a broken sequence cannot reach the record.
    SetColorName(color, platform::DecodeCodePage(bytes, page), page);
}

void SetColorName(tagColorData& color, std::u16string_view text, platform::CodePage page) {
    text = text.substr(0, text.find(u'\0'));  // a name ends at its first NUL
    const std::string name = CutCodePageText(platform::EncodeCodePage(text, page), page, COLOR_NAME_MAX_BYTES);
    // Clearing first removes the tail of a longer old name and leaves the zero that ends the new
    // one.
    std::memset(color.m_name, 0, sizeof color.m_name);
    std::memcpy(color.m_name, name.data(), name.size());
}

std::u16string ColorNameText(const tagColorData& color, platform::CodePage page) {
    return platform::DecodeCodePage(color.Name(), page);
}

std::u16string TrimBlanks(std::u16string_view text) {
    const auto first = std::find_if_not(text.begin(), text.end(), IsBlank);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), IsBlank).base();
    // For an all-blank text first is the end and last the beginning, so the test yields an empty
    // string.
    return first < last ? std::u16string(first, last) : std::u16string();
}
