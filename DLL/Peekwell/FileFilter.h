#pragma once

#include <string>
#include <string_view>

// A filter in the string table's form ("Display|*.a;*.b|Other|*.c||": pairs of a display
// text and patterns, ended by "||") in the form the file control takes ("Display|*.a;*.b|
// Other|*.c"), each pattern also in capitals so that "*.ovm" finds "DESIGN.OVM" as well.
// An empty filter, or one without a whole pair, gives every file ("*").
std::u16string FileControlWildcard(std::u16string_view filter);
