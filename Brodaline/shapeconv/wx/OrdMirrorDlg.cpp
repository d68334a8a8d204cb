/*
 * Lets the user try mirror settings on a drawing before taking them. ShowModal and ShowModeless
 * both run Prepare, which loads the two flags into the check boxes and sizes the preview. Clicks
 * rebuild the preview from the boxes alone; the flags change when OK is pressed, so a cancelled
 * dialog leaves them as the caller set them.
 */
#include "Brodaline/shapeconv/wx/OrdMirrorDlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/image.h>
#include <wx/panel.h>
#include <wx/scrolbar.h>
#include <wx/xrc/xmlres.h>

#include "Brodaline/shapeconv/wx/OrdRasterImage.h"
#include "Brodaline/shapeconv/wx/OrdScrollBinding.h"
#include "Brodaline/shapeconv/wx/OrdShapeDialog.h"
#include "embroidery/RasterCanvas.h"

namespace {

enum : int { ID_AREA = 1153, ID_BAR = 1166, ID_WIDTH_MIRROR = 1271, ID_LENGTH_MIRROR = 1272 };

}  // namespace

COrdMirrorDlg::COrdMirrorDlg(wxWindow* parent, const std::uint8_t* stx, std::size_t size) {
    InitOrdDialogResources();
    wxXmlResource::Get()->LoadDialog(this, parent, "IDD_ORD_MIRROR");
    SetClientSize(ConvertDialogToPixels(wxSize(199, 98)));
    m_preview.SetStx(stx, size);
    m_area = wxDynamicCast(FindWindow(ID_AREA), wxPanel);
    m_bar = wxDynamicCast(FindWindow(ID_BAR), wxScrollBar);
    m_widthCheck = wxDynamicCast(FindWindow(ID_WIDTH_MIRROR), wxCheckBox);
    m_lengthCheck = wxDynamicCast(FindWindow(ID_LENGTH_MIRROR), wxCheckBox);
    m_area->SetBackgroundStyle(wxBG_STYLE_PAINT);
    m_area->Bind(wxEVT_PAINT, [this](wxPaintEvent&) { OnPaint(); });
    for (wxCheckBox* check : {m_widthCheck, m_lengthCheck}) {
        check->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnMirrorCheck(); });
    }
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOk(); }, wxID_OK);
    BindOrdScrollBar(m_bar, [this](OrdScrollCode code, int position) {
        // The preview applies the scroll first; WriteBar then puts the bar at the position the
        // preview holds.
        m_preview.Scroll(code, position);
        WriteBar();
        m_area->Refresh(false);
    });
}

void COrdMirrorDlg::Prepare() {
    m_widthCheck->SetValue(m_widthMirror != 0);
    m_lengthCheck->SetValue(m_lengthMirror != 0);
    m_preview.RebuildMirror(m_widthMirror, m_lengthMirror);
    const wxSize client = m_area->GetClientSize();
    // One pixel on each side is left for the frame OnPaint draws. The area is set before WriteBar,
    // which reads its height.
    m_preview.SetArea(client.x - 2, client.y - 2);
    WriteBar();
    Refresh();
}

int COrdMirrorDlg::ShowModal() {
    Prepare();
    return wxDialog::ShowModal();
}

void COrdMirrorDlg::ShowModeless() {
    Prepare();
    Show();
}

void COrdMirrorDlg::WriteBar() {
    const int area = std::max(m_preview.m_areaHeight, 1);
    // A wxScrollBar's highest position is its range less its thumb, so the area is added to the
    // range: range 250 and area 100 give 350 - 100 = 250.
    m_bar->SetScrollbar(m_preview.m_bar.position, area, m_preview.m_bar.range + area, 10);
    m_bar->Enable(m_preview.ScrollEnabled());
}

void COrdMirrorDlg::OnMirrorCheck() {
    m_preview.RebuildMirror(m_widthCheck->GetValue() ? 1 : 0, m_lengthCheck->GetValue() ? 1 : 0);
    WriteBar();
    m_area->Refresh();
}

void COrdMirrorDlg::OnOk() {
    m_widthMirror = m_widthCheck->GetValue() ? 1 : 0;
    m_lengthMirror = m_lengthCheck->GetValue() ? 1 : 0;
    // EndModal is valid only in a modal loop; a modeless dialog stores the result and hides.
    if (IsModal()) {
        EndModal(wxID_OK);
    } else {
        SetReturnCode(wxID_OK);
        Hide();
    }
}

void COrdMirrorDlg::OnPaint() {
    wxPaintDC dc(m_area);
    const wxSize size = m_area->GetClientSize();
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(0, 0, size.x, size.y);
    // Once the frame has its two pixels, no area is left for a canvas.
    if (size.x <= 2 || size.y <= 2) {
        return;
    }
    CRasterCanvas canvas(size.x - 2, size.y - 2);
    m_preview.Paint(canvas);
    dc.DrawBitmap(wxBitmap(ImageOfRaster(canvas)), 1, 1);
}
