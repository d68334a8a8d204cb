/*
 * Ties a character grid, a scroll bar and a row combo to one picker model. Scrolling or choosing a
 * row first moves the model, and ShowPosition then copies its state back into the controls, so
 * they stay in step with each other. The grid reports mouse changes through a handler that renews
 * just the readings text. Opening the model can fail in the constructor, and that result is kept
 * until ShowModal.
 */
#include "Brodaline/lettering/wx/GaijiDlg.h"

#include <wx/choice.h>
#include <wx/scrolbar.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include "Brodaline/lettering/wx/GaijiGrid.h"
#include "platform/wx/WxText.h"

CGaijiDlg::CGaijiDlg(wxWindow* letterWindow, ILetterSink* sink, IInputPadHost* host, const tagInputPadValues& values,
                     DataFolderSource dataFolder)
    : CInputPadDialog(m_model), m_model(sink, host, std::move(dataFolder)) {
    m_model.SetValues(values);
    LoadTemplate(letterWindow, "IDD_GAIJI");
    // The grid as wide as its place in the template and as high as its five lines.
    const tagGaijiGeometry geometry = tagGaijiGeometry::ForWidth(PlaceSize("IDC_GAIJI_GRID", wxSize(520, 260)).x, 0);
    const wxSize size(geometry.FrameWidth(0), geometry.FrameHeight());
    m_grid = new CGaijiGrid(this, size, m_model);
    wxXmlResource::Get()->AttachUnknownControl("IDC_GAIJI_GRID", m_grid, this);
    if (wxWindow* place = PlaceOf("IDC_GAIJI_GRID")) {
        // The placeholder gets the grid's exact size as its minimum too, so that the layout does
        // not squeeze the lines.
        place->SetMinSize(size);
        place->SetSize(size);
    }
    m_scrRows = XRCCTRL(*this, "IDC_ROWS", wxScrollBar);
    m_cmbKanaRow = XRCCTRL(*this, "IDC_KANA_ROW", wxChoice);
    m_stcReadings = XRCCTRL(*this, "IDC_READINGS", wxStaticText);
    // Rows are added in order, so a combo index is the row number. This has to come before
    // ShowPosition selects one.
    for (int row = 0; row < GAIJI_KANA_ROWS; ++row) m_cmbKanaRow->Append(platform::ToWx(GaijiKanaRowLabel(row)));

    // Needs the final geometry, and the calls below that show the position read what it has set
    // up.
    m_bOpened = m_model.Open(geometry);
    m_grid->SetChangeHandler([this] { m_stcReadings->SetLabel(platform::ToWx(m_model.ReadingsText())); });
    m_scrRows->Bind(wxEVT_SCROLL_TOP, &CGaijiDlg::OnScroll, this);
    m_scrRows->Bind(wxEVT_SCROLL_BOTTOM, &CGaijiDlg::OnScroll, this);
    m_scrRows->Bind(wxEVT_SCROLL_LINEUP, &CGaijiDlg::OnScroll, this);
    m_scrRows->Bind(wxEVT_SCROLL_LINEDOWN, &CGaijiDlg::OnScroll, this);
    m_scrRows->Bind(wxEVT_SCROLL_PAGEUP, &CGaijiDlg::OnScroll, this);
    m_scrRows->Bind(wxEVT_SCROLL_PAGEDOWN, &CGaijiDlg::OnScroll, this);
    m_scrRows->Bind(wxEVT_SCROLL_THUMBTRACK, &CGaijiDlg::OnScroll, this);
    m_scrRows->Bind(wxEVT_SCROLL_THUMBRELEASE, &CGaijiDlg::OnScroll, this);
    m_cmbKanaRow->Bind(wxEVT_CHOICE, &CGaijiDlg::OnKanaRow, this);
    ShowSizes({u"S", u"M", u"L"}, m_model.m_nSizeIndex);
    ShowSharedValues();
    ShowPosition();
}

// A constructor cannot end a dialog that is not yet running, so a failed opening is answered here
// with a cancel.
int CGaijiDlg::ShowModal() {
    if (!m_bOpened) {
        return wxID_CANCEL;  // the grid cannot be shown: the picker closes as soon as it opens
    }
    return CInputPadDialog::ShowModal();
}

void CGaijiDlg::ShowPosition() {
    const int range = m_model.Index().ScrollMax();
    // The scroll bar stops at its range less the thumb size. With a ScrollMax of 20, range 21 and
    // thumb 1 allow positions 0 to 20.
    m_scrRows->SetScrollbar(m_model.ScrollPosition(), 1, range + 1, GAIJI_LINES);
    m_scrRows->Enable(range > 0);
    m_cmbKanaRow->SetSelection(m_model.KanaRowSelection());
    m_stcReadings->SetLabel(platform::ToWx(m_model.ReadingsText()));
    m_grid->Refresh(false);
}

// EndModal is valid only while the dialog runs modally. Before that, clearing m_bOpened makes the
// next ShowModal return a cancel.
void CGaijiDlg::Failed() {
    if (IsModal()) {
        EndModal(wxID_CANCEL);
    } else {
        m_bOpened = false;
    }
}

void CGaijiDlg::OnScroll(wxScrollEvent& event) {
    // On failure the controls are left as they are, since the picker is closing.
    if (!m_model.ScrollTo(event.GetPosition())) {
        Failed();
        return;
    }
    ShowPosition();
}

void CGaijiDlg::OnKanaRow(wxCommandEvent&) {
    if (!m_model.JumpToKanaRow(m_cmbKanaRow->GetSelection())) {
        Failed();
        return;
    }
    ShowPosition();
}
