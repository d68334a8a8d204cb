/*
 * Connects a spiral's radius, arc angle, spacing and base line to the dialog's controls. The
 * public constructors first run the private one, which builds window and model, and only then
 * start m_control on a new conversion or on a stored record. The spin ids in InitShapeControls and
 * WriteShape must agree.
 */
#include "Brodaline/shapeconv/wx/OrdSpiralDialog.h"

namespace {

// The spiral's default radius follows the document's hoop (-1 without one).
int HoopCodeOf(const IOrdDialogHost& host) {
    const std::optional<OrdHoop> hoop = host.ActiveHoop();
    return hoop ? hoop->code : -1;
}

}  // namespace

COrdSpiralDialog::COrdSpiralDialog(IOrdDialogHost& host, wxWindow* parent)
    : COrdModelDialog(host, parent, "IDD_ORD_SPIRAL", wxSize(345, 266), COrdSpiralModel(HoopCodeOf(host))) {}

COrdSpiralDialog::COrdSpiralDialog(IOrdDialogHost& host, const std::u16string& stxPath, wxWindow* parent)
    : COrdSpiralDialog(host, parent) {
    m_control.StartNew(stxPath);
}

COrdSpiralDialog::COrdSpiralDialog(IOrdDialogHost& host, const tagOrdSetting& record,
                                   std::span<const std::uint8_t> stx, wxWindow* parent)
    : COrdSpiralDialog(host, parent) {
    m_control.StartReedit(record, stx);
}

void COrdSpiralDialog::InitShapeControls() {
    BindNumber(1191, 1192, m_model.m_radius, 3);
    BindNumber(1157, 1158, m_model.m_arcAngle, 4);
    BindNumber(1156, 1193, m_model.m_spacing, 2);
    BindPictureGroup({1162, 1163, 1164}, {421, 422, 423}, m_model.m_baseLineIndex, [this] { m_control.OnPreview(); });
}

void COrdSpiralDialog::WriteShape() {
    // The largest radius follows the hoop's shorter side: 1000 by 1800 gives 1000 / 2 / 10 = 50,
    // so the range is 18 to 50.
    SetSpinRange(1192, 18, std::min(m_model.m_hoopWidth, m_model.m_hoopHeight) / 2 / 10);
    SetSpinRange(1158, 90, 1080);
    SetSpinRange(1193, 8, 30);
}

std::vector<int> COrdSpiralDialog::AdvancedControls() const {
    // The qualified name calls the base version directly; an unqualified call would recurse
    // without end.
    std::vector<int> ids = COrdShapeDialog::AdvancedControls();
    ids.insert(ids.end(), {1162, 1163, 1164});
    return ids;
}
