#pragma once

// What a browser list model tells the window that shows it.
class IFileListView {
public:
    virtual ~IFileListView() = default;

    // The rows were rebuilt: show them again (also the title above the list).
    virtual void OnRowsChanged() = 0;
    // One row got another picture.
    virtual void OnRowImageChanged(int row) = 0;
    // A folder being read step by step: asks for CFileListModel::ContinueReading on a later
    // turn of the event loop; false (the folder is then read at once) when the window cannot.
    virtual bool PostContinueReading() { return false; }
    // More entries of the folder were read: the rows were rebuilt with the selection and
    // the focus kept; the window shows them where it stands.
    virtual void OnRowsAdded() { OnRowsChanged(); }
};
