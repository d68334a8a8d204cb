/*
 * Sets up a line whose two ends each have a taper choice and an angle. Both ends go through
 * OnTaperChoice, which is given the control ids of one end and switches between its angle fields
 * and its cover. The private constructor builds the dialog before a public one starts m_control.
 */
#include "Brodaline/shapeconv/wx/OrdTaperingDialog.h"

COrdTaperingDialog::COrdTaperingDialog(IOrdDialogHost& host, wxWindow* parent)
    : COrdLineDialog(host, parent, "IDD_ORD_TAPERING", wxSize(345, 330), COrdTaperingModel()) {}

COrdTaperingDialog::COrdTaperingDialog(IOrdDialogHost& host, const std::u16string& stxPath, wxWindow* parent)
    : COrdTaperingDialog(host, parent) {
    m_control.StartNew(stxPath);
}

COrdTaperingDialog::COrdTaperingDialog(IOrdDialogHost& host, const tagOrdSetting& record,
                                       std::span<const std::uint8_t> stx, wxWindow* parent)
    : COrdTaperingDialog(host, parent) {
    m_control.StartReedit(record, stx);
}

void COrdTaperingDialog::InitShapeControls() {
    BindLine();
    BindNumber(1187, 1188, m_model.m_startAngle, 2);
    BindNumber(1182, 1147, m_model.m_endAngle, 2);
    // The callback reads the choice from the model when it runs, not when it is bound. Picture 407
    // serves both ends, for the last button of each group.
    BindPictureGroup({1179, 1180, 1181, 1178}, {404, 405, 406, 407}, m_model.m_startTaperChoice,
                     [this] { OnTaperChoice(m_model.m_startTaperChoice, 1187, 1188, 1194); });
    BindPictureGroup({1183, 1184, 1185, 1186}, {408, 409, 410, 407}, m_model.m_endTaperChoice,
                     [this] { OnTaperChoice(m_model.m_endTaperChoice, 1182, 1147, 1195); });
}

void COrdTaperingDialog::OnTaperChoice(int choice, int angleEdit, int angleSpin, int cover) {
    const bool none = choice == ORD_TAPER_NONE;
    // The angle fields are disabled as well as hidden, and the cover shows exactly when they do
    // not. The preview comes last, with the controls already in their new state.
    EnableControls({angleEdit, angleSpin}, !none);
    ShowControl(angleEdit, !none);
    ShowControl(angleSpin, !none);
    ShowControl(cover, none);
    m_control.OnPreview();
}

void COrdTaperingDialog::WriteShape() {
    WriteLine();
    SetSpinRange(1188, 10, 80);
    SetSpinRange(1147, 10, 80);
}
