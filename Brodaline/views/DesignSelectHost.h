#pragma once

#include <cstddef>
#include <cstdint>

// What the design-select screen needs of the main frame and its document. The frame
// implements it; the select view reaches nothing else outside its own windows.
class IDesignSelectHost {
public:
    virtual ~IDesignSelectHost() = default;

    // True when the frame has an active document.
    virtual bool HasDocument() const = 0;
    // Appends the designs of one design file image to the layout within the layout limits
    // (the document's AddDesignsFromBuffer); false, with the layout unchanged and the
    // document's load error kept, when the document refuses the file.
    virtual bool AddDesignsFromBuffer(const std::uint8_t* bytes, std::size_t length, int fileType) = 0;
    // Shows the document's load error message for the file it refused last
    // (ShowDesignLoadError with the document's error code), owned by the select view.
    virtual void ShowDesignLoadError() = 0;
    // Returns to the edit screen (ActivateEditView).
    virtual void ActivateEditView() = 0;
    // Pushes an undo record of the operation on the document's history and marks the
    // document modified.
    virtual void PushUndo(int operation) = 0;
    // Shows or hides the Folders pane; the select screen shows it while it is shown itself.
    virtual void ShowFoldersPane(bool show) = 0;
};
