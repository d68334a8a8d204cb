#pragma once

#include "Brodaline/views/PlacesProvider.h"

// The places of this PC for the program: the mount table, and the user's Desktop and
// Documents folders as the desktop names them. One object for the whole program.
IPlacesProvider& UserPlaces();
