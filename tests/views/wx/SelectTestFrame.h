/*
 * Assembles a working window round CEmbSelectView and serves as its IDesignSelectHost. Designs
 * arrive through AddDesignsFromBuffer, which puts one that fits the hoop into the document's
 * layout, while PushUndo records a step and marks the document modified. The undo history works on
 * that same document, so the frame holds both. The members are public so that a test can look at
 * them, and load errors are counted instead of shown.
 */
#pragma once

// A main frame of a test for the design-select screen: an edit screen (a plain page) and the
// select view in one book, the Folders pane docked on the left, and a layout with its undo
// history, as the program's frame and document serve them.
#include <memory>

#include <wx/aui/framemanager.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/simplebook.h>

#include "Brodaline/setup/MachineHoops.h"
#include "Brodaline/views/DesignSelectHost.h"
#include "Brodaline/views/wx/EmbSelectView.h"
#include "Brodaline/views/wx/FolderPane.h"
#include "embroidery/EditViewBackground.h"
#include "embroidery/EmbCtrl.h"
#include "embroidery/EmbData.h"
#include "embroidery/EmbFile.h"
#include "embroidery/LayoutDocument.h"
#include "embroidery/RecordList.h"

// The edit screen's background as the undo history sees it (this edit screen draws nothing).
class TestEditBackground : public IEditViewBackground {
public:
    std::uint32_t GetHoopAreaColor() const override { return 0xFFFFFF; }
    void SetHoopAreaColor(std::uint32_t) override {}
    bool IsBackgroundRebuildPending() const override { return false; }
    void MarkBackgroundForRebuild() override {}
    bool HasBackgroundPicture() const override { return false; }
    void ReleaseBackgroundPicture() override {}
    void RedrawBackground() override {}
};

// The layout of the test: a 100 by 100 mm hoop.
class TestLayoutDocument : public ILayoutDocument {
public:
    // Extents are distances from the centre in 0.1 mm, so 500 to each side makes 1000, or 100 mm,
    // across. AddDesignsFromBuffer tests against the same 500 and has to change with it.
    TestLayoutDocument() { m_layout.SetHoopExtents({500, 500, 500, 500}); }
    CEmbCtrl& GetLayout() override { return m_layout; }
    int GetHoopCode() const override { return 48; }
    bool ChangeHoop(int) override { return false; }
    bool HasUserBackground() const override { return false; }
    void SetModifiedFlag(bool modified) override { m_modified = modified; }
    IEditViewBackground* GetActiveEditView() override { return &m_editView; }
    IHoopGallery* GetHoopGallery() override { return nullptr; }

    CEmbCtrl m_layout;
    TestEditBackground m_editView;
    bool m_modified = false;
};

class SelectTestFrame : public wxFrame, public IDesignSelectHost {
public:
    enum Page { EditPage = 0, SelectPage = 1 };

    explicit SelectTestFrame(IPlacesProvider& places)
        : wxFrame(nullptr, wxID_ANY, "Brodaline", wxPoint(20, 20), wxSize(940, 680)), m_history(&m_document, 101) {
        m_aui.SetManagedWindow(this);
        m_book = new wxSimplebook(this);
        m_edit = new wxPanel(m_book);
        m_edit->SetBackgroundColour(wxColour(0xFF, 0xFF, 0xEB));
        m_book->AddPage(m_edit, "edit");
        m_select = new CEmbSelectView(m_book, wxID_ANY, *this, places, BuildMachineHoopList(11).hoops);
        m_book->AddPage(m_select, "select");
        m_folders = new CFolderPane(this, places);
        m_aui.AddPane(m_book, wxAuiPaneInfo().Name("view").CenterPane());
        m_aui.AddPane(m_folders, CFolderPane::PaneInfo());
        m_aui.Update();
        // The pane is created after the view, so its tree can only be handed over now.
        m_select->SetFolderTree(&m_folders->Tree());
        // The history's first entry, taken before a design is added. It goes to m_history
        // directly, since PushUndo would also mark the untouched document as modified.
        m_history.Push(UNDO_INITIAL);
    }
    // The manager hooks into the frame's event handling and has to be detached while the frame
    // still exists.
    ~SelectTestFrame() override { m_aui.UnInit(); }

    // The Design command.
    void ShowSelectScreen() {
        m_select->ReenterLastFolder();
        m_book->ChangeSelection(SelectPage);
    }

    bool HasDocument() const override { return true; }
    bool AddDesignsFromBuffer(const std::uint8_t* bytes, std::size_t length, int fileType) override {
        CEmbFile reader(fileType);
        CEmbData design;
        if (!reader.ReadMemory(bytes, length, &design)) {
            return false;
        }
        design.RecalcExtents();
        const EmbExtents& e = design.m_extents;
        // Each side is checked by itself: a reach of 500 passes, and 501 on one side is refused
        // however small the others are. Nothing has been appended yet, so a refusal leaves the
        // layout as it was.
        if (e.left > 500 || e.right > 500 || e.up > 500 || e.down > 500) {
            return false;  // larger than the hoop
        }
        auto node = std::make_unique<CEmbData>();
        node->CopyFrom(design);
        m_document.m_layout.Append(node.release());
        return true;
    }
    void ShowDesignLoadError() override { ++m_loadErrors; }
    void ActivateEditView() override { m_book->ChangeSelection(EditPage); }
    void PushUndo(int operation) override {
        m_history.Push(operation);
        m_document.SetModifiedFlag(true);
    }
    void ShowFoldersPane(bool show) override {
        wxAuiPaneInfo& pane = m_aui.GetPane(CFolderPane::PaneName());
        // An unknown name yields a pane whose IsOk is false. Update lays out the managed windows
        // again, so it runs only on a real change.
        if (pane.IsOk() && pane.IsShown() != show) {
            pane.Show(show);
            m_aui.Update();
        }
    }

    bool IsFoldersPaneShown() { return m_aui.GetPane(CFolderPane::PaneName()).IsShown(); }

    wxAuiManager m_aui;
    wxSimplebook* m_book;
    wxPanel* m_edit;
    CEmbSelectView* m_select;
    CFolderPane* m_folders;
    // Declared before m_history, which is constructed with its address and so has to be destroyed
    // first.
    TestLayoutDocument m_document;
    CRecordList m_history;
    int m_loadErrors = 0;
};
