#pragma once

#include "Brodaline/lettering/DesignFontModel.h"
#include "Brodaline/lettering/wx/InputPadDialog.h"

class CPictureListCtrl;

// The design-font picker for Border and Normal Sew: one picture per glyph; a click, or Enter
// or Space on the list, types the glyph's code into the letter window.
class CDesignFontDialog : public CInputPadDialog {
public:
    CDesignFontDialog(wxWindow* letterWindow, int designFont, ILetterSink* sink, IInputPadHost* host,
                      const tagInputPadValues& values);

    CDesignFontModel& Model() { return m_model; }
    CPictureListCtrl* Glyphs() { return m_lstGlyphs; }

protected:
    void OnSpace() override { m_model.OnSpace(); }

private:
    CDesignFontModel m_model;
    CPictureListCtrl* m_lstGlyphs = nullptr;
};
