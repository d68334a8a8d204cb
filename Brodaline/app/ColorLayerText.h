#pragma once

#include <array>
#include <string>

#include "embroidery/LayerInfo.h"
#include "platform/TextCodec.h"

// The four text lines of a row of the colour-layer list:
//   "Layer : 07", " brand", " thread number" and " colour name"; the number and name lines
//   are empty when there is no number or name; the name's "&" is doubled, as row texts are
//   drawn with mnemonics.
// A custom colour of a brand shows that brand's number format and name (its own name, else
// the English name of the code); a custom colour without a brand shows "Custom Color"; a
// chart colour shows its code as "%03d", its name and the display name of brand 9.
std::array<std::u16string, 4> FormatLayerItemText(int number, const CLayerInfo& layer, platform::CodePage page);

// The text with every "&" doubled.
std::u16string DoubleAmpersands(std::u16string_view text);
