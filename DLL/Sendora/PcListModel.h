#pragma once

#include <string>

#include "DLL/Sendora/DiskFolder.h"
#include "DLL/Sendora/FolderListHost.h"
#include "DLL/Sendora/FolderListModel.h"
#include "DLL/Sendora/PlacesBox.h"

// Where the PC list is (the place field of its location).
enum PcPlace : int {
    PC_PLACE_DRIVE = 0,      // a folder of a drive opened from Computer, or the places view
    PC_PLACE_DESKTOP = 1,    // the Desktop folder or a folder below it
    PC_PLACE_COMPUTER = 2,   // the drive list of Computer
    PC_PLACE_DOCUMENTS = 4,  // the Documents folder or a folder below it
};

// The PC side of the File Manager without its window: the places Desktop, Computer with
// every drive and Documents, their folders with check boxes on the files, and a places box
// that shows where the list is. Depth 0 is the places view, 1 a place (or the drive list),
// then one more per folder level; a drive's root folder ("E:\") is at depth 2.
class CPcListModel {
public:
    CPcListModel(CFolderListModel& list, IFolderListHost& host) : m_list(list), m_host(host) {}

    // Sets the list up with the user's Desktop and Documents folders (those of the places
    // provider) and shows the places view.
    void Setup(int kind);
    void FillPlaces();
    // Shows the drives of Computer.
    void ListDrives();
    void UpdatePlaces();
    // Opens the selected place, drive or folder; true when a list was shown.
    bool OpenItem(int selected);
    bool OnPlaceChanged(int row);
    // The parent folder, the drive list or the places view; false when nothing changed.
    bool GoUp();
    // The end of a label edit: the row renamed keeps its place until the next sort.
    EditEnd EndLabelEdit(int index, std::u16string_view typed, bool cancelled);
    // Lists the current folder again.
    bool Refill();

    CFolderListModel& List() { return m_list; }
    const CFolderListModel& List() const { return m_list; }
    const PlacesBox& Places() const { return m_places; }
    int Depth() const { return m_list.location.depth; }
    int Place() const { return m_list.location.place; }
    const std::u16string& CurrentFolder() const { return m_list.location.currentFolder; }
    int DrivePicture() const { return m_drivePicture; }

private:
    bool Fill(const std::u16string& folder, int depth, int place);
    // Desktop, Documents or Computer.
    bool OpenPlace(const std::u16string& text);
    int AddChain(int count, bool drive);

    CFolderListModel& m_list;
    IFolderListHost& m_host;
    PlacesBox m_places;
    int m_drivePicture = 10;
};
