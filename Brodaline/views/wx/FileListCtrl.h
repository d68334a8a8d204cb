#pragma once

#include <unordered_map>
#include <vector>

#include <wx/bitmap.h>
#include <wx/region.h>
#include <wx/scrolwin.h>
#include <wx/timer.h>

#include "Brodaline/views/FileListModel.h"
#include "Brodaline/views/wx/WindowPicture.h"

// The window of a browser list: an icon grid of the model's rows, in groups with a header
// each when the model asks for the group view (the platform's list control has no groups
// here). A click opens a row; Enter and Space open the focused selected row, Backspace goes
// up, arrows move the focus (with Shift selecting a range, with Ctrl leaving the selection
// alone), typed letters find a row by its text.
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
    // The lines of a row's label as the list draws them.
    std::vector<wxString> GetRowLabel(int row);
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
    // A row's label in one or two lines, each with its width.
    struct Label {
        std::vector<wxString> lines;  // empty: not measured yet
        std::vector<int> widths;
        wxString Joined() const;
    };
    struct Line {
        bool header = false;
        int group = 0;
        std::vector<int> rows;
    };
    // What a place of the kept picture shows: a cell (row >= 0) or a group's header.
    struct Shown {
        wxRect rect;  // in client coordinates
        int row = -1;
        int image = -1;
        const void* picture = nullptr;  // the image's pixels
        bool selected = false;
        bool focused = false;
        wxString text;
        bool operator==(const Shown& other) const = default;
    };
    // Where the list stands: the picture's pixels hold for one of these.
    struct Standing {
        int layout = 0;
        int top = 0;
        wxSize client;
        bool operator==(const Standing& other) const = default;
    };

    void Relayout();
    wxSize CellSize() const;
    int LabelWidth() const;
    int LabelLineHeight() const;
    int LineTop(std::size_t line) const;
    int LineHeight(const Line& line) const;
    wxRect CellRect(int row) const;  // in unscrolled coordinates
    void MoveFocus(int row, int keys = 0);
    // The rows in the order the grid shows them, and those from one row to another in it.
    std::vector<int> ShownOrder() const;
    std::vector<int> ShownRange(int from, int to) const;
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
    // The cells and headers a rectangle of the client meets, as they are now.
    std::vector<Shown> ShownIn(wxDC& dc, const wxRect& update) const;
    // Brings the kept picture up to date within a rectangle of the client: only the cells and
    // headers that changed since they were drawn into it are drawn again.
    void Compose(wxDC& dc, const wxRect& update);
    void DrawShown(wxDC& dc, const Shown& shown) const;
    void DrawHeader(wxDC& dc, const Shown& shown) const;
    void DrawCell(wxDC& dc, const Shown& shown) const;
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
    mutable int m_labelLineHeight = 0;  // measured once, in the list's font
    int m_layouts = 0;  // how often the grid was laid out
    CWindowPicture m_picture;
    Standing m_pictureStanding;
    wxRegion m_pictureKnown;                  // where the picture's pixels hold
    std::unordered_map<int, Shown> m_drawn;  // by row, headers by -1 - line
    wxTimer m_readStep;   // the next step of the folder's reading
};
