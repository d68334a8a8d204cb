/*
 * Lets the user put together a monogram from letters and a frame, shows it live and sends it to
 * the lettering frame. Buttons, the keyboard and clicks in the preview all change the same
 * CMonoLettersModel, and the preview paints straight from that model after a refresh. The
 * constructor must load the font and measure before the preview and the frame pictures are made,
 * since both draw from the model's font data. OnOK sends the monogram and closes the dialog.
 */
#include "Brodaline/lettering/wx/MonoLettersDialog.h"

#include <wx/button.h>
#include <wx/dcbuffer.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include "Brodaline/lettering/wx/EmbLetter.h"
#include "Brodaline/lettering/wx/MonogramPane.h"
#include "Brodaline/lettering/wx/RasterBitmap.h"
#include "embroidery/RasterCanvas.h"
#include "platform/wx/DialogMessages.h"

// The dialog's preview: draws the model and moves the caret on a click.
class CMonoPreview : public wxWindow {
public:
    CMonoPreview(wxWindow* parent, wxWindowID id, const wxSize& size, CMonoLettersModel& model)
        : wxWindow(parent, id, wxDefaultPosition, size, wxBORDER_SUNKEN), m_model(model) {
        // wxAutoBufferedPaintDC needs this style; the paint handler covers the whole client area
        // itself.
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        SetMinSize(size);
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            wxAutoBufferedPaintDC dc(this);
            const wxSize client = GetClientSize();
            // The client area can be empty while the window is being laid out, so the canvas gets
            // at least 1 by 1 pixel.
            CRasterCanvas canvas(std::max(1, client.GetWidth()), std::max(1, client.GetHeight()));
            m_model.Paint(canvas);
            dc.DrawBitmap(PixelsToBitmap(canvas.Pixels(), canvas.Width(), canvas.Height()), 0, 0);
        });
        Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) {
            const wxSize client = GetClientSize();
            const int caret = m_model.CaretAtPoint(event.GetX(), client.GetWidth(), client.GetHeight());
            if (caret != m_model.m_nCaret) {
                m_model.SetCaret(caret);
                Refresh(false);
            }
            event.Skip();
        });
    }

private:
    CMonoLettersModel& m_model;
};


CMonoLettersDialog::CMonoLettersDialog(wxWindow* parent, int kind, ILetteringFrame* frame, DataFolderSource dataFolder)
    : m_model(kind) {
    InitLetteringXrc();
    wxXmlResource::Get()->LoadDialog(this, parent, "IDD_MONO_LETTERS");
    m_model.m_frame = frame;
    // An empty source leaves the model's own default in place. The choice is settled before
    // LoadFont runs.
    if (dataFolder) {
        m_model.m_dataFolder = std::move(dataFolder);
    }
    // An inch has 25.4 mm, so a display with 96 pixels per inch gives about 3.78 pixels per mm.
    m_model.m_pixelsPerMm = wxGetDisplayPPI().GetHeight() / 25.4;
    m_model.LoadFont();
    // Measured here, before the first paint, so that nothing is ever reported from a paint.
    m_model.MeasureReference();

    wxWindow* place = XRCCTRL(*this, "IDC_PREVIEW", wxStaticText);
    m_preview = new CMonoPreview(this, place->GetId(), place->GetSize(), m_model);
    // The preview takes over the placeholder's id, size and sizer slot. Replace must run before
    // Destroy, as it finds the slot through the placeholder.
    place->GetContainingSizer()->Replace(place, m_preview);
    place->Destroy();

    FramePictures();
    BindButtons();
    Bind(wxEVT_CHAR_HOOK, &CMonoLettersDialog::OnCharHook, this);
    GetSizer()->SetSizeHints(this);
    Layout();
    CentreOnParent();
}

int CMonoLettersDialog::ShowModal() {
    const platform::DialogMessages messages(this);
    return wxDialog::ShowModal();
}

// The handlers of the buttons and keys call this after changing the model. The background need not
// be erased, because a paint covers it.
void CMonoLettersDialog::Changed() { m_preview->Refresh(false); }

// The frame buttons show their frame as the font sews it.
void CMonoLettersDialog::FramePictures() {
    for (int n = 1; n <= MONOGRAM_FRAMES; ++n) {
        auto* button = XRCCTRL(*this, wxString::Format("IDC_FRAME_%d", n), wxButton);
        std::vector<std::uint8_t> glyph;
        // A frame whose glyph cannot be read or regenerated is skipped, and its button keeps the
        // caption from the template.
        if (button == nullptr || !m_model.m_glyphIndex.ReadGlyph(static_cast<char16_t>(MONOGRAM_FRAME_BASE + n), glyph)) {
            continue;
        }
        CEmbCompData frame;
        CEmbCompChar letter;
        letter.SetGlyph(std::move(glyph));
        frame.InsertChar(0, letter);
        if (!frame.Regenerate()) {
            continue;
        }
        frame.RecalcExtents();
        // For example, a client height of 48 gives a side of 40. Extents of left 70, right 100, up
        // 80 and down 60 give an extent of 170, so the zoom is 34 * 100 / 170 = 20 percent and the
        // frame is 34 pixels wide, with 3 free on either side.
        const int side = std::max(16, button->GetClientSize().GetHeight() - 8);
        // The 1 keeps the division below from dividing by zero when the frame has no extent.
        const int extent = std::max({frame.m_extents.left + frame.m_extents.right, frame.m_extents.up + frame.m_extents.down, 1});
        const int zoom = std::max(1, (side - 6) * 100 / extent);
        CRasterCanvas canvas(side, side);
        // The extents are distances from the origin, so half their difference, scaled, centres the
        // frame. With the numbers above the origin lies at 20 - 30 * 20 / 200 = 17 across and 20 +
        // 20 * 20 / 200 = 22 down.
        canvas.SetOrigin(side / 2 - (frame.m_extents.right - frame.m_extents.left) * zoom / 200,
                         side / 2 + (frame.m_extents.up - frame.m_extents.down) * zoom / 200);
        CDrawCtrl draw;
        draw.DrawData(&frame, &canvas, zoom, 0, 0);
        button->SetBitmap(PixelsToBitmap(canvas.Pixels(), canvas.Width(), canvas.Height()));
        button->SetLabel(wxEmptyString);
    }
}

void CMonoLettersDialog::BindButtons() {
    for (char c = 'A'; c <= 'Z'; ++c) {
        if (auto* key = XRCCTRL(*this, wxString::Format("IDC_LETTER_%c", c), wxButton)) {
            key->Bind(wxEVT_BUTTON, [this, c](wxCommandEvent&) {
                m_model.TypeChar(static_cast<char16_t>(c));
                Changed();
            });
        }
    }
    for (int n = 1; n <= MONOGRAM_FRAMES; ++n) {
        if (auto* key = XRCCTRL(*this, wxString::Format("IDC_FRAME_%d", n), wxButton)) {
            key->Bind(wxEVT_BUTTON, [this, n](wxCommandEvent&) {
                m_model.ChooseFrame(n);
                Changed();
            });
        }
    }
    // Wraps an action so that the preview is redrawn after it. The handler keeps its own copy of
    // the action, which has to outlive this function.
    const auto bind = [this](const char* name, std::function<void()> action) {
        if (auto* key = XRCCTRL(*this, name, wxButton)) {
            key->Bind(wxEVT_BUTTON, [this, action](wxCommandEvent&) {
                action();
                Changed();
            });
        }
    };
    bind("IDC_DELETE_FRAME", [this] { m_model.DeleteFrame(); });
    bind("IDC_DELETE_ALL", [this] { m_model.DeleteAll(); });
    bind("IDC_BACK_SPACE", [this] { m_model.Key(LetterKey::Back); });
    bind("IDC_DELETE", [this] { m_model.Key(LetterKey::Delete); });
    bind("IDC_LEFT", [this] { m_model.Key(LetterKey::Left); });
    bind("IDC_RIGHT", [this] { m_model.Key(LetterKey::Right); });
    Bind(wxEVT_BUTTON, &CMonoLettersDialog::OnOK, this, wxID_OK);
    // wxWidgets sends this event again and again in idle time, so OK follows the model without
    // being told of a change.
    Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(m_model.CanSend()); }, wxID_OK);
}

// Enter, whatever modifiers are held, presses the button that has the focus, else OK when the
// letters are complete.
void CMonoLettersDialog::PressWithEnter() {
    auto* button = dynamic_cast<wxButton*>(FindFocus());
    // The click made below would reach a disabled button too, so the enabled state is tested here.
    // Focus on anything but a usable button of this dialog falls back to OK.
    if (button == nullptr || !IsDescendant(button) || !button->IsEnabled()) {
        button = m_model.CanSend() ? dynamic_cast<wxButton*>(FindWindow(wxID_OK)) : nullptr;
    }
    if (button != nullptr) {
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        // A command event travels up to the parents, so a click made for OK arrives at OnOK, which
        // is bound on the dialog.
        button->ProcessWindowEvent(click);
    }
}

void CMonoLettersDialog::OnCharHook(wxKeyEvent& event) {
    // The editing keys act whatever modifiers are held.
    const std::optional<LetterKey> key = LetterKeyOf(event.GetKeyCode());
    if (key == LetterKey::Return) {
        PressWithEnter();
        return;
    }
    if (key) {
        // A key that the model passes on is skipped, so that the focused control can still use it.
        if (m_model.Key(*key) != LetterKeyResult::Passed) {
            Changed();
            return;
        }
        event.Skip();
        return;
    }
    const int ch = event.GetUnicodeKey();
    // Control codes and characters typed with Ctrl or Alt are not letters; they reach the Skip at
    // the end and keep their usual meaning in the dialog.
    if (ch != WXK_NONE && ch > 0x20 && ch != 0x7F && !event.ControlDown() && !event.AltDown()) {
        m_model.TypeChar(static_cast<char16_t>(ch));
        Changed();
        return;
    }
    // The space is swallowed with or without modifiers; passed on, it would press the focused
    // button.
    if (ch == 0x20) {
        return;  // a space has no place in a monogram
    }
    event.Skip();
}

void CMonoLettersDialog::OnOK(wxCommandEvent&) {
    // OK ends the dialog whether the frame took the monogram or it was refused (no document,
    // larger than the hoop: the message has been shown).
    m_model.SendMonogram();
    // EndModal is valid only during a modal run. A dialog shown modelessly records the same return
    // code and hides instead.
    if (IsModal()) {
        EndModal(wxID_OK);
    } else {
        SetReturnCode(wxID_OK);
        Hide();
    }
}

wxWindow* CMonoLettersDialog::GetPreview() { return m_preview; }
