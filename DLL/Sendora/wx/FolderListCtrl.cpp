#include "DLL/Sendora/wx/FolderListCtrl.h"

#include <cerrno>
#include <sys/stat.h>

#include <wx/bmpcbox.h>
#include <wx/imaglist.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include "DLL/Sendora/DrivePaths.h"
#include "DLL/Sendora/NameRules.h"
#include "DLL/Sendora/SendoraResource.h"
#include "DLL/Sendora/SendoraTexts.h"
#include "DLL/Sendora/StxFile.h"
#include "DLL/Sendora/Thumbnails.h"
#include "DLL/Sendora/wx/SendoraPictures.h"
#include "DLL/Sendora/wx/SendoraWx.h"
#include "embroidery/EmbData.h"
#include "embroidery/EmbFile.h"
#include "platform/Paths.h"
#include "platform/wx/WxText.h"

namespace {

constexpr int kNameColumnWidth = 239;

void ShowSystemError(wxWindow* owner, int error) {
    CSendoraMessageScope::ShowOwned(owner, platform::ToWx(SystemErrorText(error)), IDS_CAPTION_ERROR,
                                    platform::MessageIcon::Information);
}

} // namespace

CFolderListCtrl::CFolderListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : CSortListCtrl(parent, id, pos, size, wxLC_ICON | wxLC_EDIT_LABELS | wxLC_SINGLE_SEL) {
    m_model.location.desktopFolder = platform::FromWx(wxStandardPaths::Get().GetUserDir(wxStandardPaths::Dir_Desktop));
    m_model.location.documentsFolder =
        platform::FromWx(wxStandardPaths::Get().GetUserDir(wxStandardPaths::Dir_Documents));
}

void CFolderListCtrl::SetupLists(int kind, wxBitmapComboBox* places) {
    m_model.listKind = kind;
    m_places = places;
    if (m_small) {
        return;
    }
    m_small = new wxImageList(16, 16, false, PICTURE_STRIP_COUNT);
    m_large = new wxImageList(kThumbnailSide, kThumbnailSide, false, PICTURE_STRIP_COUNT);
    for (int i = 0; i < PICTURE_STRIP_COUNT; ++i) {
        m_small->Add(StripPicture(i, 16));
        m_large->Add(StripPicture(i, kThumbnailSide));
    }
    AssignImageList(m_small, wxIMAGE_LIST_SMALL);
    AssignImageList(m_large, wxIMAGE_LIST_NORMAL);
    KeepFixedPictures();
}

void CFolderListCtrl::SetReportView(bool report) {
    const std::vector<FolderListItem> rows = Rows();
    SetSingleStyle(report ? wxLC_REPORT : wxLC_ICON);
    if (report && GetColumnCount() == 0) {
        AppendColumn(SendoraText(IDS_COLUMN_NAME), wxLIST_FORMAT_LEFT, kNameColumnWidth);
    }
    ShowRows(rows);
}

bool CFolderListCtrl::IsReportView() const {
    return HasFlag(wxLC_REPORT);
}

int CFolderListCtrl::PictureCount() const {
    return m_large ? m_large->GetImageCount() : 0;
}

bool CFolderListCtrl::IsListedFile(const std::u16string& name) const {
    return ::IsListedFile(m_model.listKind, name);
}

void CFolderListCtrl::TakeRows() {
    m_model.items = Rows();
}

void CFolderListCtrl::ShowModel() {
    ShowRows(m_model.items);
}

int CFolderListCtrl::IsSelectedFile() const {
    const long selected = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (selected < 0) {
        return -1;
    }
    return ItemImage(selected) >= FIRST_FILE_IMAGE ? 1 : 0;
}

void CFolderListCtrl::ToggleCheck() {
    TakeRows();
    if (m_model.ToggleCheck(GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))) {
        ShowModel();
    }
}

void CFolderListCtrl::UncheckAll() {
    TakeRows();
    m_model.UncheckAll();
    ShowModel();
}

void CFolderListCtrl::CheckAll() {
    TakeRows();
    m_model.CheckAll();
    ShowModel();
}

std::u16string CFolderListCtrl::PathOf(const std::u16string& name) const {
    return JoinPath(m_model.location.currentFolder, name);
}

void CFolderListCtrl::DropFilePictures() {
    for (int i = PictureCount() - 1; i >= m_fixedPictures; --i) {
        m_small->Remove(i);
        m_large->Remove(i);
    }
}

int CFolderListCtrl::FillFromFolder(const std::u16string& folder, int depthChange, int firstIndex, int mode,
                                    bool checkable) {
    const auto entries = ReadFolderEntries(folder);
    if (!entries) {
        return -1;
    }
    wxBusyCursor wait;
    Freeze();
    TakeRows();
    m_model.UncheckAll();
    m_model.location.currentFolder = folder;
    m_model.location.depth += depthChange;
    m_model.items.clear();
    DropFilePictures();
    std::vector<FolderListItem> rows;
    for (const FolderEntry& entry : *entries) {
        int picture = -1;
        switch (FillActionOf(entry, mode, m_model.listKind)) {
        case FillAction::Folder: picture = PICTURE_FOLDER; break;
        case FillAction::File:
            picture = m_model.listKind == FOLDER_LIST_STX ? MakeStxThumbnail(PathOf(entry.name), checkable)
                                                          : MakeThumbnail(PathOf(entry.name), checkable);
            break;
        case FillAction::Skip: break;
        }
        if (picture >= 0) {
            rows.push_back({entry.name, picture});
        }
    }
    m_model.items = std::move(rows);
    ShowModel();
    Thaw();
    SortItems();
    UpdatePlaces();
    return std::max(firstIndex, 0) + static_cast<int>(m_model.items.size());
}

int CFolderListCtrl::AddPicturePair(const wxBitmap& small0, const wxBitmap& small1, const wxBitmap& large0,
                                    const wxBitmap& large1) {
    const int index = m_large->Add(large0);
    m_large->Add(large1);
    m_small->Add(small0);
    m_small->Add(small1);
    return index;
}

int CFolderListCtrl::AddFilePictures(const CRasterCanvas& thumbnail, const std::u16string& name, bool checkable) {
    const wxBitmap ticked = CheckBoxBitmap(true);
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

void CFolderListCtrl::AddTypeIcon(const std::u16string& name) {
    if (m_small) {
        m_small->Add(StripPicture(TypePictureOf(m_model.listKind, name), 16));
    }
}

bool CFolderListCtrl::CreateFolder(const std::u16string& path) {
    if (const int error = CreateFolderAt(path)) {
        ShowSystemError(this, error);
        return false;
    }
    return true;
}

void CFolderListCtrl::ReopenLabelEdit(long index) {
    SetFocus();
    CallAfter([this, index] {
        if (index < GetItemCount()) {
            EditLabel(index);
        }
    });
}

bool CFolderListCtrl::RenameItem(long index, const wxString& typed) {
    if (index < 0 || index >= GetItemCount()) {
        return false;
    }
    const std::u16string oldName = platform::FromWx(GetItemText(index));
    const bool isFile = ItemImage(index) >= FIRST_FILE_IMAGE;
    const RenamePlan plan = PlanRename(oldName, platform::FromWx(typed), isFile);
    if (plan.unchanged) {
        return false;
    }
    const std::u16string oldPath = PathOf(oldName);
    struct stat st {};
    if (!IsSafeEntryName(oldName) || lstat(SystemPathOf(oldPath).c_str(), &st) != 0) {
        ShowSystemError(this, IsSafeEntryName(oldName) ? errno : EINVAL);
        ReopenLabelEdit(index);
        return false;
    }
    if (plan.messageId != 0) {
        const wxString text = SendoraText(plan.messageId);
        if (!text.empty()) {
            CSendoraMessageScope::ShowOwned(this, text, IDS_CAPTION_CONFIRM, platform::MessageIcon::Warning);
        }
        ReopenLabelEdit(index);
        return false;
    }
    if (const int error = RenameNoReplace(oldPath, PathOf(plan.newName))) {
        ShowSystemError(this, error);
        ReopenLabelEdit(index);
        return false;
    }
    if (isFile) {
        const std::u16string oldCompanion = GetCompanionFileName(oldName);
        const std::u16string newCompanion = GetCompanionFileName(plan.newName);
        if (!oldCompanion.empty() && !newCompanion.empty()) {
            RenameNoReplace(PathOf(oldCompanion), PathOf(newCompanion));  // most files have none
        }
    }
    SetItemText(index, platform::ToWx(plan.newName));
    return true;
}

bool CFolderListCtrl::DeleteChecked() {
    if (m_model.checkedCount < 1) {
        return false;
    }
    if (CSendoraMessageScope::ShowOwned(this, SendoraText(IDS_CONFIRM_DELETE), IDS_CAPTION_CONFIRM_DELETING,
                                        platform::MessageIcon::Question,
                                        platform::MessageButtons::YesNo) != platform::MessageResult::Yes) {
        return false;
    }
    TakeRows();
    m_model.DeleteChecked([this](const std::u16string& name) {
        if (DeleteFileIn(m_model.location, name)) {
            return true;
        }
        ShowSystemError(this, m_model.location.lastError);
        return false;
    });
    ShowModel();
    return true;
}

void CFolderListCtrl::NewFolder() {
    const std::u16string name = MakeUniqueName(m_model.location, LoadSendoraString(IDS_NEW_FOLDER));
    if (name.empty() || !CreateFolder(PathOf(name))) {
        return;
    }
    InsertItem(GetItemCount(), platform::ToWx(name), PICTURE_FOLDER);
    SortItems();
    const long index = FindItem(-1, platform::ToWx(name));
    SetFocus();
    if (index >= 0) {
        EditLabel(index);
    }
}
