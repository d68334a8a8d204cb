/*
 * Declares a spiral dialog that opens on a path for a new conversion or on a stored record for a
 * re-edit, and overrides the base's hooks for the spiral's own controls.
 */
#pragma once

#include "Brodaline/shapeconv/OrdSpiralModel.h"
#include "Brodaline/shapeconv/wx/OrdModelDialog.h"

// Spiral (dialog 391, shape type 19): start radius, total angle, spacing and base line.
class COrdSpiralDialog : public COrdModelDialog<COrdSpiralModel> {
public:
    COrdSpiralDialog(IOrdDialogHost& host, const std::u16string& stxPath, wxWindow* parent);
    COrdSpiralDialog(IOrdDialogHost& host, const tagOrdSetting& record, std::span<const std::uint8_t> stx,
                     wxWindow* parent);

private:
    // Shared first step of the two public constructors; private because it starts no conversion.
    COrdSpiralDialog(IOrdDialogHost& host, wxWindow* parent);
    void InitShapeControls() override;
    void WriteShape() override;
    std::vector<int> AdvancedControls() const override;
};
