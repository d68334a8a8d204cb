#pragma once

#include <functional>
#include <memory>

#include <wx/control.h>
#include <wx/timer.h>
#include <wx/xrc/xmlres.h>

// The small up-down arrows beside a numeric edit of the shape dialogs. A press on the upper
// half steps up, on the lower half down, and a held button repeats. The arrows keep no value
// of their own: the edit they belong to holds it, and the owner's step handler moves it
// within the range.
class COrdSpinArrows : public wxControl {
public:
    COrdSpinArrows() = default;
    COrdSpinArrows(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize);
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize);

    void SetRange(int low, int high);
    int GetMin() const { return m_low; }
    int GetMax() const { return m_high; }
    // Called with +1 or -1 for each step.
    void SetStepHandler(std::function<void(int)> handler) { m_onStep = std::move(handler); }
    // One step as a press would make it (also used by the edit's arrow keys).
    void Step(int direction);
    // Up and Down pressed in `edit` step as the arrows do; every other key goes on to the edit.
    void TakeArrowKeysOf(wxWindow& edit);

    bool AcceptsFocus() const override { return false; }

protected:
    wxSize DoGetBestSize() const override;

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnRepeat(wxTimerEvent& event);
    void StopRepeat();

    int m_low = 0;
    int m_high = 100;
    int m_pressed = 0;  // +1 upper, -1 lower, 0 none
    std::function<void(int)> m_onStep;
    std::unique_ptr<wxTimer> m_repeat;

    wxDECLARE_DYNAMIC_CLASS(COrdSpinArrows);
};

// Creates COrdSpinArrows from dialog templates (class "COrdSpinArrows").
class COrdSpinArrowsXmlHandler : public wxXmlResourceHandler {
public:
    wxObject* DoCreateResource() override;
    bool CanHandle(wxXmlNode* node) override;
};
