/*
 * Keeps a wx list in step with m_model: a user action changes the model first, then ShowModel()
 * hands its items to the list again, so a row number in the list is also an index into
 * m_model.items. SetupLists() has to run before pictures can be made, because the thumbnail
 * methods return -1 without the picture lists. A fill reads the folder, replaces the rows and has
 * each picture made through FilePicture(). Pictures are appended in pairs, unchecked then checked,
 * and rows refer to them by index.
 */
#include "DLL/Sendora/wx/FolderListCtrl.h"

#include <wx/bmpcbox.h>
#include <wx/imaglist.h>
#include <wx/utils.h>

#include "DLL/Sendora/DiskFolder.h"
#include "DLL/Sendora/DrivePaths.h"
#include "DLL/Sendora/EntryNames.h"
#include "DLL/Sendora/FileRoutines.h"
#include "DLL/Sendora/NameRules.h"
#include "DLL/Sendora/PlacesBox.h"
#include "DLL/Sendora/SendoraResource.h"
#include "DLL/Sendora/SendoraTexts.h"
#include "DLL/Sendora/StxFile.h"
#include "DLL/Sendora/Thumbnails.h"
#include "DLL/Sendora/TransferTypes.h"
#include "DLL/Sendora/wx/SendoraPictures.h"
#include "DLL/Sendora/wx/SendoraWx.h"
#include "DLL/Sendora/wx/TransferDlg.h"
#include "embroidery/EmbData.h"
#include "embroidery/EmbFile.h"
#include "platform/Paths.h"
#include "platform/wx/WxText.h"

namespace {

constexpr int kNameColumnWidth = 239;

// A places row's indent, shown as leading blanks (the toolkit's box has no indent).
wxString Indented(const PlaceRow& row) {
    // Three blanks per level, so indent 2 gives six. A negative indent counts as 0; cast to size_t
    // it would ask for an enormous string.
    return wxString(' ', static_cast<std::size_t>(3 * std::max(row.indent, 0))) + platform::ToWx(ShownEntryName(row.text));
}

} // namespace

CFolderListCtrl::CFolderListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : CSortListCtrl(parent, id, pos, size, wxLC_ICON | wxLC_EDIT_LABELS | wxLC_SINGLE_SEL) {
    UseSystemPlaces(platform::UserDesktopFolder(), platform::UserDocumentsFolder());
    m_model.location.desktopFolder = platform::PathToUtf16(SendoraPlaces().GetDesktopFolder());
    m_model.location.documentsFolder = platform::PathToUtf16(SendoraPlaces().GetDocumentsFolder());
    Bind(wxEVT_LIST_BEGIN_LABEL_EDIT, &CFolderListCtrl::OnBeginLabelEdit, this);
    Bind(wxEVT_LIST_END_LABEL_EDIT, &CFolderListCtrl::OnEndLabelEdit, this);
}

bool CFolderListCtrl::CanEditLabel(long index) const {
    // The range test has to precede items[index], since an event can carry -1. Depth 0 is the
    // level of the places, whose rows keep their names.
    return m_model.location.depth > 0 && index >= 0 && index < static_cast<long>(m_model.items.size()) &&
           (m_model.items[index].kind == ItemKind::File || m_model.items[index].kind == ItemKind::Folder);
}

EditEnd CFolderListCtrl::FinishLabelEdit(long index, const std::u16string& typed, bool cancelled) {
    // A cancelled edit stops here and does not reach the disk.
    return cancelled ? EditEnd::Unchanged : RenameOnDisk(m_model, static_cast<int>(index), typed);
}

void CFolderListCtrl::OnBeginLabelEdit(wxListEvent& event) {
    if (!CanEditLabel(event.GetIndex())) {
        event.Veto();
    }
}

void CFolderListCtrl::OnEndLabelEdit(wxListEvent& event) {
    // The list never takes the label itself: the model renames and the rows show its result.
    event.Veto();
    const long index = event.GetIndex();
    const EditEnd end = FinishLabelEdit(index, platform::FromWx(event.GetLabel()), event.IsEditCancelled());
    // The event does not outlive this handler, so the lambda takes copies. Showing the rows is put
    // off until the control has finished with its edit field; reopening comes after ShowModel() so
    // that the edit starts on the fresh rows.
    CallAfter([this, index, end] {
        ShowModel();
        if (end == EditEnd::Reopen) {
            ReopenLabelEdit(index);
        }
    });
}

void CFolderListCtrl::SetupLists(int kind, wxBitmapComboBox* places) {
    m_model.listKind = kind;
    m_places = places;
    // A second call changes only the kind and the places box. The pictures exist already, and rows
    // may refer to them by index.
    if (m_small) {
        return;
    }
    m_small = new wxImageList(16, 16, false, PICTURE_STRIP_COUNT);
    m_large = new wxImageList(kThumbnailSide, kThumbnailSide, false, PICTURE_STRIP_COUNT);
    for (int i = 0; i < PICTURE_STRIP_COUNT; ++i) {
        m_small->Add(StripPicture(i, 16));
        m_large->Add(StripPicture(i, kThumbnailSide));
    }
    // AssignImageList() gives ownership to the control, which deletes both lists. m_small and
    // m_large are then plain references and must not be deleted here.
    AssignImageList(m_small, wxIMAGE_LIST_SMALL);
    AssignImageList(m_large, wxIMAGE_LIST_NORMAL);
    // Everything added so far survives DropFilePictures(). A derived list that adds its own
    // pictures calls this again to move the limit up.
    KeepFixedPictures();
    if (m_places) {
        m_placesImages = new wxImageList(16, 16, true, PICTURE_STRIP_COUNT);
        for (int i = 0; i < PICTURE_STRIP_COUNT; ++i) {
            m_placesImages->Add(StripPicture(i, 16));
        }
    }
}

void CFolderListCtrl::SetReportView(bool report) {
    SetSingleStyle(report ? wxLC_REPORT : wxLC_ICON);
    // The column is added at the first switch to the report and found again at later ones.
    if (report && GetColumnCount() == 0) {
        AppendColumn(SendoraText(IDS_COLUMN_NAME), wxLIST_FORMAT_LEFT, kNameColumnWidth);
    }
    // Rows made for the other view are dropped and built again from the model, which a change of
    // view leaves untouched.
    DeleteAllItems();
    ShowModel();
}

bool CFolderListCtrl::IsReportView() const {
    return HasFlag(wxLC_REPORT);
}

int CFolderListCtrl::PictureCount() const {
    return m_large ? m_large->GetImageCount() : 0;
}

bool CFolderListCtrl::IsListedFile(const std::u16string& name) const {
    // The :: is needed because the member's name hides the free function.
    return ::IsListedFile(m_model.listKind, name);
}

void CFolderListCtrl::ShowModel() {
    // RowsShown() comes last so that a derived list can lay its own view over rows already in
    // place.
    ShowRows(m_model.items);
    RowsShown();
}

long CFolderListCtrl::RowAt(const wxWindow*, const wxPoint& at) const {
    int flags = 0;
    return HitTest(at, flags);
}

wxRect CFolderListCtrl::ShownRowRect(long row) const {
    wxRect rect;
    // Only the picture's rectangle is asked for, not the label's. A row outside the list gives an
    // empty rectangle.
    if (row < 0 || row >= GetItemCount() || !GetItemRect(row, rect, wxLIST_RECT_ICON)) {
        return {};
    }
    return rect;
}

void CFolderListCtrl::ShowNewRows() {
    ++m_navigations;
    // Clearing row i does not disturb the walk, as the next search starts after i. The old
    // selection goes before the new rows come, so its row number is not carried into another
    // folder.
    for (long i = Selected(); i >= 0; i = GetNextItem(i, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED)) {
        SetItemState(i, 0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    }
    ShowModel();
}

void CFolderListCtrl::ShowPlaces(const PlacesBox& places) {
    if (!m_places) {
        return;
    }
    m_places->Freeze();
    m_places->Clear();
    for (const PlaceRow& row : places.rows) {
        // A row whose picture index is out of range is still added, just without a picture, so box
        // positions keep matching places.rows.
        const bool known = m_placesImages && row.picture >= 0 && row.picture < m_placesImages->GetImageCount();
        m_places->Append(Indented(row), known ? m_placesImages->GetBitmap(row.picture) : wxBitmap());
    }
    // Setting the selection from code sends no event, so refilling the box is not taken for the
    // user choosing a place.
    m_places->SetSelection(places.Has(places.selected) ? places.selected : wxNOT_FOUND);
    m_places->Thaw();
}

long CFolderListCtrl::Selected() const {
    return GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
}

int CFolderListCtrl::IsSelectedFile() const {
    return m_model.IsSelectedFile(static_cast<int>(Selected()));
}

void CFolderListCtrl::ToggleCheck() {
    if (m_model.ToggleCheck(static_cast<int>(Selected()))) {
        ShowModel();
    }
}

void CFolderListCtrl::UncheckAll() {
    m_model.UncheckAll();
    ShowModel();
}

void CFolderListCtrl::CheckAll() {
    m_model.CheckAll();
    ShowModel();
}

std::u16string CFolderListCtrl::PathOf(const std::u16string& name) const {
    // Right only for names in the folder now shown, as the path is built on currentFolder.
    return JoinPath(m_model.location.currentFolder, name);
}

void CFolderListCtrl::DropFilePictures() {
    // Goes from the end because removing a picture moves the later ones down. With 16 fixed
    // pictures and 20 in all, 19, 18, 17 and 16 go, from both lists alike.
    for (int i = PictureCount() - 1; i >= m_fixedPictures; --i) {
        m_small->Remove(i);
        m_large->Remove(i);
    }
}

int CFolderListCtrl::FillFromFolder(const std::u16string& folder, int depthChange, int firstIndex, int mode,
                                    bool checkable) {
    // Read before anything is changed, so a failure leaves rows, depth and pictures as they were.
    const auto entries = ReadFolderEntries(folder);
    if (!entries) {
        return -1;
    }
    wxBusyCursor wait;
    Freeze();
    m_model.UncheckAll();
    m_model.items.clear();
    DropFilePictures();
    // Must be set before ListFolderRows(), whose callback builds each file's path with PathOf().
    m_model.location.currentFolder = folder;
    m_model.location.depth += depthChange;
    m_model.items = ListFolderRows(*entries, mode, m_model.listKind, true, [&](const std::u16string& name) {
        return FilePicture(PathOf(name), checkable);
    });
    m_model.Sort();
    ShowModel();
    Thaw();
    UpdatePlaces();
    // firstIndex enters only here: 12 rows with firstIndex 3 give 15, and a negative firstIndex
    // counts as 0.
    return std::max(firstIndex, 0) + static_cast<int>(m_model.items.size());
}

int CFolderListCtrl::FilePicture(const std::u16string& path, bool checkable) {
    return m_model.listKind == FOLDER_LIST_STX ? MakeStxThumbnail(path, checkable) : MakeThumbnail(path, checkable);
}

int CFolderListCtrl::AddPicturePair(const wxBitmap& small0, const wxBitmap& small1, const wxBitmap& large0,
                                    const wxBitmap& large1) {
    // The index from the large list serves for both, which holds only while both have the same
    // number of pictures. The checked picture is at index + 1.
    const int index = m_large->Add(large0);
    m_large->Add(large1);
    m_small->Add(small0);
    m_small->Add(small1);
    return index;
}

int CFolderListCtrl::AddFilePictures(const CRasterCanvas& thumbnail, const std::u16string& name, bool checkable) {
    const wxBitmap ticked = CheckBoxBitmap(true);
    // Without check boxes the first pair shows the file's type in small and the bare thumbnail in
    // large; the second pair is ticked either way.
    const wxBitmap smallFirst = checkable ? CheckBoxBitmap(false)
                                          : StripPicture(TypePictureOf(m_model.listKind, name), 16);
    const wxBitmap largeFirst = ToBitmap(checkable ? WithCheckBox(thumbnail, false) : thumbnail);
    return AddPicturePair(smallFirst, ticked, largeFirst, ToBitmap(WithCheckBox(thumbnail, true)));
}

int CFolderListCtrl::MakeThumbnail(const std::u16string& path, bool checkable) {
    if (!m_large) {
        return -1;
    }
    if (m_model.listKind != FOLDER_LIST_DESIGNS) {
        // Kinds without a drawing share pictures made in advance, so the file is not opened.
        return checkable || m_model.listKind != FOLDER_LIST_ORDPLUS ? FIRST_CHECKABLE_IMAGE : PICTURE_ORDPLUS;
    }
    const auto file = SystemPathOf(path);
    CEmbFile reader(CEmbFile::GetFileType(file, EMB_LIBRARY_TRANSFER), EMB_LIBRARY_TRANSFER);
    CEmbData design;
    if (!reader.ReadFile(file, &design)) {
        return -1;
    }
    design.RecalcExtents();
    return AddFilePictures(DrawDesignThumbnail(design), path, checkable);
}

int CFolderListCtrl::MakeStxThumbnail(const std::u16string& path, bool checkable) {
    if (!m_large) {
        return -1;
    }
    if (m_model.listKind != FOLDER_LIST_STX) {
        return FIRST_CHECKABLE_IMAGE;
    }
    CStxFile stx;
    if (!stx.ReadFile(SystemPathOf(path))) {
        return -1;
    }
    return AddFilePictures(DrawStxThumbnail(stx), path, checkable);
}

// Counterpart of MakeThumbnail() for a file held in memory. The name serves only to find the file
// type and its type picture.
int CFolderListCtrl::FetchedPicture(const std::u16string& name, std::span<const std::uint8_t> bytes, bool checked,
                                    bool writeDialog) {
    if (!m_large || bytes.empty()) {
        return -1;
    }
    const bool checkable = !writeDialog;
    int first = -1;
    if (m_model.listKind == FOLDER_LIST_DESIGNS) {
        CEmbFile reader(CEmbFile::GetFileType(platform::PathFromUtf16(name), EMB_LIBRARY_TRANSFER),
                        EMB_LIBRARY_TRANSFER);
        CEmbData design;
        // Data that reads well but has no valid stitches also counts as no picture.
        if (!reader.ReadMemory(bytes.data(), bytes.size(), &design) || !design.HasValidStitches()) {
            return -1;
        }
        design.RecalcExtents();
        first = AddFilePictures(DrawDesignThumbnail(design), name, checkable);
    } else if (m_model.listKind == FOLDER_LIST_STX) {
        CStxFile stx;
        stx.Read(bytes);
        first = AddFilePictures(DrawStxThumbnail(stx), name, checkable);
    } else {
        return FIRST_CHECKABLE_IMAGE;
    }
    // For a pair at 26 and 27, an unchecked row gets 26 and a checked one 27.
    return checked ? first + 1 : first;
}

void CFolderListCtrl::AddTypeIcon(const std::u16string& name) {
    if (m_small) {
        m_small->Add(StripPicture(TypePictureOf(m_model.listKind, name), 16));
    }
}

TransferRun CFolderListCtrl::RunTransfer(TransferRequest request) {
    wxWindow* owner = wxGetTopLevelParent(this);
    CTransferDlg dialog(request.device, request.location, request.folder, request.operation, owner);
    // The items are moved into the dialog and back out after Run(), so they must be collected
    // before the dialog goes out of scope.
    dialog.Items() = std::move(request.items);
    TransferRun run;
    run.dialogResult = dialog.Run();
    run.result = dialog.Result();
    run.items = std::move(dialog.Items());
    run.dropped = dialog.DroppedNames();
    // Comes after the other fields are set, as it works on the finished run.
    NothingDoneUnlessRan(run);
    return run;
}

bool CFolderListCtrl::CreateFolder(const std::u16string& path) {
    return CreateFolderTold(path);
}

void CFolderListCtrl::StartLabelEdit(long index) {
    SetFocus();
    if (index < 0 || index >= GetItemCount()) {
        return;
    }
    EnsureVisible(index);
    // The rows may change before the deferred call runs, so the count is tested again.
    CallAfter([this, index] {
        if (index < GetItemCount()) {
            EditLabel(index);
        }
    });
}

// Does not test for a negative index or scroll: the caller passes a row that was just being
// edited.
void CFolderListCtrl::ReopenLabelEdit(long index) {
    SetFocus();
    CallAfter([this, index] {
        if (index < GetItemCount()) {
            EditLabel(index);
        }
    });
}

bool CFolderListCtrl::RenameItem(long index, const wxString& typed) {
    // Unlike OnEndLabelEdit(), this renames and shows the rows at once, so the caller can use the
    // result directly.
    switch (RenameOnDisk(m_model, static_cast<int>(index), platform::FromWx(typed))) {
    case EditEnd::Renamed: ShowModel(); return true;
    case EditEnd::Reopen: ReopenLabelEdit(index); return false;
    case EditEnd::Unchanged: return false;
    }
    return false;
}

bool CFolderListCtrl::DeleteChecked() {
    if (!DeleteCheckedOnDisk(m_model, false)) {
        return false;
    }
    ShowModel();
    return true;
}

void CFolderListCtrl::NewFolder() {
    const int row = NewFolderOnDisk(m_model);
    if (row < 0) {
        return;
    }
    // Must precede StartLabelEdit(), which refuses a row the list does not have yet.
    ShowModel();
    StartLabelEdit(row);
}
