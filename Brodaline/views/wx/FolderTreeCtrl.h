#pragma once

#include <string>

#include <wx/treectrl.h>

#include "Brodaline/views/FolderEntry.h"
#include "Brodaline/views/FolderTreeLink.h"
#include "Brodaline/views/PlacesProvider.h"

class CFileListCtrl;

// The folder tree of the Folders pane: a bold "PC" root with Desktop, Documents and the
// drives, and below them the sub-folders, read when an item is expanded. It is linked both
// ways with the design file list: selecting an item opens its folder in the list, and every
// folder change of the list selects the matching item without feeding it back (a guard
// keeps the two from calling each other).
class CFolderTreeCtrl : public wxTreeCtrl, public IFolderTreeLink {
public:
    explicit CFolderTreeCtrl(IPlacesProvider& places);
    ~CFolderTreeCtrl() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize);

    // Links the tree and a list both ways (null: unlinks).
    void LinkFileList(CFileListCtrl* list);
    CFileListCtrl* GetLinkedList() const { return m_list; }

    wxTreeItemId GetPcItem() const { return m_pc; }
    // The record of an item; kind 0 and drive 0 when it has none.
    tagFolderEntry GetEntry(const wxTreeItemId& item) const;
    // A folder item's name with the bytes it has on the disk.
    std::u16string GetFolderName(const wxTreeItemId& item) const;

    wxTreeItemId InsertRootChild(int kind, const wxString& text, char16_t drive);
    // A folder item named by its entry text (FolderPath.h), shown as a person reads it.
    wxTreeItemId InsertFolderChild(const wxTreeItemId& parent, const std::u16string& name);
    // The list position of an item: its kind and folder; the depth below the root.
    int GetItemPath(const wxTreeItemId& item, int& kind, std::u16string& path) const;
    // Rebuilds the drive items below "PC".
    void RefreshDrives();

    bool SyncToPath(int kind, const std::u16string& path, int depth) override;
    void ForgetFileList() override { m_list = nullptr; }

protected:
    // Folders in the list's text order: without regard to case.
    int OnCompareItems(const wxTreeItemId& a, const wxTreeItemId& b) override;
    // The image of an item kind; -1 (none) here.
    virtual int GetImageIndex(int kind) const;
    // Fills the tree: "PC" with Desktop, Documents and the drives, "PC" expanded and selected.
    void FillRoots();

private:
    void ReadChildren(const wxTreeItemId& item);
    void OnItemExpanding(wxTreeEvent& event);
    void OnSelChanged(wxTreeEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnRightDown(wxMouseEvent& event);
    wxTreeItemId FindChild(const wxTreeItemId& parent, const std::u16string& text) const;

    IPlacesProvider& m_places;
    wxTreeItemId m_pc;
    CFileListCtrl* m_list = nullptr;
    bool m_guard = false;
};
