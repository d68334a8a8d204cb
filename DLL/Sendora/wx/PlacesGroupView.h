#pragma once

#include <vector>

#include <wx/scrolwin.h>

#include "DLL/Sendora/MacUsbListModel.h"

class CFolderListCtrl;
class wxDC;
class wxListEvent;

// The places view of the machine and drive list in its groups, each under its heading and a
// rule ("Machine", then "PC"). The toolkit's list control draws no groups, so while the list
// shows its places in groups this window lies over the list's rows and draws them itself:
// large pictures in lines across in the icon view, small ones one under another in the
// report view. The rows stay the list's own: a click selects the list's row and gives the
// list the focus (its keys work as ever), a double click opens the row through the list's
// own notification, and a right click chooses the row and goes on to the list's context menu.
// The arrow keys, Home and End move the list's selection over the rows as they are drawn here.
class CPlacesGroupView : public wxScrolled<wxWindow> {
public:
    explicit CPlacesGroupView(CFolderListCtrl* list);

    // Shows the list's rows in these groups over the rows' area of the list (below the
    // report's header); no groups hide the view.
    void ShowGroups(std::vector<CMacUsbListModel::Group> groups, const wxRect& area);
    // The row at a point of this window (-1: none), and where a row is shown in this window
    // (empty when it is not).
    long HitRow(const wxPoint& at) const;
    wxRect RowRect(long row) const;

    // Clicks on the view leave the focus with the list.
    bool AcceptsFocus() const override { return false; }

private:
    struct Cell {
        long row = -1;
        wxRect rect;     // the whole cell, in unscrolled coordinates
        wxRect picture;  // where its picture goes
        wxRect label;    // where its name goes
    };
    struct Heading {
        wxString text;
        wxRect rect;
    };

    void Arrange();
    int ArrangeIcons(const std::vector<int>& rows, int top, int width, int textHeight);
    int ArrangeReport(const std::vector<int>& rows, int top, int textHeight);
    void DrawHeading(wxDC& dc, const Heading& heading) const;
    void DrawCell(wxDC& dc, const Cell& cell) const;
    void Select(long row);
    // The row a key moves the selection to from `row` (-1: none chosen), or -1 for a key
    // that does not move it.
    long RowAfterKey(long row, int key) const;
    void Notify(wxEventType type, long row, const wxPoint& at);

    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftDoubleClick(wxMouseEvent& event);
    void OnRightDown(wxMouseEvent& event);
    void OnListSelection(wxListEvent& event);
    void OnListKey(wxKeyEvent& event);

    CFolderListCtrl* m_list;
    std::vector<CMacUsbListModel::Group> m_groups;
    std::vector<Heading> m_headings;
    std::vector<Cell> m_cells;
};
