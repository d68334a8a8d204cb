#pragma once

#include <cstdint>
#include <span>

#include "embroidery/OrdSetting.h"

class CEmbNode;


// The conversion settings a design carries: false for a null node, a group, or a design
// without a readable record.
bool ReadNodeOrdSetting(const CEmbNode* node, tagOrdSetting& record);

// Opens the dialog of a shape family on the settings and the STX bytes of a converted design,
// modally; its Convert hands the new design to the main frame itself, so there is no result.
class IShapeReeditor {
public:
    virtual ~IShapeReeditor() = default;
    virtual void RunReeditDialog(OrdShapeFamily family, const tagOrdSetting& record,
                                 std::span<const std::uint8_t> stx) = 0;
};
