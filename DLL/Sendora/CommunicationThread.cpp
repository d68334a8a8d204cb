/*
 * Carries out one machine operation, on a list of items or a folder tree, and reports its progress
 * to a sink. BeginRun marks the object busy and wakes the worker; DoWork then calls Execute, which
 * chooses the routine by m_operation, and sends Finished last. RunNow does the same on the calling
 * thread. Setup and the items must be ready before a run and left alone during it, as the worker
 * uses them without a lock. Items that fail or are not reached leave m_items, and their names go
 * to m_dropped.
 */
#include "DLL/Sendora/CommunicationThread.h"

#include <algorithm>
#include <new>

#include "DLL/Sendora/FileRoutines.h"
#include "DLL/Sendora/NameRules.h"
#include "DLL/Sendora/SendoraApp.h"
#include "DLL/Sendora/TransferTypes.h"

namespace TR = TransferResult;

namespace {

// A machine folder deeper than this below the folder being deleted is not walked.
constexpr int kMaxTreeDepth = 32;

bool IsCommonAbort(int r) {
    return r == TR::Reconnect || r == TR::BrokenPacket || r == TR::SendFailed ||
           (r >= TR::MachineError && r <= TR::MachineLocked) || r == TR::MachineNoUsbDrive;
}

// Gives a buffer of the machine library back when it goes out of scope.
class MachineBuffer {
public:
    explicit MachineBuffer(CMachineComm& comm) : m_comm(comm) {}
    ~MachineBuffer() {
        // The library fills data through its address; it stays null when no buffer was handed out,
        // and then there is nothing to give back.
        if (data) {
            m_comm.GlobalHeapFree(&data);
        }
    }
    MachineBuffer(const MachineBuffer&) = delete;
    MachineBuffer& operator=(const MachineBuffer&) = delete;
    // The span points into the library's memory, so its bytes must be copied before this object is
    // destroyed.
    std::span<const std::uint8_t> Bytes() const { return data ? std::span(data, count) : std::span<const std::uint8_t>(); }

    std::uint8_t* data = nullptr;
    std::uint32_t count = 0;

private:
    CMachineComm& m_comm;
};

// Results after which a folder delete does not go on with the next entry: the erase abort
// set, a cancel, a missing library and no memory.
bool StopsTreeDelete(int r) {
    return IsAbortResult(TRANSFER_ERASE, r) || r == TR::Cancelled || r == TR::LibraryMissing || r == TR::OutOfMemory;
}

} // namespace

// True makes RunItems give up all remaining items; false means that just the current one failed.
// MachineFull, for example, ends a send but not an erase.
bool IsAbortResult(int operation, int r) {
    switch (operation) {
    case TRANSFER_SEND: return IsCommonAbort(r) || r == TR::MachineOpeningFile || r == TR::MachineFull;
    case TRANSFER_RECEIVE: return IsCommonAbort(r) || r == TR::TimeOut;
    default: return IsCommonAbort(r) || r == TR::MachineOpeningFile;
    }
}

int PartialResultOf(int operation) {
    switch (operation) {
    case TRANSFER_SEND: return TR::PartialSend;
    case TRANSFER_RECEIVE: return TR::PartialReceive;
    case TRANSFER_RENAME_FILES:
    case TRANSFER_RENAME_FOLDERS: return TR::PartialRename;
    default: return TR::PartialErase;
    }
}

// comm may be null: Bound then loads the library at the first run.
CCommunicationThread::CCommunicationThread(CMachineComm* comm)
    : m_comm(comm), m_codePage(CSendoraApp::Get().CodePage()) {}

CCommunicationThread::~CCommunicationThread() {
    // The worker is stopped here, while the members that DoWork uses still exist; in the base
    // destructor they would already be gone.
    Stop();
}

void CCommunicationThread::Setup(CorvlinkDevice device, std::uint16_t location, std::u16string folder, int operation) {
    m_device = device;
    m_location = location;
    m_folder = std::move(folder);
    m_operation = operation;
}

void CCommunicationThread::RemoveItems(std::size_t start, std::size_t count) {
    // Subtracting from the size avoids the overflow that start + count could have. A range that
    // reaches past the end removes nothing, not even its valid part: with 5 items, start 3 and
    // count 3 change nothing.
    if (start >= m_items.size() || count == 0 || count > m_items.size() - start) {
        return;
    }
    const auto first = m_items.begin() + static_cast<std::ptrdiff_t>(start);
    const auto last = first + static_cast<std::ptrdiff_t>(count);
    for (auto it = first; it != last; ++it) {
        if (!it->name.empty()) {
            m_dropped.push_back(it->name);
        }
    }
    m_items.erase(first, last);
}

void CCommunicationThread::ClearItems() {
    m_items.clear();
    m_dropped.clear();
}

void CCommunicationThread::SetSink(ITransferSink* sink) {
    // Tell holds this lock during its callbacks, so once SetSink returns to another thread, the
    // worker is no longer inside a call to the former sink.
    std::lock_guard lock(m_sinkMutex);
    m_sink = sink;
}

bool CCommunicationThread::BeginRun() {
    if (m_busy) {
        return false;
    }
    {
        std::lock_guard lock(m_sinkMutex);
        m_notify = true;
    }
    // Busy is set before the worker is woken; the other way round, a quick run could finish first
    // and leave it set for good.
    m_busy = true;
    SignalWork();
    return true;
}

void CCommunicationThread::Tell(News news, int value) {
    std::lock_guard lock(m_sinkMutex);
    if (news == News::Finished) {
        // Busy is cleared even without a sink, and before the callback, so it is already false
        // when the sink hears of the end.
        m_busy = false;
    }
    // m_notify mutes Started and Step, while Finished still goes to the sink.
    if (!m_sink || (news != News::Finished && !m_notify)) {
        return;
    }
    switch (news) {
    case News::Started: m_sink->TransferStarted(value); break;
    case News::Step: m_sink->TransferStepDone(value); break;
    case News::Finished: m_sink->TransferFinished(value); break;
    }
}

void CCommunicationThread::DoWork() {
    const int result = Execute();
    Tell(News::Finished, result);
}

int CCommunicationThread::RunNow() {
    {
        std::lock_guard lock(m_sinkMutex);
        m_notify = true;
    }
    m_busy = true;
    DoWork();
    return m_lastResult;
}

bool CCommunicationThread::Bound() {
    // A library object that is already set is used as it is. Otherwise the shared one is loaded
    // and kept in m_comm, so later runs take this branch.
    if (m_comm) {
        return m_comm->IsBound();
    }
    if (!LoadMachineCommLibrary()) {
        return false;
    }
    m_comm = &MachineComm();
    return true;
}

std::u16string CCommunicationThread::PathOf(const std::u16string& name) const {
    return JoinPath(m_folder, name);
}

int CCommunicationThread::Execute() {
    int result = TR::LibraryMissing;
    if (Bound()) {
        switch (m_operation) {
        case TRANSFER_LIST_FOLDER: result = ListFolder(); break;
        case TRANSFER_SEND:
        case TRANSFER_RECEIVE:
        case TRANSFER_RENAME_FILES:
        case TRANSFER_ERASE:
        case TRANSFER_RENAME_FOLDERS: result = RunItems(); break;
        case TRANSFER_DELETE_TREE: result = DeleteTree(); break;
        default: result = TR::UnknownOperation; break;
        }
    }
    // The result is stored before DoWork sends Finished, so the sink can already rely on it.
    m_lastResult = result;
    return result;
}

int CCommunicationThread::RunItems() {
    if (m_items.empty()) {
        return TR::NothingToTransfer;
    }
    Tell(News::Started, static_cast<int>(m_items.size()));
    bool failed = false;
    std::size_t i = 0;
    while (i < m_items.size()) {
        if (CancelWait()) {
            // The current item has not been sent yet, so it is dropped along with all that follow.
            RemoveItems(i, m_items.size() - i);
            return TR::Cancelled;
        }
        const int r = CallFor(m_items[i]);
        if (r == TR::Success) {
            // The step value is the index in the shortened list. A failed item is removed without
            // advancing i, because the next one moves into its place: if B of A, B, C fails, A
            // reports 0 and C reports 1.
            Tell(News::Step, static_cast<int>(i));
            ++i;
        } else if (IsAbortResult(m_operation, r)) {
            RemoveItems(i, m_items.size() - i);
            return r;
        } else {
            RemoveItems(i, 1);
            failed = true;
        }
    }
    if (failed) {
        return PartialResultOf(m_operation);
    }
    // A cancel that arrives during the last item is noticed here, as the loop does not check
    // again.
    return m_cancel.IsSet() ? TR::Cancelled : TR::Success;
}

int CCommunicationThread::CallFor(CCommunicationData& item) {
    const bool renames = m_operation == TRANSFER_RENAME_FILES || m_operation == TRANSFER_RENAME_FOLDERS;
    // An item whose names cannot stand in a path never reaches the machine: it fails alone.
    if (!IsSafeEntryName(item.name) || (renames && !IsSafeEntryName(item.secondName))) {
        return PartialResultOf(m_operation);
    }
    CMachineComm& c = *m_comm;
    switch (m_operation) {
    case TRANSFER_SEND:
        return c.DownloadFile(m_device, m_location, PathOf(item.name).c_str(), item.bytes.data(),
                              static_cast<std::uint32_t>(item.bytes.size()));
    case TRANSFER_RECEIVE: {
        MachineBuffer received(c);
        const int r = c.UploadFile(m_device, m_location, PathOf(item.name).c_str(), &received.data, &received.count);
        // An empty file is a success too, but leaves item.bytes as they were.
        if (r == TR::Success && received.count > 0) {
            try {
                item.bytes.assign(received.Bytes().begin(), received.Bytes().end());
            } catch (const std::bad_alloc&) {
                return TR::OutOfMemory;
            }
        }
        return r;
    }
    case TRANSFER_RENAME_FILES:
        // secondName is the existing entry and gets the full path; name is the new name and is
        // passed bare.
        return c.RenameFile(m_device, m_location, PathOf(item.secondName).c_str(), item.name.c_str());
    case TRANSFER_RENAME_FOLDERS:
        return c.RenameFolder(m_device, m_location, PathOf(item.secondName).c_str(), item.name.c_str());
    default: return c.EraseFile(m_device, m_location, PathOf(item.name).c_str());
    }
}

int CCommunicationThread::ListFolder() {
    ClearItems();
    Tell(News::Started, 1);
    MachineBuffer listing(*m_comm);
    const int r = m_comm->UploadList(m_device, m_location, m_folder.c_str(), &listing.data, &listing.count);
    if (r != TR::Success) {
        return r;
    }
    // UploadList is a single call, so a cancel made during it can take effect only once it has
    // returned.
    if (CancelWait()) {
        return TR::Cancelled;
    }
    try {
        // The listing is left unparsed, as the bytes of one item without a name.
        CCommunicationData item;
        item.bytes.assign(listing.Bytes().begin(), listing.Bytes().end());
        m_items.push_back(std::move(item));
    } catch (const std::bad_alloc&) {
        return TR::OutOfMemory;
    }
    return m_cancel.IsSet() ? TR::Cancelled : TR::Success;
}

int CCommunicationThread::ListEntries(const std::u16string& folder, std::vector<MachineListEntry>& entries) {
    MachineBuffer listing(*m_comm);
    const int r = m_comm->UploadList(m_device, m_location, folder.c_str(), &listing.data, &listing.count);
    if (r != TR::Success) {
        return r;
    }
    try {
        entries = ParseMachineListBuffer(listing.Bytes(), m_codePage);
    } catch (const std::bad_alloc&) {
        return TR::OutOfMemory;
    }
    return TR::Success;
}

int CCommunicationThread::EnterFolder(const std::u16string& folder, int depth,
                                      std::vector<MachineListEntry>& entries) {
    // The starting folder has depth 0, so levels 0 to 32 are read and level 33 gives PartialErase.
    if (depth > kMaxTreeDepth) {
        return TR::PartialErase;
    }
    if (CancelWait()) {
        return TR::Cancelled;
    }
    return ListEntries(folder, entries);
}

int CCommunicationThread::DeleteTree() {
    ClearItems();
    int counter = 0;
    // The whole tree is walked once before anything is erased, so a failed listing, a cancel or
    // too deep a level ends the operation with the tree untouched.
    if (const int r = CountTree(m_folder, 0, counter); r != TR::Success) {
        return r;
    }
    Tell(News::Started, counter);
    ClearItems();
    int step = 0;
    return DeleteTreeAt(m_folder, 0, step);
}

int CCommunicationThread::CountTree(const std::u16string& folder, int depth, int& counter) {
    std::vector<MachineListEntry> entries;
    if (const int r = EnterFolder(folder, depth, entries); r != TR::Success) {
        return r;
    }
    for (const MachineListEntry& e : entries) {
        if (CancelWait()) {
            return TR::Cancelled;
        }
        ++counter;
        // A sub-folder with an unusable name is not entered, as its path cannot be formed;
        // DeleteTreeAt passes over it in the same way.
        if (e.IsFolder() && IsSafeEntryName(e.name)) {
            if (const int r = CountTree(JoinPath(folder, e.name), depth + 1, counter); r != TR::Success) {
                return r;
            }
        }
    }
    if (CancelWait()) {
        return TR::Cancelled;
    }
    ++counter;
    return TR::Success;
}

int CCommunicationThread::DeleteTreeAt(const std::u16string& folder, int depth, int& step) {
    // The entries are a copy taken before the first erase, so deleting does not disturb the loop.
    // Contents go before their folder, which is deleted at the very end.
    std::vector<MachineListEntry> entries;
    if (const int r = EnterFolder(folder, depth, entries); r != TR::Success) {
        return r;
    }
    bool failed = false;
    for (const MachineListEntry& e : entries) {
        if (CancelWait()) {
            return TR::Cancelled;
        }
        // An entry without a usable name is never joined to the path: the folder stays.
        if (!IsSafeEntryName(e.name)) {
            failed = true;
            continue;
        }
        const std::u16string path = JoinPath(folder, e.name);
        const int r = e.IsFolder() ? DeleteTreeAt(path, depth + 1, step)
                                   : m_comm->EraseFile(m_device, m_location, path.c_str());
        if (r == TR::Success) {
            // A sub-folder has already reported its own step at the end of its recursive call.
            // step is shared by all levels, so the numbers run on through the tree.
            if (!e.IsFolder()) {
                Tell(News::Step, step++);
            }
        } else if (StopsTreeDelete(r)) {
            // The result passes unchanged through each level above, since it is again a stopping
            // one there.
            return r;
        } else if (!e.IsFolder()) {
            failed = true;  // a sub-folder that stays is left to this folder's own delete
        }
    }
    // While an entry is known to remain, the machine is not asked to delete the folder.
    if (failed) {
        return TR::PartialErase;
    }
    if (CancelWait()) {
        return TR::Cancelled;
    }
    const int r = m_comm->DeleteFolder(m_device, m_location, folder.c_str());
    if (r == TR::Success) {
        Tell(News::Step, step++);
    }
    return r;
}
