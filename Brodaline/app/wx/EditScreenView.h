#pragma once

#include <memory>

#include "Brodaline/app/DocumentView.h"
#include "Brodaline/app/EditViewDisplay.h"
#include "Brodaline/views/EditScreenFrame.h"
#include "Brodaline/views/wx/EmbEditView.h"

class CBrodalineDoc;
class CMainFrame;

// The main frame as the edit view and the Design List pane reach it: its view states, its
// refreshes, the Monogram pane and the Delete command.
class CMainFrameEditLink : public IEditScreenFrame {
public:
    explicit CMainFrameEditLink(CMainFrame& frame) : m_frame(frame) {}

    bool IsSewingOrderMode() const override;
    void SetSewingOrderMode(bool on) override;
    bool IsFitToWindow() const override;
    void SetFitToWindow(bool on) override;
    bool IsDesignListVisible() const override;
    void SetDesignListVisible(bool visible) override;
    int GetScreenMode() const override;
    bool IsMinimized() const override;
    void UpdateSizeRotateEdits() override;
    void ClearSizeRotateEdits() override;
    void UpdateStatusBar() override;
    void BuildStatusBar() override;
    void RecalcRibbonLayout() override;
    void UpdateHoopPane() override;
    void ShowDesignListPane(bool show, bool track) override;
    void SetDesignListMinWidth(int width) override;
    void HideMonogramPane() override;
    void OnDeleteDesigns() override;

private:
    CMainFrame& m_frame;
};

// The edit screen as an entry of the application's view table: the edit view over the layout
// document and the main frame, told of every change of the document; the frame's view commands
// change its zoom, fit, grid and centre lines.
class CEditScreenView : public CEmbEditView, public IDocumentView, public IEditViewDisplay {
public:
    CEditScreenView(wxWindow* host, CBrodalineDoc& doc, CMainFrame& frame);
    ~CEditScreenView() override;

    void OnInitialUpdate(CBrodalineDoc& doc) override;
    void OnUpdate(CBrodalineDoc& doc, IDocumentView* sender, int hint) override;
    IEditViewBackground* AsEditViewBackground() override { return &Model(); }
    IEditViewDisplay* AsEditViewDisplay() override { return this; }

    int GetZoom() const override;
    void SetZoom(int percent) override;
    void FitToWindow(int hoopCode) override;
    bool GetCenterLine() const override;
    void SetCenterLine(bool shown) override;
    int GetGridMode() const override;
    void SetGridMode(int mode) override;
    int GetGridInterval() const override;
    void SetGridInterval(int interval) override;

private:
    class DocumentLink;

    // The model, for what the view shows now.
    const CEmbEditViewModel& Shown() const { return const_cast<CEditScreenView*>(this)->Model(); }

    CBrodalineDoc& m_doc;
    std::unique_ptr<DocumentLink> m_docLink;
    CMainFrameEditLink m_frameLink;
};
