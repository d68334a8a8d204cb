/*
 * Supplies the shop address from the settings and checks the form of an address. The two are
 * independent: ReadShopAddress returns a stored text unchecked, so a caller has to pass it to
 * IsWebAddress itself.
 */
#include "Brodaline/app/WebShop.h"

#include "Brodaline/setup/ShellSettings.h"

namespace {

// Only the text is folded, and only A to Z, so the prefix must be given in lower case.
bool StartsWithFolded(std::u16string_view text, std::u16string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char16_t c = text[i];
        if (c >= u'A' && c <= u'Z') {
            c = static_cast<char16_t>(c - u'A' + u'a');
        }
        if (c != prefix[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

std::u16string ReadShopAddress(const platform::SettingsStore& store) {
    std::u16string address = ReadRegistryString(store, kSettingsKey, kShopAddressValue);
    // A setting stored as an empty string counts as missing too.
    return address.empty() ? std::u16string(kDefaultShopAddress) : address;
}

bool IsWebAddress(std::u16string_view address) {
    std::size_t rest = 0;
    if (StartsWithFolded(address, u"https://")) {
        rest = 8;
    } else if (StartsWithFolded(address, u"http://")) {
        rest = 7;
    } else {
        return false;
    }
    for (char16_t c : address) {
        if (c <= u' ' || c == 0x7F) {
            return false;
        }
    }
    // A host comes first: something before the first "/", "?" or "#", and not only a port.
    const std::u16string_view tail = address.substr(rest);
    const std::size_t end = tail.find_first_of(u"/?#");
    const std::u16string_view host = tail.substr(0, end);
    return !host.empty() && host.front() != u':' && host.front() != u'@';
}
