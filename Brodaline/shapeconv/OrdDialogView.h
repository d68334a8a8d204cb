#pragma once

class wxWindow;

// What a shape dialog's window does for its controller.
class IOrdDialogView {
public:
    virtual ~IOrdDialogView() = default;
    // Moves the controls' values into the model; an edit without a number leaves its value as
    // it was.
    virtual void ReadControls() = 0;
    // Moves the model's values and the controller's texts and states into the controls,
    // without change notifications.
    virtual void WriteControls() = 0;
    // Gives the edit the focus with its whole text selected.
    virtual void FocusEdit(int controlId) = 0;
    virtual void RefreshPreview() = 0;
    // The dialog's window: the owner of the open-file dialog.
    virtual wxWindow* DialogWindow() = 0;
};
