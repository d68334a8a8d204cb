/*
 * Ties the length and end angle of the lips model to two edits with arrows, whose limits
 * WriteShape renews at each WriteControls.
 */
#include "Brodaline/shapeconv/wx/OrdLipDialog.h"

COrdLipDialog::COrdLipDialog(IOrdDialogHost& host, wxWindow* parent)
    : COrdModelDialog(host, parent, "IDD_ORD_LIPS", wxSize(345, 266), COrdLipsModel()) {}

COrdLipDialog::COrdLipDialog(IOrdDialogHost& host, int shapeType, const std::u16string& stxPath, wxWindow* parent)
    : COrdLipDialog(host, parent) {
    // Set before StartNew, so that the controller starts with the caller's shape type in the
    // model.
    m_model.m_shapeType = shapeType;
    m_control.StartNew(stxPath);
}

COrdLipDialog::COrdLipDialog(IOrdDialogHost& host, const tagOrdSetting& record, std::span<const std::uint8_t> stx,
                             wxWindow* parent)
    : COrdLipDialog(host, parent) {
    m_control.StartReedit(record, stx);
}

void COrdLipDialog::InitShapeControls() {
    BindNumber(1154, 1155, m_model.m_sizeLength, 3);
    // With 0 for maxChars, BindEdit sets no length limit.
    BindNumber(1157, 1158, m_model.m_lipsAngle, 0);
}

void COrdLipDialog::WriteShape() {
    SetSpinRange(1155, 20, m_model.m_lengthLimit / 10);
    SetSpinRange(1158, 20, 80);
}
