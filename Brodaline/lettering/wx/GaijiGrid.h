#pragma once

#include <functional>

#include <wx/window.h>

class CGaijiPickerModel;

// The extra-character picker's grid: the picture the model composes (cells, frames, margin)
// with the kana-row labels, copied in one blit; the mouse reports hover, press and release.
class CGaijiGrid : public wxWindow {
public:
    CGaijiGrid(wxWindow* parent, const wxSize& size, CGaijiPickerModel& model);

    // Called after the mouse changed the hover cell (for the readings) or typed a character.
    void SetChangeHandler(std::function<void()> changed) { m_changed = std::move(changed); }
    // The centre of a cell in client coordinates.
    wxPoint CellCentre(int cell) const;

private:
    void OnPaint(wxPaintEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeave(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    int CellAt(const wxPoint& at) const;
    void Changed(bool redraw);

    CGaijiPickerModel& m_model;
    std::function<void()> m_changed;
};
