#pragma once

#include "Brodaline/shapeconv/OrdDiamondModel.h"
#include "Brodaline/shapeconv/wx/OrdModelDialog.h"

// Isosceles triangle, right angled triangle, rectangle and diamond (dialog 413, shape types
// 3, 4, 6, 11): width and height.
class COrdDiamondDialog : public COrdModelDialog<COrdDiamondModel> {
public:
    COrdDiamondDialog(IOrdDialogHost& host, int shapeType, const std::u16string& stxPath, wxWindow* parent);
    COrdDiamondDialog(IOrdDialogHost& host, const tagOrdSetting& record, std::span<const std::uint8_t> stx,
                      wxWindow* parent);

private:
    COrdDiamondDialog(IOrdDialogHost& host, int shapeType, wxWindow* parent);
    void InitShapeControls() override;
    void WriteShape() override;
};
