#pragma once

#include <wx/dialog.h>

#include "Brodaline/lettering/MonoLettersModel.h"

class CMonoPreview;
class ILetteringFrame;

// The Two Letters / Three Letters dialog: letter keys A-Z, ten frames, the editing keys and a
// live preview with a caret; OK (also Enter) sends the monogram to the frame and closes, also
// after the frame's hoop refused it.
class CMonoLettersDialog : public wxDialog {
public:
    // kind: MONOGRAM_TWO_LETTERS or MONOGRAM_THREE_LETTERS. A test may give its own DataFiles
    // folder.
    CMonoLettersDialog(wxWindow* parent, int kind, ILetteringFrame* frame, DataFolderSource dataFolder = {});

    // Runs the dialog, which owns the message boxes shown meanwhile.
    int ShowModal() override;

    CMonoLettersModel& Model() { return m_model; }
    wxWindow* GetPreview();

private:
    void BindButtons();
    void FramePictures();
    void OnCharHook(wxKeyEvent& event);
    void PressWithEnter();
    void OnOK(wxCommandEvent& event);
    void Changed();

    CMonoLettersModel m_model;
    CMonoPreview* m_preview = nullptr;
};
