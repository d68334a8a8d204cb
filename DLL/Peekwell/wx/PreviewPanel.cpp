/*
 * Paints the model's picture inside a two-line frame, from a bitmap cached under the model's
 * generation number. OnPaint reads the model afresh each time, so a Refresh is enough to show a
 * change; UpdatePicture converts the pixels only when the generation differs or no bitmap exists
 * yet.
 */
#include "DLL/Peekwell/wx/PreviewPanel.h"

#include <wx/dcbuffer.h>
#include <wx/image.h>
#include <wx/settings.h>

#include "DLL/Peekwell/PeekwellModel.h"

CPreviewPanel::CPreviewPanel(wxWindow* parent, wxWindowID id, int side, const CPeekwellModel& model)
    : wxWindow(parent, id, wxDefaultPosition, wxSize(side, side), wxFULL_REPAINT_ON_RESIZE, "IDC_PREVIEW_FRAME"),
      m_model(model) {
    SetMinSize(wxSize(side, side));
    // wxAutoBufferedPaintDC requires this style, and OnPaint in return has to draw the background
    // itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CPreviewPanel::OnPaint, this);
}

void CPreviewPanel::UpdatePicture() {
    if (m_pictureGeneration == m_model.Generation() && m_picture.IsOk()) {
        return;
    }
    const CPreviewBitmap& bitmap = m_model.Bitmap();
    wxImage image(bitmap.Width(), bitmap.Height(), false);
    unsigned char* rgb = image.GetData();
    // Red is in the lowest byte: 0x00112233 is written as 0x33, 0x22, 0x11. The image has no row
    // padding, so there must be exactly width times height pixels.
    for (std::uint32_t color : bitmap.Pixels()) {
        *rgb++ = static_cast<unsigned char>(color);
        *rgb++ = static_cast<unsigned char>(color >> 8);
        *rgb++ = static_cast<unsigned char>(color >> 16);
    }
    m_picture = wxBitmap(image);
    m_pictureGeneration = m_model.Generation();
}

void CPreviewPanel::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    const wxSize size = GetClientSize();
    dc.SetBackground(wxBrush(GetParent()->GetBackgroundColour()));
    dc.Clear();
    // The etched frame: a shadow line with a highlight line inside it.
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_3DSHADOW)));
    dc.DrawRectangle(0, 0, size.x - 1, size.y - 1);
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_3DHIGHLIGHT)));
    dc.DrawRectangle(1, 1, size.x - 1, size.y - 1);
    if (!m_model.PreviewOn()) {
        return;
    }
    UpdatePicture();
    if (!m_picture.IsOk()) {
        return;
    }
    wxMemoryDC picture(m_picture);
    // The scroll position is the first picture row copied.
    dc.Blit(m_model.PreviewLeft(), m_model.PreviewTop(), m_model.PreviewWidth(), m_model.PreviewHeight(), &picture, 0,
            m_model.Scroll().position);
}
