/*
 * Sets up a straight line whose length comes either from a total or from a count of cycles.
 * m_lengthMode tells which, 0 for the total and 1 for the cycles: ReadShape takes it from the
 * radio buttons and WriteShape puts it back. A click on a button switches the input fields and
 * then asks for a preview. The private constructor builds the dialog before a public one starts
 * m_control.
 */
#include "Brodaline/shapeconv/wx/OrdStraightDialog.h"

#include <wx/radiobut.h>

namespace {

enum : int { ID_TOTAL_MODE = 1175, ID_CYCLES_MODE = 1176, ID_TOTAL = 1154, ID_CYCLES = 1177 };

}  // namespace

COrdStraightDialog::COrdStraightDialog(IOrdDialogHost& host, wxWindow* parent)
    : COrdLineDialog(host, parent, "IDD_ORD_STRAIGHT", wxSize(345, 292), COrdStraightModel()) {}

COrdStraightDialog::COrdStraightDialog(IOrdDialogHost& host, const std::u16string& stxPath, wxWindow* parent)
    : COrdStraightDialog(host, parent) {
    m_control.StartNew(stxPath);
}

COrdStraightDialog::COrdStraightDialog(IOrdDialogHost& host, const tagOrdSetting& record,
                                       std::span<const std::uint8_t> stx, wxWindow* parent)
    : COrdStraightDialog(host, parent) {
    m_control.StartReedit(record, stx);
}

void COrdStraightDialog::InitShapeControls() {
    BindLine();
    BindNumber(ID_CYCLES, 1145, m_model.m_cycles, 3);
    BindPictureGroup({1162, 1163, 1164}, {392, 393, 394}, m_model.m_baseLineChoice, [this] { m_control.OnPreview(); });
    // Each handler keeps its own copy of mode, as the loop variable is gone when the event
    // arrives.
    for (int mode : {0, 1}) {
        Bind(
            wxEVT_RADIOBUTTON,
            [this, mode](wxCommandEvent&) {
                EnableLengthMode(mode);
                m_control.OnPreview();
            },
            mode == 0 ? ID_TOTAL_MODE : ID_CYCLES_MODE);
    }
}

void COrdStraightDialog::EnableLengthMode(int mode) {
    // The mode must be 0 or 1; another value would disable both pairs.
    EnableControls({ID_TOTAL, 1155}, mode == 0);
    EnableControls({ID_CYCLES, 1145}, mode == 1);
}

void COrdStraightDialog::ReadShape() {
    // If the button is not found, the model keeps the mode it had.
    if (auto* cycles = wxDynamicCast(FindWindow(ID_CYCLES_MODE), wxRadioButton)) {
        m_model.m_lengthMode = cycles->GetValue() ? 1 : 0;
    }
}

void COrdStraightDialog::WriteShape() {
    WriteLine();
    SetSpinRange(1145, 1, m_model.m_maxCycles);
    WriteCheck(wxDynamicCast(FindWindow(m_model.m_lengthMode == 1 ? ID_CYCLES_MODE : ID_TOTAL_MODE), wxRadioButton), true);
    // Needed here as well as in the click handler, since a mode that comes from the model reaches
    // the controls without a click.
    EnableLengthMode(m_model.m_lengthMode);
}

std::vector<int> COrdStraightDialog::AdvancedControls() const {
    std::vector<int> ids = COrdShapeDialog::AdvancedControls();
    ids.insert(ids.end(), {1162, 1163, 1164});
    return ids;
}
