#pragma once

// What a browser list model tells the window that shows it.
class IFileListView {
public:
    virtual ~IFileListView() = default;

    // The rows were rebuilt: show them again (also the title above the list).
    virtual void OnRowsChanged() = 0;
    // One row got another picture.
    virtual void OnRowImageChanged(int row) = 0;
};
