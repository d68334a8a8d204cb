/*
 * Builds the places provider on the first call and keeps it.
 */
#include "Brodaline/views/wx/UserPlaces.h"

#include "platform/SystemPlaces.h"

IPlacesProvider& UserPlaces() {
    static const auto places = platform::MakeUserPlaces();
    return *places;
}
