#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "DLL/Corvlink/CorvlinkApi.h"
#include "DLL/Sendora/DiskFolder.h"
#include "DLL/Sendora/FolderListHost.h"
#include "DLL/Sendora/FolderListModel.h"
#include "DLL/Sendora/PlacesBox.h"
#include "DLL/Sendora/TransferTypes.h"

// The list of where a design or pattern can go, without its window: the storages of the
// connected machine (built-in memory and the two USB flash drives in it) and the
// removable drives of the PC, their folders, the depth the dialogs enable their buttons
// by, the places box, and the folder and file operations on the machine. Machine folders
// are paths beginning with two backslashes ("\\EMB\Spring"); drive folders are drive paths
// ("E:\EMB\Embf"). Every machine operation runs through the host's transfer dialog.
class CMacUsbListModel {
public:
    CMacUsbListModel(CFolderListModel& list, IFolderListHost& host) : m_list(list), m_host(host) {}

    // Sets the list up and shows the places view. The device is kept only when the machine
    // is enabled; it stays the dialog's.
    void Setup(CorvlinkDevice device, int kind, bool machineEnabled, bool checkable, int mode, bool deepFolders);
    // The device after a device change (null: none).
    void SetDevice(CorvlinkDevice device) { m_device = m_machineEnabled ? device : nullptr; }

    void FillPlaces();
    // Rebuilds the places box for the current location and selects its row.
    void UpdatePlaces();
    // Opens the selected place, drive or folder; true when something was opened.
    bool OpenItem(int selected);
    // Opens the row chosen in the places box; false when nothing happened.
    bool OnPlaceChanged(int row);
    void GoUp();

    // The root folder of the list kind at the current location ("\EMB", "\ORD\(UserST)",
    // "\ORD"); a drive's root folder is the drive followed by it.
    std::u16string GetRootFolder() const;
    bool ListMachineFolder(std::uint16_t location, const std::u16string& folder, int depth);
    bool FillFromMachineList(std::span<const std::uint8_t> listing);
    // Lists a drive folder at a depth (set, not added).
    bool FillFromFolder(const std::u16string& folder, int depth);

    // Machine folder operations.
    void NewFolder();
    // Asks, then erases the checked files (only those); true when the list changed.
    bool DeleteCheckedOnMachine();
    // Erases the selected file and its companion.
    void EraseItems(int selected);
    // Deletes the selected folder with everything in it.
    void DeleteFolderOnMachine(int selected);
    // Deletes a row (asked before): on a drive the file with its companion, or the folder
    // with everything in it; on the machine the file with its companion, or the folder tree.
    void DeleteRow(int selected);
    // The end of a label edit of row `index` (cancelled: by Escape); the row renamed keeps
    // its place until the next sort.
    EditEnd EndLabelEdit(int index, std::u16string_view typed, bool cancelled);

    // Device changes: the connected machine again (a machine the library does not support
    // is told, and kept), and the refresh for a change of drives (mask: bit 0 A:, ...).
    // RefreshAfterDeviceChange is true when the dialog's buttons need an update.
    CorvlinkDevice ReconnectMachine(CorvlinkDevice held);
    bool RefreshAfterDeviceChange(std::uint32_t driveMask);

    // Runs a machine operation behind the host's transfer dialog; the list is busy meanwhile.
    TransferRun RunTransfer(TransferRequest request);
    // Busy while a command of its dialog runs: a device change then waits (the dialog's
    // commands hold a scope for their whole run, the transfers one for theirs).
    class BusyScope {
    public:
        explicit BusyScope(CMacUsbListModel& list) : m_list(list) { ++m_list.m_busy; }
        ~BusyScope() { --m_list.m_busy; }
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        CMacUsbListModel& m_list;
    };
    bool Busy() const { return m_busy > 0; }

    IFolderListHost& Host() { return m_host; }
    CFolderListModel& List() { return m_list; }
    const CFolderListModel& List() const { return m_list; }
    const PlacesBox& Places() const { return m_places; }
    CorvlinkDevice Device() const { return m_device; }
    std::uint16_t Location() const { return m_location; }
    int Depth() const { return m_list.location.depth; }
    const std::u16string& CurrentFolder() const { return m_list.location.currentFolder; }
    bool InDriveFolder() const;
    bool InMachineFolder() const;
    int Kind() const { return m_list.listKind; }
    bool MachineEnabled() const { return m_machineEnabled; }
    bool Checkable() const { return m_checkable; }
    int Mode() const { return m_mode; }
    bool DeepFolders() const { return m_deepFolders; }
    bool GroupView() const { return m_groupView; }
    // The groups the places view shows its rows in while group view is on: "Machine" with
    // the machine's storages, then "PC" with the drives; a group without rows is left out.
    // None in any other view.
    struct Group {
        std::u16string heading;
        std::vector<int> rows;
        bool operator==(const Group&) const = default;
    };
    std::vector<Group> Groups() const;
    // The depth below which drive folders list their sub-folders (3, or 5 with deep folders).
    int DriveFolderLimit() const { return m_deepFolders ? 5 : 3; }
    // The depth below which machine folders list theirs (5; 4 for patterns in the built-in memory).
    int MachineFolderLimit() const;
    bool IsStxBuiltIn() const { return Kind() == FOLDER_LIST_STX && m_location == 1; }

    // The machine location a place name stands for (1-3), 0 for any other text.
    static std::uint16_t LocationOfPlace(std::u16string_view text);

private:
    int ListDrives(bool withItems);
    void AppendChain(int belowRow, int count);
    // Opens a drive at its root folder ("E:\EMB"), making it and its default folder ("Embf",
    // "Ordf") when they are missing.
    bool OpenDrive(const std::u16string& drive);
    bool OpenMachinePlace(std::uint16_t location);
    void RemoveErased(const std::vector<int>& rows, const std::vector<std::u16string>& notDone);

    CFolderListModel& m_list;
    IFolderListHost& m_host;
    PlacesBox m_places;
    CorvlinkDevice m_device = nullptr;
    std::uint16_t m_location = 0;
    bool m_machineEnabled = false;
    bool m_checkable = false;
    int m_mode = 0;
    bool m_deepFolders = false;
    bool m_groupView = false;
    int m_busy = 0;
};
