/*
 * Drives the dialog that writes one design image into a folder of a PC drive or of the machine.
 * Open sets up the folder list and tries the requested start folder; Write checks the name, asks
 * before replacing an entry, and then either writes the file to disk or sends it through the
 * list's transfer. Write, Click and Delete mark the list busy while they run, and DeviceChanged
 * stores what arrives in that time for a later call. The machine's device handle is shared by the
 * list, the status queries and the transfers, and is closed with the model.
 */
#include "DLL/Sendora/WriteDesignModel.h"

#include <algorithm>

#include "DLL/Sendora/CommunicationError.h"
#include "DLL/Sendora/DrivePaths.h"
#include "DLL/Sendora/EntryNames.h"
#include "DLL/Sendora/FileRoutines.h"
#include "DLL/Sendora/MachineComm.h"
#include "DLL/Sendora/MachineStatus.h"
#include "DLL/Sendora/NameRules.h"
#include "DLL/Sendora/SendoraTexts.h"
#include "DLL/Sendora/TransferItems.h"
#include "platform/TextCodec.h"

namespace {

// Write refuses as soon as the built-in list holds this many rows, so a pattern is accepted with
// 59 rows present and refused with 60.
constexpr std::size_t kMaxBuiltInPatterns = 60;

// Trailing backslashes are dropped first so that they add no level, and the first character is
// never counted. "C:\A\B\" gives 2, "C:\" gives 0 and "\A\B" gives 1; Open adds 1 to get the
// depth. The min keeps the start of the count inside an empty path.
int BackslashesAfterFirst(std::u16string_view path) {
    while (path.size() > 1 && path.back() == u'\\') {
        path.remove_suffix(1);
    }
    return static_cast<int>(std::count(path.begin() + std::min<std::size_t>(1, path.size()), path.end(), u'\\'));
}

} // namespace

std::uint32_t ConnectMessageOf(int mode) {
    switch (mode) {
    case TRANSFER_MODE_DRIVES: return IDS_CONNECT_DRIVE;
    case TRANSFER_MODE_MACHINE: return IDS_CONNECT_MACHINE;
    default: return IDS_CONNECT_MACHINE_OR_DRIVE;
    }
}

CWriteDesignModel::CWriteDesignModel(const WriteDesignRequest& request, CMacUsbListModel& list,
                                     IWriteDesignHost& host)
    : m_request(request), m_list(list), m_host(host), m_device(request.device),
      m_fileName(ShownFileName(request.fileName)) {
    // The value is taken over only when the status check is asked for. Zero makes SendToMachine
    // skip both the check before the send and the selection after it.
    if (request.statusCheck && request.checkAndSelect) {
        m_checkAndSelect = *request.checkAndSelect;
    }
}

// The model closes the device it was given, or the one that a reconnect put in its place, so the
// caller must not close it again. An unbound library has no function to close it with.
CWriteDesignModel::~CWriteDesignModel() {
    if (m_device && MachineComm().IsBound()) {
        MachineComm().CloseDevice(m_device);
    }
}

std::u16string CWriteDesignModel::ShownFileName(std::u16string_view name) {
    const std::size_t dot = name.rfind(u'.');
    if (dot == std::u16string_view::npos) {
        return TrimBlanks(name);
    }
    // Only the part before the last dot is trimmed, so blanks in front of the extension go as
    // well.
    return TrimBlanks(name.substr(0, dot)) + GetFileExtension(name);
}

bool CWriteDesignModel::KeepStartFolder(const std::u16string& folder, std::uint16_t location) const {
    if (folder.empty()) {
        return false;
    }
    // A leading backslash marks a folder of the machine; other paths are taken as PC paths. The
    // library is loaded only after the cheaper conditions hold.
    if (folder.front() == u'\\') {
        if (!m_request.machineEnabled || !m_device || location < 1 || location > 3 || !LoadMachineCommLibrary()) {
            return false;
        }
        std::uint8_t* listing = nullptr;
        std::uint32_t count = 0;
        // The listing is requested only to learn whether the folder can be read. Its buffer
        // belongs to the library's heap and is freed before the result is looked at, so a failed
        // call that still returned one does not leak it.
        const int r = MachineComm().UploadList(m_device, location, folder.c_str(), &listing, &count);
        if (listing) {
            MachineComm().GlobalHeapFree(&listing);
        }
        return r == 0;
    }
    // Any folder of the PC that is there, on a drive of any type; the machine alone has none.
    if (m_request.mode == TRANSFER_MODE_MACHINE || !IsDrivePath(folder)) {
        return false;
    }
    return static_cast<bool>(OpenLibraryFolder(folder));
}

bool CWriteDesignModel::Open() {
    if (m_request.image.empty() || m_fileName.empty()) {
        return false;
    }
    m_list.Setup(m_device, m_request.listKind, m_request.machineEnabled, false, m_request.mode,
                 m_request.deepFolders);
    // A location that is absent or below 1 becomes 0, which KeepStartFolder refuses for a machine
    // path; values above 3 become 3.
    const std::uint16_t location =
        m_request.location ? static_cast<std::uint16_t>(std::clamp(*m_request.location, 0, 3)) : 0;
    const std::u16string& start = m_request.startFolder;
    const bool kept = KeepStartFolder(start, location);
    if (kept) {
        int depth = 1 + BackslashesAfterFirst(start);
        if (start.front() == u'\\') {
            // For the root folder itself the count gives 1 + 1 = 2, and 2 - 2 = 0 is raised to 1.
            // A folder directly below it has 3 - 2 = 1.
            if (m_request.listKind == FOLDER_LIST_STX && location == MACHINE_LOCATION_BUILTIN) {
                depth = std::max(1, depth - 2);  // its root folder "\\ORD\(UserST)" stands at depth 1
            }
            m_list.ListMachineFolder(location, start, depth);
        } else {
            m_list.FillFromFolder(start, depth);
        }
    }
    // An empty list is an error only when no start folder was accepted, since an accepted folder
    // may simply have nothing in it.
    if (m_list.List().items.empty() && !kept) {
        ShowSendoraMessage(ConnectMessageOf(m_request.mode), IDS_CAPTION_CONFIRM, platform::MessageIcon::Information);
        return false;
    }
    return true;
}

WriteDesignButtons CWriteDesignModel::Buttons() const {
    const int depth = m_list.Depth();
    WriteDesignButtons b;
    b.up = depth > 0;
    b.newFolder = depth > 0 && depth < Limit() && !m_list.IsStxBuiltIn();
    // Without deep folders writing is possible at depth 3 alone, which for a PC path is a folder
    // such as "C:\A\B".
    b.write = m_request.deepFolders ? depth > 0 : depth == 3;
    return b;
}

bool CWriteDesignModel::Write() {
    // Held through the questions and the transfer below, so a device change that arrives meanwhile
    // cannot replace the rows that items refers to.
    const CMacUsbListModel::BusyScope busy(m_list);
    const auto& items = m_list.List().items;
    if (m_list.IsStxBuiltIn() && items.size() >= kMaxBuiltInPatterns) {
        ShowSendoraMessage(IDS_MAXIMUM_CS, IDS_CAPTION_CONFIRM, platform::MessageIcon::Information);
        return false;
    }
    // The result is 0 for an accepted name and otherwise the id of the text that explains the
    // refusal. A refusal without a text still stops the write, only silently.
    if (const int refused = CheckFileName(m_fileName)) {
        const std::u16string text = LoadSendoraString(refused);
        if (!text.empty()) {
            ShowSendoraMessageText(text, IDS_CAPTION_CONFIRM, platform::MessageIcon::Warning);
        }
        return false;
    }
    // The question is asked for the folder as it is, not only for what the list shows.
    std::optional<std::u16string> existing;
    if (m_list.InDriveFolder()) {
        existing = ExistingEntryName(m_list.CurrentFolder(), m_fileName);
    }
    // The rows are the only source for a machine folder, and a second one for a drive folder whose
    // disk lookup found nothing.
    if (!existing) {
        // Any row of the name is asked about, a folder as well as a design.
        const auto shown = std::find_if(items.begin(), items.end(), [&](const FolderListItem& item) {
            return platform::EqualsNoCase(item.text, m_fileName);
        });
        if (shown != items.end()) {
            existing = shown->text;
        }
    }
    // The question appears only when an entry was found, and any answer but Yes stops the write.
    if (existing && ShowSendoraMessageText(ShownEntryName(*existing) + LoadSendoraString(IDS_ALREADY_EXISTS),
                                           IDS_CAPTION_SAVE_AS, platform::MessageIcon::Warning,
                                           platform::MessageButtons::YesNo) != platform::MessageResult::Yes) {
        return false;
    }
    if (m_list.InDriveFolder()) {
        // On a drive the existing entry's own spelling is the target, so "Rose.stx" is replaced
        // under that name when the user typed "rose.stx". A send to the machine uses the typed
        // name.
        return WriteToDrive(m_list.InDriveFolder() && existing ? *existing : m_fileName);
    }
    return SendToMachine();
}

bool CWriteDesignModel::WriteToDrive(const std::u16string& target) {
    const std::u16string folder = m_list.CurrentFolder();
    const std::u16string path = JoinPath(folder, target);
    if (const int error = WriteFileReplacing(path, m_request.image)) {
        ShowSystemError(error, path, platform::MessageIcon::Warning);
        return false;
    }
    // Set only after the write succeeded, so a failure leaves the earlier choice in place.
    m_chosenFolder = folder;
    return true;
}

bool CWriteDesignModel::MachineTakesFiles() {
    if (!LoadMachineCommLibrary()) {
        ShowCommunicationErrorMessage(TransferResult::LibraryMissing);
        return false;
    }
    CMachineComm& comm = MachineComm();
    std::uint8_t state = 0;
    std::uint8_t screen = 0;
    // The four steps pass one result along: the first that is not 0 skips the rest, and its
    // message alone is shown. Both values are read before either is judged.
    int r = comm.GetStatus(m_device, CORVLINK_STATUS_STATE, &state);
    if (r == 0) {
        r = comm.GetStatus(m_device, CORVLINK_STATUS_SCREEN, &screen);
    }
    if (r == 0) {
        r = MachineStateRefusal(state);
    }
    if (r == 0) {
        r = MachineScreenRefusal(screen);
    }
    if (r != 0) {
        // A status that cannot be read stops the send as a refusal does: with its message.
        ShowCommunicationErrorMessage(r);
        return false;
    }
    if (m_request.listKind != FOLDER_LIST_DESIGNS) {
        return true;
    }
    std::uint8_t sewingMode = 0;
    if (const int failed = comm.GetStatus(m_device, CORVLINK_STATUS_SEWING_MODE, &sewingMode)) {
        ShowCommunicationErrorMessage(failed);
        return false;
    }
    // Modes 0 and 1 need the user's consent to change to embroidery; higher modes pass without a
    // question. Declining stops the send without a further message.
    return sewingMode > 1 ||
           ShowSendoraMessage(IDS_CHANGE_TO_EMBROIDERY, IDS_CAPTION_CONFIRM, platform::MessageIcon::Question,
                              platform::MessageButtons::YesNo) == platform::MessageResult::Yes;
}

bool CWriteDesignModel::SendToMachine() {
    if (m_checkAndSelect != 0 && !MachineTakesFiles()) {
        return false;
    }
    const std::u16string folder = m_list.CurrentFolder();
    const std::uint16_t location = m_list.Location();
    TransferRequest request{m_device, location, folder, TRANSFER_SEND, {}};
    // Open has already refused an empty image or name, so an item is normally made here.
    if (auto item = MakeDataItem(m_fileName, m_request.image)) {
        request.items.push_back(std::move(*item));
    }
    const TransferRun run = m_list.RunTransfer(std::move(request));
    if (!run.Ok()) {
        // A send the user cancelled says nothing; the dialog stays open either way.
        ShowCommunicationErrorMessage(run.result);
        return false;
    }
    m_chosenFolder = folder;
    if (m_request.location) {
        *m_request.location = location;
    }
    if (m_checkAndSelect != 0) {
        // The file is on the machine by now, so a failed selection is reported but the send still
        // counts as done and the dialog may close.
        if (const int r = MachineComm().SelectFile(m_device, location, JoinPath(folder, m_fileName).c_str())) {
            ShowCommunicationErrorMessage(r);
        }
    }
    return true;
}

// Only the part before the last dot is offered for editing and the extension is put back
// unchanged, so the kind of file cannot be altered here. A name without a dot is left alone, as it
// is when the host returns no name.
void CWriteDesignModel::Rename() {
    const std::size_t dot = m_fileName.rfind(u'.');
    if (dot == std::u16string::npos) {
        return;
    }
    if (const auto typed = m_host.AskNewName(m_fileName.substr(0, dot))) {
        m_fileName = *typed + m_fileName.substr(dot);
    }
}

ClickEffect CWriteDesignModel::Click(int selected, bool reportView) {
    const CMacUsbListModel::BusyScope busy(m_list);
    auto& items = m_list.List().items;
    if (selected < 0 || selected >= static_cast<int>(items.size())) {
        return ClickEffect::UpdateButtons;
    }
    if (items[selected].kind != ItemKind::File) {
        return ClickEffect::EnableOpen;
    }
    // The design is fetched for its picture only outside the report view, from a machine folder,
    // and for a row whose image index is 25 or less. A row that got a higher index from an earlier
    // fetch is not transferred again.
    if (reportView || items[selected].image > 25 || !m_list.InMachineFolder()) {
        return ClickEffect::UpdateButtons;
    }
    // A copy, because the row may change while the transfer runs; it is compared with the row
    // afterwards.
    const std::u16string name = items[selected].text;
    TransferRun run = m_list.RunTransfer(
        {m_device, m_list.Location(), m_list.CurrentFolder(), TRANSFER_RECEIVE, {MakeNameItem(name)}});
    if (!run.Ok()) {
        ShowCommunicationErrorMessage(run.result);
    }
    // Judged apart from the result: bytes that arrived are still used for a picture after a run
    // that reported an error.
    if (!run.items.empty() && !run.items[0].bytes.empty()) {
        const int picture = m_list.Host().FetchedPicture(name, run.items[0].bytes, false, true);
        // The index is checked again together with the name, so the picture is not given to
        // another row if the list changed meanwhile.
        if (picture >= 0 && selected < static_cast<int>(items.size()) && items[selected].text == name) {
            items[selected].image = picture;
        }
    }
    return ClickEffect::UpdateButtons;
}

ContextMenuChoice CWriteDesignModel::ContextMenu(int selected) const {
    const auto& items = m_list.List().items;
    // Without a valid selection the menu gets a null row and index -1. The pointer set below
    // refers into the list, so it holds only while the rows stay unchanged.
    MenuContext at{m_list.Depth(), nullptr, -1};
    if (selected >= 0 && selected < static_cast<int>(items.size())) {
        at.selected = &items[selected];
        at.selectedIndex = selected;
    }
    return WriteDialogMenu(at, m_request.listKind, m_list.Location(), Limit());
}

void CWriteDesignModel::Delete(int selected) {
    const CMacUsbListModel::BusyScope busy(m_list);
    // The selection is checked before the question, so the user is never asked about a row that
    // does not exist.
    if (selected >= 0 && selected < static_cast<int>(m_list.List().items.size()) && AskDeleteSelected()) {
        m_list.DeleteRow(selected);
    }
}

// Returns what the disk routine gives for a drive folder; in other places the list handles the new
// folder itself and the result is -1.
int CWriteDesignModel::NewFolder() {
    if (m_list.InDriveFolder()) {
        return NewFolderOnDisk(m_list.List());
    }
    m_list.NewFolder();
    return -1;
}

bool CWriteDesignModel::DeviceChanged(bool deviceInterface, std::uint32_t driveMask) {
    if (m_list.Busy()) {
        // A command runs: its rows and the device its transfer uses stay until it ends.
        m_waiting.Add(deviceInterface, driveMask);
        return true;
    }
    // Changes stored during a command are merged into the first call that finds the list idle: a
    // waiting mask of 0x4 and a new one of 0x8 are handled as 0xC, and a waiting machine change
    // counts even if this call brings none.
    m_waiting.TakeInto(deviceInterface, driveMask);
    if (deviceInterface && m_request.machineEnabled) {
        // Done before the refresh, so that m_device already holds the new handle when the rows are
        // read again.
        m_device = m_list.ReconnectMachine(m_device);
    }
    m_list.RefreshAfterDeviceChange(driveMask);
    // False only when neither rows nor a current folder are left, which means the dialog has
    // nothing more to show. An empty folder that is still open gives true.
    return !(m_list.List().items.empty() && m_list.CurrentFolder().empty());
}
