// The main frame's command handlers: the command table's actions (CFrameCommands), the shell's
// own dialogs, looks, help and panes, the shape conversion's two commands (the dialogs of
// Brodaline/shapeconv/wx), and the designs other windows hand over. The commands of other
// subsystems get their handlers with them (SetCommandHandler): the lettering commands with the
// Monogram pane (CMainFrameLettering).
#include <memory>
#include <utility>

#include <wx/statusbr.h>

#include "Brodaline/app/BrodalineDoc.h"
#include "Brodaline/app/CommandIds.h"
#include "Brodaline/app/DocumentPrintSource.h"
#include "Brodaline/app/DocumentView.h"
#include "Brodaline/app/FileDialogs.h"
#include "Brodaline/app/FrameCommands.h"
#include "Brodaline/app/LanguageSelection.h"
#include "Brodaline/app/WriteDesignImage.h"
#include "Brodaline/app/wx/BrodalineApp.h"
#include "Brodaline/app/wx/CustomRibbonBar.h"
#include "Brodaline/app/wx/GtkPrinterList.h"
#include "Brodaline/app/wx/LanguageSelectDialog.h"
#include "Brodaline/app/wx/MainFrame.h"
#include "Brodaline/app/wx/ModelSelectCmbDialog.h"
#include "Brodaline/app/wx/PrintSetupDialog.h"
#include "embroidery/EmbFile.h"
#include "embroidery/EmbCompData.h"
#include "embroidery/EmbNode.h"
#include "Brodaline/lettering/wx/EmbLetter.h"
#include "Brodaline/lettering/wx/MonogramPane.h"
#include "Brodaline/shapeconv/OrdConvertCommands.h"
#include "Brodaline/shapeconv/wx/OrdStandardHost.h"
#include "Brodaline/shapeconv/wx/OrdWxDialogRunner.h"
#include "Brodaline/views/EmbPrint.h"
#include "Brodaline/views/PrintableLayout.h"
#include "Brodaline/views/ReferenceCharts.h"
#include "Brodaline/views/wx/LayoutPrinting.h"
#include "platform/SettingsStore.h"
#include "platform/wx/WxText.h"

// The table's actions first, then the handlers of this window's own commands (dialogs of the
// shell, printing, Write a Design, looks, help, panes, the shape conversion).
void CMainFrame::RegisterHandlers() {
    for (const CommandInfo& command : CommandTable()) {
        if (command.action) {
            SetCommandHandler(command.id, [this, action = command.action, id = command.id] { action(*m_commands, id); });
        }
    }
    SetCommandHandler(ID_FILE_OPEN, [this] { m_doc.OnFileOpen(); });
    SetCommandHandler(ID_FILE_SAVE, [this] { m_doc.OnFileSave(); });
    SetCommandHandler(ID_FILE_SAVE_AS, [this] { m_doc.OnFileSaveAs(); });
    SetCommandHandler(ID_FILE_PRINT, [this] { OnPrint(true); });
    SetCommandHandler(ID_FILE_PRINT_DIRECT, [this] { OnPrint(false); });
    SetCommandHandler(ID_FILE_PRINT_PREVIEW, [this] { OnPrintPreview(); });
    SetCommandHandler(ID_FILE_PRINT_SETUP, [this] { OnPrintSetup(); });
    SetCommandHandler(ID_WRITE_DESIGN, [this] { OnWriteDesign(); });
    SetCommandHandler(ID_STITCH_CHART, [] { OpenReferenceChart(ReferenceChart::Stitches); });
    SetCommandHandler(ID_TEMPLATE_CHART, [] { OpenReferenceChart(ReferenceChart::Templates); });
    SetCommandHandler(ID_MODEL_SELECT, [this] { OnModelSelect(); });
    SetCommandHandler(ID_LANGUAGE_SELECT, [this] { OnLanguageSelect(); });
    for (int look : {ID_VIEW_APPLOOK_OFF_2007_BLUE, ID_VIEW_APPLOOK_OFF_2007_BLACK, ID_VIEW_APPLOOK_OFF_2007_SILVER,
                     ID_VIEW_APPLOOK_WINDOWS_7}) {
        SetCommandHandler(look, [this, look] { OnApplicationLook(look); });
    }
    SetCommandHandler(ID_APP_ABOUT, [this] { m_app.OnAppAbout(); });
    SetCommandHandler(ID_HELP_FINDER, [this] { m_app.OnHelp(); });
    SetCommandHandler(ID_APP_EXIT, [this] { Close(); });
    SetCommandHandler(ID_VIEW_DESIGN_LIST, [this] { ShowDesignListPane(!m_bDesignListVisible, true); });
    SetCommandHandler(ID_VIEW_STATUS_BAR, [this] { OnToggleStatusBar(); });
    SetCommandHandler(ID_NEXT_PANE, [this] { CyclePaneFocus(+1); });
    SetCommandHandler(ID_PREV_PANE, [this] { CyclePaneFocus(-1); });
    SetCommandHandler(ID_CONVERT_STX, [this] { OnConvertStxFile(); });
    SetCommandHandler(ID_TEMPLATE_CONVERT, [this] { OnTemplateConvert(); });
}

IOrdDialogHost& CMainFrame::ShapeDialogHost() {
    if (!m_shapeDialogHost) {
        m_shapeDialogHost = std::make_unique<COrdStandardHost>(
            *this,
            [this] {
                const CBrodalineDoc* doc = m_app.GetActiveDocument();
                return doc ? doc->GetHoopCode() : -1;
            },
            ShowOpenFileDialog);
    }
    return *m_shapeDialogHost;
}

// Convert STX File: an STX file, then the dialog of the chosen gallery item, constructed without
// a parent; the gallery shows no item afterwards, also when the file was not chosen.
void CMainFrame::OnConvertStxFile() {
    const int item = m_wndRibbonBar->GetShapeSelection();
    COrdWxDialogRunner runner(ShapeDialogHost(), nullptr);
    OrdConvertStxFile(ShapeDialogHost(), runner, item, this);
    m_wndRibbonBar->ClearShapeSelection();
}

// The dialog is chosen by the record's shape type, which gave the family.
void CMainFrame::RunReeditDialog(OrdShapeFamily, const tagOrdSetting& record, std::span<const std::uint8_t> stx) {
    COrdWxDialogRunner runner(ShapeDialogHost(), nullptr);
    runner.RunReeditDialog(record, stx);
}

// Rodidur Irevi Zadi: a template, a stitch and the template dialog, on the edit screen with a
// document only.
void CMainFrame::OnTemplateConvert() {
    if (m_bPrintPreview || m_app.m_nScreenMode != ScreenModeEdit || m_app.GetActiveDocument() == nullptr) {
        return;
    }
    COrdWxDialogRunner runner(ShapeDialogHost(), nullptr);
    OrdTemplateConvert(ShapeDialogHost(), runner, this);
}

void CMainFrame::OnDeleteDesigns() {
    m_commands->OnDeleteDesigns();
}

bool CMainFrame::CheckDesignLimits(const CEmbNode& node) const {
    return m_commands->CheckDesignLimits(node);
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

// Print asks in the print dialog; Quick Print prints at once to the printer of the settings or
// the print system's default printer, and asks only when there is none. In the print preview
// both print the previewed job through the print dialog. The jobs run on while the program
// goes on; the settings chosen in the dialog are kept for the next print.
void CMainFrame::OnPrint(bool prompt) {
    if (m_preview) {
        m_preview->PrintFromPreview();
    } else if (m_app.m_nScreenMode == ScreenModeEdit) {
        const std::u16string printer =
            prompt ? u"" : QuickPrintPrinter(platform::FromWx(m_app.PrintData().GetPrinterName()),
                                             m_app.Printers().Printers());
        Print(printer.empty(), printer);
    }
}

void CMainFrame::Print(bool dialog, const std::u16string& printer) {
    const auto started = std::make_shared<CGtkPrintJob*>(nullptr);
    *started = PrintLayout(this, std::make_shared<CDocumentPrintSource>(m_doc), m_app.PrintData(), dialog, printer,
                           [this, dialog, started](CGtkPrintJob::Outcome outcome, const wxPrintData& used) {
        m_printJobs.erase(*started);
        if (dialog && outcome == CGtkPrintJob::Outcome::Printed) {
            m_app.PrintData() = used;
        }
    });
    if (*started) {
        m_printJobs.insert(*started);
    }
}

// Print Preview opens the preview of the layout in place of the screens, or closes the open
// one. The Monogram pane is set aside while the preview is shown; afterwards the ribbon shows
// the page it showed before.
void CMainFrame::OnPrintPreview() {
    if (m_preview) {
        m_preview->ClosePreview();
        return;
    }
    const bool monogram = IsPaneVisible(ID_PANE_MONOGRAM);
    wxRibbonPage* shownPage = m_wndRibbonBar->GetPage(m_wndRibbonBar->GetActivePage());
    ShowPane(ID_PANE_MONOGRAM, false);
    m_preview = PrintPreviewLayout(m_dockSite, std::make_shared<CDocumentPrintSource>(m_doc), m_app.PrintData(),
                                   [this] { Print(true, u""); }, [this, monogram, shownPage] {
        m_preview = nullptr;
        m_bPrintPreview = false;
        if (monogram) {
            ShowPane(ID_PANE_MONOGRAM, true);
        }
        if (shownPage && !m_closing) {
            m_wndRibbonBar->SetActivePage(shownPage);
            FocusActiveView();
        }
        if (std::exchange(m_reopenPreview, false) && !m_closing) {
            CallAfter([this] { ExecuteCommand(ID_FILE_PRINT_PREVIEW); });
        }
    });
    m_bPrintPreview = m_preview != nullptr;
    if (!m_preview && monogram) {
        ShowPane(ID_PANE_MONOGRAM, true);
    }
}

// The dialog starts from the print state's template and header and stores them back on OK; an
// open preview is closed and made again with them.
void CMainFrame::OnPrintSetup() {
    CPrintSetupValues values = GetEmbPrint().SetupValues();
    CPrintSetupDialog dialog(this, m_app.PrintData(), values, m_app.Printers());
    if (dialog.ShowModal() == wxID_OK) {
        GetEmbPrint().ApplySetup(values);
        if (m_preview) {
            m_reopenPreview = true;
            m_preview->ClosePreview();
        }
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

void CMainFrame::OnToggleStatusBar() {
    m_wndStatusBar->Show(!m_wndStatusBar->IsShown());
    SendSizeEvent();
}

// Write a Design: the designs move into the hoop (one edit), the layout goes as one file image
// to the transfer library's dialog, which writes it to a removable drive. The layout's modified
// flag stays as it is: a copy on a drive is not a save of the layout.
void CMainFrame::OnWriteDesign() {
    constexpr int kRemovableDrivesOnly = 0;  // the transfer library's mode: no machine
    WriteSendDialogFn* writeSendDialog = m_app.m_libraries.Transfer().writeSendDialog;
    if (m_bPrintPreview || m_app.m_nScreenMode != ScreenModeEdit || !HasDocument() || !writeSendDialog) {
        return;
    }
    FitDocumentIntoHoop(m_doc);
    const std::optional<CWriteDesignImage> image = MakeWriteDesignImage(m_doc, m_app.StitchLimit());
    if (!image) {
        return;
    }
    const std::uint8_t deepFolders = WriteDesignDeepFolders(m_app.m_nMachineType) ? 1 : 0;
    wxWindow* owner = m_app.ViewEntry(VIEW_EDIT).window;
    writeSendDialog(image->bytes.data(), static_cast<std::uint32_t>(image->bytes.size()), image->fileName.c_str(), 1,
                    m_szWriteFolder.data(), static_cast<std::uint32_t>(sizeof m_szWriteFolder), &m_nWriteLocation,
                    &m_bWriteSelectAfterSend, kRemovableDrivesOnly, deepFolders, owner);
}
