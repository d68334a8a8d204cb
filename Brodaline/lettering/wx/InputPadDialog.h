#pragma once

#include <string>
#include <vector>

#include <wx/dialog.h>
#include <wx/xrc/xmlres.h>

#include "Brodaline/lettering/InputPadModel.h"

class wxBitmapToggleButton;
class wxChoice;
class wxSpinButton;
class wxTextCtrl;

// What every input pad shares: its template, the editing keys (Enter, Back Space, Delete, the
// arrows, Home, End) and SP, the space size edit with its spin, the size combo, the layout
// buttons and Close. Each calls the pad's model, which reaches the letter window through the
// letter sink; the pads differ in their own controls.
class CInputPadDialog : public wxDialog {
public:
    // Runs the pad, which owns the message boxes shown meanwhile; Close ends it.
    int ShowModal() override;

protected:
    explicit CInputPadDialog(CInputPadModel& model) : m_pad(model) {}

    // Loads the template `name` with the letter window as parent and binds the shared controls
    // it holds.
    void LoadTemplate(wxWindow* parent, const char* name);
    // Shows the model's values in the shared controls.
    void ShowSharedValues();
    // The size combo's entries and selection.
    void ShowSizes(const std::vector<std::u16string>& names, int selection);

    // SP, and the size of a size combo entry (the pads differ in both).
    virtual void OnSpace() { m_pad.Space(true); }
    virtual int SizeOfEntry(int entry) const { return entry; }

    // A control of the template that not every pad has; null when this one lacks it.
    template <typename T>
    T* Optional(const char* name) {
        return dynamic_cast<T*>(FindWindow(wxXmlResource::GetXRCID(name)));
    }

    // The place in the template that a control of ours takes (an "unknown" object there).
    wxWindow* PlaceOf(const char* name) { return FindWindow(wxString(name) + "_container"); }
    // The size of that place; `fallback` when the template lacks it.
    wxSize PlaceSize(const char* name, const wxSize& fallback) {
        wxWindow* place = PlaceOf(name);
        return place ? place->GetSize() : fallback;
    }

    // A group of toggle buttons that behaves as radio buttons: the one chosen stays down.
    static void ShowRadio(const std::vector<wxBitmapToggleButton*>& group, int chosen);

    // The space edit changed: keeps it within 1..40.
    void OnSpaceText();

    CInputPadModel& m_pad;
    wxTextCtrl* m_editSpace = nullptr;
    wxSpinButton* m_spinSpace = nullptr;
    wxChoice* m_cmbSize = nullptr;
    std::vector<wxBitmapToggleButton*> m_layoutButtons;

private:
    void BindKeys();
    void BindSpace();
    void BindSizeAndLayout();
    void OnCharHook(wxKeyEvent& event);
};
