#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "DLL/Sendora/ContextMenus.h"
#include "DLL/Sendora/ExportFlow.h"
#include "DLL/Sendora/MacUsbListModel.h"
#include "DLL/Sendora/PcListModel.h"
#include "DLL/Sendora/WaitingDeviceChange.h"

// The buttons as an update of the buttons leaves them: both "Open"s are always disabled (a
// click on a place or folder of a list enables that list's, ClickEffect).
struct FileManagerButtons {
    bool leftOpen = false;
    bool leftUp = false;
    bool leftNew = false;
    bool leftDelete = false;
    bool rightOpen = false;
    bool rightUp = false;
    bool rightNew = false;
    bool rightDelete = false;
    bool send = false;     // ">>"
    bool receive = false;  // "<<"
    std::u16string leftCount;
    std::u16string rightCount;
    bool operator==(const FileManagerButtons&) const = default;
};

// The File Manager without its window: the PC list on the left, the machine and drive list
// on the right, the rules of its buttons, its commands and context menus, the device
// changes, and the four ways checked files move between the two lists (PC to drive, PC to
// machine, drive to PC, machine to PC). The dialog owns the device it is given.
class CFileManagerModel {
public:
    CFileManagerModel(const ManageStxRequest& request, CPcListModel& pc, CMacUsbListModel& right);
    ~CFileManagerModel();
    CFileManagerModel(const CFileManagerModel&) = delete;
    CFileManagerModel& operator=(const CFileManagerModel&) = delete;

    // Sets both lists up; false (after telling what to connect) when the right list has
    // nothing to show.
    bool Open();
    FileManagerButtons Buttons() const;

    // Clicks (-1: on no row). A right-hand machine file without its picture in the icon view
    // is fetched to draw it before its check mark changes.
    ClickEffect ClickPc(int selected);
    ClickEffect ClickRight(int selected, bool reportView);

    // ">>" and "<<": true when the source list's check marks were cleared.
    bool Send();
    bool Receive();
    bool SendToDrive();
    bool SendToMachine();
    bool ReceiveFromDrive();
    bool ReceiveFromMachine();

    // The "Delete" buttons: the checked files only; true when the buttons need an update.
    bool DeleteCheckedPc();
    bool DeleteCheckedRight();
    // "Delete" of the context menus, on one row; asked first.
    void DeletePcRow(int selected);
    void DeleteRightRow(int selected);
    // "New" and "Make a Folder": the row of a new PC or drive folder whose name is to be
    // edited, else -1.
    int NewPcFolder();
    int NewRightFolder();

    ContextMenuChoice PcMenu(int selected) const;
    ContextMenuChoice RightMenu(int selected) const;

    // A device change: the machine (deviceInterface) or drives (mask of letters). False when
    // the right list has nothing left to show and the dialog is to close. While a command of
    // the dialog runs the change waits (DeviceChangeWaiting); the next call, once the command
    // has ended, handles it with its own.
    bool DeviceChanged(bool deviceInterface, std::uint32_t driveMask);
    bool DeviceChangeWaiting() const { return m_waiting.Waiting(); }

    int Limit() const { return m_request.deepFolders ? 5 : 3; }
    CorvlinkDevice Device() const { return m_device; }
    // Told whenever a counter changes in the middle of a flow.
    std::function<void()> countsChanged;
    // Told when the wait cursor is to show (true) and when it goes again (false).
    std::function<void(bool shown)> waitCursor;

private:
    void CountsChanged() const {
        if (countsChanged) {
            countsChanged();
        }
    }

    ManageStxRequest m_request;
    CPcListModel& m_pc;
    CMacUsbListModel& m_right;
    CorvlinkDevice m_device;
    CWaitingDeviceChange m_waiting;
};
