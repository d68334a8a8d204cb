/*
 * Turns the dialog's clicks, buttons and menus into work on two lists it holds by reference, and
 * keeps the machine's device. Open comes first, as it sets both lists up. Commands such as Send
 * and Receive hold a Busy scope on the right list; meanwhile DeviceChanged only stores a change,
 * and a later call applies it. Moving files is left to CFileManagerTransfers, in the drive or
 * machine variant according to the folder the right list shows.
 */
#include "DLL/Sendora/FileManagerModel.h"

#include "DLL/Sendora/CommunicationError.h"
#include "DLL/Sendora/FileManagerTransfers.h"
#include "DLL/Sendora/MachineComm.h"
#include "DLL/Sendora/SendoraTexts.h"
#include "DLL/Sendora/TransferItems.h"
#include "DLL/Sendora/WriteDesignModel.h"
#include "platform/TextCodec.h"

namespace {

std::u16string CountText(int count) {
    return u" " + platform::Utf8ToUtf16(std::to_string(count));
}

// The result points into list.items, so it must be used before the list changes. A row out of
// range, such as -1, gives a null item and index -1.
MenuContext ContextOf(const CFolderListModel& list, int depth, int selected) {
    MenuContext at{depth, nullptr, -1};
    if (selected >= 0 && selected < static_cast<int>(list.items.size())) {
        at.selected = &list.items[selected];
        at.selectedIndex = selected;
    }
    return at;
}

using Busy = CMacUsbListModel::BusyScope;

bool ValidRow(const CFolderListModel& list, int row) {
    return row >= 0 && row < static_cast<int>(list.items.size());
}

// The wait cursor, shown through the dialog while it lives.
class CWaitCursorScope {
public:
    explicit CWaitCursorScope(const std::function<void(bool)>& show) : m_show(show) {
        if (m_show) {
            m_show(true);
        }
    }
    ~CWaitCursorScope() {
        if (m_show) {
            m_show(false);
        }
    }
    CWaitCursorScope(const CWaitCursorScope&) = delete;
    CWaitCursorScope& operator=(const CWaitCursorScope&) = delete;

private:
    // A reference, not a copy: the function must outlive the scope, as the model's waitCursor
    // member does.
    const std::function<void(bool)>& m_show;
};

} // namespace

// The request is copied, and its device stays the first one. Use m_device instead, since a
// reconnect in DeviceChanged can replace it.
CFileManagerModel::CFileManagerModel(const ManageStxRequest& request, CPcListModel& pc, CMacUsbListModel& right)
    : m_request(request), m_pc(pc), m_right(right), m_device(request.device) {}

CFileManagerModel::~CFileManagerModel() {
    // Closing goes through the machine library, so it must still be bound. The device closed is
    // the one from the last reconnect, if there was one.
    if (m_device && MachineComm().IsBound()) {
        MachineComm().CloseDevice(m_device);
    }
}

bool CFileManagerModel::Open() {
    m_pc.Setup(m_request.listKind);
    m_right.Setup(m_device, m_request.listKind, m_request.machineEnabled, true, m_request.mode,
                  m_request.deepFolders);
    if (m_right.List().items.empty()) {
        ShowSendoraMessage(ConnectMessageOf(m_request.mode), IDS_CAPTION_CONFIRM, platform::MessageIcon::Information);
        return false;
    }
    return true;
}

FileManagerButtons CFileManagerModel::Buttons() const {
    const int pcDepth = m_pc.Depth();
    const int rightDepth = m_right.Depth();
    const int pcChecked = m_pc.List().checkedCount;
    const int rightChecked = m_right.List().checkedCount;
    FileManagerButtons b;
    b.leftUp = b.leftNew = pcDepth > 0;
    b.rightUp = rightDepth > 0;
    // With Limit() 3 a folder can be made at depths 1 and 2, with 5 at depths 1 to 4.
    b.rightNew = rightDepth > 0 && rightDepth < Limit() && m_right.Location() != MACHINE_LOCATION_BUILTIN;
    // Without deep folders files can go only to depth 3; with them, to any depth above 0.
    b.send = pcChecked > 0 && (m_request.deepFolders ? rightDepth > 0 : rightDepth == 3);
    b.leftDelete = pcChecked > 0;
    // Depth 1 of PC_PLACE_COMPUTER is no target for received files, though deeper levels of it
    // are.
    b.receive = rightChecked > 0 && pcDepth > 0 && !(pcDepth == 1 && m_pc.Place() == PC_PLACE_COMPUTER);
    b.rightDelete = rightChecked > 0;
    b.leftCount = CountText(pcChecked);
    b.rightCount = CountText(rightChecked);
    return b;
}

ClickEffect CFileManagerModel::ClickPc(int selected) {
    CFolderListModel& list = m_pc.List();
    if (!ValidRow(list, selected)) {
        return ClickEffect::UpdateButtons;
    }
    if (list.items[selected].kind != ItemKind::File) {
        return ClickEffect::EnableOpen;
    }
    list.ToggleCheck(selected);
    return ClickEffect::UpdateButtons;
}

ClickEffect CFileManagerModel::ClickRight(int selected, bool reportView) {
    const Busy busy(m_right);
    CFolderListModel& list = m_right.List();
    if (!ValidRow(list, selected)) {
        return ClickEffect::UpdateButtons;
    }
    FolderListItem& item = list.items[selected];
    if (item.kind != ItemKind::File) {
        return ClickEffect::EnableOpen;
    }
    if (item.image < 26 && !reportView && m_right.InMachineFolder()) {
        // The name is copied and the row is found again by its index later, so nothing relies on
        // `item` once the transfer has run.
        const std::u16string name = item.text;
        const TransferRun run = m_right.RunTransfer(
            {m_device, m_right.Location(), m_right.CurrentFolder(), TRANSFER_RECEIVE, {MakeNameItem(name)}});
        // A quiet failure shows no message and goes on to the next test, which ends the click if
        // nothing arrived. In either case the check mark stays as it was.
        if (!run.Ok() && !run.Quiet()) {
            ShowCommunicationErrorMessage(run.result);
            return ClickEffect::None;
        }
        if (run.items.empty() || run.items[0].bytes.empty()) {
            return ClickEffect::None;
        }
        // The file's present check state goes along, because the row's image number also tells
        // whether it is checked. A negative result keeps the old image, and the click still
        // toggles the mark.
        const int picture =
            m_right.Host().FetchedPicture(name, run.items[0].bytes, IsCheckedImage(list.items[selected].image), false);
        if (picture >= 0) {
            list.items[selected].image = picture;
        }
    }
    // Must follow the picture's change: the new image was asked for with the old check state, and
    // this step flips it.
    list.ToggleCheck(selected);
    return ClickEffect::UpdateButtons;
}

bool CFileManagerModel::Send() {
    const Busy busy(m_right);
    CFileManagerTransfers transfers(m_pc, m_right, countsChanged);
    const bool clear = m_right.InDriveFolder() ? transfers.SendToDrive() : transfers.SendToMachine();
    // False keeps the check marks, for example after a communication error, so the user can send
    // the same files again.
    if (clear) {
        m_pc.List().UncheckAll();
    }
    return clear;
}

bool CFileManagerModel::Receive() {
    const Busy busy(m_right);
    CFileManagerTransfers transfers(m_pc, m_right, countsChanged);
    const bool clear = m_right.InDriveFolder() ? transfers.ReceiveFromDrive() : transfers.ReceiveFromMachine();
    if (clear) {
        m_right.List().UncheckAll();
    }
    return clear;
}

bool CFileManagerModel::SendToDrive() {
    const Busy busy(m_right);
    return CFileManagerTransfers(m_pc, m_right, countsChanged).SendToDrive();
}

bool CFileManagerModel::SendToMachine() {
    const Busy busy(m_right);
    return CFileManagerTransfers(m_pc, m_right, countsChanged).SendToMachine();
}

bool CFileManagerModel::ReceiveFromDrive() {
    const Busy busy(m_right);
    return CFileManagerTransfers(m_pc, m_right, countsChanged).ReceiveFromDrive();
}

bool CFileManagerModel::ReceiveFromMachine() {
    const Busy busy(m_right);
    return CFileManagerTransfers(m_pc, m_right, countsChanged).ReceiveFromMachine();
}

bool CFileManagerModel::DeleteCheckedPc() {
    // Held on the right list although the rows are the PC's: DeviceChanged tests only that list,
    // and could otherwise list the PC's drives anew during the deletion.
    const Busy busy(m_right);
    return DeleteCheckedOnDisk(m_pc.List(), false);
}

bool CFileManagerModel::DeleteCheckedRight() {
    const Busy busy(m_right);
    if (m_right.InDriveFolder()) {
        // Only what was checked: companions go with the context menu's Delete.
        return DeleteCheckedOnDisk(m_right.List(), false);
    }
    return m_right.DeleteCheckedOnMachine();
}

void CFileManagerModel::DeletePcRow(int selected) {
    const Busy busy(m_right);
    // The question comes last, so it is asked only for a row that can be deleted.
    if (!ValidRow(m_pc.List(), selected) || m_pc.Depth() == 0 || !AskDeleteSelected()) {
        return;
    }
    // Starts after the user has answered, and lasts until the list is refilled.
    const CWaitCursorScope wait(waitCursor);
    DeleteRowOnDisk(m_pc.List(), selected, false);
    m_pc.Refill();
}

void CFileManagerModel::DeleteRightRow(int selected) {
    const Busy busy(m_right);
    if (ValidRow(m_right.List(), selected) && m_right.Depth() > 0 && AskDeleteSelected()) {
        m_right.DeleteRow(selected);
    }
}

int CFileManagerModel::NewPcFolder() {
    return m_pc.Depth() > 0 && m_pc.Place() != PC_PLACE_COMPUTER ? NewFolderOnDisk(m_pc.List()) : -1;
}

int CFileManagerModel::NewRightFolder() {
    const Busy busy(m_right);
    if (m_right.InDriveFolder()) {
        return NewFolderOnDisk(m_right.List());
    }
    m_right.NewFolder();
    // On the machine the right list makes the folder itself, so the dialog gets no row to edit.
    return -1;
}

ContextMenuChoice CFileManagerModel::PcMenu(int selected) const {
    return PcListMenu(ContextOf(m_pc.List(), m_pc.Depth(), selected), m_pc.Place());
}

ContextMenuChoice CFileManagerModel::RightMenu(int selected) const {
    return DeviceListMenu(ContextOf(m_right.List(), m_right.Depth(), selected), m_right.Location(), Limit());
}

bool CFileManagerModel::DeviceChanged(bool deviceInterface, std::uint32_t driveMask) {
    if (m_right.Busy()) {
        // A command runs: its rows and the device its transfer uses stay until it ends.
        m_waiting.Add(deviceInterface, driveMask);
        return true;
    }
    // Joins the stored change to this call's before either value is used, so one pass handles
    // both.
    m_waiting.TakeInto(deviceInterface, driveMask);
    if (deviceInterface && m_request.machineEnabled) {
        // Done before the lists are refreshed. The returned device replaces the old one for later
        // transfers and for the destructor.
        m_device = m_right.ReconnectMachine(m_device);
    }
    m_right.RefreshAfterDeviceChange(driveMask);
    if (m_pc.Place() == PC_PLACE_COMPUTER) {
        m_pc.ListDrives();
    }
    // An open folder that is merely empty still has a path and keeps the dialog open; it closes
    // only when both rows and path are gone.
    return !(m_right.List().items.empty() && m_right.CurrentFolder().empty());
}
