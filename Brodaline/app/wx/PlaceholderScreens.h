#pragma once

#include <cstdint>

#include <wx/window.h>

#include "Brodaline/app/DocumentView.h"
#include "Brodaline/app/EditViewDisplay.h"
#include "embroidery/EditViewBackground.h"

class CMainFrame;

// A minimal stand-in for the edit view until that screen arrives (it plugs in through
// ScreenViews.cpp): it shows the document's hoop with its designs fitted to the window, keeps
// the hoop-area colour for the undo history, starts the document's undo history at its first
// update, couples the Design List pane and the status bar with its visibility as the edit view
// does, and answers the view commands (zoom, fit, grid, centre lines) with a display of its own.
class CPlaceholderEditView : public wxWindow,
                             public IDocumentView,
                             public IEditViewBackground,
                             public IEditViewDisplay {
public:
    CPlaceholderEditView(wxWindow* parent, CBrodalineDoc& doc, CMainFrame& frame);
    ~CPlaceholderEditView() override;

    void OnInitialUpdate(CBrodalineDoc& doc) override;
    void OnUpdate(CBrodalineDoc& doc, IDocumentView* sender, int hint) override;
    IEditViewBackground* AsEditViewBackground() override { return this; }
    IEditViewDisplay* AsEditViewDisplay() override { return this; }

    std::uint32_t GetHoopAreaColor() const override { return m_hoopAreaColor; }
    void SetHoopAreaColor(std::uint32_t color) override { m_hoopAreaColor = color; }
    bool IsBackgroundRebuildPending() const override { return m_rebuild; }
    void MarkBackgroundForRebuild() override { m_rebuild = true; }
    bool HasBackgroundPicture() const override { return false; }
    void ReleaseBackgroundPicture() override {}
    void RedrawBackground() override;

    // The zoom is the real-size percent (100: one millimetre of the hoop is one millimetre of a
    // 96-dpi screen); in fit mode it is the zoom that fits the hoop into the window.
    int GetZoom() const override;
    void SetZoom(int percent) override;
    void FitToWindow(int hoopCode) override;
    bool GetCenterLine() const override { return m_centerLine; }
    void SetCenterLine(bool shown) override { m_centerLine = shown; }
    int GetGridMode() const override { return m_gridMode; }
    void SetGridMode(int mode) override { m_gridMode = mode; }
    int GetGridInterval() const override { return m_gridInterval; }
    void SetGridInterval(int interval) override { m_gridInterval = interval; }

    // Times this view was painted (for the start-up benchmark and tests).
    int PaintCount() const { return m_paints; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnShow(wxShowEvent& event);
    // Pixels per 100 design units: the zoom that fits the hoop, or the chosen one.
    int FitScale() const;
    int DrawScale() const;

    CBrodalineDoc& m_doc;
    CMainFrame& m_frame;
    std::uint32_t m_hoopAreaColor = 0xFFFFEB;
    bool m_rebuild = false;
    int m_paints = 0;
    int m_zoom = 100;
    bool m_centerLine = true;
    int m_gridMode = 0;
    int m_gridInterval = 100;
};
