/*
 * Ties the size and tapered tip of a radial figure to its controls. COrdSizedDialog handles the
 * size; the tip's check box is handled here in both directions, by a click handler that stores the
 * state and previews, and by WriteShape, which shows the stored state.
 */
#include "Brodaline/shapeconv/wx/OrdRadialDialog.h"

#include <wx/checkbox.h>

COrdRadialDialog::COrdRadialDialog(IOrdDialogHost& host, int shapeType, wxWindow* parent)
    : COrdSizedDialog(host, parent, "IDD_ORD_RADIAL", wxSize(345, 266), COrdRadialModel(shapeType)) {}

COrdRadialDialog::COrdRadialDialog(IOrdDialogHost& host, int shapeType, const std::u16string& stxPath,
                                   wxWindow* parent)
    : COrdRadialDialog(host, shapeType, parent) {
    m_control.StartNew(stxPath);
}

COrdRadialDialog::COrdRadialDialog(IOrdDialogHost& host, const tagOrdSetting& record,
                                   std::span<const std::uint8_t> stx, wxWindow* parent)
    : COrdRadialDialog(host, record.shapeType, parent) {
    m_control.StartReedit(record, stx);
}

void COrdRadialDialog::InitShapeControls() {
    BindSizes();
    // The box is bound as a control: the member takes its state only when it is clicked.
    Bind(
        wxEVT_CHECKBOX,
        [this](wxCommandEvent& event) {
            m_model.m_taperedTipCheck = event.IsChecked() ? 1 : 0;
            m_control.OnPreview();
        },
        1200);
}

void COrdRadialDialog::WriteShape() {
    WriteSizes();
    // The box shows checked for the value 1 only, which is what a click stores for a checked box.
    WriteCheck(wxDynamicCast(FindWindow(1200), wxCheckBox), m_model.m_taperedTipCheck == 1);
}
