/*
 * Shows a PC root with places, drives and folders beneath it, and keeps the selection in step with
 * a linked file list. Sub-folders are read when an item is expanded, so expanding is also what
 * refreshes them. A selection made here reaches the list's model as kind, path and depth through
 * GetItemPath; SyncToPath takes the same three values and walks down to the matching item. m_guard
 * keeps either direction from setting off the other. Create has to run before FillRoots, because
 * the handlers it binds do the reading.
 */
#include "Brodaline/views/wx/FolderTreeCtrl.h"

#include <vector>

#include <wx/utils.h>

#include "Brodaline/res/BrodalineTexts.h"
#include "Brodaline/views/FileListModel.h"
#include "Brodaline/views/FolderPath.h"
#include "Brodaline/views/FolderTreeRules.h"
#include "Brodaline/views/wx/FileListCtrl.h"
#include "platform/EntryNames.h"
#include "platform/wx/WxText.h"

namespace {

// Attached to each item the tree adds; the tree control owns it and deletes it along with the
// item.
class FolderItemData : public wxTreeItemData {
public:
    explicit FolderItemData(tagFolderEntry entry, std::u16string name = {}) : m_entry(entry), m_name(std::move(name)) {}
    tagFolderEntry m_entry;
    std::u16string m_name;  // a folder's name as the disk has it
};

// Sets a flag for the length of a scope.
class GuardScope {
public:
    // The destructor clears the flag instead of restoring its earlier value, so two scopes on one
    // flag must not nest. Both users here return early when the flag is already set.
    explicit GuardScope(bool& flag) : m_flag(flag) { m_flag = true; }
    ~GuardScope() { m_flag = false; }

private:
    bool& m_flag;
};

} // namespace

CFolderTreeCtrl::CFolderTreeCtrl(IPlacesProvider& places) : m_places(places) {}

CFolderTreeCtrl::~CFolderTreeCtrl() {
    // Takes this tree out of the list's model, which would otherwise keep a pointer to a destroyed
    // link.
    LinkFileList(nullptr);
}

bool CFolderTreeCtrl::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size) {
    if (!wxTreeCtrl::Create(parent, id, pos, size,
                            wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_SINGLE | wxBORDER_NONE)) {
        return false;
    }
    Bind(wxEVT_TREE_ITEM_EXPANDING, &CFolderTreeCtrl::OnItemExpanding, this);
    Bind(wxEVT_TREE_SEL_CHANGED, &CFolderTreeCtrl::OnSelChanged, this);
    Bind(wxEVT_LEFT_DOWN, &CFolderTreeCtrl::OnLeftDown, this);
    Bind(wxEVT_RIGHT_DOWN, &CFolderTreeCtrl::OnRightDown, this);
    return true;
}

void CFolderTreeCtrl::LinkFileList(CFileListCtrl* list) {
    // The old model's link is cleared only if it still points here; another tree may have taken it
    // over since.
    if (m_list && m_list != list && m_list->Model().GetTreeLink() == this) {
        m_list->Model().SetTreeLink(nullptr);
    }
    m_list = list;
    if (m_list) {
        m_list->Model().SetTreeLink(this);
    }
}

int CFolderTreeCtrl::GetImageIndex(int) const {
    // -1 is wx's value for an item without an image.
    return -1;
}

tagFolderEntry CFolderTreeCtrl::GetEntry(const wxTreeItemId& item) const {
    if (item.IsOk()) {
        if (auto* data = dynamic_cast<FolderItemData*>(GetItemData(item))) {
            return data->m_entry;
        }
    }
    return {};
}

std::u16string CFolderTreeCtrl::GetFolderName(const wxTreeItemId& item) const {
    auto* data = item.IsOk() ? dynamic_cast<FolderItemData*>(GetItemData(item)) : nullptr;
    return data ? data->m_name : std::u16string();
}

void CFolderTreeCtrl::FillRoots() {
    DeleteAllItems();
    m_pc = AddRoot(platform::ToWx(LoadResString(IDS_PC)), GetImageIndex(FILE_KIND_PC), GetImageIndex(FILE_KIND_PC),
                   new FolderItemData({FILE_KIND_PC, 0}));
    SetItemBold(m_pc);
    InsertRootChild(FILE_KIND_DESKTOP, platform::ToWx(LoadResString(IDS_DESKTOP)), 0);
    InsertRootChild(FILE_KIND_DOCUMENTS, platform::ToWx(LoadResString(IDS_DOCUMENTS)), 0);
    // Expanding fires OnItemExpanding, which adds the drives through RefreshDrives; only the two
    // fixed places are inserted by hand.
    Expand(m_pc);
    SelectItem(m_pc);
}

wxTreeItemId CFolderTreeCtrl::InsertRootChild(int kind, const wxString& text, char16_t drive) {
    if (!m_pc.IsOk()) {
        return {};
    }
    const int image = GetImageIndex(kind);
    wxTreeItemId item = AppendItem(m_pc, text, image, image, new FolderItemData({kind, drive}));
    // Gives the item an expand button before anything has been read, so that it can be opened at
    // all; ReadChildren removes the button if no sub-folders turn up.
    SetItemHasChildren(item, true);
    return item;
}

wxTreeItemId CFolderTreeCtrl::InsertFolderChild(const wxTreeItemId& parent, const std::u16string& name) {
    const int image = GetImageIndex(FILE_KIND_FOLDER);
    // The label is the shown form of the name, while the item data keeps the disk name. Paths,
    // lookups and sorting must use the latter.
    return AppendItem(parent, platform::ToWx(platform::ShownEntryName(name)), image, image,
                      new FolderItemData({FILE_KIND_FOLDER, 0}, name));
}

// Climbs to the nearest item that is not a plain folder, takes the kind and base path from it,
// then appends one name per level on the way back. The result counts the names joined on: for
// folder B in A under Documents it is 2, and kind is that of Documents. An item that is invalid or
// has no data returns 0 and leaves kind and path untouched.
int CFolderTreeCtrl::GetItemPath(const wxTreeItemId& item, int& kind, std::u16string& path) const {
    if (!item.IsOk() || !GetItemData(item)) {
        return 0;
    }
    const tagFolderEntry entry = GetEntry(item);
    if (entry.kind != FILE_KIND_FOLDER) {
        kind = entry.kind;
        path.clear();
        CFileListModel::RootPathOf(m_places, entry, path);
        return 0;
    }
    const int depth = GetItemPath(GetItemParent(item), kind, path);
    const std::u16string text = GetFolderName(item);
    // Without a base path the first folder's name becomes the path itself and is not counted in
    // the depth.
    if (path.empty()) {
        path = text;
        return depth;
    }
    path = folderpath::Join(path, text);
    return depth + 1;
}

void CFolderTreeCtrl::RefreshDrives() {
    if (!m_pc.IsOk()) {
        return;
    }
    // The two vectors run in parallel, so a position in the plan's remove list also picks the item
    // to delete. They are filled before any deletion, as deleting during the walk would upset the
    // cookie.
    std::vector<wxTreeItemId> items;
    std::vector<tagFolderEntry> children;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = GetFirstChild(m_pc, cookie); child.IsOk(); child = GetNextChild(m_pc, cookie)) {
        items.push_back(child);
        children.push_back(GetEntry(child));
    }
    const foldertree::tagDrivePlan plan = foldertree::PlanDriveRefresh(children, m_places.GetDrives());
    Freeze();
    for (auto it = plan.remove.rbegin(); it != plan.remove.rend(); ++it) {
        Delete(items[static_cast<std::size_t>(*it)]);
    }
    for (std::size_t i = 0; i < plan.insert.size(); ++i) {
        InsertRootChild(plan.insert[i].kind, platform::ToWx(plan.insertTexts[i]), plan.insert[i].drive);
    }
    Thaw();
}

// SortChildren calls this for each pair. Names where neither sorts before the other count as
// equal.
int CFolderTreeCtrl::OnCompareItems(const wxTreeItemId& a, const wxTreeItemId& b) {
    const std::u16string first = GetFolderName(a), second = GetFolderName(b);
    return folderpath::TextLess(first, second) ? -1 : folderpath::TextLess(second, first) ? 1 : 0;
}

// Brings an item's children in line with the folder's visible sub-folders, sorts them and
// gives each the expand button only when it has sub-folders of its own.
void CFolderTreeCtrl::ReadChildren(const wxTreeItemId& item) {
    int kind = 0;
    std::u16string path;
    GetItemPath(item, kind, path);
    // For a plain folder, kind is that of the root it hangs under, so this test decides for the
    // whole branch.
    if (!IsFolderListKind(kind)) {
        return;
    }
    Freeze();
    const std::vector<std::u16string> folders = folderpath::ListSubFolders(path);
    std::vector<std::u16string> current;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = GetFirstChild(item, cookie); child.IsOk(); child = GetNextChild(item, cookie)) {
        current.push_back(GetFolderName(child));
    }
    // Rebuilding only on a difference keeps the items, and with them any expanded branches and the
    // selection below this one.
    if (!foldertree::ChildrenMatchFolders(current, folders)) {
        DeleteChildren(item);
        for (const std::u16string& folder : folders) {
            InsertFolderChild(item, folder);
        }
    }
    SortChildren(item);
    for (wxTreeItemId child = GetFirstChild(item, cookie); child.IsOk(); child = GetNextChild(item, cookie)) {
        const bool hasSub = folderpath::HasSubFolder(folderpath::Join(path, GetFolderName(child)));
        if (ItemHasChildren(child) != hasSub) {
            SetItemHasChildren(child, hasSub);
        }
    }
    if (folders.empty()) {
        SetItemHasChildren(item, false);
    }
    Thaw();
}

void CFolderTreeCtrl::OnItemExpanding(wxTreeEvent& event) {
    const wxTreeItemId item = event.GetItem();
    if (item == m_pc) {
        RefreshDrives();
    } else if (!(GetChildrenCount(item, false) > 0 && m_guard)) {
        ReadChildren(item);
    }
    event.Skip();
}

wxTreeItemId CFolderTreeCtrl::FindChild(const wxTreeItemId& parent, const std::u16string& text) const {
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = GetFirstChild(parent, cookie); child.IsOk(); child = GetNextChild(parent, cookie)) {
        if (folderpath::EqualsNoCase(GetFolderName(child), text)) {
            return child;
        }
    }
    return {};
}

// Selects the item for a folder chosen elsewhere and returns whether it was found. During a
// selection change made in the tree the guard is set, so a call coming back from the list ends
// here at once.
bool CFolderTreeCtrl::SyncToPath(int kind, const std::u16string& path, int depth) {
    if (m_guard || kind < FILE_KIND_PC || kind > FILE_KIND_REMOVABLE || !m_pc.IsOk()) {
        return false;
    }
    if (kind == FILE_KIND_PC) {
        GuardScope guard(m_guard);
        SelectItem(m_pc);
        EnsureVisible(m_pc);
        return true;
    }
    char16_t letter = 0;
    if (IsDriveKind(kind)) {
        const std::vector<tagDriveInfo> drives = m_places.GetDrives();
        if (const tagDriveInfo* drive = CFileListModel::FindDriveOfPath(drives, path)) {
            letter = drive->letter;
        }
    }
    wxTreeItemId current;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = GetFirstChild(m_pc, cookie); child.IsOk(); child = GetNextChild(m_pc, cookie)) {
        const tagFolderEntry entry = GetEntry(child);
        // Places carry drive 0 and match by kind alone; drives must also match the letter, since
        // several can share a kind.
        if (entry.kind == kind && (entry.drive == 0 || entry.drive == letter)) {
            current = child;
            break;
        }
    }
    if (!current.IsOk()) {
        return false;
    }
    Freeze();
    // Depth says how many trailing names lie below the root item. A path ending in A\B with depth
    // 2 gives A, then B, the reverse of what GetItemPath counted.
    const std::vector<std::u16string> components = depth > 0 ? folderpath::LastComponents(path, depth)
                                                              : std::vector<std::u16string>{};
    // This must come before the search, because FindChild sees only children that have been read.
    Expand(current);
    for (std::size_t i = 0; i < components.size(); ++i) {
        const wxTreeItemId next = FindChild(current, components[i]);
        if (!next.IsOk()) {
            if (i + 1 == components.size()) {
                Thaw();
                return false;
            }
            continue;
        }
        current = next;
        if (i + 1 < components.size()) {
            Expand(current);
        }
    }
    {
        // Selecting under the guard stops OnSelChanged from sending the same folder back to the
        // list.
        GuardScope guard(m_guard);
        SelectItem(current);
        if (GetChildrenCount(current, false) == 0) {
            Expand(current);
        }
        EnsureVisible(current);
    }
    Thaw();
    return true;
}

void CFolderTreeCtrl::OnSelChanged(wxTreeEvent& event) {
    event.Skip();
    // No old item means a first selection, such as the one FillRoots makes, and that must not
    // change the list's folder.
    if (m_guard || !event.GetOldItem().IsOk() || !m_list) {
        return;
    }
    GuardScope guard(m_guard);
    int kind = 0;
    std::u16string path;
    const int depth = GetItemPath(event.GetItem(), kind, path);
    // Kind stays 0 when GetItemPath had no usable item, and the list is then left as it is.
    if (kind > 0) {
        wxBusyCursor wait;
        m_list->Model().SetFolder(kind, path, depth);
    }
}

// A click on an item selects, expands and shows it; on the selected item it opens or closes
// it. Clicks on a button or beside the items get the tree's own handling.
void CFolderTreeCtrl::OnLeftDown(wxMouseEvent& event) {
    int flags = 0;
    const wxTreeItemId item = HitTest(event.GetPosition(), flags);
    if (!item.IsOk() || (flags & wxTREE_HITTEST_ONITEMBUTTON) || !(flags & wxTREE_HITTEST_ONITEM)) {
        event.Skip();
        return;
    }
    // The event is not skipped on this path, so the tree's own click handling does not run and
    // focus has to be set here.
    SetFocus();
    if (item == GetSelection()) {
        Toggle(item);
        return;
    }
    SelectItem(item);
    // OnSelChanged has finished and released the guard by now, so this expansion reads the
    // sub-folders afresh.
    Expand(item);
    EnsureVisible(item);
}

// A right click selects the item under the pointer; there is no menu.
void CFolderTreeCtrl::OnRightDown(wxMouseEvent& event) {
    int flags = 0;
    const wxTreeItemId item = HitTest(event.GetPosition(), flags);
    if (item.IsOk() && (flags & wxTREE_HITTEST_ONITEM)) {
        SelectItem(item);
    }
}
