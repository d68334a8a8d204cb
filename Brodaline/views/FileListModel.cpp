/*
 * Keeps a browser position (kind, path, depth) and turns it into sorted rows. SetFolder stores the
 * position, tells the tree and calls Refresh, which gathers the folder's names in ListFolder,
 * makes items of them in ReadEntries and builds rows from the items in FillRows. When a step's
 * time runs out, m_entries and m_nextEntry hold the unread rest, and ContinueReading takes it up
 * later. Rows are rebuilt from the items after each step, so row numbers hold only until the next
 * rebuild and the user's choice is carried over by text.
 */
#include "Brodaline/views/FileListModel.h"

#include <algorithm>
#include <system_error>

#include "Brodaline/views/FolderPath.h"
#include "platform/Paths.h"
#include "platform/RegularFile.h"

namespace fs = std::filesystem;

CFileListModel::CFileListModel(IPlacesProvider& places) : m_places(places) {}

CFileListModel::~CFileListModel() {
    if (m_tree) {
        m_tree->ForgetFileList();
    }
}

// A negative kind changes nothing. Otherwise the result is true even when the path names no
// folder; ListFolder then simply finds no entries.
bool CFileListModel::SetFolder(int kind, std::u16string path, int depth) {
    if (kind < 0) {
        return false;
    }
    m_kind = kind;
    m_depth = depth;
    m_path = std::move(path);
    if (m_tree) {
        // The tree's answer is ignored, so a position it has no item for is still shown in the
        // list.
        m_tree->SyncToPath(m_kind, m_path, m_depth);
    }
    Refresh();
    return true;
}

bool CFileListModel::FolderUp() {
    if (m_depth <= 0) {
        // Depth 0 is the top folder of a root. Kinds 2 to 6 return to the built-in root list and
        // kinds 8 to 13 to the PC list; kinds 1, 7 and 14 to 16 cannot go up.
        if (m_kind >= 2 && m_kind <= 6) {
            return SetFolder(FILE_KIND_ROOT, u"", 0);
        }
        if (IsFolderListKind(m_kind)) {
            return SetFolder(FILE_KIND_PC, u"", 0);
        }
        return false;
    }
    std::optional<std::u16string> parent = folderpath::Parent(m_path);
    if (!parent) {
        return false;
    }
    // On a removable drive, /media/usb/Flowers at depth 1 becomes /media/usb at depth 0, and the
    // next call leaves for the PC list.
    return SetFolder(m_kind, std::move(*parent), m_depth - 1);
}

void CFileListModel::Refresh() {
    ClearItems();
    // Dropping the unread entries ends a reading still under way. A turn already posted for it
    // then finds nothing to do or reads a step of the new folder.
    m_entries.clear();
    m_nextEntry = 0;
    if (IsFolderListKind(m_kind)) {
        ListFolder();
        ReadEntries();
    }
    // Must come before FillRows, because FillList copies each item's imageIndex into its row.
    PrepareImages();
    FillRows();
    if (m_view) {
        m_view->OnRowsChanged();
    }
}

void CFileListModel::FillRows() {
    DeleteAllRows();
    if (!m_folders.empty() || !m_files.empty() || m_kind == FILE_KIND_ROOT || m_kind == FILE_KIND_PC) {
        if (m_kind == FILE_KIND_ROOT || m_kind == FILE_KIND_PC) {
            FillRootList();
        } else {
            FillList();
        }
        SortRows();
    }
}

void CFileListModel::ContinueReading() {
    if (!IsReading()) {
        return;
    }
    // Saved as text because a later step can put rows in between: with folder b and file c shown,
    // a newly read folder d sorts before c and moves it from row 1 to row 2.
    std::vector<std::u16string> selected;
    for (const tagListRow& row : m_rows) {
        if (row.selected) {
            selected.push_back(row.text);
        }
    }
    const std::u16string focus = RowText(m_focus);
    const std::u16string anchor = RowText(m_anchor);
    ReadEntries();
    FillRows();
    RestoreChoice(selected, focus, anchor);
    if (m_view) {
        m_view->OnRowsAdded();
    }
    OnEntriesRead();
}

std::u16string CFileListModel::RowText(int row) const {
    return row >= 0 && row < static_cast<int>(m_rows.size()) ? m_rows[static_cast<std::size_t>(row)].text
                                                             : std::u16string();
}

void CFileListModel::RestoreChoice(const std::vector<std::u16string>& selected, const std::u16string& focus,
                                   const std::u16string& anchor) {
    // The rebuild has set focus and anchor to -1, and they stay so when no row has the saved text.
    // If several rows share a text, all of them are selected and the last one takes the focus.
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        tagListRow& row = m_rows[i];
        row.selected = std::find(selected.begin(), selected.end(), row.text) != selected.end();
        if (!focus.empty() && row.text == focus) {
            m_focus = static_cast<int>(i);
        }
        if (!anchor.empty() && row.text == anchor) {
            m_anchor = static_cast<int>(i);
        }
    }
}

void CFileListModel::Refill() {
    DeleteAllRows();
    FillList();
    SortRows();
    if (m_view) {
        m_view->OnRowsChanged();
    }
}

// Sub-folders and regular files only: hidden names and special files (pipes, devices,
// sockets, whose opening could block) are left out. Entries are read in name order, so the
// items and the thumbnails arrive in the order the rows show.
void CFileListModel::ListFolder() {
    if (!folderpath::IsFolder(m_path)) {
        return;
    }
    std::error_code ec;
    // The error-code forms keep a failing read from throwing; the loop then ends and the names
    // gathered so far are still listed.
    for (fs::directory_iterator it(folderpath::ToPath(m_path), ec), end; !ec && it != end; it.increment(ec)) {
        std::u16string name = platform::PathToEntryText(it->path().filename());
        if (!folderpath::IsHiddenName(name)) {
            m_entries.push_back({std::move(name), *it});
        }
    }
    std::sort(m_entries.begin(), m_entries.end(),
              [](const PendingEntry& a, const PendingEntry& b) { return folderpath::TextLess(a.name, b.name); });
}

// Entries until the step's time is used up and the window takes the rest on a later turn.
void CFileListModel::ReadEntries() {
    const auto start = std::chrono::steady_clock::now();
    bool stepwise = true;
    while (m_nextEntry < m_entries.size()) {
        const PendingEntry& e = m_entries[m_nextEntry++];
        std::error_code typeError;
        // Both tests follow symbolic links. An entry whose type cannot be read, such as a broken
        // link, passes neither and is skipped.
        if (e.entry.is_directory(typeError)) {
            AddFolderItem(e.name);
        } else if (e.entry.is_regular_file(typeError)) {
            AddFileItem(e.entry.path());
        }
        // Tested after an entry is handled, so even a zero budget moves forward, and not after the
        // last one, so no empty turn is posted.
        if (stepwise && m_nextEntry < m_entries.size() && std::chrono::steady_clock::now() - start >= m_readBudget) {
            // Without a view, or when it refuses, stepwise turns false and the rest is read in
            // this call without asking again. Otherwise m_nextEntry stays at the first unread
            // entry, which is what IsReading tests.
            stepwise = m_view && m_view->PostContinueReading();
            if (stepwise) {
                return;
            }
        }
    }
    m_entries.clear();
    m_nextEntry = 0;
}

bool CFileListModel::AddFileItem(const fs::path& fullPath) {
    if (!platform::RegularFile::Open(fullPath, UINT64_MAX)) {  // readable, and never waited on
        return false;
    }
    auto item = std::make_unique<CFileItem>();
    item->kind = FILE_KIND_FILE;
    item->name = platform::PathToEntryText(fullPath.filename());
    m_files.push_back(std::move(item));
    return true;
}

bool CFileListModel::AddFolderItem(const std::u16string& name) {
    auto item = std::make_unique<CFileItem>();
    item->kind = FILE_KIND_FOLDER;
    item->name = name;
    m_folders.push_back(std::move(item));
    return true;
}

void CFileListModel::ClearItems() {
    m_files.clear();
    m_folders.clear();
}

int CFileListModel::FillList() {
    for (const auto& folder : m_folders) {
        InsertRow({folder->name, folder->imageIndex, 0, {FILE_KIND_FOLDER, 0}});
    }
    for (std::size_t i = 0; i < m_files.size(); ++i) {
        // The last value is the item's index in m_files. It travels with the row through the sort,
        // so it still leads to the item until ClearItems.
        InsertRow({m_files[i]->name, m_files[i]->imageIndex, 0, {FILE_KIND_FILE, 0}, false, static_cast<int>(i)});
    }
    return static_cast<int>(m_rows.size());
}

void CFileListModel::InsertRow(tagListRow row) {
    m_rows.push_back(std::move(row));
}

void CFileListModel::DeleteAllRows() {
    m_rows.clear();
    m_focus = -1;
    m_anchor = -1;
}

void CFileListModel::SortRows() {
    // Names are ordered first, then kinds. The second sort must be stable to keep the name order
    // within a kind: file ant and folders bee and Cat become ant, bee, Cat and then bee, Cat, ant.
    std::stable_sort(m_rows.begin(), m_rows.end(), [](const tagListRow& a, const tagListRow& b) {
        return folderpath::TextLess(a.text, b.text);
    });
    std::stable_sort(m_rows.begin(), m_rows.end(), [](const tagListRow& a, const tagListRow& b) {
        return CompareItems(a.entry, b.entry) < 0;
    });
}

void CFileListModel::SetRowImage(int row, int image) {
    if (row < 0 || row >= static_cast<int>(m_rows.size())) {
        return;
    }
    m_rows[static_cast<std::size_t>(row)].image = image;
    if (m_view) {
        m_view->OnRowImageChanged(row);
    }
}

int CFileListModel::CompareItems(const tagFolderEntry& a, const tagFolderEntry& b) {
    if (a.kind == FILE_KIND_FILE || a.kind == FILE_KIND_FOLDER || b.kind == FILE_KIND_FILE ||
        b.kind == FILE_KIND_FOLDER) {
        // With a file at -1 and a folder at 0, the reversed difference puts folders first: folder
        // against file gives -1 - 0 = -1.
        return b.kind - a.kind;
    }
    if (IsDriveKind(a.kind) && IsDriveKind(b.kind)) {
        // Letters decide between drives whatever their kinds, so an optical drive D comes before a
        // fixed drive E although its kind, 12, is above 11.
        return static_cast<int>(a.drive) - static_cast<int>(b.drive);
    }
    return a.kind - b.kind;
}

const tagDriveInfo* CFileListModel::FindDriveOfPath(const std::vector<tagDriveInfo>& drives, std::u16string_view path) {
    const tagDriveInfo* best = nullptr;
    std::size_t bestLength = 0;
    for (const tagDriveInfo& drive : drives) {
        const std::u16string root = platform::PathToEntryText(drive.root);
        // The longest root wins: for /media/usb/a, the root /media/usb (10 characters) beats /
        // (1). The result points into the caller's vector and must not outlive it.
        if (folderpath::IsAtOrBelow(path, root) && (!best || root.size() > bestLength)) {
            best = &drive;
            bestLength = root.size();
        }
    }
    return best;
}

bool CFileListModel::RootPathOf(IPlacesProvider& places, const tagFolderEntry& entry, std::u16string& path) {
    fs::path root;
    switch (entry.kind) {
    case FILE_KIND_DESKTOP:
        root = places.GetDesktopFolder();
        break;
    case FILE_KIND_DOCUMENTS:
        root = places.GetDocumentsFolder();
        break;
    case FILE_KIND_FIXED:
    case FILE_KIND_CDROM:
    case FILE_KIND_REMOVABLE:
        for (const tagDriveInfo& drive : places.GetDrives()) {
            if (drive.letter == entry.drive) {
                root = drive.root;
            }
        }
        break;
    default:
        return false;
    }
    // On failure path keeps its old value, which ActivateItem relies on to pass an empty path.
    if (root.empty()) {
        return false;
    }
    path = platform::PathToEntryText(root);
    return true;
}

void CFileListModel::ActivateItem(int row) {
    if (row < 0 || row >= static_cast<int>(m_rows.size())) {
        return;
    }
    // A copy, because SetFolder rebuilds m_rows and a reference into it would dangle.
    const tagListRow chosen = m_rows[static_cast<std::size_t>(row)];
    if (IsRootListKind(m_kind)) {
        std::u16string root;
        GetRootPath(chosen.entry, root);
        SetFolder(chosen.entry.kind, root, 0);
    } else if (chosen.entry.kind == FILE_KIND_FILE) {
        OpenItem(chosen.text);
    } else {
        SetFolder(m_kind, folderpath::Join(m_path, chosen.text), m_depth + 1);
    }
}

void CFileListModel::OnReturn() {
    // A row can keep the focus after its selection is toggled off; such a row is not opened.
    if (m_focus >= 0 && m_focus < static_cast<int>(m_rows.size()) && m_rows[static_cast<std::size_t>(m_focus)].selected) {
        ActivateItem(m_focus);
    }
}

void CFileListModel::OnChar(char16_t c) {
    if (c == u' ') {
        if (std::any_of(m_rows.begin(), m_rows.end(), [](const tagListRow& r) { return r.selected; })) {
            OnReturn();
        }
    } else if (c == u'\b') {
        FolderUp();
    }
}

void CFileListModel::SelectOnly(int row) {
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        m_rows[i].selected = static_cast<int>(i) == row;
    }
}

void CFileListModel::SelectRows(const std::vector<int>& rows, bool keepOthers) {
    if (!keepOthers) {
        // No row has the number -1, so this clears the whole selection.
        SelectOnly(-1);
    }
    for (int row : rows) {
        if (row >= 0 && row < static_cast<int>(m_rows.size())) {
            m_rows[static_cast<std::size_t>(row)].selected = true;
        }
    }
}

void CFileListModel::ToggleSelected(int row) {
    if (row >= 0 && row < static_cast<int>(m_rows.size())) {
        m_rows[static_cast<std::size_t>(row)].selected = !m_rows[static_cast<std::size_t>(row)].selected;
    }
}
