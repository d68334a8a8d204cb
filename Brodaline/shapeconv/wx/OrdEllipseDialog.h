#pragma once

#include "Brodaline/shapeconv/OrdEllipseModel.h"
#include "Brodaline/shapeconv/wx/OrdModelDialog.h"

// Ellipse (dialog 414, shape type 1): width and height of the line, base line and fine-tune.
class COrdEllipseDialog : public COrdModelDialog<COrdEllipseModel> {
public:
    COrdEllipseDialog(IOrdDialogHost& host, const std::u16string& stxPath, wxWindow* parent);
    COrdEllipseDialog(IOrdDialogHost& host, const tagOrdSetting& record, std::span<const std::uint8_t> stx,
                      wxWindow* parent);

private:
    COrdEllipseDialog(IOrdDialogHost& host, wxWindow* parent);
    void InitShapeControls() override;
    void WriteShape() override;
    std::vector<int> AdvancedControls() const override;
};
