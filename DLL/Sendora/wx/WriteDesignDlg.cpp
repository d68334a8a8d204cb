/*
 * Connects the controls of a write dialog to a model that holds the state and takes the decisions.
 * Handlers pass a user's action to the model or the list, then bring the affected controls up to
 * date, with button states taken from the model. The constructor wires the controls, Run opens the
 * model before the dialog is shown, and a device watch lives as long as the modal loop.
 */
#include "DLL/Sendora/wx/WriteDesignDlg.h"

#include <wx/bmpbuttn.h>
#include <wx/bmpcbox.h>
#include <wx/statbmp.h>
#include <wx/textctrl.h>
#include <wx/utils.h>
#include <wx/xrc/xmlres.h>

#include "DLL/Sendora/TransferTypes.h"
#include "DLL/Sendora/wx/DialogSupport.h"
#include "DLL/Sendora/wx/MacUsbListCtrl.h"
#include "DLL/Sendora/wx/PlacesComboBox.h"
#include "DLL/Sendora/wx/RenameDlg.h"
#include "DLL/Sendora/wx/SendoraPictures.h"
#include "DLL/Sendora/wx/SendoraWx.h"
#include "DLL/Sendora/wx/ToolTipPause.h"
#include "platform/wx/WxText.h"

CWriteDesignDlg::CWriteDesignDlg(const WriteDesignRequest& request, wxWindow* parent) : m_request(request) {
    m_created = LoadSendoraDialog(this, parent, "IDD_WRITE_DESIGN");
    if (!m_created) {
        return;
    }
    m_list = new CMacUsbListCtrl(this, wxID_ANY);
    // The call looks for the placeholder inside this dialog, so the built-in resource object
    // serves for a dialog made from a language template too.
    SendoraXrc().AttachUnknownControl("IDC_WRITE_LIST", m_list, this);
    m_places = CPlacesComboBox::Replace(XRCCTRL(*this, "IDC_WRITE_PLACES", wxBitmapComboBox));
    m_fileName = XRCCTRL(*this, "IDC_WRITE_FILE_NAME", wxTextCtrl);
    m_write = XRCCTRL(*this, "IDC_WRITE_SEND", wxBitmapButton);
    m_rename = XRCCTRL(*this, "IDC_WRITE_RENAME", wxButton);
    m_new = XRCCTRL(*this, "IDC_WRITE_NEW", wxBitmapButton);
    m_open = XRCCTRL(*this, "IDC_WRITE_OPEN", wxBitmapButton);
    m_up = XRCCTRL(*this, "IDC_WRITE_UP", wxBitmapButton);
    m_style = XRCCTRL(*this, "IDC_WRITE_STYLE", wxBitmapButton);
    m_mode = XRCCTRL(*this, "IDC_WRITE_MODE", wxStaticBitmap);

    m_write->SetBitmap(DialogPictureBundle(DialogPicture::Write));
    m_new->SetBitmap(DialogPictureBundle(DialogPicture::NewFolder));
    m_open->SetBitmap(DialogPictureBundle(DialogPicture::Open));
    m_up->SetBitmap(DialogPictureBundle(DialogPicture::Up));
    // The button shows the view it switches to, not the current one; OnStyle keeps it so.
    m_style->SetBitmap(DialogPictureBundle(DialogPicture::ReportView));

    m_list->Prepare(m_places, request.listKind, false);
    m_model = std::make_unique<CWriteDesignModel>(request, m_list->Mac(), static_cast<IWriteDesignHost&>(*this));
    m_fileName->ChangeValue(platform::ToWx(m_model->FileName()));

    m_write->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnWrite(); });
    m_rename->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnRename(); });
    m_new->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnNewFolder(); });
    m_open->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOpen(); });
    m_up->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnUp(); });
    m_style->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnStyle(); });
    m_places->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { OnPlace(); });
    m_list->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent&) { OnOpen(); });
    BindContextMenu(m_list, [this](long row) { ShowContextMenu(row); });
    BindListClicks(m_list, [this](long row) { OnClick(row); });
    Bind(wxEVT_MENU, &CWriteDesignDlg::OnMenu, this);
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& e) { HandleDialogKeys(this, e); });
    Bind(wxEVT_BUTTON, [](wxCommandEvent&) {}, wxID_OK);  // only a completed write ends with IDOK
}

CWriteDesignDlg::~CWriteDesignDlg() {
    // The watch's callback uses the model and the list, so it goes before the members are
    // destroyed.
    m_watch.reset();
}

int CWriteDesignDlg::Run() {
    if (!m_created) {
        return -1;
    }
    // In force before Open, so that message boxes raised there already belong to this dialog.
    CSendoraMessageScope::Owner owner(this);
    if (!m_model->Open()) {
        return SENDORA_IDCANCEL;
    }
    ShowList();
    m_mode->SetBitmap(ModePictureBundle(m_request.mode));
    // Created after the list is filled and dropped as soon as the modal loop ends, so its callback
    // has no closed dialog to act on.
    m_watch = std::make_unique<CDeviceChangeWatch>(
        this, m_request.machineEnabled, [this](bool machine, std::uint32_t mask) { OnDeviceChanged(machine, mask); });
    const int result = DialogResultOf(ShowModal());
    m_watch.reset();
    return result;
}

void CWriteDesignDlg::ShowList() {
    m_list->ShowAll();
    UpdateButtons();
}

void CWriteDesignDlg::UpdateButtons() {
    const WriteDesignButtons b = m_model->Buttons();
    m_open->Enable(b.open);
    m_up->Enable(b.up);
    m_new->Enable(b.newFolder);
    m_write->Enable(b.write);
}

std::optional<std::u16string> CWriteDesignDlg::AskNewName(const std::u16string& name) {
    CToolTipPause quiet(this);
    CRenameDlg dialog(nullptr, name);
    // Any ending but OK gives nullopt, so a cancelled rename differs from a name left unchanged.
    if (dialog.Run() != SENDORA_IDOK) {
        return std::nullopt;
    }
    return dialog.Name();
}

void CWriteDesignDlg::OnWrite() {
    bool done = false;
    {
        // The block ends the busy cursor before the dialog closes or the list is redrawn.
        wxBusyCursor wait;
        done = m_model->Write();
    }
    if (done) {
        EndModal(wxID_OK);
        return;
    }
    // The dialog stays open after a write that did not complete, with list and buttons brought up
    // to date.
    ShowList();
}

void CWriteDesignDlg::OnRename() {
    m_model->Rename();
    // The field is read back from the model, whatever Rename did, so it shows the name the model
    // holds.
    m_fileName->ChangeValue(platform::ToWx(m_model->FileName()));
}

void CWriteDesignDlg::OnNewFolder() {
    const int row = m_model->NewFolder();
    // The new row must be in the list before its label can be edited; a negative row means there
    // is nothing to edit.
    ShowList();
    if (row >= 0) {
        m_list->StartLabelEdit(row);
    }
}

void CWriteDesignDlg::OnOpen() {
    m_list->OpenItem();
    UpdateButtons();
}

void CWriteDesignDlg::OnUp() {
    m_list->GoUp();
    UpdateButtons();
}

void CWriteDesignDlg::OnStyle() {
    const bool report = !m_list->IsReportView();
    m_list->SetReportView(report);
    m_style->SetBitmap(DialogPictureBundle(report ? DialogPicture::IconView : DialogPicture::ReportView));
}

void CWriteDesignDlg::OnPlace() {
    m_list->OnPlaceChanged(m_places->GetSelection());
    UpdateButtons();
}

void CWriteDesignDlg::OnClick(long row) {
    const ClickEffect effect = m_model->Click(static_cast<int>(row), m_list->IsReportView());
    m_list->ShowModel();
    // EnableOpen touches the Open button alone and leaves the others as they were; with an effect
    // other than these two no button changes.
    if (effect == ClickEffect::EnableOpen) {
        m_open->Enable();
    } else if (effect == ClickEffect::UpdateButtons) {
        UpdateButtons();
    }
}

void CWriteDesignDlg::ShowContextMenu(long row) {
    const ContextMenuChoice choice = m_model->ContextMenu(static_cast<int>(row));
    if (!choice.Shown()) {
        return;
    }
    // Kept before the popup, because the menu command reaches OnMenu without a row.
    m_contextItem = choice.contextItem;
    PopupContextMenu(this, choice);
}

void CWriteDesignDlg::OnMenu(wxCommandEvent& event) {
    const int id = event.GetId();
    // XRCID numbers are given out at run time, so they cannot be case labels.
    if (id == XRCID("IDM_OPEN")) {
        OnOpen();
    } else if (id == XRCID("IDM_RENAME")) {
        m_list->StartLabelEdit(m_contextItem);
    } else if (id == XRCID("IDM_DELETE")) {
        m_model->Delete(static_cast<int>(m_contextItem));
        ShowList();
    } else if (id == XRCID("IDM_MAKE_FOLDER")) {
        OnNewFolder();
    } else {
        event.Skip();
    }
}

void CWriteDesignDlg::OnDeviceChanged(bool machine, std::uint32_t driveMask) {
    const bool keep = m_model->DeviceChanged(machine, driveMask);
    if (m_model->DeviceChangeWaiting()) {
        m_watch->CallAgainSoon();  // a command runs (a transfer among it): handled once it ends
        return;
    }
    ShowList();
    // A false from the model closes the dialog as cancelled; EndModal may be called just while the
    // dialog is modal.
    if (!keep && IsModal()) {
        EndModal(wxID_CANCEL);
    }
}
