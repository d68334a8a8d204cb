/*
 * Joins a per-user lock with a socket channel: the constructor takes the lock, a second start
 * sends its raise request to the socket path derived from the same folder, and the first start
 * watches that socket from its event loop.
 */
#include "Brodaline/app/wx/InstanceServer.h"

#include <wx/evtloop.h>
#include <wx/evtloopsrc.h>
#include <wx/snglinst.h>

namespace {

constexpr char kLockName[] = "BRODALINE_MUTEX";

} // namespace

// Answers the channel's requests when its socket has a caller waiting.
class CInstanceServer::Watcher : public wxEventLoopSourceHandler {
public:
    Watcher(CInstanceChannel& channel, std::function<void()> raise) : m_channel(channel), m_raise(std::move(raise)) {}
    void OnReadWaiting() override {
        if (m_channel.AcceptRaiseRequest() && m_raise) {
            m_raise();
        }
    }
    void OnWriteWaiting() override {}
    void OnExceptionWaiting() override {}

private:
    CInstanceChannel& m_channel;
    std::function<void()> m_raise;
};

CInstanceServer::CInstanceServer(std::filesystem::path runtimeFolder) : m_folder(std::move(runtimeFolder)) {
    m_checker = std::make_unique<wxSingleInstanceChecker>();
    // The user id in the lock's name lets two users run the program side by side.
    m_checker->Create(wxString(kLockName) + "-" + wxGetUserId(), m_folder.empty() ? wxString() : wxString(m_folder.string()));
}

CInstanceServer::~CInstanceServer() {
    StopListening();
}

bool CInstanceServer::IsAnotherRunning() const {
    return m_checker->IsAnotherRunning();
}

bool CInstanceServer::RaiseRunningInstance() const {
    return CInstanceChannel::RequestRaise(CInstanceChannel::SocketPath(m_folder));
}

bool CInstanceServer::Listen(std::function<void()> raise) {
    if (!m_channel.Listen(CInstanceChannel::SocketPath(m_folder))) {
        return false;
    }
    m_watcher = std::make_unique<Watcher>(m_channel, std::move(raise));
    m_source = wxEventLoopBase::AddSourceForFD(m_channel.Descriptor(), m_watcher.get(), wxEVENT_SOURCE_INPUT);
    return m_source != nullptr;
}

void CInstanceServer::StopListening() {
    // The source goes first because it still refers to the watcher and the descriptor: freeing
    // either one before it would leave the event loop with a deleted handler or a closed
    // descriptor.
    delete m_source;
    m_source = nullptr;
    m_watcher.reset();
    m_channel.Close();
}
