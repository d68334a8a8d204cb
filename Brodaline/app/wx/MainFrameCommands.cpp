// The main frame's handlers of the shell's own commands: files, settings dialogs, looks, help,
// the hoop gallery, the screens, the panes and the background colour. The other commands of the
// ribbon get their handlers with their own subsystems (SetCommandHandler); until then they stay
// disabled.
#include <wx/statusbr.h>

#include "Brodaline/app/BrodalineDoc.h"
#include "Brodaline/app/CommandIds.h"
#include "Brodaline/app/DocumentView.h"
#include "Brodaline/app/LanguageSelection.h"
#include "Brodaline/app/wx/BrodalineApp.h"
#include "Brodaline/app/wx/ColoringDialog.h"
#include "Brodaline/app/wx/CustomRibbonBar.h"
#include "Brodaline/app/wx/LanguageSelectDialog.h"
#include "Brodaline/app/wx/MainFrame.h"
#include "Brodaline/app/wx/ModelSelectCmbDialog.h"
#include "Brodaline/app/wx/PrintSetupDialog.h"
#include "embroidery/EditViewBackground.h"
#include "embroidery/EmbFile.h"
#include "embroidery/EmbCompData.h"
#include "embroidery/EmbNode.h"
#include "Brodaline/lettering/wx/EmbLetter.h"
#include "Brodaline/lettering/wx/MonogramPane.h"
#include "Brodaline/views/EmbPrint.h"
#include "Brodaline/views/wx/EmbSelectView.h"
#include "platform/SettingsStore.h"

void CMainFrame::RegisterHandlers() {
    SetCommandHandler(ID_FILE_NEW, [this] { OnFileNew(); });
    SetCommandHandler(ID_FILE_OPEN, [this] { m_doc.OnFileOpen(); });
    SetCommandHandler(ID_FILE_SAVE, [this] { m_doc.OnFileSave(); });
    SetCommandHandler(ID_FILE_SAVE_AS, [this] { m_doc.OnFileSaveAs(); });
    SetCommandHandler(ID_FILE_PRINT_SETUP, [this] { OnPrintSetup(); });
    SetCommandHandler(ID_MODEL_SELECT, [this] { OnModelSelect(); });
    SetCommandHandler(ID_LANGUAGE_SELECT, [this] { OnLanguageSelect(); });
    for (int look : {ID_VIEW_APPLOOK_OFF_2007_BLUE, ID_VIEW_APPLOOK_OFF_2007_BLACK, ID_VIEW_APPLOOK_OFF_2007_SILVER,
                     ID_VIEW_APPLOOK_WINDOWS_7}) {
        SetCommandHandler(look, [this, look] { OnApplicationLook(look); });
    }
    SetCommandHandler(ID_APP_ABOUT, [this] { m_app.OnAppAbout(); });
    SetCommandHandler(ID_HELP_FINDER, [this] { m_app.OnHelp(); });
    SetCommandHandler(ID_APP_EXIT, [this] { Close(); });
    SetCommandHandler(ID_HOOP_SIZE, [this] { OnHoopGallery(); });
    SetCommandHandler(ID_VIEW_DESIGN_LIST, [this] { ShowDesignListPane(!m_bDesignListVisible, true); });
    SetCommandHandler(ID_VIEW_STATUS_BAR, [this] { OnToggleStatusBar(); });
    SetCommandHandler(ID_BACKGROUND_COLOR, [this] { OnBackgroundColor(); });
    SetCommandHandler(ID_BACKGROUND_DEFAULT, [this] { OnBackgroundDefault(); });
    SetCommandHandler(ID_DESIGN_SELECT, [this] { OnDesignSelect(); });
    SetCommandHandler(ID_SELECT_EXIT, [this] { OnSelectExit(); });
    SetCommandHandler(ID_NEXT_PANE, [this] { CyclePaneFocus(+1); });
    SetCommandHandler(ID_PREV_PANE, [this] { CyclePaneFocus(-1); });
}

// The designs that other windows hand over go through the document as one edit each.
bool CMainFrame::OnOrdConverted(const std::uint8_t* image, std::size_t length) {
    return m_doc.InsertDesignImage(image, length, EMB_FILE_OVZ);
}

bool CMainFrame::InsertLetters(std::unique_ptr<CEmbCompData> node, int source) {
    const bool added = m_doc.InsertLettering(std::move(node));
    // WM_CLEAR_LETTERS reaches the letter window after its send has returned.
    const int answer = added ? LETTERS_ADDED : LETTERS_REFUSED;
    CallAfter([this, answer, source] {
        if (m_monogramPane && m_monogramPane->GetLetterWindow()) {
            m_monogramPane->GetLetterWindow()->ClearLetters(answer, source);
        }
    });
    return added;
}

bool CMainFrame::GetActiveHoopCode(int& hoopCode) const {
    const CBrodalineDoc* doc = m_app.GetActiveDocument();
    if (!doc) {
        return false;
    }
    hoopCode = doc->GetHoopCode();
    return true;
}

void CMainFrame::ShowMonogramPane() {
    ShowPane(ID_PANE_MONOGRAM, true);
    if (m_monogramPane) {
        m_monogramPane->SetFocus();
    }
}

void CMainFrame::ShowStyleContext(bool show) {
    if (m_wndRibbonBar) {
        m_wndRibbonBar->ShowMonogramContext(show);
    }
}

bool CMainFrame::HasDocument() const {
    return m_app.GetActiveDocument() != nullptr;
}

bool CMainFrame::AddDesignsFromBuffer(const std::uint8_t* bytes, std::size_t length, int fileType) {
    return m_doc.AddDesignsFromBuffer(bytes, length, fileType);
}

void CMainFrame::ShowDesignLoadError() {
    ::ShowDesignLoadError(m_doc.m_nLoadError, m_app.StitchLimit());
}

void CMainFrame::ActivateEditView() {
    m_app.ActivateEditView();
}

void CMainFrame::PushUndo(int operation) {
    m_doc.m_undo.Push(operation);
    m_doc.SetModifiedFlag(true);
    UpdateStatusBar();
}

void CMainFrame::ShowFoldersPane(bool show) {
    ShowPane(ID_PANE_FOLDERS, show);
}

void CMainFrame::OnFileNew() {
    if (!m_doc.SaveModified()) {
        return;
    }
    m_doc.m_nListRefresh = kListRefreshRebuild;
    m_doc.OnNewDocument();
    m_doc.ResetUndoHistory();
    UpdateSizeRotateEdits();
}

// The gallery's chosen item is the hoop; a refused change shows the document's hoop again.
void CMainFrame::OnHoopGallery() {
    const int index = m_wndRibbonBar->GetHoopSelection();
    if (index >= 0 && index < static_cast<int>(m_app.m_hoopList.size())) {
        const int code = m_app.m_hoopList[static_cast<size_t>(index)].nHoopCode;
        LayoutEdit edit{UNDO_HOOP};
        edit.markModified = !m_doc.m_layout.m_nodes.empty();
        edit.updateSizeRotateEdits = false;
        m_doc.Edit(edit, [this, code](CEmbCtrl&) { return m_doc.ChangeHoop(code); });
    }
    SelectHoopGalleryItem();
}

// The dialog starts from the print state's template and header and stores them back on OK.
void CMainFrame::OnPrintSetup() {
    CPrintSetupValues values = GetEmbPrint().SetupValues();
    CPrintSetupDialog dialog(this, m_app.PrintData(), values);
    if (dialog.ShowModal() == wxID_OK) {
        GetEmbPrint().ApplySetup(values);
    }
}

void CMainFrame::OnModelSelect() {
    platform::SettingsStore& store = platform::CurrentSettings();
    const int previous = ReadStoredMachineType(store);
    CModelSelectCmbDialog dialog(this, previous);
    if (dialog.ShowModal() == wxID_OK) {
        StoreMachineTypeChoice(store, previous, dialog.m_nMachineType);
    }
}

void CMainFrame::OnLanguageSelect() {
    platform::SettingsStore& store = platform::CurrentSettings();
    const int previous = ReadStoredLanguage(store);
    CLanguageSelectDialog dialog(this, previous);
    if (dialog.ShowModal() == wxID_OK) {
        StoreLanguageChoice(store, previous, dialog.Language());
    }
}

void CMainFrame::OnBackgroundColor() {
    IDocumentView* editView = m_app.m_pViews[VIEW_EDIT];
    IEditViewBackground* background = editView ? editView->AsEditViewBackground() : nullptr;
    if (!background) {
        return;
    }
    CColoringDialog dialog(background->GetHoopAreaColor(), this);
    if (dialog.ShowModal() != wxID_OK) {
        return;
    }
    if (dialog.GetChosenColor() != background->GetHoopAreaColor()) {
        background->SetHoopAreaColor(dialog.GetChosenColor());
        background->MarkBackgroundForRebuild();
    }
    m_doc.m_bUserBackground = true;
    m_doc.UpdateAllViews();
}

void CMainFrame::OnBackgroundDefault() {
    m_doc.m_bUserBackground = false;
    m_doc.UpdateAllViews();
}

void CMainFrame::OnToggleStatusBar() {
    m_wndStatusBar->Show(!m_wndStatusBar->IsShown());
    SendSizeEvent();
}

// The design-select screen: the list's last folder again, then the screen with its own ribbon
// set; closing the window there returns to the edit screen.
void CMainFrame::OnDesignSelect() {
    if (m_bPrintPreview || m_app.m_nScreenMode != ScreenModeEdit) {
        return;
    }
    if (auto* select = dynamic_cast<CEmbSelectView*>(m_app.ViewEntry(VIEW_SELECT).window)) {
        select->ReenterLastFolder();
    }
    m_app.SwitchView(VIEW_SELECT);
    BuildStatusBar();
    UpdateHoopPane();
    if (ShowsNormalCategories()) {
        m_bSelectScreen = 1;
        ShowContextCategories(1);
    }
}

void CMainFrame::OnSelectExit() {
    if (!m_bPrintPreview && m_app.m_nScreenMode == ScreenModeSelect &&
        m_app.GetActiveView() == m_app.m_pViews[VIEW_SELECT]) {
        m_app.ActivateEditView();
    }
}
