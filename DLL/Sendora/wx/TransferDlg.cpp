/*
 * Runs one queued operation on a worker thread while a modal dialog shows its progress. Run starts
 * the thread, but the work itself begins from OnShown, once the dialog is up. The worker's calls
 * are turned into posted events, OnWorkerNews feeds them to m_progress on the UI thread, and a
 * timer moves the bar on between them. The shown dialog is closed through Finish, which acts once,
 * and StopWorker then detaches and stops the thread before Run returns.
 */
#include "DLL/Sendora/wx/TransferDlg.h"

#include <algorithm>
#include <span>

#include <wx/gauge.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include "DLL/Sendora/CommunicationError.h"
#include "DLL/Sendora/SendoraResource.h"
#include "DLL/Sendora/TransferTypes.h"
#include "DLL/Sendora/wx/SendoraWx.h"
#include "DLL/Sendora/wx/ToolTipPause.h"
#include "DLL/Sendora/TransferItems.h"
#include "platform/wx/WxText.h"

namespace {

enum { ID_NEWS_STARTED = wxID_HIGHEST + 1, ID_NEWS_STEP, ID_NEWS_FINISHED, ID_PROGRESS_TIMER, ID_PAUSE_TIMER };

constexpr int kTickMs = 5;
constexpr int kFullBarPauseMs = 10;

// The caption of each operation; the text under it is the matching "Please wait...".
std::uint32_t TitleOf(int operation) {
    switch (operation) {
    case TRANSFER_LIST_FOLDER: return IDS_TITLE_DESIGN_LIST;
    case TRANSFER_SEND: return IDS_TITLE_SEND;
    case TRANSFER_RECEIVE: return IDS_TITLE_RECEIVE;
    case TRANSFER_RENAME_FILES: return IDS_TITLE_RENAME_FILES;
    case TRANSFER_ERASE: return IDS_TITLE_ERASE;
    case TRANSFER_RENAME_FOLDERS: return IDS_TITLE_RENAME_FOLDERS;
    case TRANSFER_DELETE_TREE: return IDS_TITLE_DELETE_FOLDER;
    // No title: the constructor then leaves the template's own caption and text.
    default: return 0;
    }
}

} // namespace

CTransferDlg::CTransferDlg(CorvlinkDevice device, std::uint16_t location, std::u16string folder, int operation,
                           wxWindow* parent)
    : m_timer(this, ID_PROGRESS_TIMER), m_pause(this, ID_PAUSE_TIMER) {
    m_worker.Setup(device, location, std::move(folder), operation);
    m_created = LoadSendoraDialog(this, parent, "IDD_TRANSFER");
    if (!m_created) {
        return;
    }
    m_gauge = XRCCTRL(*this, "IDC_TRANSFER_PROGRESS", wxGauge);
    if (const std::uint32_t title = TitleOf(operation)) {
        SetTitle(SendoraText(title));
        // The wait texts run in the same order as the titles, so a title 2 past
        // IDS_TITLE_DESIGN_LIST gets the text IDS_WAIT_BASE + 2. A new operation needs both texts
        // at the same offset.
        XRCCTRL(*this, "IDC_TRANSFER_TEXT", wxStaticText)->SetLabel(SendoraText(IDS_WAIT_BASE + (title - IDS_TITLE_DESIGN_LIST)));
    }
    m_gauge->SetRange(m_progress.High());
    m_gauge->SetValue(0);
    // No control takes the keyboard (OK and Cancel are hidden): the dialog takes it itself,
    // so that Escape reaches it.
    SetCanFocus(true);
    Bind(wxEVT_SHOW, &CTransferDlg::OnShown, this);
    Bind(wxEVT_THREAD, &CTransferDlg::OnWorkerNews, this);
    Bind(wxEVT_TIMER, &CTransferDlg::OnTick, this, ID_PROGRESS_TIMER);
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Finish(wxID_OK); }, ID_PAUSE_TIMER);
    Bind(wxEVT_CHAR_HOOK, &CTransferDlg::OnCharHook, this);
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { RequestCancel(); });
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { RequestCancel(); }, wxID_CANCEL);
    // Swallows OK, since wxDialog's own handling of the button would end the dialog while the
    // worker runs.
    Bind(wxEVT_BUTTON, [](wxCommandEvent&) {}, wxID_OK);
}

CTransferDlg::~CTransferDlg() {
    StopWorker();
}

bool CTransferDlg::AddFileItem(const std::u16string& path) {
    return Add({TRANSFER_SEND}, MakeFileItem(path));
}

bool CTransferDlg::AddDataItem(const std::u16string& name, const std::uint8_t* bytes, std::size_t count) {
    return bytes && Add({TRANSFER_SEND}, MakeDataItem(name, std::span(bytes, count)));
}

bool CTransferDlg::AddNameItem(const std::u16string& name) {
    return Add({TRANSFER_RECEIVE, TRANSFER_ERASE}, MakeNameItem(name));
}

bool CTransferDlg::AddRenameItem(const std::u16string& oldName, const std::u16string& newName) {
    return Add({TRANSFER_RENAME_FILES, TRANSFER_RENAME_FOLDERS}, MakeRenameItem(oldName, newName));
}

bool CTransferDlg::Add(std::initializer_list<int> operations, std::optional<CCommunicationData> item) {
    // An empty item is refused like a wrong operation; the caller sees the same false for both.
    if (!item || std::find(operations.begin(), operations.end(), m_worker.Operation()) == operations.end()) {
        return false;
    }
    m_worker.Items().push_back(std::move(*item));
    return true;
}

int CTransferDlg::Run() {
    if (!m_created) {
        return -1;
    }
    if (!m_worker.Start()) {
        StopWorker();
        return SENDORA_IDCANCEL;
    }
    // In place before any work, as BeginRun waits for the dialog to be shown.
    m_worker.SetSink(this);
    CToolTipPause quiet(GetParent());
    const int modal = ShowModal();
    StopWorker();
    return DialogResultOf(modal);
}

void CTransferDlg::OnShown(wxShowEvent& event) {
    event.Skip();
    if (event.IsShown() && !m_shown) {
        m_shown = true;
        SetFocus();
        // Deferred to the event loop, so a cancel handled before then sets m_ending and the worker
        // is never begun.
        CallAfter([this] {
            if (!m_ending) {
                m_started = m_worker.BeginRun();
            }
        });
    }
}

// The worker's news, on its own thread: posted, never waited for.
void CTransferDlg::TransferStarted(int steps) {
    Post(ID_NEWS_STARTED, steps);
}

void CTransferDlg::TransferStepDone(int index) {
    Post(ID_NEWS_STEP, index);
}

void CTransferDlg::TransferFinished(int result) {
    Post(ID_NEWS_FINISHED, result);
}

void CTransferDlg::Post(int id, int value) {
    auto* event = new wxThreadEvent(wxEVT_THREAD, id);
    event->SetInt(value);
    // wxQueueEvent may be called from the worker's thread and takes ownership of the event, so
    // nothing is deleted here.
    wxQueueEvent(this, event);
}

void CTransferDlg::OnWorkerNews(wxThreadEvent& event) {
    switch (event.GetId()) {
    case ID_NEWS_STARTED:
        m_progress.Start(event.GetInt());
        m_gauge->SetRange(std::max(m_progress.High(), 1));
        m_timer.Start(kTickMs);
        break;
    case ID_NEWS_STEP:
        m_progress.Step(event.GetInt());
        m_gauge->SetValue(m_progress.Position());
        break;
    case ID_NEWS_FINISHED:
        // After a cancel the bar is not run to its end. The worker's result still decides: a run
        // that succeeded before it noticed the cancel closes with OK.
        if (m_cancelRequested) {
            m_result = event.GetInt();
            Finish(m_result == TransferResult::Success ? wxID_OK : wxID_CANCEL);
            return;
        }
        Apply(m_progress.Finish(event.GetInt()));
        m_result = m_progress.Result();
        break;
    default: event.Skip(); break;
    }
}

void CTransferDlg::OnTick(wxTimerEvent&) {
    const auto end = m_progress.Tick();
    // The position is cut to the gauge's range, as wxGauge does not accept a value beyond it.
    m_gauge->SetValue(std::min(m_progress.Position(), m_gauge->GetRange()));
    Apply(end);
}

void CTransferDlg::Apply(CTransferProgress::End end) {
    switch (end) {
    case CTransferProgress::End::None: break;
    case CTransferProgress::End::Ok: Finish(wxID_OK); break;
    case CTransferProgress::End::Cancel: Finish(wxID_CANCEL); break;
    // The dialog stays open with a full bar until m_pause fires and calls Finish.
    case CTransferProgress::End::OkAfterPause:
        m_gauge->SetRange(m_progress.High());
        m_gauge->SetValue(m_progress.High());
        m_pause.StartOnce(kFullBarPauseMs);
        break;
    }
}

void CTransferDlg::OnCharHook(wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_ESCAPE) {
        RequestCancel();
        return;
    }
    event.Skip();
}

void CTransferDlg::RequestCancel() {
    // A second Escape or close click while the worker is still stopping does nothing.
    if (m_ending || m_cancelRequested) {
        return;
    }
    if (!m_started) {
        // The worker never began: the items stay undone.
        Finish(wxID_CANCEL);
        return;
    }
    if (m_progress.Finished()) {
        // The worker has ended; only the bar was still running.
        Finish(m_result == TransferResult::Success ? wxID_OK : wxID_CANCEL);
        return;
    }
    // The worker stops at its next check and says so; the dialog ends then.
    m_cancelRequested = true;
    m_worker.Cancel();
}

void CTransferDlg::Finish(int modalResult) {
    if (m_ending) {
        return;
    }
    // Set before the timers stop and the loop ends: the first ending wins, and a later tick, pause
    // or cancel cannot change the modal result.
    m_ending = true;
    m_timer.Stop();
    m_pause.Stop();
    if (IsModal()) {
        EndModal(modalResult);
    }
}

// Runs at the end of Run and again in the destructor, so each step must bear being repeated.
void CTransferDlg::StopWorker() {
    // Detached first, so that news from the stopping worker is no longer sent to this dialog.
    m_worker.SetSink(nullptr);
    if (!m_started) {
        // The work never began: every item is dropped, as cancelled.
        m_worker.RemoveItems(0, m_worker.Items().size());
        m_result = TransferResult::Cancelled;
    }
    if (m_worker.IsBusy()) {
        m_worker.Cancel();
    }
    m_worker.Stop();
    m_timer.Stop();
    m_pause.Stop();
}

int ShowCommunicationError(wxWindow* window, int result) {
    // Returns 1 just for a missing or dying window; a result without a message counts as handled
    // and gives 0, like a shown one.
    if (!window || window->IsBeingDeleted()) {
        return 1;
    }
    const auto message = CommunicationErrorMessage(result);
    if (!message) {
        return 0;
    }
    CSendoraMessageScope::ShowOwned(window, SendoraText(message->textId), IDS_CAPTION_COMM_ERROR, message->icon);
    return 0;
}
