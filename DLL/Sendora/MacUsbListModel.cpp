/*
 * Shows one list that holds the places, a machine folder or a folder of a removable drive,
 * together with the place rows that lead there. FillPlaces builds the view at depth 0; from it
 * OpenItem and OnPlaceChanged reach ListMachineFolder or FillFromFolder. Both end in UpdatePlaces,
 * which derives the place rows from the current folder, the depth and m_location, so these must be
 * set before it is called. Machine operations go through RunTransfer, and rows change only once
 * the run's outcome is known.
 */
#include "DLL/Sendora/MacUsbListModel.h"

#include <algorithm>

#include "DLL/Sendora/CommunicationError.h"
#include "DLL/Sendora/DrivePaths.h"
#include "DLL/Sendora/FileRoutines.h"
#include "DLL/Sendora/MachineComm.h"
#include "DLL/Sendora/MachineListBuffer.h"
#include "DLL/Sendora/NameRules.h"
#include "DLL/Sendora/SendoraApp.h"
#include "DLL/Sendora/SendoraTexts.h"
#include "DLL/Sendora/TransferItems.h"
#include "platform/TextCodec.h"

namespace {

// Indent 0 is a heading and indent 1 a row below it; location 0 marks a row that opens no machine
// place.
struct PlaceDef {
    std::uint32_t textId;
    int picture;
    int indent;
    std::uint16_t location;
};
// The order matters: UpdatePlaces uses a location's value directly as the row to select, so each
// place must stand at the row that equals its location.
constexpr PlaceDef kConnected[] = {
    {IDS_PLACE_MACHINE, PICTURE_MACHINE, 0, 0},
    {IDS_PLACE_BUILTIN, PICTURE_OPEN_FOLDER, 1, MACHINE_LOCATION_BUILTIN},
    {IDS_PLACE_USB1, PICTURE_USB_DRIVE, 1, MACHINE_LOCATION_USB1},
    {IDS_PLACE_USB2, PICTURE_USB_DRIVE, 1, MACHINE_LOCATION_USB2},
};
constexpr PlaceDef kNotConnected[] = {
    {IDS_PLACE_MACHINE, PICTURE_MACHINE, 0, 0},
    {IDS_PLACE_NOT_CONNECTED, PICTURE_NOT_CONNECTED, 1, 0},
};
// The text also identifies the heading, since OnPlaceChanged compares the chosen row with it.
constexpr const char16_t* kPcPlace = u"PC";

PlaceRow RowOf(const PlaceDef& def) {
    return {LoadSendoraString(def.textId), def.picture, def.indent};
}

std::u16string RootFolderFor(int kind, std::uint16_t location) {
    switch (kind) {
    case FOLDER_LIST_DESIGNS: return u"\\EMB";
    // Only the built-in memory keeps this kind one folder deeper. The result therefore depends on
    // the location, which has to be set before the root is asked for.
    case FOLDER_LIST_STX: return location == MACHINE_LOCATION_BUILTIN ? u"\\ORD\\(UserST)" : u"\\ORD";
    default: return u"\\ORD";
    }
}

std::u16string DriveLetterPart(char16_t letter) {
    return std::u16string{letter, u':'};
}

bool Contains(const std::vector<std::u16string>& names, std::u16string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The names of a run's items that were done.
std::vector<std::u16string> DoneNames(const TransferRun& run) {
    std::vector<std::u16string> names;
    for (const auto& item : run.items) {
        names.push_back(item.name);
    }
    return names;
}

} // namespace

std::uint16_t CMacUsbListModel::LocationOfPlace(std::u16string_view text) {
    for (const PlaceDef& def : kConnected) {
        // Rows with location 0 are passed over, so a result of 0 always means that the text names
        // no machine place.
        if (def.location != 0 && platform::EqualsNoCase(text, LoadSendoraString(def.textId))) {
            return def.location;
        }
    }
    return 0;
}

void CMacUsbListModel::Setup(CorvlinkDevice device, int kind, bool machineEnabled, bool checkable, int mode,
                             bool deepFolders) {
    m_machineEnabled = machineEnabled;
    // A disabled machine leaves no device behind, so a test of m_device alone is enough in
    // FillPlaces.
    m_device = machineEnabled ? device : nullptr;
    m_list.listKind = kind;
    m_checkable = checkable;
    m_mode = mode;
    m_deepFolders = deepFolders;
    // Comes last because the fill reads the device, the mode and the machine setting stored above.
    FillPlaces();
}

bool CMacUsbListModel::InDriveFolder() const {
    return IsDrivePath(CurrentFolder());
}

bool CMacUsbListModel::InMachineFolder() const {
    // Drive paths do not begin with a backslash, so the first character tells a machine path.
    return !CurrentFolder().empty() && CurrentFolder().front() == u'\\';
}

int CMacUsbListModel::MachineFolderLimit() const {
    // Folders are listed while the depth is below this limit. The built-in root of this kind opens
    // at depth 1 and the other roots at depth 2, so 4 and 5 both allow three levels below the
    // root.
    return IsStxBuiltIn() ? 4 : 5;
}

std::u16string CMacUsbListModel::GetRootFolder() const {
    return RootFolderFor(Kind(), m_location);
}

void CMacUsbListModel::FillPlaces() {
    m_location = 0;
    // Must be worked out before the current folder is cleared below. Someone who leaves a drive
    // folder lands on the PC row, which follows four machine rows with a device (row 4) or two
    // without one (row 2).
    int select = InDriveFolder() ? (m_device ? 4 : 2) : 0;
    // Unchecking before the rows are cleared brings checkedCount back to zero; clearing alone
    // would leave the old count.
    m_list.UncheckAll();
    m_list.items.clear();
    m_host.DropFilePictures();
    m_list.location.currentFolder.clear();
    m_list.location.depth = 0;
    m_list.location.place = 0;
    m_places.Clear();
    if (m_mode == TRANSFER_MODE_DRIVES) {
        ListDrives(true);
        // Without machine rows the PC heading itself is row 0.
        if (!m_list.items.empty()) {
            select = 0;
        }
    } else if (m_device) {
        for (const PlaceDef& def : kConnected) {
            m_places.Add(RowOf(def));
            // The machine heading appears among the place rows only; the places below it also
            // become rows of the list.
            if (def.indent == 1) {
                m_list.items.push_back({RowOf(def).text, def.picture, ItemKind::Place});
            }
        }
        if (m_mode == TRANSFER_MODE_BOTH) {
            ListDrives(true);
        }
    } else if (m_mode == TRANSFER_MODE_BOTH) {
        for (const PlaceDef& def : kNotConnected) {
            m_places.Add(RowOf(def));
        }
        ListDrives(true);
        // With no machine but at least one drive, the PC heading at row 2 is selected, since the
        // drives are all there is to open.
        if (!m_list.items.empty()) {
            select = 2;
        }
    }
    // A row that the present mode did not add gives no selection.
    m_places.selected = m_places.Has(select) ? select : -1;
    m_groupView = m_machineEnabled;
}

std::vector<CMacUsbListModel::Group> CMacUsbListModel::Groups() const {
    std::vector<Group> groups;
    if (!m_groupView || Depth() != 0) {
        return groups;
    }
    Group machine{LoadSendoraString(IDS_PLACE_MACHINE), {}};
    Group pc{kPcPlace, {}};
    // The groups hold row indices into the list, not copies, so they are valid only until the rows
    // change.
    for (int i = 0; i < static_cast<int>(m_list.items.size()); ++i) {
        (m_list.items[i].kind == ItemKind::Drive ? pc : machine).rows.push_back(i);
    }
    for (Group* group : {&machine, &pc}) {
        if (!group->rows.empty()) {
            groups.push_back(std::move(*group));
        }
    }
    return groups;
}

int CMacUsbListModel::ListDrives(bool withItems) {
    // The heading is added before the drives, so a drive's row is at least 1 and a result of 0 can
    // mean that no listed drive holds the current folder.
    m_places.Add({kPcPlace, PICTURE_COMPUTER, 0});
    const std::u16string current = DrivePartOf(CurrentFolder());
    int result = 0;
    for (const auto& drive : ReadyRemovableDrives()) {
        const std::u16string name = DriveDisplayName(drive);
        if (withItems) {
            m_list.items.push_back({name, PICTURE_REMOVABLE, ItemKind::Drive});
        }
        const int row = m_places.Add({name, PICTURE_REMOVABLE, 1});
        if (!current.empty() && platform::EqualsNoCase(current, DriveLetterPart(drive.letter))) {
            result = row;
            // A drive's root folder has depth 2 and takes one chain row. With the drive at row 5
            // and depth 3, the chain fills rows 6 and 7, and the result is 5 + 3 - 1 = 7.
            if (Depth() >= 2) {
                AppendChain(row, Depth() - 1);
                result = row + Depth() - 1;
            }
        }
    }
    return result;
}

void CMacUsbListModel::AppendChain(int belowRow, int count) {
    const auto chain = FolderChain(CurrentFolder(), count);
    for (int i = 0; i < static_cast<int>(chain.size()); ++i) {
        // The first chain row has indent 2, the depth of a root folder on a drive, and each
        // further one adds 1; OnPlaceChanged hands this indent back as the depth to open.
        m_places.Insert(belowRow + 1 + i, {chain[i], PICTURE_FOLDER, 2 + i});
    }
}

void CMacUsbListModel::UpdatePlaces() {
    m_places.Clear();
    // Stays -1 until a chain or a drive claims the selection; the fallbacks further down apply
    // only then.
    int select = -1;
    if (m_machineEnabled) {
        if (m_device) {
            for (const PlaceDef& def : kConnected) {
                const int row = m_places.Add(RowOf(def));
                if (def.location != 0 && def.location == m_location && Depth() > 1 && InMachineFolder()) {
                    AppendChain(row, Depth() - 1);
                    // The chain was just added at the end, so its last row is the current folder.
                    // This has to be read before the next place is added.
                    select = static_cast<int>(m_places.rows.size()) - 1;
                }
            }
        } else {
            for (const PlaceDef& def : kNotConnected) {
                m_places.Add(RowOf(def));
            }
        }
    }
    int driveRow = 0;
    if (m_mode != TRANSFER_MODE_MACHINE) {
        // Only place rows are wanted here, because the list already holds the contents of the open
        // folder.
        driveRow = ListDrives(false);
        if (driveRow != 0) {
            select = driveRow;
        }
    }
    if (select < 0) {
        if (InDriveFolder()) {
            select = 0;  // no drive listed holds the folder (any more)
        } else if (InMachineFolder() && m_location >= MACHINE_LOCATION_BUILTIN && m_location <= MACHINE_LOCATION_USB2) {
            // Reached when the place has no chain below it, as at depth 1, so the place's own row
            // is selected.
            select = m_location;
        } else if (Depth() == 0) {
            select = m_machineEnabled && !m_device ? 2 : 0;
        }
    }
    m_places.selected = m_places.Has(select) ? select : -1;
}

bool CMacUsbListModel::OpenItem(int selected) {
    if (selected < 0 || selected >= static_cast<int>(m_list.items.size())) {
        return false;
    }
    // A copy, because opening a folder replaces the rows while the item's text is still needed.
    const FolderListItem item = m_list.items[selected];
    if (Depth() == 0) {
        // At depth 0 the row's text leads to its target; a text that matches no place or drive
        // opens nothing.
        if (item.kind == ItemKind::Place && LocationOfPlace(item.text) != 0) {
            return OpenMachinePlace(LocationOfPlace(item.text));
        }
        if (item.kind == ItemKind::Drive && !DriveOfDisplayName(item.text).empty()) {
            return OpenDrive(DriveOfDisplayName(item.text));
        }
        return false;
    }
    if (item.kind != ItemKind::Folder) {
        return false;
    }
    // The current folder decides which side is listed, and the depth grows by one with the path.
    const std::u16string path = JoinPath(CurrentFolder(), item.text);
    if (InDriveFolder()) {
        return FillFromFolder(path, Depth() + 1);
    }
    return ListMachineFolder(m_location, path, Depth() + 1);
}

bool CMacUsbListModel::OpenMachinePlace(std::uint16_t location) {
    const std::uint16_t previous = m_location;
    // Set before the call because GetRootFolder reads it. A failed listing puts the previous
    // location back and rebuilds the place rows to match.
    m_location = location;
    // The extra backslash gives machine paths two at the front, so the root \EMB is asked for as
    // \\EMB.
    if (!ListMachineFolder(location, u"\\" + GetRootFolder(), IsStxBuiltIn() ? 1 : 2)) {
        m_location = previous;
        UpdatePlaces();
        return false;
    }
    return true;
}

bool CMacUsbListModel::OpenDrive(const std::u16string& drive) {
    // Cleared before the root is asked for, or the built-in memory's deeper folder could be used
    // on a drive.
    m_location = 0;
    const std::u16string root = drive + GetRootFolder();
    const auto entries = ReadFolderEntries(root);
    // A root that could not be read counts as one without folders, so both creations below are
    // then tried in turn.
    const bool hasFolder = entries && std::any_of(entries->begin(), entries->end(),
                                                  [](const FolderEntry& entry) { return entry.isFolder; });
    // The root folder and, while it holds no folder, the default one are made first; the
    // first that cannot be made is told and nothing opens.
    if (!entries && !CreateFolderTold(root)) {
        return false;
    }
    if (!hasFolder && !CreateFolderTold(root + (Kind() == FOLDER_LIST_DESIGNS ? u"\\Embf" : u"\\Ordf"))) {
        return false;
    }
    return FillFromFolder(root, 2);
}

bool CMacUsbListModel::OnPlaceChanged(int row) {
    if (!m_places.Has(row)) {
        return false;
    }
    // Copied because FillPlaces and the opening calls rebuild the place rows.
    const PlaceRow chosen = m_places.rows[row];
    if (chosen.indent == 0 && (chosen.text == LoadSendoraString(IDS_PLACE_MACHINE) || chosen.text == kPcPlace)) {
        FillPlaces();
        // FillPlaces makes its own selection, so the heading that was chosen is looked up again by
        // its text; its row number may have changed when the folder chain went away.
        for (int i = 0; i < static_cast<int>(m_places.rows.size()); ++i) {
            if (m_places.rows[i].indent == 0 && m_places.rows[i].text == chosen.text) {
                m_places.selected = i;
            }
        }
        return true;
    }
    // Drives and machine places share indent 1, and the picture tells them apart.
    if (chosen.indent == 1 && chosen.picture == PICTURE_REMOVABLE && !DriveOfDisplayName(chosen.text).empty()) {
        return OpenDrive(DriveOfDisplayName(chosen.text));
    }
    const std::uint16_t location = LocationOfPlace(chosen.text);
    if (chosen.indent == 1 && location != 0) {
        return OpenMachinePlace(location);
    }
    // A row of a folder chain: the path is made of the rows from below its place's row.
    int top = row;
    // Climbs to the nearest row of indent 1 or less. With a place at row 1 and its chain at rows 2
    // and 3, choosing row 3 gives top = 1 and a path made of rows 2 and 3.
    while (top > 0 && m_places.rows[top].indent > 1) {
        --top;
    }
    if (InMachineFolder()) {
        // One backslash here and one before each part rebuild the double backslash at the front:
        // \EMB and \Embf become \\EMB\Embf.
        std::u16string path = u"\\";
        for (int i = top + 1; i <= row; ++i) {
            path += u"\\" + m_places.rows[i].text;
        }
        return ListMachineFolder(m_location, path, chosen.indent);
    }
    if (InDriveFolder()) {
        // The drive's row shows a display name, so it is turned back into the drive before the
        // folder names are added.
        std::u16string path = DriveOfDisplayName(m_places.rows[top].text);
        if (path.empty()) {
            return false;
        }
        for (int i = top + 1; i <= row; ++i) {
            path += u"\\" + m_places.rows[i].text;
        }
        return FillFromFolder(path, chosen.indent);
    }
    return false;
}

void CMacUsbListModel::GoUp() {
    if (Depth() <= 1) {
        FillPlaces();
        return;
    }
    // The depth is carried beside the path and not counted from it, so a step up must pass one
    // less along with the parent.
    const std::u16string parent = ParentFolderOf(CurrentFolder());
    if (InDriveFolder()) {
        FillFromFolder(parent, Depth() - 1);
    } else {
        ListMachineFolder(m_location, parent, Depth() - 1);
    }
}

bool CMacUsbListModel::ListMachineFolder(std::uint16_t location, const std::u16string& folder, int depth) {
    m_location = location;
    // No run is started without a folder and a device. The folder is still recorded, at depth 1,
    // and row 1 replaces the selection UpdatePlaces made.
    if (folder.empty() || !m_device) {
        m_list.location.currentFolder = folder;
        m_list.location.depth = 1;
        UpdatePlaces();
        m_places.selected = m_places.Has(1) ? 1 : -1;
        return false;
    }
    // Runs before the folder, depth or rows are touched, so after a failure the list still shows
    // what it showed.
    TransferRun run = RunTransfer({m_device, location, folder, TRANSFER_LIST_FOLDER, {}});
    if (!run.Ok()) {
        ShowCommunicationErrorMessage(run.result);
        return false;
    }
    m_list.UncheckAll();
    // The folder and depth must be stored before the fill, which uses them to decide whether
    // sub-folders are still listed.
    m_list.location.currentFolder = folder;
    m_list.location.depth = depth;
    // The place is kept only for the root folder of the location; any folder below it records 0.
    m_list.location.place = platform::EqualsNoCase(folder, u"\\" + GetRootFolder()) ? location : 0;
    const bool filled = !run.items.empty() && FillFromMachineList(run.items[0].bytes);
    UpdatePlaces();
    if (filled) {
        m_groupView = false;
    }
    return filled;
}

bool CMacUsbListModel::FillFromMachineList(std::span<const std::uint8_t> listing) {
    if (Depth() < 0 || CurrentFolder().empty()) {
        return false;
    }
    const auto entries = ParseMachineListBuffer(listing, CSendoraApp::Get().CodePage());
    // Clearing the rows does not reset checkedCount; ListMachineFolder has unchecked them
    // beforehand.
    m_list.items.clear();
    m_host.DropFilePictures();
    for (const MachineListEntry& e : entries) {
        // A name from the machine becomes a path of the machine or of the PC later on: one
        // that cannot stand as a single part of a path is not offered.
        if (e.name.empty() || !IsSafeEntryName(e.name)) {
            continue;
        }
        if (e.IsFolder()) {
            // This folder is the root of the FOLDER_LIST_STX kind in the built-in memory, so it is
            // not offered as an ordinary sub-folder there.
            const bool hidden = m_location == MACHINE_LOCATION_BUILTIN && platform::EqualsNoCase(e.name, u"(UserST)");
            // At the limit folders are left out and only files remain, which keeps the user from
            // going deeper.
            if (Depth() < MachineFolderLimit() && !hidden) {
                m_list.items.push_back({e.name, PICTURE_FOLDER, ItemKind::Folder});
            }
        } else if (IsListedFile(Kind(), e.name)) {
            m_list.items.push_back({e.name, GetFileIcon(e.name, true), ItemKind::File});
        }
    }
    m_list.Sort();
    return true;
}

bool CMacUsbListModel::FillFromFolder(const std::u16string& folder, int depth) {
    // When the fill fails, the location, the place rows and the group view are left alone here.
    if (!FillFromDiskFolder(m_list, m_host, folder, depth, depth < DriveFolderLimit(), m_checkable)) {
        return false;
    }
    m_location = 0;
    m_list.location.place = 0;
    UpdatePlaces();
    m_groupView = false;
    return true;
}

void CMacUsbListModel::NewFolder() {
    if (InDriveFolder() || CurrentFolder().empty()) {
        return;
    }
    // The folder is listed afresh because the rows may not show every folder: hidden ones, those
    // past the depth limit and those with unusable names are left out, yet their names are taken.
    TransferRun run = RunTransfer({m_device, m_location, CurrentFolder(), TRANSFER_LIST_FOLDER, {}});
    if (!run.Ok()) {
        ShowCommunicationErrorMessage(run.result);
        return;
    }
    if (run.items.empty()) {
        return;
    }
    const auto entries = ParseMachineListBuffer(run.items[0].bytes, CSendoraApp::Get().CodePage());
    const std::u16string base = LoadSendoraString(IDS_NEW_FOLDER);
    std::u16string name = base;
    for (int n = 2;; ++n) {
        // Only folders count as taken, compared without regard to case. If the base and "(2)"
        // exist, n = 2 gives the taken name and n = 3 ends the search.
        const bool taken = std::any_of(entries.begin(), entries.end(), [&](const MachineListEntry& e) {
            return e.IsFolder() && platform::EqualsNoCase(e.name, name);
        });
        if (!taken) {
            break;
        }
        name = base + u" (" + platform::Utf8ToUtf16(std::to_string(n)) + u")";
    }
    // The folder is created by a direct call, not through the host's transfer, so the library has
    // to be loaded here first.
    if (!LoadMachineCommLibrary()) {
        ShowCommunicationErrorMessage(TransferResult::LibraryMissing);
        return;
    }
    if (const int r = MachineComm().CreateFolder(m_device, m_location, CurrentFolder().c_str(), name.c_str())) {
        ShowCommunicationErrorMessage(r);
        return;
    }
    // The row is added without another listing, and only after the machine has reported success.
    m_list.items.push_back({name, PICTURE_FOLDER, ItemKind::Folder});
    m_list.Sort();
}

void CMacUsbListModel::RemoveErased(const std::vector<int>& rows, const std::vector<std::u16string>& done) {
    // Needs the rows in ascending order: walking them backwards keeps the indices still to come
    // valid. A row whose name was not done stays, with its check mark.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        if (Contains(done, m_list.items[*it].text)) {
            // Must precede the erase so that checkedCount drops together with the row.
            m_list.Uncheck(*it);
            m_list.items.erase(m_list.items.begin() + *it);
        }
    }
    m_list.Sort();
}

namespace {

// Adds a file's name and, for designs and patterns, its companion's.
void AddWithCompanion(TransferRequest& request, int kind, const std::u16string& name) {
    request.items.push_back(MakeNameItem(name));
    const std::u16string companion = GetCompanionFileName(name);
    if ((kind == FOLDER_LIST_DESIGNS || kind == FOLDER_LIST_STX) && !companion.empty()) {
        request.items.push_back(MakeNameItem(companion));
    }
}

// A listed file that a run left undone: worth a message (a missing companion is not).
bool ListedFileLeft(const TransferRun& run, int kind) {
    return std::any_of(run.dropped.begin(), run.dropped.end(),
                       [kind](const std::u16string& name) { return IsListedFile(kind, name); });
}

} // namespace

bool CMacUsbListModel::DeleteCheckedOnMachine() {
    if (m_list.checkedCount <= 0 || !AskDeleteSelected()) {
        return false;
    }
    TransferRequest request{m_device, m_location, CurrentFolder(), TRANSFER_ERASE, {}};
    std::vector<int> rows;
    // Stops as soon as all checked rows are found; they are gathered in ascending order, as
    // RemoveErased needs them.
    for (int i = 0; i < static_cast<int>(m_list.items.size()) && static_cast<int>(rows.size()) < m_list.checkedCount;
         ++i) {
        if (m_list.IsCheckedFile(i)) {
            rows.push_back(i);
            request.items.push_back(MakeNameItem(m_list.items[i].text));  // companions stay
        }
    }
    const TransferRun run = RunTransfer(std::move(request));
    // What was erased goes from the list, also when the run stopped half-way.
    RemoveErased(rows, DoneNames(run));
    // A message appears only if the run failed, was not cancelled, and left a file that this list
    // would show.
    if (!run.Ok() && !run.Quiet() && ListedFileLeft(run, Kind())) {
        ShowCommunicationErrorMessage(run.result);
    }
    // True means that the user agreed and the run was made, not that every file was erased.
    return true;
}

void CMacUsbListModel::EraseItems(int selected) {
    if (selected < 0 || selected >= static_cast<int>(m_list.items.size()) ||
        m_list.items[selected].kind != ItemKind::File) {
        return;
    }
    TransferRequest request{m_device, m_location, CurrentFolder(), TRANSFER_ERASE, {}};
    AddWithCompanion(request, Kind(), m_list.items[selected].text);
    const TransferRun run = RunTransfer(std::move(request));
    // The names done may include the companion, but only the selected row is compared with them,
    // so a companion erased alone leaves the row in place.
    RemoveErased({selected}, DoneNames(run));
    if (!run.Ok() && !run.Quiet() && ListedFileLeft(run, Kind())) {
        ShowCommunicationErrorMessage(run.result);
    }
}

void CMacUsbListModel::DeleteFolderOnMachine(int selected) {
    if (CurrentFolder().empty() || selected < 0 || selected >= static_cast<int>(m_list.items.size()) ||
        m_list.items[selected].kind != ItemKind::Folder) {
        return;
    }
    // The folder to delete is the request's path itself, so the item list stays empty.
    const TransferRun run = RunTransfer(
        {m_device, m_location, JoinPath(CurrentFolder(), m_list.items[selected].text), TRANSFER_DELETE_TREE, {}});
    if (!run.Ok()) {
        ShowCommunicationErrorMessage(run.result);
        return;
    }
    // Folders carry no check mark and removing one keeps the order, so neither the count nor the
    // sorting needs attention.
    m_list.items.erase(m_list.items.begin() + selected);
}

void CMacUsbListModel::DeleteRow(int selected) {
    if (selected < 0 || selected >= static_cast<int>(m_list.items.size())) {
        return;
    }
    if (InDriveFolder()) {
        // The flag is set for the same two kinds whose companion files are erased along with a
        // file on the machine.
        DeleteRowOnDisk(m_list, selected, Kind() == FOLDER_LIST_DESIGNS || Kind() == FOLDER_LIST_STX);
        // The drive folder is read again whatever the deletion achieved, so the rows match the
        // disk; on the machine they follow the run's answer.
        FillFromFolder(CurrentFolder(), Depth());
    } else if (m_list.items[selected].kind == ItemKind::File) {
        EraseItems(selected);
    } else {
        DeleteFolderOnMachine(selected);
    }
}

EditEnd CMacUsbListModel::EndLabelEdit(int index, std::u16string_view typed, bool cancelled) {
    if (cancelled || Depth() == 0 || index < 0 || index >= static_cast<int>(m_list.items.size())) {
        return EditEnd::Unchanged;
    }
    // The copy keeps the old name for the request and for matching the answer after the run.
    const FolderListItem item = m_list.items[index];
    if (item.kind != ItemKind::File && item.kind != ItemKind::Folder) {
        return EditEnd::Unchanged;
    }
    // A renamed row keeps its place until the next sort.
    if (InDriveFolder()) {
        return RenameOnDisk(m_list, index, typed);
    }
    std::u16string name = TrimBlanks(typed);
    if (name == item.text) {
        return EditEnd::Unchanged;
    }
    if (const int refused = CheckFileName(name)) {
        const std::u16string text = LoadSendoraString(refused);
        if (!text.empty()) {
            ShowSendoraMessageText(text, IDS_CAPTION_CONFIRM, platform::MessageIcon::Warning);
        }
        // Reopens the edit even when there is no text to show for the refusal.
        return EditEnd::Reopen;
    }
    const bool file = item.kind == ItemKind::File;
    TransferRequest request{m_device, m_location, CurrentFolder(), file ? TRANSFER_RENAME_FILES : TRANSFER_RENAME_FOLDERS,
                            {}};
    if (file) {
        // The adjusted name replaces the typed one before the request is built, because the same
        // string is later searched for among the items done and stored in the row.
        name = RenamedFileName(name, item.text);
        request.items.push_back(MakeRenameItem(item.text, name));
        const std::u16string oldCompanion = GetCompanionFileName(item.text);
        const std::u16string newCompanion = GetCompanionFileName(name);
        // The companion is renamed along only when both the old and the new name have one.
        if ((Kind() == FOLDER_LIST_DESIGNS || Kind() == FOLDER_LIST_STX) && !oldCompanion.empty() &&
            !newCompanion.empty()) {
            request.items.push_back(MakeRenameItem(oldCompanion, newCompanion));
        }
    } else {
        request.items.push_back(MakeRenameItem(item.text, name));
    }
    const TransferRun run = RunTransfer(std::move(request));
    // The items done decide, not the run's result: if the file was renamed and its companion then
    // failed, the row still takes the new name.
    const bool renamed = std::any_of(run.items.begin(), run.items.end(), [&](const CCommunicationData& done) {
        return done.name == name && done.secondName == item.text;
    });
    if (!renamed) {
        // Not renamed on the machine (refused, failed or cancelled): the row keeps its name.
        ShowCommunicationErrorMessage(run.result);
        return EditEnd::Unchanged;
    }
    m_list.items[index].text = name;
    return EditEnd::Renamed;
}

TransferRun CMacUsbListModel::RunTransfer(TransferRequest request) {
    // Destroyed only after the host has returned, so the scope covers the whole run.
    const BusyScope busy(*this);
    return m_host.RunTransfer(std::move(request));
}

// The caller must go on with the returned handle: the one passed in may have been closed, and the
// result may be null when no machine is found.
CorvlinkDevice CMacUsbListModel::ReconnectMachine(CorvlinkDevice held) {
    // Without the library the held device can be neither tested nor closed, so it is returned as
    // it is.
    if (!LoadMachineCommLibrary()) {
        return held;
    }
    CMachineComm& comm = MachineComm();
    // A zero answer shows that the device still responds, and it is kept without a new search.
    if (held && comm.GetMachineType(held, nullptr) == 0) {
        return held;
    }
    if (held) {
        // Closed before the search, so the old handle is not left open when another takes its
        // place.
        comm.CloseDevice(held);
    }
    int status = 0;
    CorvlinkDevice device = comm.GetConnectedDevice(0, -1, &status);
    if (status == 2) {
        // Told, and still worked with.
        ShowSendoraMessage(IDS_MACHINE_NOT_SUPPORTED, IDS_CAPTION_CONFIRM, platform::MessageIcon::Information);
    }
    // Stored even when null, so that the model does not keep a handle that was just closed.
    SetDevice(device);
    return device;
}

// Returns true when the view fell back to the places from an open folder and the buttons have to
// follow.
bool CMacUsbListModel::RefreshAfterDeviceChange(std::uint32_t driveMask) {
    bool buttons = false;
    if (Depth() == 0) {
        FillPlaces();
    } else if (InMachineFolder() && !m_device) {
        FillPlaces();
        buttons = true;
    }
    const auto ready = ReadyRemovableDrives();
    const bool arrived = std::any_of(ready.begin(), ready.end(), [driveMask](const platform::tagDriveInfo& d) {
        // Bit 0 stands for A, so E is bit 4, mask value 16. The range test keeps other letters
        // from producing an invalid shift.
        return d.letter >= u'A' && d.letter <= u'Z' && (driveMask & (1u << (d.letter - u'A'))) != 0;
    });
    // An arrival changes only the place rows, and the open folder stays. After either fill above
    // the current folder is empty, so that case ends here as well.
    if (arrived || !InDriveFolder()) {
        UpdatePlaces();
        return buttons;
    }
    const std::u16string drive = DrivePartOf(CurrentFolder());
    // Reached only with a drive folder open and no drive from the mask ready, so what matters is
    // whether the folder's own drive is still listed.
    const bool stillThere = std::any_of(ready.begin(), ready.end(), [&](const platform::tagDriveInfo& d) {
        return platform::EqualsNoCase(drive, DriveLetterPart(d.letter));
    });
    if (stillThere) {
        UpdatePlaces();
        return buttons;
    }
    // The drive of the open folder is gone, so its rows are dropped and the places are shown.
    FillPlaces();
    return true;
}
