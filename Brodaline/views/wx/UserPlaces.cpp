#include "Brodaline/views/wx/UserPlaces.h"

#include <wx/stdpaths.h>

#include "Brodaline/views/SystemPlaces.h"

IPlacesProvider& UserPlaces() {
    static CSystemPlaces places(
        wxStandardPaths::Get().GetUserDir(wxStandardPaths::Dir_Desktop).utf8_string(),
        wxStandardPaths::Get().GetUserDir(wxStandardPaths::Dir_Documents).utf8_string());
    return places;
}
