// Any bytes decode without failing; UTF-8 made from UTF-16 reads back to the same text once
// the input's malformed parts have been replaced, and the code pages never fail hard.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/TextCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace platform;
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::u16string text = Utf8ToUtf16(bytes);
    std::string utf8 = Utf16ToUtf8(text);
    if (Utf8ToUtf16(utf8) != text || Utf16ToUtf8(Utf8ToUtf16(utf8)) != utf8) {
        std::abort();
    }
    for (CodePage page : {CodePage::Cp932, CodePage::Cp1252}) {
        std::u16string decoded = DecodeCodePage(bytes, page);
        EncodeCodePage(decoded, page);
        EncodeCodePage(text, page);
    }
    std::u16string units(reinterpret_cast<const char16_t*>(data), size / 2);
    Utf16ToUtf8(units);
    return 0;
}
