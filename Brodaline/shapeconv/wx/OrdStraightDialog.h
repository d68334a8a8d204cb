#pragma once

#include "Brodaline/shapeconv/OrdStraightModel.h"
#include "Brodaline/shapeconv/wx/OrdLineDialog.h"

// Straight line (dialog 400, shape type 12): a total length or a number of cycles, the base
// line and the layout.
class COrdStraightDialog : public COrdLineDialog<COrdStraightModel> {
public:
    COrdStraightDialog(IOrdDialogHost& host, const std::u16string& stxPath, wxWindow* parent);
    COrdStraightDialog(IOrdDialogHost& host, const tagOrdSetting& record, std::span<const std::uint8_t> stx,
                       wxWindow* parent);

private:
    COrdStraightDialog(IOrdDialogHost& host, wxWindow* parent);
    void InitShapeControls() override;
    void ReadShape() override;
    void WriteShape() override;
    std::vector<int> AdvancedControls() const override;
    void EnableLengthMode(int mode);
};
