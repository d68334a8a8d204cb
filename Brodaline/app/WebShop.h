#pragma once

#include <string>
#include <string_view>

#include "platform/SettingsStore.h"

// The online shop that command 32833 opens: a string setting under the settings key, and our own
// address when it is missing.
inline constexpr std::u16string_view kShopAddressValue = u"ShopAddress";
inline constexpr std::u16string_view kDefaultShopAddress = u"https://shop.example.com/brodaline/";

// The stored shop address, or the default when none is stored.
std::u16string ReadShopAddress(const platform::SettingsStore& store);

// True for an address the desktop may be handed: "http://" or "https://" (either case), a host,
// and no blank or control character anywhere.
bool IsWebAddress(std::u16string_view address);
