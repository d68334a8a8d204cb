/*
 * Moves the PC list between the places view, the drive list and disk folders. The state is the
 * location in the shared list model: current folder, depth and place. Navigation ends in
 * FillPlaces, ListDrives or Fill, which replace the items and then call UpdatePlaces to rebuild
 * the places box from that location. OnPlaceChanged goes the other way and makes a path from the
 * rows, so rows and location must stay in step. Setup has to run first, as it stores the Desktop
 * and Documents folders the paths start from.
 */
#include "DLL/Sendora/PcListModel.h"

#include "DLL/Sendora/DrivePaths.h"
#include "DLL/Sendora/FileRoutines.h"
#include "DLL/Sendora/NameRules.h"
#include "DLL/Sendora/SendoraResource.h"
#include "DLL/Sendora/SendoraTexts.h"
#include "platform/Paths.h"
#include "platform/TextCodec.h"

namespace {

constexpr const char16_t* kPcPlace = u"PC";

// A removable drive counts as a floppy under the letters A and B. The -1 for other drive types
// makes ListDrives leave the drive out.
int DrivePictureOf(const platform::tagDriveInfo& drive) {
    switch (drive.type) {
    case platform::DRIVE_TYPE_REMOVABLE:
        return drive.letter == u'A' || drive.letter == u'B' ? PICTURE_FLOPPY : PICTURE_REMOVABLE;
    case platform::DRIVE_TYPE_FIXED: return PICTURE_FIXED_DISK;
    case platform::DRIVE_TYPE_CDROM: return PICTURE_CD;
    default: return -1;
    }
}

bool IsDriveRoot(std::u16string_view path) {
    return path.size() == 3 && IsDrivePath(path) && path[2] == u'\\';
}

} // namespace

void CPcListModel::Setup(int kind) {
    m_list.listKind = kind;
    m_list.location.desktopFolder = platform::PathToUtf16(SendoraPlaces().GetDesktopFolder());
    m_list.location.documentsFolder = platform::PathToUtf16(SendoraPlaces().GetDocumentsFolder());
    FillPlaces();
}

void CPcListModel::FillPlaces() {
    m_list.UncheckAll();
    m_list.items.clear();
    m_host.DropFilePictures();
    m_list.location.currentFolder.clear();
    m_list.location.depth = 0;
    // The places view shares this value with opened drives; depth 0 is what tells them apart.
    m_list.location.place = PC_PLACE_DRIVE;
    m_list.items = {{LoadSendoraString(IDS_PLACE_DESKTOP), PICTURE_DESKTOP, ItemKind::Place},
                    {LoadSendoraString(IDS_PLACE_DOCUMENTS), PICTURE_OPEN_FOLDER, ItemKind::Place},
                    {LoadSendoraString(IDS_PLACE_COMPUTER), PICTURE_COMPUTER, ItemKind::Place}};
    m_list.Sort();
    UpdatePlaces();
}

void CPcListModel::ListDrives() {
    m_list.location.currentFolder.clear();
    m_list.location.depth = 1;
    m_list.location.place = PC_PLACE_COMPUTER;
    m_list.UncheckAll();
    m_list.items.clear();
    m_host.DropFilePictures();
    for (const auto& drive : SendoraDrives()) {
        if (const int picture = DrivePictureOf(drive); picture >= 0) {
            m_list.items.push_back({DriveDisplayName(drive), picture, ItemKind::Drive});
        }
    }
    UpdatePlaces();
}

// Row i gets indent 2 + i, which is also the depth of the folder it names. For "E:\EMB\Roses" at
// depth 4 the count is 3, and the rows for E:, EMB and Roses get indents 2, 3 and 4. Returns the
// row of the deepest folder, or -1 when the chain is empty.
int CPcListModel::AddChain(int count, bool drive) {
    const auto chain = FolderChain(CurrentFolder(), count);
    int last = -1;
    for (int i = 0; i < static_cast<int>(chain.size()); ++i) {
        const int picture = drive && i == 0 ? m_drivePicture : PICTURE_FOLDER;
        last = m_places.Add({chain[i], picture, 2 + i});
    }
    return last;
}

void CPcListModel::UpdatePlaces() {
    m_places.Clear();
    // Depth 1 is the place itself, so only the levels below it need chain rows. The chain is added
    // right after its own place's row and before the next place, an order OnPlaceChanged relies
    // on.
    const int chainLength = Depth() - 1;
    int select = -1;
    m_places.Add({kPcPlace, PICTURE_COMPUTER, 0});
    int placeRow = m_places.Add({LoadSendoraString(IDS_PLACE_DESKTOP), PICTURE_DESKTOP, 1});
    if (Place() == PC_PLACE_DESKTOP) {
        select = chainLength > 0 ? AddChain(chainLength, false) : placeRow;
    }
    placeRow = m_places.Add({LoadSendoraString(IDS_PLACE_COMPUTER), PICTURE_COMPUTER, 1});
    if (Place() == PC_PLACE_COMPUTER) {
        select = placeRow;
    } else if (Place() == PC_PLACE_DRIVE && Depth() >= 2) {
        select = AddChain(chainLength, true);
    }
    placeRow = m_places.Add({LoadSendoraString(IDS_PLACE_DOCUMENTS), PICTURE_OPEN_FOLDER, 1});
    if (Place() == PC_PLACE_DOCUMENTS) {
        // At the Documents folder itself the place row is selected, with no chain below it.
        const bool atDocuments = platform::EqualsNoCase(CurrentFolder(), m_list.location.documentsFolder);
        select = chainLength > 0 && !atDocuments ? AddChain(chainLength, false) : placeRow;
    }
    // In the places view no branch sets a row, so the PC row at the top is selected.
    m_places.selected = select >= 0 ? select : 0;
}

bool CPcListModel::Fill(const std::u16string& folder, int depth, int place) {
    // On failure the place and the rows of the places box are left alone.
    if (folder.empty() || !FillFromDiskFolder(m_list, m_host, folder, depth, true, true)) {
        return false;
    }
    m_list.location.place = place;
    UpdatePlaces();
    return true;
}

bool CPcListModel::Refill() {
    return Fill(CurrentFolder(), Depth(), Place());
}

bool CPcListModel::OpenPlace(const std::u16string& text) {
    if (text == LoadSendoraString(IDS_PLACE_DESKTOP)) {
        return Fill(m_list.location.desktopFolder, 1, PC_PLACE_DESKTOP);
    }
    if (text == LoadSendoraString(IDS_PLACE_DOCUMENTS)) {
        return Fill(m_list.location.documentsFolder, 1, PC_PLACE_DOCUMENTS);
    }
    ListDrives();
    return true;
}

bool CPcListModel::OpenItem(int selected) {
    if (selected < 0 || selected >= static_cast<int>(m_list.items.size()) ||
        m_list.items[selected].kind == ItemKind::File) {
        return false;
    }
    // A copy, because opening it replaces the items of the list.
    const FolderListItem item = m_list.items[selected];
    if (Depth() <= 1 && item.kind == ItemKind::Place) {
        return OpenPlace(item.text);
    }
    std::u16string path;
    int place = Place();
    if (Place() == PC_PLACE_COMPUTER) {
        const std::u16string drive = DriveOfDisplayName(item.text);
        if (item.kind != ItemKind::Drive || drive.empty()) {
            return false;
        }
        path = DriveRootPath(drive[0]);
        place = PC_PLACE_DRIVE;
    } else {
        path = JoinPath(CurrentFolder(), item.text);
    }
    // The picture must be stored before Fill, since UpdatePlaces draws the drive's chain row with
    // it. For other paths, one equal to the current folder is refused, as it would raise the depth
    // without going down a level.
    if (IsDriveRoot(path)) {
        m_drivePicture = item.image;
    } else if (platform::EqualsNoCase(path, CurrentFolder())) {
        return false;
    }
    if (!Fill(path, Depth() + 1, place)) {
        // When a drive's root cannot be listed, the drives are read again, and the call still
        // returns false.
        if (IsDriveRoot(path)) {
            ListDrives();
        }
        return false;
    }
    return true;
}

bool CPcListModel::OnPlaceChanged(int row) {
    if (!m_places.Has(row)) {
        return false;
    }
    // Copied, because refilling the list clears the rows it comes from.
    const PlaceRow chosen = m_places.rows[row];
    if (chosen.indent < 1) {
        FillPlaces();
        return true;
    }
    if (chosen.indent == 1) {
        return OpenPlace(chosen.text);
    }
    // A row of the folder chain: the path from the place's folder down to the row.
    int first = row;
    // Chain rows have indents above 1 and stand together, so this stops at the row just below the
    // place.
    while (first > 0 && m_places.rows[first - 1].indent > 1) {
        --first;
    }
    std::u16string path;
    switch (Place()) {
    case PC_PLACE_DESKTOP: path = m_list.location.desktopFolder; break;
    case PC_PLACE_DOCUMENTS: path = m_list.location.documentsFolder; break;
    case PC_PLACE_DRIVE:
        if (CurrentFolder().size() < 3) {
            return false;
        }
        // The first three characters are the drive's root. Choosing EMB in the chain of
        // "E:\EMB\Roses" starts from "E:\", skips the drive row and joins "EMB"; choosing the
        // drive row joins nothing.
        path = CurrentFolder().substr(0, 3);
        ++first;  // the first chain row is the drive itself
        break;
    default: return false;
    }
    for (int i = first; i <= row; ++i) {
        path = JoinPath(path, m_places.rows[i].text);
    }
    // A chain row's indent equals the depth of its folder.
    return Fill(path, chosen.indent, Place());
}

bool CPcListModel::GoUp() {
    // Documents is recognised by its path and not by the place. The test for an empty folder keeps
    // the places view from matching a Documents path that is empty too.
    if ((!CurrentFolder().empty() && platform::EqualsNoCase(CurrentFolder(), m_list.location.documentsFolder)) ||
        Place() == PC_PLACE_COMPUTER || (Place() == PC_PLACE_DESKTOP && Depth() == 1)) {
        FillPlaces();
        return true;
    }
    if (IsDriveRoot(CurrentFolder())) {
        ListDrives();
        return true;
    }
    const std::u16string parent = ParentFolderOf(CurrentFolder());
    // The places view has an empty folder and thus no parent, and a root such as "/" is its own
    // parent; neither can go up.
    if (parent.empty() || parent == CurrentFolder()) {
        return false;
    }
    return Fill(parent, Depth() - 1, Place());
}

EditEnd CPcListModel::EndLabelEdit(int index, std::u16string_view typed, bool cancelled) {
    // Places and drives are not entries of a disk folder, so their labels are not renamed.
    if (cancelled || Depth() == 0 || Place() == PC_PLACE_COMPUTER) {
        return EditEnd::Unchanged;
    }
    return RenameOnDisk(m_list, index, typed);  // the row keeps its place until the next sort
}
