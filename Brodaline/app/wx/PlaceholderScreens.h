#pragma once

#include <cstdint>

#include <wx/window.h>

#include "Brodaline/app/DocumentView.h"
#include "embroidery/EditViewBackground.h"

class CMainFrame;

// A minimal stand-in for the edit view until that screen arrives (it plugs in through
// ScreenViews.cpp): it shows the document's hoop with its designs fitted to the window, keeps
// the hoop-area colour for the undo history, starts the document's undo history at its first
// update, and couples the Design List pane and the status bar with its visibility as the edit
// view does.
class CPlaceholderEditView : public wxWindow, public IDocumentView, public IEditViewBackground {
public:
    CPlaceholderEditView(wxWindow* parent, CBrodalineDoc& doc, CMainFrame& frame);
    ~CPlaceholderEditView() override;

    void OnInitialUpdate(CBrodalineDoc& doc) override;
    void OnUpdate(CBrodalineDoc& doc, IDocumentView* sender, int hint) override;
    IEditViewBackground* AsEditViewBackground() override { return this; }

    std::uint32_t GetHoopAreaColor() const override { return m_hoopAreaColor; }
    void SetHoopAreaColor(std::uint32_t color) override { m_hoopAreaColor = color; }
    bool IsBackgroundRebuildPending() const override { return m_rebuild; }
    void MarkBackgroundForRebuild() override { m_rebuild = true; }
    bool HasBackgroundPicture() const override { return false; }
    void ReleaseBackgroundPicture() override {}
    void RedrawBackground() override;

    // Times this view was painted (for the start-up benchmark and tests).
    int PaintCount() const { return m_paints; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnShow(wxShowEvent& event);
    int FitZoom() const;

    CBrodalineDoc& m_doc;
    CMainFrame& m_frame;
    std::uint32_t m_hoopAreaColor = 0xFFFFEB;
    bool m_rebuild = false;
    int m_paints = 0;
};
