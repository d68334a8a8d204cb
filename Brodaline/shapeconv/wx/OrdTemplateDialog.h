#pragma once

#include "Brodaline/shapeconv/OrdTemplateController.h"
#include "Brodaline/shapeconv/OrdTemplateModel.h"
#include "Brodaline/shapeconv/wx/OrdModelDialog.h"

// The template conversion (dialog 425, shape type 99): a stitch laid along the segments of a
// template, with the template size, tapered tip and lock stitch; both the template and the
// stitch can be changed. No files are taken by drop.
class COrdTemplateDialog : public COrdModelDialog<COrdTemplateModel, COrdTemplateController> {
public:
    COrdTemplateDialog(IOrdDialogHost& host, const std::u16string& templatePath, const std::u16string& stxPath,
                       wxWindow* parent);
    COrdTemplateDialog(IOrdDialogHost& host, const tagOrdSetting& record, std::span<const std::uint8_t> stx,
                       wxWindow* parent);

    // The first conversion gave no design: the command offers another stitch.
    bool CannotConvert() const { return m_control.CannotConvert(); }

private:
    explicit COrdTemplateDialog(IOrdDialogHost& host, wxWindow* parent);
    void InitShapeControls() override;
    void ReadShape() override;
    void WriteShape() override;
    void OnAdvancedSetting() override;
    bool AcceptsDroppedFiles() const override { return false; }
    void ApplyAdvancedEnables();
};
