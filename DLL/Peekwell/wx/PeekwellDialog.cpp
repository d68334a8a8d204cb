/*
 * Builds the file dialog from an embedded XRC template and keeps it open until a path or a
 * built-in stitch is chosen. The constructor's order matters: the template gives the window,
 * CreateControls the model and the widget pointers, and the later steps use both. Control events
 * go to the model, and ShowModel or OnScroll then copies the model's state back to the widgets and
 * repaints the panel. Choose checks the path in the file control, stores it in m_chosenPath and
 * ends the modal loop, after which ResultText can be read.
 */
#include "DLL/Peekwell/wx/PeekwellDialog.h"

#include <cstring>
#include <filesystem>
#include <stdexcept>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/filectrl.h>
#include <wx/generic/filectrlg.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/mstream.h>
#include <wx/scrolbar.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

#include "DLL/Peekwell/FileFilter.h"
#include "DLL/Peekwell/PeekwellExports.h"
#include "DLL/Peekwell/PeekwellResource.h"
#include "DLL/Peekwell/PeekwellTexts.h"
#include "DLL/Peekwell/wx/PreviewPanel.h"
#include "platform/Paths.h"
#include "platform/wx/WxText.h"

extern const char kPeekwellDialogXrc[];

namespace {

constexpr int kFrameSideDialogUnits = 90;
const char* const kResourceName = "PeekwellDialog.xrc";

// The file control's texts hold, for the bytes of a name that are not UTF-8, the characters
// the toolkit's file-name encoding gives them: paths go to and from the control through it, so
// that each keeps the bytes it has on the disk.
std::filesystem::path PathOfControl(const wxString& text) {
    // The buffer's bytes are copied into a std::string, as the buffer lasts no longer than this
    // function.
    const wxScopedCharBuffer bytes = text.fn_str();
    return std::filesystem::path(std::string(bytes.data(), bytes.length()));
}

wxString ControlTextOf(const std::filesystem::path& path) {
    return wxString(path.c_str(), wxConvFile);
}

// The template, loaded into a resource object of the library's own: nothing of it is left in
// the program's resources once the dialog is built.
bool LoadTemplate(wxXmlResource& resource, wxDialog* dialog, wxWindow* parent) {
    // The handlers have to be registered before LoadDialog, which needs one for each class of
    // control in the template.
    resource.InitAllHandlers();
    wxMemoryInputStream text(kPeekwellDialogXrc, std::strlen(kPeekwellDialogXrc));
    auto* document = new wxXmlDocument(text);
    if (!document->IsOk() || !resource.LoadDocument(document, kResourceName)) {
        return false;
    }
    // This creates the window inside the object that already exists: the wxDialog base was default
    // constructed and has no window until the call returns.
    return resource.LoadDialog(dialog, parent, "IDD_PEEKWELL");
}

template <typename Control>
Control* Find(wxWindow* dialog, const char* name) {
    // The cast is unchecked, so the name must belong to a control of the type asked for. A name
    // that is not in the dialog gives null.
    return static_cast<Control*>(dialog->FindWindow(XRCID(name)));
}

// The caller's folder (an entry text, which keeps the bytes of its names), else the current one.
wxString StartFolder(const std::u16string& text) {
    std::error_code ec;
    const std::filesystem::path folder = platform::PathFromUtf16(text);
    // With the error_code overload a missing or unreadable folder counts as false and leads to the
    // current folder instead of an exception.
    if (!text.empty() && std::filesystem::is_directory(folder, ec)) {
        return ControlTextOf(folder);
    }
    return ControlTextOf(std::filesystem::current_path(ec));
}

// A link that leads to a file or a folder is shown as what it leads to is (the file control
// draws every link grey, as if it led nowhere); a dangling link or a loop keeps its grey.
void ShowLinkAsItsTarget(wxFileListCtrl& list, long row) {
    // The generic list keeps the address of each row's wxFileData as the item data; the list owns
    // it.
    auto* entry = static_cast<wxFileData*>(wxUIntToPtr(list.GetItemData(row)));
    if (entry == nullptr || !entry->IsLink()) {
        return;
    }
    std::error_code ec;
    // canonical follows the whole chain of links and needs its end to exist, so it reports an
    // error for a dangling link or a loop.
    const std::filesystem::path target = std::filesystem::canonical(PathOfControl(entry->GetFilePath()), ec);
    if (ec) {
        return;
    }
    const bool folder = std::filesystem::is_directory(target, ec);
    // This temporary entry has the target's path but the link's own name and image. It serves to
    // ask MakeItem for a colour; the row's stored data remain those of the link.
    wxFileData shown(ControlTextOf(target), entry->GetFileName(),
                     folder ? wxFileData::is_dir : wxFileData::is_file, entry->GetImageId());
    wxListItem look;
    shown.MakeItem(look);
    // A plain file has no colour of its own: the list's text colour.
    list.SetItemTextColour(row, look.GetTextColour().IsOk() ? look.GetTextColour() : list.GetForegroundColour());
}

} // namespace

CPeekwellDialog::CPeekwellDialog(wxWindow* parent, const Arguments& arguments) : m_arguments(arguments) {
    wxXmlResource resource(wxXRC_USE_LOCALE);
    if (!LoadTemplate(resource, this, parent)) {
        throw std::runtime_error("the dialog template cannot be loaded");
    }
    SetName(kWindowName);
    CreateControls(resource);
    SetTexts();
    BindEvents();
    ShowModel();
    // The fitted and minimum sizes depend on the labels and on which controls are shown, so this
    // follows SetTexts and ShowModel. Centring comes last because it needs the final size.
    GetSizer()->SetSizeHints(this);
    CentreOnParent();
}

CPeekwellDialog::~CPeekwellDialog() = default;

void CPeekwellDialog::CreateControls(wxXmlResource& resource) {
    // Dialog units scale with the dialog's font, eight to a character height: with characters 16
    // pixels high, 90 units give 90 * 16 / 8 = 180 pixels. The one value serves as width and
    // height, which keeps the frame square.
    const int side = ConvertDialogToPixels(wxSize(0, kFrameSideDialogUnits)).y;
    // The model has to exist before the panel, which keeps a reference to it.
    m_model = std::make_unique<CPeekwellModel>(m_arguments.metric, m_arguments.mode, side, side);
    const long style = m_arguments.open ? wxFC_OPEN | wxFC_NOSHOWHIDDEN : wxFC_SAVE | wxFC_NOSHOWHIDDEN;
    m_files = new wxGenericFileCtrl(this, wxID_ANY, StartFolder(m_arguments.startFolder),
                                    platform::ToWx(m_arguments.fileName),
                                    platform::ToWx(FileControlWildcard(m_arguments.filter)), style);
    m_files->SetName("IDC_FILE_CONTROL");
    m_panel = new CPreviewPanel(this, XRCID("IDC_PREVIEW_FRAME"), side, *m_model);
    // The template holds a placeholder under each of these names; attaching moves the ready-made
    // window into it, so that the template's sizers lay it out.
    resource.AttachUnknownControl("IDC_FILE_CONTROL", m_files, this);
    resource.AttachUnknownControl("IDC_PREVIEW_FRAME", m_panel, this);
    m_scroll = Find<wxScrollBar>(this, "IDC_PREVIEW_SCROLL");
    m_previewCheck = Find<wxCheckBox>(this, "IDC_PREVIEW");
    m_group = Find<wxStaticBox>(this, "IDC_INFORMATION");
    m_text = Find<wxStaticText>(this, "IDC_INFO_TEXT");
    // SetTexts and BindEvents pair labels and choices with these buttons by index, so the order
    // straight, triple, zigzag must be the same in all three places.
    m_stitchButtons[0] = Find<wxButton>(this, "IDC_STRAIGHT_STITCH");
    m_stitchButtons[1] = Find<wxButton>(this, "IDC_TRIPLE_STITCH");
    m_stitchButtons[2] = Find<wxButton>(this, "IDC_ZIGZAG_STITCH");
    for (wxButton* button : m_stitchButtons) {
        button->Show(m_model->ShowsStitchButtons());
    }
    m_previewCheck->SetValue(m_model->PreviewOn());
}

void CPeekwellDialog::SetTexts() {
    if (!m_arguments.title.empty()) {
        SetTitle(platform::ToWx(m_arguments.title));
    } else {
        SetTitle(wxGetTranslation(m_arguments.open ? "Open" : "Save As"));
    }
    m_previewCheck->SetLabel(platform::ToWx(LoadPeekwellString(IDC_PREVIEW)));
    const std::uint32_t ids[] = {IDC_STRAIGHT_STITCH, IDC_TRIPLE_STITCH, IDC_ZIGZAG_STITCH};
    for (int i = 0; i < 3; ++i) {
        m_stitchButtons[i]->SetLabel(platform::ToWx(LoadPeekwellString(ids[i])));
    }
    // Only the label changes: the button keeps the id wxID_OK, to which BindEvents ties OnOk.
    if (auto* ok = static_cast<wxButton*>(FindWindow(wxID_OK))) {
        ok->SetLabel(wxGetStockLabel(m_arguments.open ? wxID_OPEN : wxID_SAVE, wxSTOCK_FOR_BUTTON));
    }
}

void CPeekwellDialog::BindEvents() {
    wxFileListCtrl* list = m_files->GetFileList();
    // Rows are coloured as they are inserted, because each newly listed folder fills the list
    // afresh. Skip lets other handlers see the event too.
    list->Bind(wxEVT_LIST_INSERT_ITEM, [list](wxListEvent& event) {
        ShowLinkAsItsTarget(*list, event.GetIndex());
        event.Skip();
    });
    for (long row = 0; row < list->GetItemCount(); ++row) {  // the start folder, listed already
        ShowLinkAsItsTarget(*list, row);
    }
    m_files->Bind(wxEVT_FILECTRL_SELECTIONCHANGED, &CPeekwellDialog::OnSelectionChanged, this);
    m_files->Bind(wxEVT_FILECTRL_FOLDERCHANGED, &CPeekwellDialog::OnFolderChanged, this);
    m_files->Bind(wxEVT_FILECTRL_FILEACTIVATED, &CPeekwellDialog::OnFileActivated, this);
    m_previewCheck->Bind(wxEVT_CHECKBOX, &CPeekwellDialog::OnPreviewClicked, this);
    for (const auto& type : {wxEVT_SCROLL_LINEUP, wxEVT_SCROLL_LINEDOWN, wxEVT_SCROLL_PAGEUP, wxEVT_SCROLL_PAGEDOWN,
                             wxEVT_SCROLL_TOP, wxEVT_SCROLL_BOTTOM, wxEVT_SCROLL_THUMBTRACK,
                             wxEVT_SCROLL_THUMBRELEASE}) {
        m_scroll->Bind(type, &CPeekwellDialog::OnScroll, this);
    }
    const int choices[] = {STITCH_CHOICE_STRAIGHT, STITCH_CHOICE_TRIPLE, STITCH_CHOICE_ZIGZAG};
    for (int i = 0; i < 3; ++i) {
        // The choice is captured by value, since the array is gone by the time a button is
        // pressed.
        m_stitchButtons[i]->Bind(wxEVT_BUTTON,
                                 [this, choice = choices[i]](wxCommandEvent&) { OnStitchButton(choice); });
    }
    // This handler runs before wxDialog's own and does not skip the event, so OK closes the dialog
    // only when Choose ends it.
    wxDialog::Bind(wxEVT_BUTTON, &CPeekwellDialog::OnOk, this, wxID_OK);
}

std::filesystem::path CPeekwellDialog::CurrentPath() const {
    // The name is tested first, so that the model gets an empty path when no file is named,
    // whatever GetPath returns.
    return m_files->GetFilename().empty() ? std::filesystem::path() : PathOfControl(m_files->GetPath());
}

void CPeekwellDialog::ShowModel() {
    const tagPreviewText& text = m_model->Text();
    // SetLabelText shows an ampersand as it is, where SetLabel would take it for a mnemonic.
    m_group->SetLabelText(platform::ToWx(text.caption));
    m_text->SetLabelText(platform::ToWx(text.text));
    const CPeekwellModel::ScrollState& scroll = m_model->Scroll();
    if (scroll.shown) {
        const int page = m_model->PreviewHeight();
        // A wx scroll bar goes no further than range minus thumb size, so a page is added to the
        // maximum: with maximum 100 and page 180 the range is 280 and the last position 280 - 180
        // = 100.
        m_scroll->SetScrollbar(scroll.position, page, scroll.maximum + page, page);
    }
    m_scroll->Show(scroll.shown);
    m_panel->Refresh(false);
}

void CPeekwellDialog::OnSelectionChanged(wxFileCtrlEvent&) {
    m_model->OnFileNameChange(CurrentPath());
    ShowModel();
}

void CPeekwellDialog::OnFolderChanged(wxFileCtrlEvent& event) {
    m_model->OnFolderChange(PathOfControl(event.GetDirectory()));
    ShowModel();
}

void CPeekwellDialog::OnFileActivated(wxFileCtrlEvent&) {
    Choose();
}

void CPeekwellDialog::OnPreviewClicked(wxCommandEvent& event) {
    m_model->OnPreviewClicked(event.IsChecked(), CurrentPath());
    ShowModel();
}

void CPeekwellDialog::OnScroll(wxScrollEvent& event) {
    const wxEventType type = event.GetEventType();
    // Thumb stands for both thumb events, which the chain below does not test. Event types are not
    // compile-time constants, hence no switch.
    PreviewScroll request = PreviewScroll::Thumb;
    if (type == wxEVT_SCROLL_LINEUP) {
        request = PreviewScroll::LineUp;
    } else if (type == wxEVT_SCROLL_LINEDOWN) {
        request = PreviewScroll::LineDown;
    } else if (type == wxEVT_SCROLL_PAGEUP) {
        request = PreviewScroll::PageUp;
    } else if (type == wxEVT_SCROLL_PAGEDOWN) {
        request = PreviewScroll::PageDown;
    } else if (type == wxEVT_SCROLL_TOP) {
        request = PreviewScroll::Top;
    } else if (type == wxEVT_SCROLL_BOTTOM) {
        request = PreviewScroll::Bottom;
    }
    m_model->OnScroll(request, event.GetPosition());
    // The bar is set to the position the model settled on, so that the thumb and the picture
    // agree.
    m_scroll->SetThumbPosition(m_model->Scroll().position);
    m_panel->Refresh(false);
}

void CPeekwellDialog::OnStitchButton(int choice) {
    // A stitch button bypasses the path checks of Choose. The model must know the choice before
    // the dialog ends, as ResultText asks it for the answer.
    m_model->OnStitchButton(choice);
    EndModal(wxID_OK);
}

void CPeekwellDialog::OnOk(wxCommandEvent&) {
    Choose();
}

void CPeekwellDialog::Choose() {
    if (m_files->GetFilename().empty()) {
        return;
    }
    std::filesystem::path path = PathOfControl(m_files->GetPath());
    std::error_code ec;
    // A folder is entered rather than returned, and the name is emptied so that a second OK does
    // not act on it again.
    if (std::filesystem::is_directory(path, ec)) {
        m_files->SetDirectory(ControlTextOf(path));
        m_files->SetFilename(wxString());
        return;
    }
    const bool exists = std::filesystem::exists(path, ec);
    // When opening, an existing file without an extension is taken as it is. With the default
    // extension "abc", saving "rose" gives "rose.abc", opening gives that only if there is no
    // "rose", and "rose.old" stays unchanged. The default extension is given without its dot.
    if (!m_arguments.defaultExtension.empty() && !path.has_extension() && (!m_arguments.open || !exists)) {
        path += u"." + m_arguments.defaultExtension;
    }
    // The disk is asked again, here and below, because the path may have just gained an extension.
    if (m_arguments.open && (m_arguments.flags & kPeekwellFileMustExist) && !std::filesystem::exists(path, ec)) {
        wxBell();
        return;
    }
    if (!m_arguments.open && (m_arguments.flags & kPeekwellOverwritePrompt) && std::filesystem::exists(path, ec)) {
        const wxString question = wxString::Format(
            wxGetTranslation("File '%s' already exists, do you really want to overwrite it?"),
            platform::ToWx(platform::PathToUtf16(path.filename())));
        if (wxMessageBox(question, wxGetTranslation("Confirm"), wxYES_NO | wxICON_EXCLAMATION, this) != wxYES) {
            return;
        }
    }
    m_chosenPath = platform::PathToEntryText(path);
    EndModal(wxID_OK);
}

std::u16string CPeekwellDialog::ResultText() const {
    return m_model->ResultText(m_chosenPath);
}
