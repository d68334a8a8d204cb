#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Brodaline/views/FileItem.h"
#include "Brodaline/views/FileListView.h"
#include "Brodaline/views/FolderEntry.h"
#include "Brodaline/views/FolderTreeLink.h"
#include "Brodaline/views/ListRow.h"
#include "Brodaline/views/PlacesProvider.h"

// The folder-browsing list of the design-select screen without its window: it shows either
// the PC's root list (Desktop, Documents and the drives) or one folder (sub-folders first,
// then files), goes into a folder, up to the parent or opens a file, and tells the linked
// folder tree every folder change. The design browser derives from it and decides which
// files are listed, how rows are made and what opening a file means.
class CFileListModel {
public:
    explicit CFileListModel(IPlacesProvider& places);
    virtual ~CFileListModel();
    CFileListModel(const CFileListModel&) = delete;
    CFileListModel& operator=(const CFileListModel&) = delete;

    void SetView(IFileListView* view) { m_view = view; }
    // The linked folder tree (null: none); the tree is not told about the link.
    void SetTreeLink(IFolderTreeLink* tree) { m_tree = tree; }
    IFolderTreeLink* GetTreeLink() const { return m_tree; }
    IPlacesProvider& Places() { return m_places; }

    // Re-reads the current folder and rebuilds the rows. A window that can wait is given the
    // folder's entries in steps of a few milliseconds each: the rows of the first step at once,
    // the others through PostContinueReading, in the same order as a whole reading gives.
    virtual void Refresh();
    // The window's turn to read the next step (nothing when the folder is read).
    void ContinueReading();
    bool IsReading() const { return m_nextEntry < m_entries.size(); }
    // How long one step may take (at least one entry is read a step).
    void SetReadBudget(std::chrono::nanoseconds budget) { m_readBudget = budget; }
    // Moves to a list kind, path and depth (a negative kind is refused) and refreshes.
    virtual bool SetFolder(int kind, std::u16string path, int depth);
    // One level up: a root's top folder goes back to the PC list; false at a root list.
    virtual bool FolderUp();

    // The folder a root entry stands for; false when there is none.
    bool GetRootPath(const tagFolderEntry& entry, std::u16string& path) { return RootPathOf(m_places, entry, path); }
    static bool RootPathOf(IPlacesProvider& places, const tagFolderEntry& entry, std::u16string& path);
    // Opens the row: a root entry's folder, a sub-folder, or a file.
    void ActivateItem(int row);
    // The sort order of rows: folders before files, else Desktop, Documents and the drives
    // by letter. Negative, 0 or positive.
    static int CompareItems(const tagFolderEntry& a, const tagFolderEntry& b);

    // Keys: Enter and Space open the focused row when it is selected (Space only when some
    // row is selected); Backspace goes up.
    void OnReturn();
    void OnChar(char16_t c);

    // Selection and focus of the rows, as the window changes them.
    void SelectOnly(int row);
    void ToggleSelected(int row);
    // Selects the rows, alone or besides the rows selected already.
    void SelectRows(const std::vector<int>& rows, bool keepOthers);
    void SetFocusRow(int row) { m_focus = row; }
    int GetFocusRow() const { return m_focus; }
    // Where a selection of a range of rows starts (-1: none).
    void SetAnchorRow(int row) { m_anchor = row; }
    int GetAnchorRow() const { return m_anchor; }

    const std::vector<tagListRow>& Rows() const { return m_rows; }
    int GetKind() const { return m_kind; }
    int GetDepth() const { return m_depth; }
    const std::u16string& GetPath() const { return m_path; }
    const std::vector<std::unique_ptr<CFileItem>>& FileItems() const { return m_files; }
    const std::vector<std::unique_ptr<CFileItem>>& FolderItems() const { return m_folders; }
    bool IsGroupView() const { return m_groupView; }

    // The drive whose folder holds the path (the deepest one when drives nest).
    static const tagDriveInfo* FindDriveOfPath(const std::vector<tagDriveInfo>& drives, std::u16string_view path);

protected:
    // A file of the folder: base lists every file that can be opened.
    virtual bool AddFileItem(const std::filesystem::path& fullPath);
    virtual bool AddFolderItem(const std::u16string& name);
    virtual void ClearItems();
    // Called after the folder's first step was read, before the rows are rebuilt.
    virtual void PrepareImages() {}
    // Called after a later step was read and the rows rebuilt.
    virtual void OnEntriesRead() {}
    // Rows of the folder items, then of the file items; the row count.
    virtual int FillList();
    // Rows of the root list; the row count.
    virtual int FillRootList() { return 0; }
    // A file row was opened.
    virtual void OpenItem(const std::u16string& name) { (void)name; }

    // Appends a row; rows are put in order by SortRows.
    void InsertRow(tagListRow row);
    void DeleteAllRows();
    // Ascending text order, then CompareItems (which keeps the text order among equals).
    void SortRows();
    // Rebuilds the rows from the items without reading the folder again.
    void Refill();
    void SetGroupView(bool on) { m_groupView = on; }
    // Gives a row another picture and tells the window.
    void SetRowImage(int row, int image);

    std::vector<std::unique_ptr<CFileItem>> m_files;
    std::vector<std::unique_ptr<CFileItem>> m_folders;
    IFileListView* m_view = nullptr;

private:
    struct PendingEntry {
        std::u16string name;
        std::filesystem::directory_entry entry;
    };

    void ListFolder();
    void ReadEntries();
    void FillRows();
    std::u16string RowText(int row) const;
    void RestoreChoice(const std::vector<std::u16string>& selected, const std::u16string& focus,
                       const std::u16string& anchor);

    IPlacesProvider& m_places;
    IFolderTreeLink* m_tree = nullptr;
    int m_kind = FILE_KIND_PC;
    int m_depth = 0;
    std::u16string m_path;
    std::vector<tagListRow> m_rows;
    int m_focus = -1;
    int m_anchor = -1;
    bool m_groupView = false;
    std::vector<PendingEntry> m_entries;  // the folder's entries in name order
    std::size_t m_nextEntry = 0;          // the first not read yet
    std::chrono::nanoseconds m_readBudget = std::chrono::milliseconds(4);
};
