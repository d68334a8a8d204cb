#pragma once

#include <wx/statusbr.h>

// The frame's status bar: a pane hidden from its right-click list keeps its field (and text) with
// no width, and such a field is neither drawn nor redrawn.
class CPaneStatusBar : public wxStatusBar {
public:
    explicit CPaneStatusBar(wxWindow* parent) : wxStatusBar(parent, wxID_ANY) {}

protected:
    void DrawField(wxDC& dc, int i, int textHeight) override {
        if (HasRoom(i)) {
            wxStatusBar::DrawField(dc, i, textHeight);
        }
    }
    void DoUpdateStatusText(int i) override {
        if (HasRoom(i)) {
            wxStatusBar::DoUpdateStatusText(i);
        }
    }

private:
    bool HasRoom(int i) const {
        wxRect rect;
        return GetFieldRect(i, rect) && rect.width > 0 && rect.height > 0;
    }
};
