#pragma once

#include "Brodaline/shapeconv/OrdLipsModel.h"
#include "Brodaline/shapeconv/wx/OrdModelDialog.h"

// Lips (dialog 417, shape type 14): the length of the figure and the angle of its ends.
class COrdLipDialog : public COrdModelDialog<COrdLipsModel> {
public:
    // The shape type is taken and kept, although the dialog serves one shape.
    COrdLipDialog(IOrdDialogHost& host, int shapeType, const std::u16string& stxPath, wxWindow* parent);
    COrdLipDialog(IOrdDialogHost& host, const tagOrdSetting& record, std::span<const std::uint8_t> stx,
                  wxWindow* parent);

private:
    explicit COrdLipDialog(IOrdDialogHost& host, wxWindow* parent);
    void InitShapeControls() override;
    void WriteShape() override;
};
