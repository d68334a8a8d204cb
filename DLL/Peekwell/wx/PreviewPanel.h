#pragma once

#include <wx/bitmap.h>
#include <wx/window.h>

class CPeekwellModel;

// The preview frame of the dialog: an etched square that shows, while "Preview" is checked, the
// model's picture from the scroll position down, one preview height tall, 2 pixels inside the
// frame. The picture is made into a bitmap once per change and copied at each paint.
class CPreviewPanel : public wxWindow {
public:
    CPreviewPanel(wxWindow* parent, wxWindowID id, int side, const CPeekwellModel& model);

    // The bitmap as the last paint showed it (for tests and screenshots).
    const wxBitmap& Picture() const { return m_picture; }

private:
    void OnPaint(wxPaintEvent& event);
    void UpdatePicture();

    const CPeekwellModel& m_model;
    wxBitmap m_picture;
    unsigned m_pictureGeneration = ~0u;
};
