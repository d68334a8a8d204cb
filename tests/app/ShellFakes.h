/*
 * Lets the real application and document classes run in tests without opening a window. The fake
 * frame and views count or record the calls made to them, and the scripted dialogs hand out
 * answers queued beforehand. ShellWorld wires the frame, the views and a document to one
 * application through raw pointers, so the order in which it builds and tears them down matters. A
 * test acts on the application or document and then reads the recorded fields. ScriptedFileDialogs
 * is not part of ShellWorld and has to be created by the test that needs it.
 */
#pragma once

// Stand-ins for the windows around the layout document: the main frame, the edit view and the
// file dialogs, as the display-free shell sees them.

#include <deque>
#include <map>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Brodaline/app/BrodalineAppBase.h"
#include "Brodaline/app/BrodalineDoc.h"
#include "Brodaline/app/DocumentView.h"
#include "Brodaline/app/FileDialogs.h"
#include "Brodaline/app/MainFrameInterface.h"
#include "tests/embroidery/LayoutFakes.h"

class FakeMainFrame : public IMainFrame {
public:
    void SelectHoopGalleryItem() override { ++galleryRefreshes; }
    // Only a tracked change updates m_bDesignListVisible; an untracked one shows or hides the pane
    // and leaves that flag as it was.
    void ShowDesignListPane(bool show, bool track) override {
        designListShown = show;
        if (track) {
            m_bDesignListVisible = show;
        }
    }
    void BuildStatusBar() override { ++statusBarBuilds; }
    void UpdateStatusBar() override { ++statusBarUpdates; }
    void UpdateHoopPane() override { ++hoopPaneUpdates; }
    void RecalcRibbonLayout() override {}
    void UpdateSizeRotateEdits() override { ++sizeRotateUpdates; }
    void ClearSizeRotateEdits() override {}
    void SetMonogramFont(int) override {}
    wxWindow* MainWindow() override { return nullptr; }
    bool IsPrintPreview() const override { return printPreview; }
    // Derived from the last key given to ShowContextCategories: 0 stands for the normal ribbon and
    // any other key for context categories.
    bool ShowsNormalCategories() const override { return contextKey == 0; }
    void ShowContextCategories(int key) override { contextKey = key; }
    wxWindow* GetPaneWindow(int) const override { return nullptr; }
    void ShowPane(int paneId, bool show) override { shownPanes[paneId] = show; }
    // A pane that was never shown or hidden counts as hidden. The contains check comes first
    // because at() throws for an unknown id.
    bool IsPaneVisible(int paneId) const override { return shownPanes.contains(paneId) && shownPanes.at(paneId); }
    void OnDocumentTitleChanged() override { ++titleChanges; }
    void AddToRecentFileList(const std::filesystem::path& path) override { recent.push_back(path); }
    bool OnOrdConverted(const std::uint8_t*, std::size_t) override { return false; }
    void BeginWaitCursor() override { events.push_back("wait"); }
    void EndWaitCursor() override { events.push_back("end wait"); }
    void FocusEditView() override { events.push_back("focus edit view"); }

    std::vector<std::string> events;  // wait cursor and focus, in order
    int galleryRefreshes = 0;
    int statusBarBuilds = 0;
    int statusBarUpdates = 0;
    int hoopPaneUpdates = 0;
    int sizeRotateUpdates = 0;
    int titleChanges = 0;
    int contextKey = 0;
    bool designListShown = false;
    bool printPreview = false;
    std::vector<std::filesystem::path> recent;
    std::map<int, bool> shownPanes;
};

// A view that counts its updates; entry 1 of the view table also answers as the edit view.
class FakeDocumentView : public IDocumentView {
public:
    explicit FakeDocumentView(bool editView = false) : m_editView(editView) {}
    void OnInitialUpdate(CBrodalineDoc&) override { ++initialUpdates; }
    void OnUpdate(CBrodalineDoc& doc, IDocumentView*, int) override {
        ++updates;
        // Copied during the call, so a test can still see which kind of refresh was asked for if
        // the document changes its field afterwards.
        lastListRefresh = doc.m_nListRefresh;
    }
    IEditViewBackground* AsEditViewBackground() override { return m_editView ? &background : nullptr; }

    int initialUpdates = 0;
    int updates = 0;
    // Starts at -1 to mark that no update has arrived yet.
    int lastListRefresh = -1;
    FakeEditView background;

private:
    bool m_editView;
};

// File dialogs that answer from a script: each call takes the next answer (nothing: cancelled).
class ScriptedFileDialogs : public IFileDialogs {
public:
    // Registers itself as the current dialogs for as long as it lives. Keep one alive at a time: a
    // second would take the first one's place, and the destructor leaves none registered instead
    // of restoring an earlier one.
    ScriptedFileDialogs() { SetCurrentFileDialogs(this); }
    ~ScriptedFileDialogs() override { SetCurrentFileDialogs(nullptr); }

    std::optional<std::filesystem::path> OpenFile(std::u16string_view filter, wxWindow*) override {
        openFilters.emplace_back(filter);
        // An empty queue cancels, and so does a queued empty answer; the latter lets a test cancel
        // one call and answer the next. The filter is recorded in either case.
        if (openAnswers.empty()) {
            return std::nullopt;
        }
        // Takes a copy, since pop_front destroys the element that a reference would point to.
        auto answer = openAnswers.front();
        openAnswers.pop_front();
        return answer;
    }
    std::optional<SaveChoice> SaveFile(std::u16string_view initialName, std::u16string_view,
                                       std::u16string_view) override {
        // Of the three arguments only the proposed name is kept for the test.
        saveNames.emplace_back(initialName);
        if (saveAnswers.empty()) {
            return std::nullopt;
        }
        auto answer = saveAnswers.front();
        saveAnswers.pop_front();
        return answer;
    }

    std::deque<std::optional<std::filesystem::path>> openAnswers;
    std::deque<std::optional<SaveChoice>> saveAnswers;
    std::vector<std::u16string> openFilters;
    std::vector<std::u16string> saveNames;
};

// An application with a frame, a document and the three views, on the edit screen.
struct ShellWorld {
    // The machine type and frame are in place before the document is built on the application, and
    // the views are attached before the first switch. The undo history is reset last, so a test
    // starts with nothing to undo from the setup.
    explicit ShellWorld(int machineType = kDefaultMachineType) {
        app.SetMachineType(machineType);
        app.m_pMainFrame = &frame;
        doc = std::make_unique<CBrodalineDoc>(app);
        app.m_pDocument = doc.get();
        // The order must match the VIEW_ constants, which SwitchView uses as indexes into this
        // table.
        app.m_pViews = {&placeholder, &editView, &selectView};
        for (IDocumentView* view : app.m_pViews) {
            doc->AddView(view);
        }
        app.SwitchView(VIEW_EDIT);
        doc->OnNewDocument();
        doc->ResetUndoHistory();
    }
    // The document goes first, while the frame and views it may still call are alive and
    // connected; only then are the application's pointers cleared.
    ~ShellWorld() {
        doc.reset();
        app.m_pMainFrame = nullptr;
        app.m_pDocument = nullptr;
    }

    CBrodalineAppBase app;
    FakeMainFrame frame;
    FakeDocumentView placeholder;
    FakeDocumentView editView{true};
    FakeDocumentView selectView;
    std::unique_ptr<CBrodalineDoc> doc;
};
