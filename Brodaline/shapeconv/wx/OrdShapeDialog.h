#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <wx/bitmap.h>
#include <wx/dialog.h>

#include "Brodaline/shapeconv/OrdDialogController.h"

class COrdSpinArrows;
class CRasterCanvas;
class wxBitmapToggleButton;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxPanel;
class wxScrollBar;
class wxStaticText;
class wxTextCtrl;

// Loads the dialog templates of the shape dialogs (once) and the handlers they need.
void InitOrdDialogResources();

// The window of the shape dialog family: the controls of its template, the preview area drawn
// by the stitch renderer, zoom and scrolling, Advanced setting, Invert, Change, dropped files
// and Convert. It forwards its events to its controller and shows what the controller and the
// model hold; each member of the family adds the controls of its shape.
class COrdShapeDialog : public wxDialog, public IOrdDialogView {
public:
    ~COrdShapeDialog() override;

    // Initialises (the dialog closes at once, with wxID_CANCEL, when that fails) and runs
    // the dialog. The dialog never ends with OK; Close is its only exit.
    int ShowModal() override;
    // The same initialisation, then shown without a modal loop (for tests); false when the
    // dialog closed itself.
    bool ShowModeless();

    COrdDialogController& Controller() { return *m_controller; }
    // The pixels per millimetre of the preview's 0.1 mm mapping (the screen's, unless set).
    void SetPixelsPerMm(double pixelsPerMm) { m_pixelsPerMm = pixelsPerMm; }

    // IOrdDialogView.
    void ReadControls() override;
    void WriteControls() override;
    void FocusEdit(int controlId) override;
    void RefreshPreview() override;
    wxWindow* DialogWindow() override { return this; }

protected:
    COrdShapeDialog(wxWindow* parent, const char* templateName, const wxSize& clientSizeInDialogUnits);
    void SetController(COrdDialogController* controller) { m_controller = controller; }

    // What a member of the family adds.
    virtual bool UsesLineZoom() const { return false; }
    // Pictures and events of the shape's controls, before the pattern is loaded.
    virtual void InitShapeControls() {}
    // After the first conversion succeeded.
    virtual void AfterInitialise() {}
    virtual void ReadShape() {}
    virtual void WriteShape() {}
    // The controls that Advanced setting enables and disables.
    virtual std::vector<int> AdvancedControls() const;
    virtual void OnAdvancedSetting();

    // A numeric edit with its arrows: digits only, at most maxChars, bound to value. Typing or a
    // step of the arrows converts again.
    void BindNumber(int editId, int spinId, int& value, int maxChars);
    void BindNumber(int editId, int spinId, double& value, int maxChars);
    // The connection-point fine-tune (edit 1266 with its arrows 1267) of the circle and the
    // ellipse.
    void BindFineTune();
    // Files dropped on the dialog are offered to the controller (not by the template dialog).
    virtual bool AcceptsDroppedFiles() const { return true; }
    // Converts again once the events of the current input have been handled.
    void SchedulePreview();
    void SetSpinRange(int spinId, int low, int high);
    // A group of picture buttons that behave as radio buttons: index 0.. in the order given.
    void BindPictureGroup(const std::vector<int>& ids, const std::vector<int>& pictures, int& choice,
                          std::function<void()> onChoice);
    void SetPictureChoice(const std::vector<int>& ids, int choice);
    // Writes the state of a check box, radio or toggle button only when it changes: set to the
    // state it has, the button is styled anew by the toolkit (its check mark picture drawn
    // again from its source) on every key.
    template <class Button>
    static void WriteCheck(Button* button, bool checked) {
        if (button != nullptr && button->GetValue() != checked) {
            button->SetValue(checked);
        }
    }
    // Writes the text of an edit only when it changes, without a change notification.
    static void WriteEditText(wxTextCtrl* edit, const wxString& text);
    // Converts again on a click (radio buttons, check boxes) or a change (edits).
    void PreviewOnClick(int id);
    void EnableControls(const std::vector<int>& ids, bool enable);
    void ShowControl(int id, bool show);
    wxTextCtrl* Edit(int id) const;
    wxWindow* Control(int id) const { return FindWindow(id); }

    COrdDialogController* m_controller = nullptr;

private:
    struct NumberField {
        int editId;
        int spinId;
        int* value;
        double* real;
        std::optional<int> shown;  // the value the edit last showed or gave

        int Get() const { return value ? *value : static_cast<int>(*real); }
        void Set(int v) const;
    };
    struct PictureGroup {
        std::vector<int> ids;
        int* choice;
    };

    bool Initialise();
    void BindCommonControls();
    void OnPaintPreview();
    void OnScroll(bool horizontal, OrdScrollCode code, int position);
    void OnInvert();
    void OnZoom(bool in);
    void OnSpinStep(const NumberField& field, int direction);
    void BindEdit(int editId, int spinId, int maxChars);
    NumberField* FindNumber(int editId);
    void WriteNumber(NumberField& field);
    // Convert: false, after the number message, while a numeric edit holds no number.
    bool TellEditsWithoutNumber();
    // The number message for the field's edit, which gets the focus with its text selected.
    void TellNoNumber(const NumberField& field);
    void WritePatternLabels();
    void WriteScrollBars();
    void CloseDialog();

    std::vector<NumberField> m_numbers;
    std::vector<PictureGroup> m_pictureGroups;
    wxPanel* m_preview = nullptr;
    std::unique_ptr<CRasterCanvas> m_paintArea;
    wxBitmap m_paintBitmap;
    wxColour m_areaBackground;
    wxStaticText* m_failureText = nullptr;
    wxScrollBar* m_hbar = nullptr;
    wxScrollBar* m_vbar = nullptr;
    double m_pixelsPerMm = 0.0;
    bool m_initialised = false;
    bool m_writing = false;
    bool m_previewPending = false;
    bool m_fineTunePending = false;
    bool m_numberTold = false;  // the number message was shown for the input being handled
};
