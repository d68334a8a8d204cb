#pragma once

#include "Brodaline/shapeconv/OrdRadialModel.h"
#include "Brodaline/shapeconv/wx/OrdSizedDialog.h"

// The radial figures (dialog 416, shape types 15..18, 3 to 6 arms): size by width, height or
// arm length, and the tapered tip.
class COrdRadialDialog : public COrdSizedDialog<COrdRadialModel> {
public:
    COrdRadialDialog(IOrdDialogHost& host, int shapeType, const std::u16string& stxPath, wxWindow* parent);
    COrdRadialDialog(IOrdDialogHost& host, const tagOrdSetting& record, std::span<const std::uint8_t> stx,
                     wxWindow* parent);

private:
    COrdRadialDialog(IOrdDialogHost& host, int shapeType, wxWindow* parent);
    void InitShapeControls() override;
    void ReadShape() override { ReadSizeKind(); }
    void WriteShape() override;
};
