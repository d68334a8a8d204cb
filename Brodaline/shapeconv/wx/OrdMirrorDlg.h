#pragma once

#include <cstddef>
#include <cstdint>

#include <wx/dialog.h>

#include "Brodaline/shapeconv/OrdMirrorPreview.h"

class wxCheckBox;
class wxPanel;
class wxScrollBar;

// The Invert dialog (418): mirrors the pattern across its width, along its length or both,
// showing one pass of the mirrored pattern as a line drawing that scrolls vertically. The
// caller sets both flags before it runs and reads them back after OK.
class COrdMirrorDlg : public wxDialog {
public:
    // stx: the caller's copy of the pattern (not owned; null when it has none).
    COrdMirrorDlg(wxWindow* parent, const std::uint8_t* stx, std::size_t size);

    int ShowModal() override;
    // The same preparation without a modal loop (for tests).
    void ShowModeless();

    const COrdMirrorPreview& Preview() const { return m_preview; }

    int m_widthMirror = 0;
    int m_lengthMirror = 0;

private:
    void Prepare();
    void OnMirrorCheck();
    void OnOk();
    void OnPaint();
    void WriteBar();

    COrdMirrorPreview m_preview;
    wxPanel* m_area = nullptr;
    wxScrollBar* m_bar = nullptr;
    wxCheckBox* m_widthCheck = nullptr;
    wxCheckBox* m_lengthCheck = nullptr;
};
