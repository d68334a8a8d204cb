#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "DLL/Sendora/ContextMenus.h"
#include "DLL/Sendora/ExportFlow.h"
#include "DLL/Sendora/MacUsbListModel.h"
#include "DLL/Sendora/WaitingDeviceChange.h"

// What the Write a Design dialog asks of its window besides its list: the Rename dialog.
class IWriteDesignHost {
public:
    virtual ~IWriteDesignHost() = default;
    // Runs the Rename dialog on a name; the accepted name, or nullopt when cancelled.
    virtual std::optional<std::u16string> AskNewName(const std::u16string& name) = 0;
};

// The buttons as an update of the buttons leaves them: "Open" is always disabled (a click on
// a place or folder enables it, ClickEffect).
struct WriteDesignButtons {
    bool open = false;
    bool up = false;
    bool newFolder = false;
    bool write = false;
    bool operator==(const WriteDesignButtons&) const = default;
};

// The Write a Design dialog without its window: one file image in memory, written into a
// folder of a removable drive or sent to a folder of the machine. The dialog owns the
// device it is given and closes it when it goes.
class CWriteDesignModel {
public:
    CWriteDesignModel(const WriteDesignRequest& request, CMacUsbListModel& list, IWriteDesignHost& host);
    ~CWriteDesignModel();
    CWriteDesignModel(const CWriteDesignModel&) = delete;
    CWriteDesignModel& operator=(const CWriteDesignModel&) = delete;

    // The name shown: without blanks at its ends, its extension in lower case.
    static std::u16string ShownFileName(std::u16string_view name);

    // Sets the list up and opens the starting folder when it is still there; false (after
    // telling the user what to connect) when there is nothing to write to.
    bool Open();
    WriteDesignButtons Buttons() const;

    // ">>": true when the file was written or sent (the dialog ends with IDOK).
    bool Write();
    void Rename();
    // A click on a row (-1: on none); a machine file without its picture in the icon view
    // is fetched to draw it.
    ClickEffect Click(int selected, bool reportView);
    ContextMenuChoice ContextMenu(int selected) const;
    // "Delete" of the context menu, asked first.
    void Delete(int selected);
    // "New": the row of a new drive folder whose name is to be edited, else -1.
    int NewFolder();
    // A device change: the machine (deviceInterface) or drives (mask of letters). False when
    // nothing is left to write to and the dialog is to close. While a command runs the change
    // waits (DeviceChangeWaiting) for the next call after it.
    bool DeviceChanged(bool deviceInterface, std::uint32_t driveMask);
    bool DeviceChangeWaiting() const { return m_waiting.Waiting(); }

    const std::u16string& FileName() const { return m_fileName; }
    const std::u16string& ChosenFolder() const { return m_chosenFolder; }
    CorvlinkDevice Device() const { return m_device; }
    int CheckAndSelect() const { return m_checkAndSelect; }
    int Limit() const { return m_request.deepFolders ? 5 : 3; }

private:
    bool KeepStartFolder(const std::u16string& folder, std::uint16_t location) const;
    bool WriteToDrive(const std::u16string& target);
    bool SendToMachine();
    bool MachineTakesFiles();

    WriteDesignRequest m_request;
    CMacUsbListModel& m_list;
    IWriteDesignHost& m_host;
    CorvlinkDevice m_device;
    std::u16string m_fileName;
    std::u16string m_chosenFolder;
    int m_checkAndSelect = 0;
    CWaitingDeviceChange m_waiting;
};

// The message that asks for what to connect when a dialog has nothing to show, by mode.
std::uint32_t ConnectMessageOf(int mode);
