/*
 * Sets up the laying of a stitch along a template and keeps the dialog's checkboxes, name field
 * and buttons in step with model and controller. ReadShape moves the two ticks into the model and
 * WriteShape writes them back. What may be edited depends on the advanced tick and the stitch
 * choice, so ApplyAdvancedEnables runs after each write and after a change of the advanced
 * setting.
 */
#include "Brodaline/shapeconv/wx/OrdTemplateDialog.h"

#include <wx/checkbox.h>
#include <wx/textctrl.h>

#include "platform/wx/WxText.h"

namespace {

enum : int {
    ID_ADVANCED = 1151,
    ID_TAPERED_TIP = 1200,
    ID_LOCK_STITCH = 1292,
    ID_TEMPLATE_NAME = 1290,
    ID_CHANGE_TEMPLATE = 1273,
    ID_CHANGE_STITCH = 1291,
};

bool IsChecked(wxWindow* window) {
    auto* check = wxDynamicCast(window, wxCheckBox);
    // A window that is missing or is no checkbox counts as not ticked.
    return check != nullptr && check->GetValue();
}

}  // namespace

COrdTemplateDialog::COrdTemplateDialog(IOrdDialogHost& host, wxWindow* parent)
    : COrdModelDialog(host, parent, "IDD_ORD_TEMPLATE", wxSize(345, 266), COrdTemplateModel()) {}

COrdTemplateDialog::COrdTemplateDialog(IOrdDialogHost& host, const std::u16string& templatePath,
                                       const std::u16string& stxPath, wxWindow* parent)
    : COrdTemplateDialog(host, parent) {
    // The private constructor has finished by now, so virtual calls made during the start reach
    // this class's overrides, which they would not from a base constructor.
    m_control.StartNewTemplate(templatePath, stxPath);
}

COrdTemplateDialog::COrdTemplateDialog(IOrdDialogHost& host, const tagOrdSetting& record,
                                       std::span<const std::uint8_t> stx, wxWindow* parent)
    : COrdTemplateDialog(host, parent) {
    m_control.StartReedit(record, stx);
}

void COrdTemplateDialog::InitShapeControls() {
    BindNumber(1288, 1289, m_model.m_templateSizePercent, 3);
    // These limits are constants, so they are set once here and not with each WriteShape.
    SetSpinRange(1289, 50, 200);
    SetSpinRange(1161, 0, 120);
    for (int id : {ID_TAPERED_TIP, ID_LOCK_STITCH}) {
        Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { m_control.OnPreview(); }, id);
    }
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_control.OnChangeTemplate(); }, ID_CHANGE_TEMPLATE);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_control.OnChangeStitch(); }, ID_CHANGE_STITCH);
}

void COrdTemplateDialog::ReadShape() {
    m_model.m_taperedTipCheck = IsChecked(FindWindow(ID_TAPERED_TIP)) ? 1 : 0;
    m_model.m_lockStitchCheck = IsChecked(FindWindow(ID_LOCK_STITCH)) ? 1 : 0;
}

void COrdTemplateDialog::WriteShape() {
    WriteCheck(wxDynamicCast(FindWindow(ID_TAPERED_TIP), wxCheckBox), m_model.m_taperedTipCheck != 0);
    WriteCheck(wxDynamicCast(FindWindow(ID_LOCK_STITCH), wxCheckBox), m_model.m_lockStitchCheck != 0);
    WriteEditText(wxDynamicCast(FindWindow(ID_TEMPLATE_NAME), wxTextCtrl), platform::ToWx(m_control.TemplateText()));
    // Another template or stitch can be picked only while the controller is able to convert.
    EnableControls({ID_CHANGE_TEMPLATE, ID_CHANGE_STITCH}, m_control.CanConvert());
    ApplyAdvancedEnables();
}

void COrdTemplateDialog::OnAdvancedSetting() {
    // The model has to be read first: ApplyAdvancedEnables takes the stitch choice from it, not
    // from the window, and would otherwise go by the previous choice.
    ReadControls();
    ApplyAdvancedEnables();
}

void COrdTemplateDialog::ApplyAdvancedEnables() {
    // The advanced tick is read from its checkbox, the stitch choice from the model. The result
    // gives one flag per setting, and an edit goes with its spin, as 1160 with 1161.
    const OrdTemplateEnables e = TemplateAdvancedEnables(IsChecked(FindWindow(ID_ADVANCED)), m_model.m_stitchChoice);
    EnableControls({1159}, e.space);
    EnableControls({1160, 1161}, e.width);
    EnableControls({1149, 1150}, e.length);
    EnableControls({1270}, e.invert);
    EnableControls({ID_TAPERED_TIP}, e.taperedTip);
    EnableControls({ID_LOCK_STITCH}, e.lockStitch);
}
