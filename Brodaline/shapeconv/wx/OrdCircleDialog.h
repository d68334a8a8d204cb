#pragma once

#include "Brodaline/shapeconv/OrdCircleModel.h"
#include "Brodaline/shapeconv/wx/OrdModelDialog.h"

// Circle and arc (dialog 397, shape type 0): radius, arc angle, base line and fine-tune.
class COrdCircleDialog : public COrdModelDialog<COrdCircleModel> {
public:
    COrdCircleDialog(IOrdDialogHost& host, const std::u16string& stxPath, wxWindow* parent);
    COrdCircleDialog(IOrdDialogHost& host, const tagOrdSetting& record, std::span<const std::uint8_t> stx,
                     wxWindow* parent);

private:
    COrdCircleDialog(IOrdDialogHost& host, wxWindow* parent);
    void InitShapeControls() override;
    void WriteShape() override;
    std::vector<int> AdvancedControls() const override;
};
