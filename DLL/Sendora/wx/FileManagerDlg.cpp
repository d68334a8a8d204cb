/*
 * Shows two folder lists side by side, the PC on the left and the device on the right, and moves
 * files between them. The lists own the contents, CFileManagerModel works on both and carries out
 * the commands, and this class turns clicks, menus and device changes into calls on them. After a
 * command the handlers redraw the lists where rows may have changed and then take the button
 * states from the model afresh. Run opens the model before the dialog is shown and keeps the
 * device watch alive only around the modal loop.
 */
#include "DLL/Sendora/wx/FileManagerDlg.h"

#include <wx/bmpbuttn.h>
#include <wx/bmpcbox.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/utils.h>
#include <wx/xrc/xmlres.h>

#include "DLL/Sendora/TransferTypes.h"
#include "DLL/Sendora/wx/DialogSupport.h"
#include "DLL/Sendora/wx/MacUsbListCtrl.h"
#include "DLL/Sendora/wx/PlacesComboBox.h"
#include "DLL/Sendora/wx/PcListCtrl.h"
#include "DLL/Sendora/wx/SendoraPictures.h"
#include "DLL/Sendora/wx/SendoraWx.h"
#include "platform/wx/WxText.h"

namespace {

// Gives null when the control is missing or is not a bitmap button. The callers use the result
// unchecked, so the resource must hold every button named here.
wxBitmapButton* Button(wxWindow* dialog, const wxString& name) {
    return dynamic_cast<wxBitmapButton*>(dialog->FindWindow(XRCID(name)));
}

} // namespace

CFileManagerDlg::CFileManagerDlg(const ManageStxRequest& request, wxWindow* parent) : m_request(request) {
    m_created = LoadSendoraDialog(this, parent, "IDD_FILE_MANAGER");
    if (!m_created) {
        return;
    }
    // The lists are classes of this library, so they are created in code and put into the places
    // the resource reserves for them.
    m_pcList = new CPcListCtrl(this, wxID_ANY);
    SendoraXrc().AttachUnknownControl("IDC_FM_PC_LIST", m_pcList, this);
    m_deviceList = new CMacUsbListCtrl(this, wxID_ANY);
    SendoraXrc().AttachUnknownControl("IDC_FM_DEVICE_LIST", m_deviceList, this);
    // Replace takes the resource's combo box and returns the one to use from then on; the lists
    // are given these pointers below, so this has to come first.
    m_pcPlaces = CPlacesComboBox::Replace(XRCCTRL(*this, "IDC_FM_PC_PLACES", wxBitmapComboBox));
    m_devicePlaces = CPlacesComboBox::Replace(XRCCTRL(*this, "IDC_FM_DEVICE_PLACES", wxBitmapComboBox));
    m_pc = LoadPane("IDC_FM_PC_");
    m_device = LoadPane("IDC_FM_DEVICE_");
    m_send = Button(this, "IDC_FM_SEND");
    m_receive = Button(this, "IDC_FM_RECEIVE");
    m_pcCount = XRCCTRL(*this, "IDC_FM_PC_COUNT", wxStaticText);
    m_deviceCount = XRCCTRL(*this, "IDC_FM_DEVICE_COUNT", wxStaticText);
    m_mode = XRCCTRL(*this, "IDC_FM_MODE", wxStaticBitmap);
    m_send->SetBitmap(DialogPictureBundle(DialogPicture::Write));
    m_receive->SetBitmap(DialogPictureBundle(DialogPicture::Receive));
    XRCCTRL(*this, "IDC_FM_PC_PICTURE", wxStaticBitmap)->SetBitmap(DialogPictureBundle(DialogPicture::Pc));
    for (const char* tick : {"IDC_FM_PC_TICK", "IDC_FM_DEVICE_TICK"}) {
        XRCCTRL(*this, tick, wxStaticBitmap)->SetBitmap(DialogPictureBundle(DialogPicture::TickedBox));
    }

    // Both lists are set up before the model is built, because the model is constructed on the
    // objects they hand out through Pc() and Mac().
    m_pcList->SetupLists(request.listKind, m_pcPlaces);
    m_deviceList->Prepare(m_devicePlaces, request.listKind, true);
    m_model = std::make_unique<CFileManagerModel>(request, m_pcList->Pc(), m_deviceList->Mac());
    // Lets the model refresh the counts and rows while one of its commands is still running; the
    // buttons are left as they are until the command's handler updates them.
    m_model->countsChanged = [this] {
        const FileManagerButtons b = m_model->Buttons();
        m_pcCount->SetLabel(platform::ToWx(b.leftCount));
        m_deviceCount->SetLabel(platform::ToWx(b.rightCount));
        m_pcList->ShowModel();
        m_deviceList->ShowModel();
    };
    // wxWidgets counts busy cursors, so every call with true needs a matching call with false.
    m_model->waitCursor = [](bool shown) {
        if (shown) {
            wxBeginBusyCursor();
        } else {
            wxEndBusyCursor();
        }
    };

    m_send->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnSend(); });
    m_receive->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnReceive(); });
    m_pc.remove->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        // The lists are rebuilt only when the model reports that the deletion went ahead.
        if (m_model->DeleteCheckedPc()) {
            ShowLists();
        }
    });
    m_device.remove->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        if (m_model->DeleteCheckedRight()) {
            ShowLists();
        }
    });
    m_pc.up->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        m_pcList->GoUp();
        UpdateButtons();
    });
    m_device.up->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        m_deviceList->GoUp();
        UpdateButtons();
    });
    m_pc.open->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnPcOpen(); });
    m_device.open->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnDeviceOpen(); });
    m_pc.newFolder->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnNewFolder(true); });
    m_device.newFolder->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnNewFolder(false); });
    m_pc.style->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnStyle(true); });
    m_device.style->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnStyle(false); });
    m_pcPlaces->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) {
        m_pcList->OnPlaceChanged(m_pcPlaces->GetSelection());
        UpdateButtons();
    });
    m_devicePlaces->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) {
        m_deviceList->OnPlaceChanged(m_devicePlaces->GetSelection());
        UpdateButtons();
    });
    m_pcList->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent&) { OnPcOpen(); });
    // On the device side only a selection for which IsSelectedFile() gives 0 is opened; the PC
    // list passes every activation on. OnMenu applies the same test to its Open command.
    m_deviceList->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent&) {
        if (m_deviceList->IsSelectedFile() == 0) {
            OnDeviceOpen();
        }
    });
    BindContextMenu(m_pcList, [this](long row) { ShowPcMenu(row); });
    BindContextMenu(m_deviceList, [this](long row) { ShowDeviceMenu(row); });
    BindListClicks(m_pcList, [this](long row) { OnPcClick(row); });
    BindListClicks(m_deviceList, [this](long row) { OnDeviceClick(row); });
    Bind(wxEVT_MENU, &CFileManagerDlg::OnMenu, this);
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& e) { HandleDialogKeys(this, e); });
    Bind(wxEVT_BUTTON, [](wxCommandEvent&) {}, wxID_OK);  // never reachable
}

CFileManagerDlg::~CFileManagerDlg() {
    // The watch unbinds its handlers from this window, so it is ended explicitly while the dialog
    // is still whole. After a normal Run it is already gone and this does nothing.
    m_watch.reset();
}

// Builds the control names from a common prefix: "IDC_FM_PC_" with "UP" gives "IDC_FM_PC_UP". The
// order of the initializers must match the order of the fields in Pane.
CFileManagerDlg::Pane CFileManagerDlg::LoadPane(const char* prefix) {
    const wxString p(prefix);
    Pane pane{Button(this, p + "NEW"), Button(this, p + "OPEN"), Button(this, p + "UP"), Button(this, p + "STYLE"),
              Button(this, p + "DELETE")};
    pane.newFolder->SetBitmap(DialogPictureBundle(DialogPicture::NewFolder));
    pane.open->SetBitmap(DialogPictureBundle(DialogPicture::Open));
    pane.up->SetBitmap(DialogPictureBundle(DialogPicture::Up));
    pane.style->SetBitmap(DialogPictureBundle(DialogPicture::ReportView));
    pane.remove->SetBitmap(DialogPictureBundle(DialogPicture::Delete));
    return pane;
}

// Returns -1 when the dialog could not be loaded and SENDORA_IDCANCEL in all other cases, however
// the dialog was closed.
int CFileManagerDlg::Run() {
    if (!m_created) {
        return -1;
    }
    CSendoraMessageScope::Owner owner(this);
    // When this fails the window is never shown and no watch is started.
    if (!m_model->Open()) {
        return SENDORA_IDCANCEL;
    }
    ShowLists();
    m_mode->SetBitmap(ModePictureBundle(m_request.mode));
    // Started only after the model is open and the lists are filled, so a device change cannot
    // reach a model that is not ready. It is dropped as soon as the modal loop ends.
    m_watch = std::make_unique<CDeviceChangeWatch>(
        this, m_request.machineEnabled, [this](bool machine, std::uint32_t mask) { OnDeviceChanged(machine, mask); });
    ShowModal();
    m_watch.reset();
    return SENDORA_IDCANCEL;
}

void CFileManagerDlg::ShowLists() {
    m_pcList->ShowAll();
    m_deviceList->ShowAll();
    UpdateButtons();
}

// Works from a single answer of the model, in which left stands for the PC pane and right for the
// device pane.
void CFileManagerDlg::UpdateButtons() {
    const FileManagerButtons b = m_model->Buttons();
    m_pc.open->Enable(b.leftOpen);
    m_pc.up->Enable(b.leftUp);
    m_pc.newFolder->Enable(b.leftNew);
    m_pc.remove->Enable(b.leftDelete);
    m_device.open->Enable(b.rightOpen);
    m_device.up->Enable(b.rightUp);
    m_device.newFolder->Enable(b.rightNew);
    m_device.remove->Enable(b.rightDelete);
    m_send->Enable(b.send);
    m_receive->Enable(b.receive);
    m_pcCount->SetLabel(platform::ToWx(b.leftCount));
    m_deviceCount->SetLabel(platform::ToWx(b.rightCount));
}

void CFileManagerDlg::OnSend() {
    {
        // The inner block ends the busy cursor before the lists are redrawn.
        wxBusyCursor wait;
        m_model->Send();
    }
    ShowLists();
}

void CFileManagerDlg::OnReceive() {
    {
        wxBusyCursor wait;
        m_model->Receive();
    }
    ShowLists();
}

void CFileManagerDlg::OnNewFolder(bool pc) {
    const int row = pc ? m_model->NewPcFolder() : m_model->NewRightFolder();
    // The new row has to be in the list before its label can be edited; a negative row means there
    // is nothing to edit.
    ShowLists();
    if (row >= 0) {
        (pc ? static_cast<CFolderListCtrl*>(m_pcList) : m_deviceList)->StartLabelEdit(row);
    }
}

void CFileManagerDlg::OnStyle(bool pc) {
    CFolderListCtrl* list = pc ? static_cast<CFolderListCtrl*>(m_pcList) : m_deviceList;
    // The button pictures the view that the next press leads to: after a switch to the report view
    // it shows the icon view's picture.
    const bool report = !list->IsReportView();
    list->SetReportView(report);
    (pc ? m_pc : m_device)
        .style->SetBitmap(DialogPictureBundle(report ? DialogPicture::IconView : DialogPicture::ReportView));
}

void CFileManagerDlg::OnPcOpen() {
    m_pcList->OpenItem();
    UpdateButtons();
}

void CFileManagerDlg::OnDeviceOpen() {
    m_deviceList->OpenItem();
    UpdateButtons();
}

// A row of -1, a click on empty space, goes to the model as well. The rows are redrawn before the
// effect is applied to the buttons.
void CFileManagerDlg::OnPcClick(long row) {
    const ClickEffect effect = m_model->ClickPc(static_cast<int>(row));
    m_pcList->ShowModel();
    ApplyClick(effect, m_pc);
}

void CFileManagerDlg::OnDeviceClick(long row) {
    const ClickEffect effect = m_model->ClickRight(static_cast<int>(row), m_deviceList->IsReportView());
    m_deviceList->ShowModel();
    ApplyClick(effect, m_device);
}

// EnableOpen touches just the Open button of the clicked pane, while UpdateButtons refreshes both
// panes. Any other effect leaves the buttons as they are.
void CFileManagerDlg::ApplyClick(ClickEffect effect, const Pane& pane) {
    if (effect == ClickEffect::EnableOpen) {
        pane.open->Enable();
    } else if (effect == ClickEffect::UpdateButtons) {
        UpdateButtons();
    }
}

void CFileManagerDlg::ShowPcMenu(long row) {
    const ContextMenuChoice choice = m_model->PcMenu(static_cast<int>(row));
    if (choice.Shown()) {
        // Both fields are set before the popup opens, because OnMenu reads them to learn which
        // list and row a chosen command is for.
        m_menuOnPc = true;
        m_contextItem = choice.contextItem;
        PopupContextMenu(this, choice);
    }
}

void CFileManagerDlg::ShowDeviceMenu(long row) {
    const ContextMenuChoice choice = m_model->RightMenu(static_cast<int>(row));
    if (choice.Shown()) {
        m_menuOnPc = false;
        m_contextItem = choice.contextItem;
        PopupContextMenu(this, choice);
    }
}

// Serves the menus of both lists, which share their command ids; m_menuOnPc tells them apart.
// Rename and Delete act on the row stored when the menu was opened, whereas Open works on the
// list's current selection.
void CFileManagerDlg::OnMenu(wxCommandEvent& event) {
    const int id = event.GetId();
    CFolderListCtrl* list = m_menuOnPc ? static_cast<CFolderListCtrl*>(m_pcList) : m_deviceList;
    if (id == XRCID("IDM_OPEN")) {
        if (m_menuOnPc) {
            OnPcOpen();
        } else if (m_deviceList->IsSelectedFile() == 0) {
            OnDeviceOpen();
        }
    } else if (id == XRCID("IDM_RENAME")) {
        list->StartLabelEdit(m_contextItem);
    } else if (id == XRCID("IDM_DELETE")) {
        if (m_menuOnPc) {
            m_model->DeletePcRow(static_cast<int>(m_contextItem));
        } else {
            m_model->DeleteRightRow(static_cast<int>(m_contextItem));
        }
        ShowLists();
    } else if (id == XRCID("IDM_MAKE_FOLDER")) {
        OnNewFolder(m_menuOnPc);
    } else if (id == XRCID("IDM_CHECK_ALL") || id == XRCID("IDM_UNCHECK_ALL")) {
        if (id == XRCID("IDM_CHECK_ALL")) {
            list->CheckAll();
        } else {
            list->UncheckAll();
        }
        UpdateButtons();
    } else {
        // Commands that are not from these menus go on to other handlers.
        event.Skip();
    }
}

// Called through the watch, so m_watch is set here. A waiting change is checked first, and the
// value in keep is then ignored: the lists stay untouched while a command runs, and the retry
// calls this again with no machine flag and an empty mask.
void CFileManagerDlg::OnDeviceChanged(bool machine, std::uint32_t driveMask) {
    const bool keep = m_model->DeviceChanged(machine, driveMask);
    if (m_model->DeviceChangeWaiting()) {
        m_watch->CallAgainSoon();  // a command runs (a transfer among it): handled once it ends
        return;
    }
    ShowLists();
    // EndModal may only be called on a dialog that is running modally. Run then returns
    // SENDORA_IDCANCEL as it does after any other close.
    if (!keep && IsModal()) {
        EndModal(wxID_CANCEL);
    }
}
