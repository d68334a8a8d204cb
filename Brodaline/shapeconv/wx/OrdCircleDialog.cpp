/*
 * Ties the radius, arc angle, base line and fine-tune of the circle model to numbered controls.
 * Both public constructors delegate to the private one, so model and controller exist before
 * StartNew or StartReedit runs. Initialise binds the controls later.
 */
#include "Brodaline/shapeconv/wx/OrdCircleDialog.h"

COrdCircleDialog::COrdCircleDialog(IOrdDialogHost& host, wxWindow* parent)
    : COrdModelDialog(host, parent, "IDD_ORD_CIRCLE", wxSize(345, 266), COrdCircleModel()) {}

COrdCircleDialog::COrdCircleDialog(IOrdDialogHost& host, const std::u16string& stxPath, wxWindow* parent)
    : COrdCircleDialog(host, parent) {
    m_control.StartNew(stxPath);
}

COrdCircleDialog::COrdCircleDialog(IOrdDialogHost& host, const tagOrdSetting& record,
                                   std::span<const std::uint8_t> stx, wxWindow* parent)
    : COrdCircleDialog(host, parent) {
    m_control.StartReedit(record, stx);
}

void COrdCircleDialog::InitShapeControls() {
    BindNumber(1191, 1192, m_model.m_radius, 3);
    BindNumber(1157, 1158, m_model.m_arcAngle, 3);
    BindPictureGroup({1162, 1163, 1164}, {421, 422, 423}, m_model.m_baseLineIndex, [this] { m_control.OnPreview(); });
    BindFineTune();
}

void COrdCircleDialog::WriteShape() {
    // The radius limit is half the shorter hoop side, over 10: a 1000 by 1800 hoop gives 1000 / 2
    // / 10 = 50.
    SetSpinRange(1192, 10, std::min(m_model.m_hoopWidth, m_model.m_hoopHeight) / 2 / 10);
    SetSpinRange(1158, 10, 390);
}

std::vector<int> COrdCircleDialog::AdvancedControls() const {
    std::vector<int> ids = COrdShapeDialog::AdvancedControls();
    ids.insert(ids.end(), {1162, 1163, 1164, 1266, 1267});
    return ids;
}
