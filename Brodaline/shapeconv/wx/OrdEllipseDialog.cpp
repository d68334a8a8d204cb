/*
 * Ties the ellipse's width, height, base line and fine-tune to numbered controls. Initialise binds
 * them after construction, and WriteControls renews the arrow limits through WriteShape.
 */
#include "Brodaline/shapeconv/wx/OrdEllipseDialog.h"

COrdEllipseDialog::COrdEllipseDialog(IOrdDialogHost& host, wxWindow* parent)
    : COrdModelDialog(host, parent, "IDD_ORD_ELLIPSE", wxSize(345, 266), COrdEllipseModel()) {}

COrdEllipseDialog::COrdEllipseDialog(IOrdDialogHost& host, const std::u16string& stxPath, wxWindow* parent)
    : COrdEllipseDialog(host, parent) {
    m_control.StartNew(stxPath);
}

COrdEllipseDialog::COrdEllipseDialog(IOrdDialogHost& host, const tagOrdSetting& record,
                                     std::span<const std::uint8_t> stx, wxWindow* parent)
    : COrdEllipseDialog(host, parent) {
    m_control.StartReedit(record, stx);
}

void COrdEllipseDialog::InitShapeControls() {
    BindNumber(1171, 1174, m_model.m_sizeWidth, 3);
    BindNumber(1172, 1173, m_model.m_sizeHeight, 3);
    BindPictureGroup({1162, 1163, 1164}, {421, 422, 423}, m_model.m_baseLineIndex, [this] { m_control.OnPreview(); });
    BindFineTune();
}

void COrdEllipseDialog::WriteShape() {
    // The lower limits differ, 40 for width and 20 for height. They bound the arrow steps in
    // OnSpinStep; typed numbers are not clamped here.
    SetSpinRange(1174, 40, m_model.m_hoopWidth / 10);
    SetSpinRange(1173, 20, m_model.m_hoopHeight / 10);
}

std::vector<int> COrdEllipseDialog::AdvancedControls() const {
    std::vector<int> ids = COrdShapeDialog::AdvancedControls();
    // The Advanced box enables and disables these together with the common ids.
    ids.insert(ids.end(), {1162, 1163, 1164, 1266, 1267});
    return ids;
}
