/*
 * Edits the width and height of the shapes that share this template. Both public constructors hand
 * a shape type to the private one, which builds the model with it, and then start the controller
 * on a pattern file or a stored record.
 */
#include "Brodaline/shapeconv/wx/OrdDiamondDialog.h"

COrdDiamondDialog::COrdDiamondDialog(IOrdDialogHost& host, int shapeType, wxWindow* parent)
    : COrdModelDialog(host, parent, "IDD_ORD_DIAMOND", wxSize(345, 266), COrdDiamondModel(shapeType)) {}

COrdDiamondDialog::COrdDiamondDialog(IOrdDialogHost& host, int shapeType, const std::u16string& stxPath,
                                     wxWindow* parent)
    : COrdDiamondDialog(host, shapeType, parent) {
    m_control.StartNew(stxPath);
}

COrdDiamondDialog::COrdDiamondDialog(IOrdDialogHost& host, const tagOrdSetting& record,
                                     std::span<const std::uint8_t> stx, wxWindow* parent)
    : COrdDiamondDialog(host, record.shapeType, parent) {
    m_control.StartReedit(record, stx);
}

void COrdDiamondDialog::InitShapeControls() {
    BindNumber(1171, 1174, m_model.m_sizeWidth, 3);
    BindNumber(1172, 1173, m_model.m_sizeHeight, 3);
}

void COrdDiamondDialog::WriteShape() {
    // The hoop size over 10 caps the arrows: a hoop width of 1300 gives 130.
    SetSpinRange(1174, 10, m_model.m_hoopWidth / 10);
    SetSpinRange(1173, 10, m_model.m_hoopHeight / 10);
}
