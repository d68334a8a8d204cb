/*
 * Goes through UTF-8 in both directions, so the width of wxString's characters does not matter;
 * lone surrogates become U+FFFD.
 */
#include "platform/wx/WxText.h"

#include "platform/TextCodec.h"

namespace platform {

wxString ToWx(std::u16string_view text) {
    return wxString::FromUTF8(Utf16ToUtf8(text));
}

std::u16string FromWx(const wxString& text) {
    const wxScopedCharBuffer utf8 = text.utf8_str();
    return Utf8ToUtf16(std::string_view(utf8.data(), utf8.length()));
}

} // namespace platform
