#include "Brodaline/views/wx/EmbFileListCtrl.h"

#include "Brodaline/views/wx/BrowserPictures.h"
#include "Brodaline/views/wx/DesignChosenEvent.h"
#include "Brodaline/views/wx/ThumbnailReadyEvent.h"
#include "platform/wx/WxText.h"

wxDEFINE_EVENT(EVT_DESIGN_FILE_CHOSEN, CDesignChosenEvent);
wxDEFINE_EVENT(EVT_THUMBNAIL_READY, CThumbnailReadyEvent);

namespace {

// How long the thumbnail chain may keep the main thread in one turn of the event loop.
constexpr std::chrono::milliseconds kThumbnailTurnBudget(4);

} // namespace

CEmbFileListCtrl::CEmbFileListCtrl(IPlacesProvider& places, std::vector<machine_hoop_info> hoops,
                                   std::unique_ptr<CImageMakeThread> worker)
    : m_list(places, std::move(hoops), std::move(worker)) {
    AttachModel(&m_list);
    m_list.SetView(this);
}

CEmbFileListCtrl::~CEmbFileListCtrl() {
    // The worker stops (and reports nothing more) with the model, before the window goes.
}

bool CEmbFileListCtrl::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size) {
    if (!CFileListCtrl::Create(parent, id, pos, size)) {
        return false;
    }
    Bind(EVT_THUMBNAIL_READY, &CEmbFileListCtrl::OnThumbnailReady, this);
    m_nextThumbnail.SetOwner(this);
    Bind(wxEVT_TIMER, &CEmbFileListCtrl::OnNextThumbnailTimer, this, m_nextThumbnail.GetId());
    // The loop goes idle once the posted events of a turn are done: the next turn has its own budget.
    Bind(wxEVT_IDLE, [this](wxIdleEvent& event) {
        m_batchStart.reset();
        event.Skip();
    });
    // Runs on the worker thread: only queues the picture for this window.
    m_workerStarted = m_list.Create([this](std::unique_ptr<tagThumbnailPicture> picture) {
        wxQueueEvent(this, new CThumbnailReadyEvent(EVT_THUMBNAIL_READY, std::move(picture)));
    });
    return m_workerStarted;
}

const wxBitmap* CEmbFileListCtrl::GetImage(int index) const {
    if (index < 0 || index >= static_cast<int>(m_images.size())) {
        return nullptr;
    }
    return &m_images[static_cast<std::size_t>(index)];
}

wxSize CEmbFileListCtrl::GetImageSize() const {
    return wxSize(m_list.GetImageWidth(), m_list.GetImageHeight());
}

wxString CEmbFileListCtrl::GetGroupHeaderText(int group) const {
    return platform::ToWx(m_list.GetGroupHeader(group));
}

bool CEmbFileListCtrl::ResetImages(int frameBitmapId, int width, int height) {
    // The frame pictures of both sizes are drawn once, not loaded.
    std::vector<wxBitmap>& frames = m_framePictures[frameBitmapId];
    if (frames.empty()) {
        frames = browserpictures::MakeFramePictures(width, height);
    }
    m_images = frames;
    m_chainDone = (m_list.FileItems().empty() && !m_list.IsReading()) || !IsFolderListKind(m_list.GetKind());
    return m_images.size() == EMB_IMAGE_FIRST_THUMBNAIL && m_images.front().IsOk();
}

int CEmbFileListCtrl::AddThumbnailImage(const tagThumbnailPicture& picture) {
    if (m_images.empty()) {
        return -1;
    }
    m_images.push_back(browserpictures::ComposeThumbnail(m_images[EMB_IMAGE_EMPTY], picture));
    return static_cast<int>(m_images.size()) - 1;
}

// Requests follow one another as posted events, which the event loop runs all in one turn;
// once the chain has run for its budget the next request waits for the timer instead.
void CEmbFileListCtrl::PostMakeThumbnail(unsigned generation, int index) {
    const auto now = std::chrono::steady_clock::now();
    if (!m_batchStart) {
        m_batchStart = now;
    } else if (now - *m_batchStart >= kThumbnailTurnBudget) {
        m_batchStart.reset();
        m_waitingRequest = {generation, index};
        m_nextThumbnail.StartOnce(1);
        return;
    }
    CallAfter([this, generation, index] { MakeThumbnail(generation, index); });
}

void CEmbFileListCtrl::MakeThumbnail(unsigned generation, int index) {
    if (!m_list.OnMakeThumbnail(generation, index) && generation == m_list.GetGeneration()) {
        m_chainDone = true;
        m_batchStart.reset();
    }
}

void CEmbFileListCtrl::OnNextThumbnailTimer(wxTimerEvent&) {
    MakeThumbnail(m_waitingRequest.first, m_waitingRequest.second);
}

void CEmbFileListCtrl::PostDesignChosen(tagChosenFile file) {
    if (wxWindow* parent = GetParent()) {
        wxQueueEvent(parent, new CDesignChosenEvent(EVT_DESIGN_FILE_CHOSEN, std::move(file)));
    }
}

void CEmbFileListCtrl::OnThumbnailReady(CThumbnailReadyEvent& event) {
    m_list.OnThumbnailReady(event.TakePicture());
}

void CEmbFileListCtrl::RefillKeepingScroll() {
    const int range = GetVirtualSize().y - GetClientSize().y;
    int unitX = 0, unitY = 1;
    GetScrollPixelsPerUnit(&unitX, &unitY);
    const double fraction = range > 0 ? static_cast<double>(GetViewStart().y * unitY) / range : 0.0;
    Freeze();
    m_list.Refresh();
    m_keptScroll = fraction;
    ScrollToKeptFraction();
    Thaw();
    Refresh();
}

// Again after every step of the folder's reading, as the range grows.
void CEmbFileListCtrl::ScrollToKeptFraction() {
    if (!m_keptScroll) {
        return;
    }
    const int range = GetVirtualSize().y - GetClientSize().y;
    int unitX = 0, unitY = 1;
    GetScrollPixelsPerUnit(&unitX, &unitY);
    if (range > 0 && unitY > 0) {
        Scroll(-1, static_cast<int>(*m_keptScroll * range / unitY));
    }
    if (!m_list.IsReading()) {
        m_keptScroll.reset();
    }
}

void CEmbFileListCtrl::OnRowsChanged() {
    m_keptScroll.reset();
    RowsChanged();
}

void CEmbFileListCtrl::OnRowsAdded() {
    RowsAdded();
    ScrollToKeptFraction();
}

void CEmbFileListCtrl::SetLargeThumbnails(bool large) {
    m_list.SetLarge(large);
    RefillKeepingScroll();
}

void CEmbFileListCtrl::SetShowAttributes(bool show) {
    m_list.SetAttribute(show);
    RefillKeepingScroll();
}
