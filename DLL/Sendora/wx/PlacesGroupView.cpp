/*
 * Turns groups of list rows into a layout of headings and cells, which painting, hit tests and key
 * moves then read. The layout is in unscrolled coordinates, so mouse points are converted on the
 * way in and places on the way out. No selection is kept here: Select changes the list's own, and
 * the list's events come back to OnListSelection for a repaint. Cells hold row numbers and
 * measured names, so ShowGroups has to run again after the rows or the view mode change; a change
 * of size arranges anew by itself.
 */
#include "DLL/Sendora/wx/PlacesGroupView.h"

#include <algorithm>
#include <cstdlib>

#include <wx/dcbuffer.h>
#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/settings.h>

#include "DLL/Sendora/wx/FolderListCtrl.h"
#include "platform/wx/WxText.h"

namespace {

constexpr int kMargin = 6;
constexpr int kCellWidth = 75;  // the list's icon spacing across
constexpr int kLargeSide = 48;
constexpr int kSmallSide = 16;
constexpr int kGap = 4;
constexpr int kReportIndent = 12;
const wxColour kHeadingColour(11, 47, 132);  // dark blue

} // namespace

CPlacesGroupView::CPlacesGroupView(CFolderListCtrl* list) : m_list(list) {
    Create(list, wxID_ANY, wxPoint(0, 0), list->GetClientSize(), wxBORDER_NONE | wxVSCROLL, "placesGroups");
    // wxAutoBufferedPaintDC in OnPaint needs this style, and OnPaint then has to fill the whole
    // background itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // No scrolling across; down, one scroll unit is 8 pixels, the number OnListKey divides by.
    SetScrollRate(0, 8);
    Hide();
    Bind(wxEVT_PAINT, &CPlacesGroupView::OnPaint, this);
    Bind(wxEVT_SIZE, &CPlacesGroupView::OnSize, this);
    Bind(wxEVT_LEFT_DOWN, &CPlacesGroupView::OnLeftDown, this);
    Bind(wxEVT_LEFT_DCLICK, &CPlacesGroupView::OnLeftDoubleClick, this);
    Bind(wxEVT_RIGHT_DOWN, &CPlacesGroupView::OnRightDown, this);
    // The list's own keys move its selection: drawn here as well.
    list->Bind(wxEVT_LIST_ITEM_SELECTED, &CPlacesGroupView::OnListSelection, this);
    list->Bind(wxEVT_LIST_ITEM_DESELECTED, &CPlacesGroupView::OnListSelection, this);
    list->Bind(wxEVT_LIST_ITEM_FOCUSED, &CPlacesGroupView::OnListSelection, this);
    // The keys reach the list's window of rows (its first), which lays its rows out as it
    // would without groups: the keys that move over rows are taken here while the groups show.
    for (wxWindow* child : list->GetChildren()) {
        // Only the children that exist now get the handler, so the list must already have made its
        // window of rows.
        child->Bind(wxEVT_KEY_DOWN, &CPlacesGroupView::OnListKey, this);
    }
}

void CPlacesGroupView::ShowGroups(std::vector<CMacUsbListModel::Group> groups, const wxRect& area) {
    m_groups = std::move(groups);
    // Emptying the layout too keeps HitRow and RowRect from finding rows of the groups shown
    // before.
    if (m_groups.empty()) {
        m_headings.clear();
        m_cells.clear();
        Hide();
        return;
    }
    SetSize(area);
    // Names are measured in this window's font, so the list's font is taken over before arranging.
    // Arrange is called here as well because SetSize need not bring a size event when the area is
    // unchanged.
    SetFont(m_list->GetFont());
    Arrange();
    Show();
    Raise();
    Refresh();
}

void CPlacesGroupView::Arrange() {
    m_headings.clear();
    m_cells.clear();
    const int width = std::max(GetClientSize().x, kCellWidth + 2 * kMargin);
    const int textHeight = GetCharHeight();
    int top = kMargin;
    for (const auto& group : m_groups) {
        const wxString heading = platform::ToWx(group.heading);
        m_headings.push_back({heading, wxRect(kMargin, top, width - 2 * kMargin, textHeight)});
        top += textHeight + kGap;
        top = m_list->IsReportView() ? ArrangeReport(group.rows, top, textHeight)
                                     : ArrangeIcons(group.rows, top, width, textHeight);
        top += kMargin;
    }
    SetVirtualSize(width, top);
}

// Fills lines from left to right and returns the top for what follows. With a width of 240 and
// names that fit 75 pixels, cells start at 6, 81 and 156; a fourth would end at 231 + 75 = 306,
// past 234, so it starts the next line.
int CPlacesGroupView::ArrangeIcons(const std::vector<int>& rows, int top, int width, int textHeight) {
    const int height = kGap + kLargeSide + kGap + textHeight + kGap;
    int x = kMargin;
    for (const int row : rows) {
        const int labelWidth = GetTextExtent(m_list->GetItemText(row)).x;
        const int cellWidth = std::max(kCellWidth, labelWidth + 2 * kGap);
        // The first cell of a line is never moved down, so a name wider than the window leaves no
        // empty line above it.
        if (x > kMargin && x + cellWidth > width - kMargin) {
            x = kMargin;
            top += height;
        }
        Cell cell;
        cell.row = row;
        cell.rect = wxRect(x, top, cellWidth, height);
        cell.picture = wxRect(x + (cellWidth - kLargeSide) / 2, top + kGap, kLargeSide, kLargeSide);
        // Two pixels more on each side of the name for the selection bar; DrawCell starts the text
        // 2 pixels in to match.
        cell.label = wxRect(x + (cellWidth - labelWidth) / 2 - 2, cell.picture.GetBottom() + kGap, labelWidth + 4,
                            textHeight);
        m_cells.push_back(cell);
        x += cellWidth;
    }
    // Here top is still that of the last line, so its height is added; a group without rows takes
    // none.
    return rows.empty() ? top : top + height;
}

// One row a line. With text 16 high a line is 16 + 4 = 20, the picture spans 12 to 27 across and
// the label starts at 27 + 1 + 4 = 32. The 1 is added because GetRight gives the last pixel inside
// the rectangle.
int CPlacesGroupView::ArrangeReport(const std::vector<int>& rows, int top, int textHeight) {
    const int height = std::max(kSmallSide, textHeight) + kGap;
    for (const int row : rows) {
        const int labelWidth = GetTextExtent(m_list->GetItemText(row)).x;
        Cell cell;
        cell.row = row;
        cell.picture = wxRect(kReportIndent, top + (height - kSmallSide) / 2, kSmallSide, kSmallSide);
        cell.label = wxRect(cell.picture.GetRight() + 1 + kGap, top + (height - textHeight) / 2, labelWidth + 4,
                            textHeight);
        cell.rect = wxRect(kReportIndent, top, cell.label.GetRight() + 1 - kReportIndent, height);
        m_cells.push_back(cell);
        top += height;
    }
    return top;
}

long CPlacesGroupView::HitRow(const wxPoint& at) const {
    const wxPoint unscrolled = CalcUnscrolledPosition(at);
    for (const Cell& cell : m_cells) {
        // Only the picture and the name count; a click on the rest of a cell is a click on empty
        // ground.
        if (cell.picture.Contains(unscrolled) || cell.label.Contains(unscrolled)) {
            return cell.row;
        }
    }
    return -1;
}

wxRect CPlacesGroupView::RowRect(long row) const {
    for (const Cell& cell : m_cells) {
        if (cell.row == row) {
            return wxRect(CalcScrolledPosition(cell.picture.GetPosition()), cell.picture.GetSize());
        }
    }
    return {};
}

void CPlacesGroupView::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    DoPrepareDC(dc);
    dc.SetBackground(wxBrush(m_list->GetBackgroundColour()));
    dc.Clear();
    dc.SetFont(GetFont());
    for (const Heading& heading : m_headings) {
        DrawHeading(dc, heading);
    }
    for (const Cell& cell : m_cells) {
        DrawCell(dc, cell);
    }
}

void CPlacesGroupView::DrawHeading(wxDC& dc, const Heading& heading) const {
    dc.SetTextForeground(kHeadingColour);
    dc.DrawText(heading.text, heading.rect.GetPosition());
    const int textWidth = dc.GetTextExtent(heading.text).x;
    const int y = heading.rect.y + heading.rect.height / 2;
    dc.SetPen(wxPen(wxColour(176, 190, 218)));
    dc.DrawLine(heading.rect.x + textWidth + kGap + 2, y, heading.rect.GetRight(), y);
}

void CPlacesGroupView::DrawCell(wxDC& dc, const Cell& cell) const {
    const bool report = m_list->IsReportView();
    if (wxImageList* pictures = m_list->GetImageList(report ? wxIMAGE_LIST_SMALL : wxIMAGE_LIST_NORMAL)) {
        const int image = m_list->ItemImage(cell.row);
        if (image >= 0 && image < pictures->GetImageCount()) {
            pictures->Draw(image, dc, cell.picture.x, cell.picture.y, wxIMAGELIST_DRAW_TRANSPARENT);
        }
    }
    const bool selected = (m_list->GetItemState(cell.row, wxLIST_STATE_SELECTED) & wxLIST_STATE_SELECTED) != 0;
    if (selected) {
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT)));
        dc.DrawRectangle(cell.label);
    }
    dc.SetTextForeground(wxSystemSettings::GetColour(selected ? wxSYS_COLOUR_HIGHLIGHTTEXT : wxSYS_COLOUR_LISTBOXTEXT));
    dc.DrawText(m_list->GetItemText(cell.row), cell.label.x + 2, cell.label.y);
}

void CPlacesGroupView::Select(long row) {
    for (long i = m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); i >= 0;
         i = m_list->GetNextItem(i, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED)) {
        if (i != row) {
            m_list->SetItemState(i, 0, wxLIST_STATE_SELECTED);
        }
    }
    if (row >= 0) {
        m_list->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                             wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    }
    m_list->SetFocus();
    Refresh();
}

long CPlacesGroupView::RowAfterKey(long row, int key) const {
    if (m_cells.empty()) {
        return -1;
    }
    const auto at = std::find_if(m_cells.begin(), m_cells.end(), [row](const Cell& c) { return c.row == row; });
    // With nothing selected, or a selected row outside the groups, the keys other than End go to
    // the first cell. After this only End can arrive without a cell found, and it returns before
    // that cell would be read.
    if (key == WXK_HOME || key == WXK_NUMPAD_HOME || (at == m_cells.end() && key != WXK_END && key != WXK_NUMPAD_END)) {
        return m_cells.front().row;
    }
    const std::size_t index = static_cast<std::size_t>(at - m_cells.begin());
    switch (key) {
    case WXK_END:
    case WXK_NUMPAD_END: return m_cells.back().row;
    case WXK_LEFT:
    // Cells are stored in drawing order, so neighbours in the vector share a line when their tops
    // agree; at either end of a line the row stays as it is.
    case WXK_NUMPAD_LEFT: return index > 0 && m_cells[index - 1].rect.y == at->rect.y ? m_cells[index - 1].row : row;
    case WXK_RIGHT:
    case WXK_NUMPAD_RIGHT:
        return index + 1 < m_cells.size() && m_cells[index + 1].rect.y == at->rect.y ? m_cells[index + 1].row : row;
    default: break;
    }
    // Left and right stay in the line; up and down go to the nearest cell across in the line
    // above or below.
    const bool down = key == WXK_DOWN || key == WXK_NUMPAD_DOWN;
    const int y = at->rect.y;
    const int middle = at->rect.x + at->rect.width / 2;
    const Cell* best = nullptr;
    for (const Cell& c : m_cells) {
        const bool beyond = down ? c.rect.y > y : c.rect.y < y;
        if (!beyond) {
            continue;
        }
        const bool nearerLine = !best || (down ? c.rect.y < best->rect.y : c.rect.y > best->rect.y);
        const bool sameLine = best && c.rect.y == best->rect.y;
        const auto distance = [middle](const Cell& cell) { return std::abs(cell.rect.x + cell.rect.width / 2 - middle); };
        // A nearer line wins first, then the nearer middle. From a middle of 118, with cells below
        // centred at 60 and 151, the distances are 58 and 33, so the second is taken; on a tie the
        // earlier one stays. With no line beyond, the row does not move.
        if (nearerLine || (sameLine && distance(c) < distance(*best))) {
            best = &c;
        }
    }
    return best ? best->row : row;
}

void CPlacesGroupView::OnListKey(wxKeyEvent& event) {
    static constexpr int kMoves[] = {WXK_LEFT, WXK_RIGHT, WXK_UP, WXK_DOWN, WXK_HOME, WXK_END,
                                     WXK_NUMPAD_LEFT, WXK_NUMPAD_RIGHT, WXK_NUMPAD_UP, WXK_NUMPAD_DOWN,
                                     WXK_NUMPAD_HOME, WXK_NUMPAD_END};
    const int key = event.GetKeyCode();
    // These go on to the list. A key handled below is not skipped, or the list would move the
    // selection a second time by its own layout.
    if (!IsShown() || event.AltDown() || std::find(std::begin(kMoves), std::end(kMoves), key) == std::end(kMoves)) {
        event.Skip();
        return;
    }
    const long row = RowAfterKey(m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED), key);
    if (row >= 0) {
        Select(row);
        const wxRect shown = RowRect(row);
        if (!shown.IsEmpty() && !wxRect(GetClientSize()).Contains(shown)) {
            // Scroll counts in units of 8 pixels: a picture at 100 gives 12, so the view starts at
            // 96, just above it.
            Scroll(-1, CalcUnscrolledPosition(shown.GetPosition()).y / 8);
        }
    }
}

// Sent in the list's name and handled before this returns, so handlers bound to the list see it as
// its own; only the index and the point are filled in.
void CPlacesGroupView::Notify(wxEventType type, long row, const wxPoint& at) {
    wxListEvent event(type, m_list->GetId());
    event.SetEventObject(m_list);
    event.SetIndex(row);
    event.SetPoint(at);
    m_list->GetEventHandler()->ProcessEvent(event);
}

void CPlacesGroupView::OnSize(wxSizeEvent& event) {
    Arrange();
    Refresh();
    event.Skip();
}

void CPlacesGroupView::OnLeftDown(wxMouseEvent& event) {
    Select(HitRow(event.GetPosition()));
    event.Skip();  // the dialog's click follows
}

void CPlacesGroupView::OnLeftDoubleClick(wxMouseEvent& event) {
    const long row = HitRow(event.GetPosition());
    if (row >= 0) {
        Select(row);
        Notify(wxEVT_LIST_ITEM_ACTIVATED, row, event.GetPosition());
    }
}

void CPlacesGroupView::OnRightDown(wxMouseEvent& event) {
    const long row = HitRow(event.GetPosition());
    // Selecting first lets the handlers find the row already chosen; a click on empty ground
    // clears the selection and sends no notification.
    Select(row);
    if (row >= 0) {
        Notify(wxEVT_LIST_ITEM_RIGHT_CLICK, row, event.GetPosition());
    }
    event.Skip();  // the toolkit's context menu event follows, as on the list's own rows
}

void CPlacesGroupView::OnListSelection(wxListEvent& event) {
    event.Skip();
    if (IsShown()) {
        Refresh();
    }
}
