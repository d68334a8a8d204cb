#pragma once

#include <string>
#include <string_view>

#include <wx/string.h>

namespace platform {

// UTF-16 texts of the core to and from wxWidgets strings.
wxString ToWx(std::u16string_view text);
std::u16string FromWx(const wxString& text);

} // namespace platform
