/*
 * Picks the dialog for a pad kind, runs it modally and copies its settings back to the caller. A
 * case builds its pad on the stack with the caller's values; Run blocks until the pad closes and
 * then reads the model while the pad still exists. An unknown kind shows nothing and leaves the
 * values as they were.
 */
#include "Brodaline/lettering/wx/InputPads.h"

#include "Brodaline/lettering/MonogramPaneRules.h"
#include "Brodaline/lettering/wx/DesignFontDialog.h"
#include "Brodaline/lettering/wx/GaijiDlg.h"
#include "Brodaline/lettering/wx/JpnFontDialog.h"
#include "Brodaline/lettering/wx/KeyboardDialog.h"

namespace {

void Run(CInputPadDialog& pad, const CInputPadModel& model, tagInputPadValues& values) {
    // The return code is ignored, so the values are taken however the pad was closed.
    pad.ShowModal();
    values = model.Values();
}

} // namespace

void RunInputPad(int kind, wxWindow* letterWindow, ILetterSink& sink, IInputPadHost* host, tagInputPadValues& values,
                 const DataFolderSource& dataFolder) {
    switch (kind) {
    case PAD_LATIN:
    case PAD_LATIN_CAPITALS:
    case PAD_LATIN_MICRO: {
        // The mode is the distance from PAD_LATIN, so PAD_LATIN itself gives 0 and the numbering
        // of the three Latin kinds matters.
        CKeyboardDialog pad(letterWindow, KeyboardAlphabet::Latin, kind - PAD_LATIN, &sink, host, values);
        Run(pad, pad.Model(), values);
        break;
    }
    case PAD_CYRILLIC: {
        CKeyboardDialog pad(letterWindow, KeyboardAlphabet::Cyrillic, 0, &sink, host, values);
        Run(pad, pad.Model(), values);
        break;
    }
    case PAD_BORDER:
    case PAD_NORMAL_SEW: {
        CDesignFontDialog pad(letterWindow, kind == PAD_BORDER ? DESIGN_FONT_BORDER : DESIGN_FONT_NORMAL_SEW, &sink,
                              host, values);
        Run(pad, pad.Model(), values);
        break;
    }
    case PAD_JAPANESE: {
        // The palette's font is its own (Mincho or Marumoji), not a gallery item.
        const int galleryItem = values.fontItem;
        CJpnFontDialog pad(letterWindow, &sink, host, values);
        Run(pad, pad.Model(), values);
        // Run has overwritten fontItem with the palette's own font by now.
        values.fontItem = galleryItem;
        break;
    }
    case PAD_EXTRA_CHARACTERS: {
        CGaijiDlg pad(letterWindow, &sink, host, values, dataFolder);
        Run(pad, pad.Model(), values);
        break;
    }
    default: break;
    }
}
