#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include <wx/dialog.h>

#include "DLL/Peekwell/PeekwellModel.h"

class wxButton;
class wxCheckBox;
class wxCommandEvent;
class wxFileCtrlEvent;
class wxGenericFileCtrl;
class wxScrollBar;
class wxScrollEvent;
class wxStaticBox;
class wxStaticText;
class wxXmlResource;
class CPreviewPanel;

// The preview library's file dialog: a file control with the preview panel beside it (the
// picture with its scroll bar, the "Preview" check box, the information group, and in mode 5
// the three built-in stitch buttons). The control's selection and folder events drive the
// panel through the dialog's model; OK, a double click on a file or a stitch button end it.
class CPeekwellDialog : public wxDialog {
public:
    struct Arguments {
        bool open = true;
        int metric = 1;
        int mode = PEEKWELL_MODE_STITCH_INFO;
        std::u16string startFolder;
        std::u16string title;  // empty: the desktop's own "Open" or "Save As"
        std::u16string defaultExtension;
        std::u16string fileName;
        std::uint32_t flags = 0;
        std::u16string filter;
    };
    static constexpr const char* kWindowName = "PeekwellDialog";

    // Throws std::runtime_error when its template cannot be loaded.
    CPeekwellDialog(wxWindow* parent, const Arguments& arguments);
    ~CPeekwellDialog() override;

    // After OK: the chosen full path, or the built-in stitch's name.
    std::u16string ResultText() const;
    const CPeekwellModel& Model() const { return *m_model; }

private:
    void CreateControls(wxXmlResource& resource);
    void SetTexts();
    void BindEvents();
    std::filesystem::path CurrentPath() const;
    // The dialog as the model says: picture, caption, text, scroll bar.
    void ShowModel();

    void OnSelectionChanged(wxFileCtrlEvent& event);
    void OnFolderChanged(wxFileCtrlEvent& event);
    void OnFileActivated(wxFileCtrlEvent& event);
    void OnPreviewClicked(wxCommandEvent& event);
    void OnScroll(wxScrollEvent& event);
    void OnStitchButton(int choice);
    void OnOk(wxCommandEvent& event);
    // Ends the dialog with the path the control holds, when it is one that may be returned.
    void Choose();

    Arguments m_arguments;
    std::unique_ptr<CPeekwellModel> m_model;
    wxGenericFileCtrl* m_files = nullptr;
    CPreviewPanel* m_panel = nullptr;
    wxScrollBar* m_scroll = nullptr;
    wxCheckBox* m_previewCheck = nullptr;
    wxStaticBox* m_group = nullptr;
    wxStaticText* m_text = nullptr;
    wxButton* m_stitchButtons[3] = {};
    std::u16string m_chosenPath;
};
