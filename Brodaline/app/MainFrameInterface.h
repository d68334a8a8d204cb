#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "Brodaline/setup/ConvertedDesignSink.h"
#include "embroidery/HoopGallery.h"

class CEmbNode;
class wxWindow;

// The interface states of the main frame that the views, the Design List pane, the document
// and the lettering code read or write directly.
struct CMainFrameState {
    int m_bSelectScreen = 0;        // the design-select screen was entered through the Design command
    int m_nFontGalleryItem = 0;     // last item chosen in the Font gallery, 0..13
    int m_bLargeThumbnails = 1;
    int m_bShowAttributes = 0;
    int m_bDesignListVisible = 0;   // the user's choice of showing the Design List pane
    int m_bSewingOrderMode = 0;
    bool m_bShowCenterLine = false;
    int m_nGridMode = 0;
    int m_bFitToWindow = 1;
    int m_nWriteLocation = -1;      // Write a Design: last location and folder, kept for the run
    int m_bWriteSelectAfterSend = 1;
    std::array<char16_t, 260> m_szWriteFolder{};
    bool m_bTransferLibraryLoaded = false;
};

// The main frame as the display-free code reaches it: the application's m_pMainFrame while the
// frame exists (null before and after), so "find the frame and check its class" is a null test.
class IMainFrame : public CMainFrameState, public IHoopGallery, public IConvertedDesignSink {
public:
    // Shows or hides the Design List pane; with `track` the change is the user's choice
    // (m_bDesignListVisible follows it), without it the choice stays.
    virtual void ShowDesignListPane(bool show, bool track) = 0;
    // Rebuilds the status bar panes for the current screen.
    virtual void BuildStatusBar() = 0;
    // Refreshes the Dimensions, Stitch count, Colors and Machine panes (edit screen only).
    virtual void UpdateStatusBar() = 0;
    // Refreshes the Hoop size pane from the active document.
    virtual void UpdateHoopPane() = 0;
    // Lays out and redraws the status bar.
    virtual void RecalcRibbonLayout() = 0;
    // The ribbon's Resize and Rotate edits show the one selected design's scale and angle, or
    // nothing when not exactly one design is selected.
    virtual void UpdateSizeRotateEdits() = 0;
    // Empties the Resize and Rotate edits.
    virtual void ClearSizeRotateEdits() = 0;
    // Selects a lettering font type in the Monogram pane and shows the pane.
    virtual void SetMonogramFont(int fontType) = 0;

    // The frame's window: the owner of dialogs and message boxes.
    virtual wxWindow* MainWindow() = 0;
    virtual bool IsPrintPreview() const = 0;
    // The ribbon shows its normal pages (not the design-select screen's set).
    virtual bool ShowsNormalCategories() const = 0;
    // 0 restores the normal pages; another key shows only the pages of that context.
    virtual void ShowContextCategories(int key) = 0;

    // The docking panes (Monogram 23823, Folders 186, Design List 187): the window a pane's
    // contents go into, and its visibility.
    virtual wxWindow* GetPaneWindow(int paneId) const = 0;
    virtual void ShowPane(int paneId, bool show) = 0;
    virtual bool IsPaneVisible(int paneId) const = 0;

    // The document's path or title changed: the caption follows; a saved or opened file goes to
    // the recent files.
    virtual void OnDocumentTitleChanged() = 0;
    virtual void AddToRecentFileList(const std::filesystem::path& path) = 0;

    // A wait cursor while the document reads or writes a layout file (calls nest).
    virtual void BeginWaitCursor() = 0;
    virtual void EndWaitCursor() = 0;
    // The edit view takes the keyboard focus.
    virtual void FocusEditView() = 0;
};
