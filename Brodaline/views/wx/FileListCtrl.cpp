#include "Brodaline/views/wx/FileListCtrl.h"

#include <algorithm>
#include <map>

#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/settings.h>
#include <wx/time.h>

#include "Brodaline/views/FolderPath.h"
#include "Brodaline/views/LabelLines.h"
#include "Brodaline/views/wx/OpeningClick.h"
#include "platform/EntryNames.h"
#include "platform/wx/WxText.h"

namespace {

const wxColour kBackground(0xFC, 0xFC, 0xFC);
const wxColour kSelectedFill(0xCC, 0xE8, 0xFF);
const wxColour kSelectedBorder(0x99, 0xD1, 0xFF);
const wxColour kHeaderText(0x1E, 0x32, 0x87);
const wxColour kHeaderLine(0xE2, 0xE6, 0xEE);
constexpr int kMargin = 8;
constexpr int kCellPadding = 10;     // the icon spacing: image width + 10 ...
constexpr int kCellHeight = 168;     // ... by 168, or more where two lines of the font need it
constexpr int kHeaderHeight = 34;
constexpr int kImageTop = 4;
constexpr int kLabelGap = 4;         // between the picture and its label
constexpr int kLabelBottom = 2;      // below the label's second line
constexpr int kLabelInset = 4;       // at either side of a label
constexpr long kTypeAheadMillis = 1000;

} // namespace

CFileListCtrl::CFileListCtrl() = default;

CFileListCtrl::~CFileListCtrl() = default;

bool CFileListCtrl::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size) {
    if (!wxScrolled<wxWindow>::Create(parent, id, pos, size, wxVSCROLL | wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE)) {
        return false;
    }
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetBackgroundColour(kBackground);
    SetForegroundColour(*wxBLACK);
    ShowScrollbars(wxSHOW_SB_NEVER, wxSHOW_SB_ALWAYS);
    SetScrollRate(0, 16);
    Bind(wxEVT_PAINT, &CFileListCtrl::OnPaint, this);
    Bind(wxEVT_SIZE, &CFileListCtrl::OnSize, this);
    Bind(wxEVT_LEFT_DOWN, &CFileListCtrl::OnLeftDown, this);
    Bind(wxEVT_LEFT_DCLICK, &CFileListCtrl::OnLeftDoubleClick, this);
    Bind(wxEVT_LEFT_UP, &CFileListCtrl::OnLeftUp, this);
    Bind(wxEVT_KEY_DOWN, &CFileListCtrl::OnKeyDown, this);
    Bind(wxEVT_CHAR, &CFileListCtrl::OnChar, this);
    Bind(wxEVT_SET_FOCUS, &CFileListCtrl::OnFocusChanged, this);
    Bind(wxEVT_KILL_FOCUS, &CFileListCtrl::OnFocusChanged, this);
    m_readStep.SetOwner(this);
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { m_model->ContinueReading(); }, m_readStep.GetId());
    return true;
}

// A cell holds its picture and two lines of label.
wxSize CFileListCtrl::CellSize() const {
    const int twoLines = kImageTop + GetImageSize().y + kLabelGap + 2 * LabelLineHeight() + kLabelBottom;
    return wxSize(GetImageSize().x + kCellPadding, std::max(kCellHeight, twoLines));
}

int CFileListCtrl::LabelLineHeight() const {
    if (m_labelLineHeight == 0) {
        m_labelLineHeight = GetCharHeight();
    }
    return m_labelLineHeight;
}

int CFileListCtrl::LabelWidth() const {
    return CellSize().x - 2 * kLabelInset;
}

int CFileListCtrl::LineHeight(const Line& line) const {
    return line.header ? kHeaderHeight : CellSize().y;
}

int CFileListCtrl::LineTop(std::size_t line) const {
    return line < m_lineTops.size() ? m_lineTops[line] : 0;
}

// Lines of the grid: in the group view a header and the group's rows for every group with
// rows, groups in ascending order; otherwise all rows in the model's order.
void CFileListCtrl::Relayout() {
    ++m_layouts;
    m_lines.clear();
    m_lineTops.clear();
    const std::vector<tagListRow>& rows = m_model ? m_model->Rows() : std::vector<tagListRow>{};
    m_lineOfRow.assign(rows.size(), -1);
    m_columns = std::max(1, (GetClientSize().x - kMargin) / CellSize().x);
    std::map<int, std::vector<int>> groups;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        groups[m_model->IsGroupView() ? rows[r].group : 0].push_back(static_cast<int>(r));
    }
    for (const auto& [group, members] : groups) {
        if (m_model->IsGroupView()) {
            m_lines.push_back({true, group, {}});
        }
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (i % static_cast<std::size_t>(m_columns) == 0) {
                m_lines.push_back({false, group, {}});
            }
            m_lines.back().rows.push_back(members[i]);
            m_lineOfRow[static_cast<std::size_t>(members[i])] = static_cast<int>(m_lines.size() - 1);
        }
    }
    int top = kMargin / 2;
    for (const Line& line : m_lines) {
        m_lineTops.push_back(top);
        top += LineHeight(line);
    }
    SetVirtualSize(GetClientSize().x, top + kMargin);
}

wxRect CFileListCtrl::CellRect(int row) const {
    if (row < 0 || row >= static_cast<int>(m_lineOfRow.size()) || m_lineOfRow[static_cast<std::size_t>(row)] < 0) {
        return wxRect();
    }
    const std::size_t line = static_cast<std::size_t>(m_lineOfRow[static_cast<std::size_t>(row)]);
    const std::vector<int>& members = m_lines[line].rows;
    const int column = static_cast<int>(std::find(members.begin(), members.end(), row) - members.begin());
    return wxRect(kMargin + column * CellSize().x, LineTop(line), CellSize().x, CellSize().y);
}

wxRect CFileListCtrl::GetRowRect(int row) const {
    wxRect rect = CellRect(row);
    if (!rect.IsEmpty()) {
        rect.SetPosition(CalcScrolledPosition(rect.GetPosition()));
    }
    return rect;
}

int CFileListCtrl::HitTestRow(const wxPoint& point) const {
    const wxPoint at = CalcUnscrolledPosition(point);
    for (std::size_t line = 0; line < m_lines.size(); ++line) {
        if (m_lines[line].header || at.y < LineTop(line) || at.y >= LineTop(line) + LineHeight(m_lines[line])) {
            continue;
        }
        const int column = (at.x - kMargin) / CellSize().x;
        if (at.x >= kMargin && column < static_cast<int>(m_lines[line].rows.size())) {
            return m_lines[line].rows[static_cast<std::size_t>(column)];
        }
    }
    return -1;
}

void CFileListCtrl::EnsureRowVisible(int row) {
    const wxRect cell = CellRect(row);
    if (cell.IsEmpty()) {
        return;
    }
    int unitX = 0, unitY = 1;
    GetScrollPixelsPerUnit(&unitX, &unitY);
    unitY = std::max(unitY, 1);
    const int viewTop = GetViewStart().y * unitY, viewHeight = GetClientSize().y;
    if (cell.GetTop() < viewTop) {
        Scroll(-1, cell.GetTop() / unitY);
    } else if (cell.GetBottom() > viewTop + viewHeight) {
        Scroll(-1, (cell.GetBottom() - viewHeight + unitY) / unitY);
    }
}

void CFileListCtrl::RowsChanged() {
    m_labels.clear();
    Relayout();
    Scroll(0, 0);
    Refresh();
    if (wxWindow* parent = GetParent()) {
        // The parent's part above the list (the select view's title) follows the folder.
        parent->RefreshRect(wxRect(0, 0, parent->GetClientSize().x, std::max(GetPosition().y, 1)));
    }
}

void CFileListCtrl::RowsAdded() {
    m_labels.clear();
    Relayout();
    Refresh();
}

// A timer, not a posted call: posted calls queued by posted calls all run in one turn.
bool CFileListCtrl::ContinueReadingLater() {
    if (!m_model || !GetHandle()) {
        return false;
    }
    m_readStep.StartOnce(1);
    return true;
}

void CFileListCtrl::RowImageChanged(int row) {
    const wxRect rect = GetRowRect(row);
    if (!rect.IsEmpty()) {
        RefreshRect(rect, false);
    }
}

void CFileListCtrl::OnSize(wxSizeEvent& event) {
    const int columns = std::max(1, (GetClientSize().x - kMargin) / CellSize().x);
    if (columns != m_columns || m_lines.empty()) {
        Relayout();
    } else {
        SetVirtualSize(GetClientSize().x, GetVirtualSize().y);
    }
    Refresh();
    event.Skip();
}

void CFileListCtrl::DrawHeader(wxDC& dc, const Shown& shown) const {
    dc.SetFont(GetFont().Larger());
    dc.SetTextForeground(kHeaderText);
    const wxSize extent = dc.GetTextExtent(shown.text);
    const int y = shown.rect.y + (kHeaderHeight - extent.y) / 2;
    dc.DrawText(shown.text, kMargin + 4, y);
    dc.SetPen(wxPen(kHeaderLine));
    const int lineY = shown.rect.y + kHeaderHeight / 2;
    dc.DrawLine(kMargin + 4 + extent.x + 8, lineY, shown.rect.width - kMargin, lineY);
}

// The selection frame, the picture and the label of a cell.
void CFileListCtrl::DrawCell(wxDC& dc, const Shown& shown) const {
    const wxRect& cell = shown.rect;
    if (shown.selected) {
        dc.SetPen(wxPen(kSelectedBorder));
        dc.SetBrush(wxBrush(kSelectedFill));
        dc.DrawRectangle(wxRect(cell).Deflate(2));
    }
    if (shown.focused) {
        dc.SetPen(wxPen(wxColour(0x60, 0x60, 0x60), 1, wxPENSTYLE_DOT));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(wxRect(cell).Deflate(1));
    }
    if (const wxBitmap* image = GetImage(shown.image)) {
        dc.DrawBitmap(*image, cell.x + kCellPadding / 2, cell.y + kImageTop, false);
    }
    dc.SetFont(GetFont());
    dc.SetTextForeground(*wxBLACK);
    const Label& label = LabelOf(dc, shown.row, LabelWidth());
    int y = cell.y + kImageTop + GetImageSize().y + kLabelGap;
    for (std::size_t i = 0; i < label.lines.size(); ++i) {
        dc.DrawText(label.lines[i], cell.x + (cell.width - label.widths[i]) / 2, y);
        y += LabelLineHeight();
    }
}

void CFileListCtrl::DrawShown(wxDC& dc, const Shown& shown) const {
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(kBackground));
    dc.DrawRectangle(shown.rect);
    if (shown.row < 0) {
        DrawHeader(dc, shown);
    } else {
        DrawCell(dc, shown);
    }
}

std::vector<CFileListCtrl::Shown> CFileListCtrl::ShownIn(wxDC& dc, const wxRect& update) const {
    std::vector<Shown> shown;
    const wxPoint origin = CalcScrolledPosition(wxPoint(0, 0));
    const int focus = m_model->GetFocusRow();
    const bool hasFocus = HasFocus();
    dc.SetFont(GetFont());  // the labels' measures
    for (std::size_t line = 0; line < m_lines.size(); ++line) {
        const int top = LineTop(line) + origin.y;
        if (top + LineHeight(m_lines[line]) <= update.GetTop() || top > update.GetBottom()) {
            continue;
        }
        if (m_lines[line].header) {
            shown.push_back({wxRect(0, top, GetClientSize().x, kHeaderHeight), -1 - static_cast<int>(line), -1, nullptr,
                             false, false, GetGroupHeaderText(m_lines[line].group)});
            continue;
        }
        for (int row : m_lines[line].rows) {
            wxRect cell = CellRect(row);
            cell.Offset(origin);
            if (!cell.Intersects(update)) {
                continue;
            }
            const tagListRow& data = m_model->Rows()[static_cast<std::size_t>(row)];
            const wxBitmap* image = GetImage(data.image);
            shown.push_back({cell, row, data.image, image ? image->GetRefData() : nullptr, data.selected,
                             row == focus && hasFocus, LabelOf(dc, row, LabelWidth()).Joined()});
        }
    }
    return shown;
}

// Where the list moved or was laid out again, nothing of the picture holds; elsewhere the
// parts it has not shown yet are cleared and the cells and headers that changed drawn again.
void CFileListCtrl::Compose(wxDC& dc, const wxRect& update) {
    const Standing standing{m_layouts, CalcScrolledPosition(wxPoint(0, 0)).y, GetClientSize()};
    if (m_picture.IsNew() || standing != m_pictureStanding) {
        m_pictureStanding = standing;
        m_pictureKnown.Clear();
        m_drawn.clear();
    }
    wxRegion unknown(update);
    unknown.Subtract(m_pictureKnown);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(kBackground));
    for (wxRegionIterator part(unknown); part; ++part) {
        dc.DrawRectangle(part.GetRect());
    }
    for (const Shown& shown : ShownIn(dc, update)) {
        const auto drawn = m_drawn.find(shown.row);
        if (drawn == m_drawn.end() || !(drawn->second == shown) || unknown.Contains(shown.rect) != wxOutRegion) {
            DrawShown(dc, shown);
            m_drawn[shown.row] = shown;
        }
    }
    m_pictureKnown.Union(update);
}

std::vector<wxString> CFileListCtrl::GetRowLabel(int row) {
    if (!m_model || row < 0 || row >= static_cast<int>(m_model->Rows().size())) {
        return {};
    }
    wxClientDC dc(this);
    dc.SetFont(GetFont());
    return LabelOf(dc, row, LabelWidth()).lines;
}

wxString CFileListCtrl::Label::Joined() const {
    wxString text;
    for (const wxString& line : lines) {
        text += line + '\n';
    }
    return text;
}

// Measuring and breaking texts is the dearest part of a paint: each row's label is made once
// per fill and cell width.
const CFileListCtrl::Label& CFileListCtrl::LabelOf(wxDC& dc, int row, int width) const {
    if (m_labels.size() != m_model->Rows().size() || m_labelWidth != width) {
        m_labels.assign(m_model->Rows().size(), Label{});
        m_labelWidth = width;
    }
    Label& label = m_labels[static_cast<std::size_t>(row)];
    if (label.lines.empty()) {
        const auto measure = [&dc](std::u16string_view text) { return dc.GetTextExtent(platform::ToWx(text)).x; };
        const std::u16string name = platform::ShownEntryName(m_model->Rows()[static_cast<std::size_t>(row)].text);
        for (const std::u16string& line : labellines::BreakLabel(name, width, measure)) {
            label.lines.push_back(platform::ToWx(line));
            label.widths.push_back(measure(line));
        }
    }
    return label;
}

// The cells are drawn into a picture kept between paints, and a paint hands the window the
// part it needs: most paints change a few cells or none, and the picture stays where the
// display is, so it does not travel to the display server at every paint.
void CFileListCtrl::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    ++m_paints;
    const wxRect update = GetUpdateClientRect();
    if (!m_model) {
        dc.SetBackground(wxBrush(kBackground));
        dc.Clear();
        return;
    }
    if (!m_picture.Fit(dc, GetClientSize())) {
        // A context that is not cairo's: drawn straight onto the window.
        dc.SetBackground(wxBrush(kBackground));
        dc.Clear();
        for (const Shown& shown : ShownIn(dc, update)) {
            DrawShown(dc, shown);
        }
        return;
    }
    Compose(m_picture.Dc(), update);
    m_picture.CopyTo(dc, update);
}

void CFileListCtrl::OnLeftDown(wxMouseEvent& event) {
    SetFocus();
    m_pressedRow = HitTestRow(event.GetPosition());
    if (m_pressedRow >= 0) {
        if (event.ControlDown()) {
            m_model->ToggleSelected(m_pressedRow);
        } else {
            m_model->SelectOnly(m_pressedRow);
        }
        m_model->SetAnchorRow(m_pressedRow);
        m_model->SetFocusRow(m_pressedRow);
        Refresh();
    }
    event.Skip();
}

// The second press of a double click: when the first click opened its row, the list may show
// another folder by now, and what lies under the pointer there was never clicked; otherwise it
// is a press like any other.
void CFileListCtrl::OnLeftDoubleClick(wxMouseEvent& event) {
    if (m_openedByLastClick) {
        m_pressedRow = -1;
        event.Skip();
        return;
    }
    OnLeftDown(event);
}

// A click opens the clicked row, as the list notifies a click when the button is released.
void CFileListCtrl::OnLeftUp(wxMouseEvent& event) {
    const int row = HitTestRow(event.GetPosition());
    const int pressed = m_pressedRow;
    m_pressedRow = -1;
    m_openedByLastClick = row >= 0 && row == pressed;
    if (m_openedByLastClick) {
        COpeningClick::Remember(event, *this);
        wxBusyCursor wait;
        m_model->ActivateItem(row);
    }
    event.Skip();
}

// Alone a move selects the row it reaches; with Shift the rows from the anchor to it; with Ctrl
// the focus moves and the selection stays (Ctrl+Shift adds the range to the selection).
void CFileListCtrl::MoveFocus(int row, int keys) {
    const int count = static_cast<int>(m_model->Rows().size());
    if (count == 0) {
        return;
    }
    row = std::clamp(row, 0, count - 1);
    const int anchor = m_model->GetAnchorRow();
    if ((keys & wxMOD_SHIFT) && anchor >= 0 && anchor < count) {
        m_model->SelectRows(ShownRange(anchor, row), (keys & wxMOD_CONTROL) != 0);
    } else if (!(keys & wxMOD_CONTROL)) {
        m_model->SelectOnly(row);
        m_model->SetAnchorRow(row);
    }
    m_model->SetFocusRow(row);
    EnsureRowVisible(row);
    Refresh();
}

// The row the same column of the nearest line with rows above (delta -1) or below (+1).
int CFileListCtrl::LineStep(int focus, int delta) const {
    if (focus < 0) {
        return 0;
    }
    const int line = m_lineOfRow[static_cast<std::size_t>(focus)];
    const std::vector<int>& members = m_lines[static_cast<std::size_t>(line)].rows;
    const int column = static_cast<int>(std::find(members.begin(), members.end(), focus) - members.begin());
    for (int l = line + delta; l >= 0 && l < static_cast<int>(m_lines.size()); l += delta) {
        const std::vector<int>& target = m_lines[static_cast<std::size_t>(l)].rows;
        if (!target.empty()) {
            return target[static_cast<std::size_t>(std::min(column, static_cast<int>(target.size()) - 1))];
        }
    }
    return focus;
}

std::vector<int> CFileListCtrl::ShownOrder() const {
    std::vector<int> order;
    for (const Line& l : m_lines) {
        order.insert(order.end(), l.rows.begin(), l.rows.end());
    }
    return order;
}

std::vector<int> CFileListCtrl::ShownRange(int from, int to) const {
    const std::vector<int> order = ShownOrder();
    auto a = std::find(order.begin(), order.end(), from);
    auto b = std::find(order.begin(), order.end(), to);
    if (a == order.end() || b == order.end()) {
        return {to};
    }
    if (b < a) {
        std::swap(a, b);
    }
    return std::vector<int>(a, b + 1);
}

// The row delta places away in the order the grid shows the rows (clamped to the ends).
int CFileListCtrl::LinearStep(int focus, int delta) const {
    if (focus < 0) {
        return 0;
    }
    const std::vector<int> order = ShownOrder();
    const auto at = std::find(order.begin(), order.end(), focus) - order.begin();
    const auto next = std::clamp<std::ptrdiff_t>(at + delta, 0, static_cast<std::ptrdiff_t>(order.size()) - 1);
    return order[static_cast<std::size_t>(next)];
}

void CFileListCtrl::OnKeyDown(wxKeyEvent& event) {
    if (!m_model) {
        event.Skip();
        return;
    }
    const int focus = m_model->GetFocusRow();
    const int all = static_cast<int>(m_model->Rows().size());
    const int keys = event.GetModifiers();
    switch (event.GetKeyCode()) {
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER: {
        wxBusyCursor wait;
        m_model->OnReturn();
        return;
    }
    case WXK_LEFT:
        return MoveFocus(LinearStep(focus, -1), keys);
    case WXK_RIGHT:
        return MoveFocus(LinearStep(focus, 1), keys);
    case WXK_UP:
        return MoveFocus(LineStep(focus, -1), keys);
    case WXK_DOWN:
        return MoveFocus(LineStep(focus, 1), keys);
    case WXK_HOME:
        return MoveFocus(LinearStep(focus, -all), keys);
    case WXK_END:
        return MoveFocus(LinearStep(focus, all), keys);
    default:
        event.Skip();
    }
}

void CFileListCtrl::OnChar(wxKeyEvent& event) {
    const wxChar c = static_cast<wxChar>(event.GetUnicodeKey());
    if (!m_model || c == WXK_NONE) {
        event.Skip();
        return;
    }
    if (c == ' ' || c == WXK_BACK) {
        wxBusyCursor wait;
        m_model->OnChar(static_cast<char16_t>(c));
        return;
    }
    if (c >= ' ') {
        TypeAhead(c);
        return;
    }
    event.Skip();
}

// Typed letters within a second of each other find the next row whose text begins with them.
void CFileListCtrl::TypeAhead(wxChar c) {
    const wxLongLong now = wxGetLocalTimeMillis();
    const bool continuing = now - m_typedAt < kTypeAheadMillis;
    m_typed = continuing ? m_typed + c : wxString(c);
    m_typedAt = now;
    const std::u16string prefix = platform::FromWx(m_typed);
    const std::vector<tagListRow>& rows = m_model->Rows();
    const int count = static_cast<int>(rows.size());
    const int start = std::max(0, m_model->GetFocusRow() + (continuing ? 0 : 1));
    for (int i = 0; i < count; ++i) {
        const int row = (start + i) % count;
        const std::u16string& text = rows[static_cast<std::size_t>(row)].text;
        if (text.size() >= prefix.size() && folderpath::EqualsNoCase(std::u16string_view(text).substr(0, prefix.size()), prefix)) {
            MoveFocus(row);
            return;
        }
    }
}

void CFileListCtrl::OnFocusChanged(wxFocusEvent& event) {
    Refresh();
    event.Skip();
}
