#include "Brodaline/views/wx/UserPlaces.h"

#include <wx/stdpaths.h>

#include "platform/SystemPlaces.h"

IPlacesProvider& UserPlaces() {
    static const auto places = platform::MakeSystemPlaces(
        wxStandardPaths::Get().GetUserDir(wxStandardPaths::Dir_Desktop).utf8_string(),
        wxStandardPaths::Get().GetUserDir(wxStandardPaths::Dir_Documents).utf8_string());
    return *places;
}
