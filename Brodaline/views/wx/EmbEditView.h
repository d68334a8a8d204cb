#pragma once

#include <memory>

#include "Brodaline/views/EmbEditViewModel.h"
#include "Brodaline/views/wx/EmbView.h"

class CDesignListCtrl;
class IEditScreenFrame;
class IEditViewDocument;

// The edit screen's view: the hoop of the layout document with every placed design, the
// selection frames and the rubber band. Mouse, keys and touch gestures go to its model, which
// edits the layout through the document's layout controller and records each edit in the undo
// history.
class CEmbEditView : public CEmbView {
public:
    CEmbEditView(wxWindow* parent, const tagEditViewSettings& settings, wxWindowID id = wxID_ANY);
    ~CEmbEditView() override;

    CEmbEditViewModel& Model() { return *m_edit; }

    // The layout document and the main frame (either may be null).
    void Attach(IEditViewDocument* document, IEditScreenFrame* frame) { m_edit->Attach(document, frame); }
    // The document was attached for the first time, and it changed: the frame repaints.
    void OnInitialUpdate() { m_edit->OnInitialUpdate(); }
    void OnUpdate() { m_edit->OnUpdate(); }
    // Links the Design List and this view both ways when the view is activated (null unlinks);
    // each side holds the other weakly, so whichever window goes first unlinks itself.
    void LinkDesignList(CDesignListCtrl* list);
    CDesignListCtrl* GetDesignList() const;

protected:
    void OnClientSize(const ViewSize& client) override;
    WheelAction OnWheel(int rotation, unsigned keys) override;

private:
    static ViewPoint PointOf(const wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnLeftDoubleClick(wxMouseEvent& event);
    void OnRightDown(wxMouseEvent& event);
    void OnRightUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnSetCursor(wxSetCursorEvent& event);
    void OnKey(wxKeyEvent& event);
    void OnShow(wxShowEvent& event);
    void OnGestureRotate(wxRotateGestureEvent& event);
    void OnGesturePan(wxPanGestureEvent& event);

    class DesignListLink;

    CEmbEditViewModel* m_edit;
    std::unique_ptr<DesignListLink> m_listLink;
};
