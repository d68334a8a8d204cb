#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "DLL/Corvlink/CorvlinkApi.h"
#include "DLL/Sendora/CommunicationData.h"

// One machine operation as a folder list or a dialog asks for it: where it works and its
// items, filled before the run.
struct TransferRequest {
    CorvlinkDevice device = nullptr;
    std::uint16_t location = 0;
    std::u16string folder;
    int operation = 0;
    std::vector<CCommunicationData> items;
};

// How it went: the dialog's result (IDOK only for result 0), the transfer result, the
// items still held at the end (the ones done; a listing or a receive with its bytes) and
// the names of the items dropped undone.
struct TransferRun {
    int dialogResult = 0;
    int result = 0;
    std::vector<CCommunicationData> items;
    std::vector<std::u16string> dropped;

    bool Ok() const { return dialogResult == 1; }
    // Cancelled by the user, or a success: nothing to tell.
    bool Quiet() const { return result == 0 || result == 4; }
};

// Makes a run's items and dropped names tell the truth when the operation never ran (the
// dialog could not be made, or the machine library is missing): nothing was done.
inline void NothingDoneUnlessRan(TransferRun& run) {
    if ((run.dialogResult == 1 || run.dialogResult == 2) && run.result != -1) {
        return;
    }
    for (auto& item : run.items) {
        run.dropped.push_back(item.name);
    }
    run.items.clear();
    if (run.dialogResult != 1 && run.dialogResult != 2) {
        run.dialogResult = 2;
        run.result = -1;
    }
}

// What the display-free folder lists need from their window: machine operations run behind
// the progress dialog, and the pictures of files kept in the window's picture lists.
class IFolderListHost {
public:
    virtual ~IFolderListHost() = default;

    virtual TransferRun RunTransfer(TransferRequest request) = 0;

    // The picture pair of a file of a PC or drive folder being listed (a path of the
    // library): the index of its unchecked picture, or -1 when it cannot be read.
    virtual int FilePicture(const std::u16string& path, bool checkable) = 0;
    // The pictures of a file fetched from the machine: the index of its unchecked picture
    // (checked: of its checked one), -1 when none could be drawn. A write dialog's list
    // takes one large picture without check boxes.
    virtual int FetchedPicture(const std::u16string& name, std::span<const std::uint8_t> bytes, bool checked,
                               bool writeDialog) = 0;
    // The file pictures of earlier fills are no longer shown.
    virtual void DropFilePictures() = 0;
};
