/*
 * Hosts the design file list under a title line and keeps list, folder tree and main frame in
 * step. Showing the view links the tree with the list, and showing or hiding it tells the host to
 * do the same with its Folders pane. A chosen design arrives as an event and goes to the host,
 * whose answer is kept as the last choice. Re-entering a folder and drive changes both work by
 * setting or refreshing the list model's folder.
 */
#include "Brodaline/views/wx/EmbSelectView.h"

#include <wx/dcclient.h>

#include "Brodaline/views/FolderPath.h"
#include "Brodaline/views/wx/BrowserPictures.h"
#include "Brodaline/views/wx/DesignChosenEvent.h"
#include "Brodaline/views/wx/FolderTreeCtrl.h"
#include "Brodaline/res/BrodalineTexts.h"
#include "Brodaline/res/Resource.h"
#include "platform/wx/WxText.h"

namespace {

const wxColour kBackground(0xFC, 0xFC, 0xFC);
// The title's Arial is 22 pixels from the top of its ascent to the bottom of its descent, the
// height of the title line; its em is 1 / 1.117 of that for Arial, 20 pixels.
constexpr int kTitleCellHeight = 22;
// Adding half the divisor rounds to the nearest pixel: 22558 / 1117 gives 20, where 22000 / 1117
// would be cut to 19.
constexpr int kTitleEmPixels = (kTitleCellHeight * 1000 + 1117 / 2) / 1117;

} // namespace

// The title and list are child windows, which wx destroys with their parent, so the plain pointers
// are never deleted here. The host is held by reference and must outlive the view.
CEmbSelectView::CEmbSelectView(wxWindow* parent, wxWindowID id, IDesignSelectHost& host, IPlacesProvider& places,
                               std::vector<machine_hoop_info> hoops, std::unique_ptr<CImageMakeThread> worker)
    : wxWindow(parent, id, wxDefaultPosition, wxDefaultSize, wxCLIP_CHILDREN | wxFULL_REPAINT_ON_RESIZE),
      m_host(host), m_titleFont(browserpictures::ArialOfEmPixels(kTitleEmPixels)),
      m_title(new wxStaticText(this, kTitleId, "", wxPoint(15, 15), wxSize(100, kTitleCellHeight),
                               wxST_ELLIPSIZE_MIDDLE | wxST_NO_AUTORESIZE)),
      m_list(new CEmbFileListCtrl(places, std::move(hoops), std::move(worker))) {
    SetBackgroundColour(kBackground);
    m_title->SetFont(m_titleFont);
    m_title->SetBackgroundColour(kBackground);
    m_title->SetForegroundColour(*wxBLACK);
    m_list->Create(this, kListId);
    // The model's first refresh waits until the list has its window.
    m_list->List().Refresh();
    Bind(wxEVT_SIZE, &CEmbSelectView::OnSize, this);
    Bind(wxEVT_PAINT, &CEmbSelectView::OnPaint, this);
    Bind(wxEVT_SHOW, &CEmbSelectView::OnShow, this);
    Bind(wxEVT_SET_FOCUS, &CEmbSelectView::OnSetFocus, this);
    Bind(EVT_DESIGN_FILE_CHOSEN, &CEmbSelectView::OnDesignChosen, this);
}

void CEmbSelectView::SetFolderTree(CFolderTreeCtrl* tree) {
    m_tree = tree;
    // A hidden view only remembers the tree; OnShow links it later.
    if (IsShownOnScreen()) {
        LinkTree();
    }
}

void CEmbSelectView::LinkTree() {
    if (m_tree) {
        m_tree->LinkFileList(m_list);
    }
}

// In a client area of 800 x 600 the list gets 798 x 548 at (1, 51), which leaves a one-pixel edge
// at the left, right and bottom. Widths and heights stop at 0 when the window is smaller than the
// margins.
void CEmbSelectView::OnSize(wxSizeEvent& event) {
    const wxSize client = GetClientSize();
    m_title->SetSize(15, 15, std::max(0, client.x - 30), kTitleCellHeight);
    m_list->SetSize(1, 51, std::max(0, client.x - 2), std::max(0, client.y - 52));
    event.Skip();
}

// The title follows the list: the list repaints its parent after every refresh.
void CEmbSelectView::OnPaint(wxPaintEvent&) {
    // wx needs a paint context in every paint handler, even though nothing is drawn with it here.
    wxPaintDC dc(this);
    const wxString title = platform::ToWx(List().GetFolderTitle());
    // Setting the label can cause another repaint, so it is set only when the text differs.
    if (m_title->GetLabel() != title) {
        m_title->SetLabel(title);
    }
}

void CEmbSelectView::OnShow(wxShowEvent& event) {
    event.Skip();
    if (event.IsShown()) {
        LinkTree();
    }
    m_host.ShowFoldersPane(event.IsShown());
    // A list whose thumbnail worker did not start says so once, the first time it is shown.
    if (event.IsShown() && !m_list->DrawsThumbnails() && !m_toldNoThumbnails) {
        m_toldNoThumbnails = true;
        // CallAfter lets the show event finish before the message box opens. The flag is set
        // first, so a second show event meanwhile adds no second message.
        CallAfter([] { ShowResMessage(IDS_NO_THUMBNAIL_WORKER, IDS_WARNING, platform::MessageIcon::Warning); });
    }
}

// The view takes no keys itself; focus given to it goes on to the list.
void CEmbSelectView::OnSetFocus(wxFocusEvent&) {
    m_list->SetFocus();
}

void CEmbSelectView::OnDesignChosen(CDesignChosenEvent& event) {
    // The leading :: picks the free function; without it the name would mean this handler.
    m_lastChoice = ::OnDesignChosen(m_host, event.GetFile());
}

// The order of the tests matters: kinds 2 to 6 reach the second test only if the first has not
// taken them, and they go back to the root list. Other kinds keep their folder while it exists and
// otherwise fall back to the PC list. The range tests rely on the numeric order of the FILE_KIND_
// constants.
void CEmbSelectView::ReenterLastFolder() {
    CEmbFileListModel& list = List();
    const int kind = list.GetKind();
    if (kind == FILE_KIND_ROOT || kind == FILE_KIND_PC || (kind >= FILE_KIND_DESKTOP && kind <= FILE_KIND_FIXED)) {
        list.SetFolder(kind, list.GetPath(), list.GetDepth());
    } else if (kind >= 2 && kind <= 6) {
        list.SetFolder(FILE_KIND_ROOT, u"", 0);
    } else if (folderpath::IsFolder(list.GetPath())) {
        list.SetFolder(kind, list.GetPath(), list.GetDepth());
    } else {
        list.SetFolder(FILE_KIND_PC, u"", 0);
    }
    if (m_tree) {
        m_tree->RefreshDrives();
    }
}

bool CEmbSelectView::OnDriveChange(unsigned bits) {
    CEmbFileListModel& list = List();
    const bool rootList = list.GetKind() == FILE_KIND_ROOT || list.GetKind() == FILE_KIND_PC;
    // The media bit is tested first because its branch also does the root refresh of the drives
    // bit: with both set (3), the list is refreshed once.
    if (bits & kMediaChanged) {
        if (rootList) {
            list.Refresh();
        } else if ((list.GetKind() == FILE_KIND_CDROM || list.GetKind() == FILE_KIND_REMOVABLE) &&
                   !folderpath::IsFolder(list.GetPath())) {
            list.SetFolder(FILE_KIND_PC, u"", 0);
        }
        if (m_tree) {
            m_tree->RefreshDrives();
        }
        return true;
    }
    if (bits & kDrivesChanged) {
        if (rootList) {
            list.Refresh();
        }
        return true;
    }
    return false;
}
