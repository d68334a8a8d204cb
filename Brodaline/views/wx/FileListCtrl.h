#pragma once

#include <vector>

#include <wx/bitmap.h>
#include <wx/scrolwin.h>
#include <wx/timer.h>

#include "Brodaline/views/FileListModel.h"

// The window of a browser list: an icon grid of the model's rows, in groups with a header
// each when the model asks for the group view (the platform's list control has no groups
// here). A click opens a row; Enter and Space open the focused selected row, Backspace goes
// up, arrows move the focus, typed letters find a row by its text.
class CFileListCtrl : public wxScrolled<wxWindow> {
public:
    CFileListCtrl();
    ~CFileListCtrl() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize);

    CFileListModel& Model() { return *m_model; }

    // The row at a point of the client area, or -1; a row's rectangle in client coordinates
    // (empty when it has none).
    int HitTestRow(const wxPoint& point) const;
    wxRect GetRowRect(int row) const;
    void EnsureRowVisible(int row);
    // How often the list was painted (for measuring).
    long GetPaintCount() const { return m_paints; }

protected:
    // The model is owned by the derived list, which attaches it once constructed and makes
    // itself the model's view, passing the two notifications below on.
    void AttachModel(CFileListModel* model) { m_model = model; }
    void RowsChanged();
    void RowImageChanged(int row);
    // More rows of the folder being read: laid out again where the list stands.
    void RowsAdded();
    // The model's next reading step, on a later turn of the event loop.
    bool ContinueReadingLater();

    // The picture of an image index (null when none), its size, and a group's header text.
    virtual const wxBitmap* GetImage(int index) const = 0;
    virtual wxSize GetImageSize() const = 0;
    virtual wxString GetGroupHeaderText(int group) const = 0;


private:
    struct Label {
        wxString text;
        int width = -1;  // -1: not measured yet
    };
    struct Line {
        bool header = false;
        int group = 0;
        std::vector<int> rows;
    };

    void Relayout();
    wxSize CellSize() const;
    int LineTop(std::size_t line) const;
    int LineHeight(const Line& line) const;
    wxRect CellRect(int row) const;  // in unscrolled coordinates
    void MoveFocus(int row);
    int LineStep(int focus, int delta) const;
    int LinearStep(int focus, int delta) const;
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnLeftDoubleClick(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnFocusChanged(wxFocusEvent& event);
    void TypeAhead(wxChar c);
    void DrawHeader(wxDC& dc, const Line& line, int top) const;
    // A cell's selection frame and picture, shifted by offset; its label.
    void DrawCellPicture(wxDC& dc, int row, const wxPoint& offset) const;
    void DrawCellLabel(wxDC& dc, int row) const;
    void DrawPictures(wxDC& dc, const std::vector<int>& rows, const wxRect& update);
    const Label& LabelOf(wxDC& dc, int row, int width) const;

    CFileListModel* m_model = nullptr;
    std::vector<Line> m_lines;
    std::vector<int> m_lineOfRow;
    std::vector<int> m_lineTops;
    int m_columns = 1;
    int m_pressedRow = -1;
    bool m_openedByLastClick = false;  // the last release opened a row
    wxString m_typed;
    wxLongLong m_typedAt = 0;
    long m_paints = 0;
    mutable std::vector<Label> m_labels;
    mutable int m_labelWidth = 0;
    wxBitmap m_pictures;  // the buffer the pictures of a paint are gathered in
    wxTimer m_readStep;   // the next step of the folder's reading
};
