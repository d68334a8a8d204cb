#include "DLL/Sendora/wx/SendoraMessageService.h"

#include <string>

#include "DLL/Sendora/wx/ToolTipPause.h"

namespace {

// A line of a message box breaks at blanks only; in a run of other characters longer than
// this a break may come after every so many (a zero-width space marks the place).
constexpr std::size_t kLongestUnbroken = 32;
constexpr char16_t kBreakHere = 0x200B;

bool IsBlank(char16_t c) {
    return c == u' ' || c == u'\n' || c == u'\t' || c == kBreakHere;
}
bool IsHighSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}

std::u16string Breakable(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size() + text.size() / kLongestUnbroken);
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        run = IsBlank(c) ? 0 : run + 1;
        out.push_back(c);
        const bool pairGoesOn = IsHighSurrogate(c) && i + 1 < text.size();
        if (run >= kLongestUnbroken && !pairGoesOn && i + 1 < text.size() && !IsBlank(text[i + 1])) {
            out.push_back(kBreakHere);
            run = 0;
        }
    }
    return out;
}

} // namespace

platform::MessageResult CSendoraMessageService::Show(std::u16string_view text, std::u16string_view caption,
                                                     platform::MessageIcon icon, platform::MessageButtons buttons) {
    CToolTipPause quiet(m_owner);
    return WxMessageService::Show(Breakable(text), caption, icon, buttons);
}
