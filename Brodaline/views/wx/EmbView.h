#pragma once

#include <memory>

#include <wx/scrolwin.h>

#include "Brodaline/views/EmbEditViewModel.h"
#include "Brodaline/views/EmbViewModel.h"

// The scrolling hoop view: shows the frame its model paints (background buffer and content,
// built off-screen with the core renderer), written once per paint into a picture kept between
// paints and handed to the screen. Scrolling,
// resizing and Ctrl+wheel zoom go to the model; the model reaches the window only through
// IViewWindow.
class CScreenBitmap;

class CEmbView : public wxScrolledCanvas {
public:
    CEmbView(wxWindow* parent, std::unique_ptr<CEmbViewModel> model, wxWindowID id = wxID_ANY);
    ~CEmbView() override;

    CEmbViewModel& ViewModel() { return *m_model; }

    // The screen's resolution in pixels per millimetre, from a whole number of pixels per inch.
    static double ScreenPixelsPerMm();
    // The picture the frames reach the screen through.
    const CScreenBitmap& ScreenPicture() const { return *m_screen; }

    // Scrolled by the scroll bars or by Scroll: the model rebuilds the background for the new
    // position; no pixels are moved on the screen.
    void ScrollWindow(int dx, int dy, const wxRect* rect = nullptr) override;

protected:
    // The client size changed.
    virtual void OnClientSize(const ViewSize& client);
    // A turn of the wheel; the base zooms with Ctrl and scrolls otherwise.
    virtual WheelAction OnWheel(int rotation, unsigned keys);
    void ShowViewCursor(ViewCursor cursor);
    ViewCursor ShownViewCursor() const { return m_cursor; }
    ViewSize ClientViewSize() const;
    // Scrolls by a wheel turn (or a pan) within the scroll area.
    void ScrollByWheel(const wxMouseEvent& event);
    void ScrollBy(int dx, int dy);

private:
    class WindowLink;

    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnMouseWheel(wxMouseEvent& event);
    // The model follows the window's real client size and scroll position.
    void SyncModel();

    std::unique_ptr<CEmbViewModel> m_model;
    std::unique_ptr<WindowLink> m_link;
    std::unique_ptr<CScreenBitmap> m_screen;
    ViewCursor m_cursor = ViewCursor::Arrow;
};

// Modifier keys of a mouse event as the models take them.
unsigned EditKeysOf(const wxMouseState& state);
