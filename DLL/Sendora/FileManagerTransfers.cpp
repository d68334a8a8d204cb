#include "DLL/Sendora/FileManagerTransfers.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "DLL/Sendora/CommunicationError.h"
#include "DLL/Sendora/DrivePaths.h"
#include "DLL/Sendora/EntryNames.h"
#include "DLL/Sendora/FileRoutines.h"
#include "DLL/Sendora/NameRules.h"
#include "DLL/Sendora/SendoraApp.h"
#include "DLL/Sendora/SendoraTexts.h"
#include "DLL/Sendora/StxFile.h"
#include "DLL/Sendora/TransferItems.h"
#include "platform/RegularFile.h"
#include "platform/TextCodec.h"

namespace {

using Names = std::vector<std::u16string>;

// The row of a list that shows that name (without regard to case), a file's or a folder's,
// or -1.
int ShownRow(const CFolderListModel& list, std::u16string_view name) {
    for (int i = 0; i < static_cast<int>(list.items.size()); ++i) {
        if (platform::EqualsNoCase(list.items[i].text, name)) {
            return i;
        }
    }
    return -1;
}

// The question before a file the destination already has replaces it. Cancel skips that
// file and, without asking again, every later one the destination has.
class COverwriteQuestion {
public:
    enum class Answer { Take, Replace, Skip };

    Answer Ask(std::u16string_view name, bool there) {
        if (!there) {
            return Answer::Take;
        }
        if (m_cancelAll) {
            return Answer::Skip;
        }
        switch (ShowSendoraMessageText(ShownEntryName(name) + LoadSendoraString(IDS_ALREADY_EXISTS),
                                       IDS_CAPTION_SAVE_AS, platform::MessageIcon::Warning,
                                       platform::MessageButtons::YesNoCancel)) {
        case platform::MessageResult::Yes: return Answer::Replace;
        case platform::MessageResult::Cancel: m_cancelAll = true; return Answer::Skip;
        default: return Answer::Skip;
        }
    }

private:
    bool m_cancelAll = false;
};

enum class Walk { Done, AllSkipped };

// Hands each checked file of a source list to `handle` (true: accepted or refused, false:
// skipped). A skipped file loses its check mark at once; when none is left the walk ends.
Walk WalkChecked(CFolderListModel& source, const std::function<bool(int row)>& handle,
                 const std::function<void()>& countsChanged) {
    int handled = 0;
    for (int i = 0; i < static_cast<int>(source.items.size()) && handled < source.checkedCount; ++i) {
        if (!source.IsCheckedFile(i)) {
            continue;
        }
        if (handle(i)) {
            ++handled;
            continue;
        }
        source.Uncheck(i);
        if (countsChanged) {
            countsChanged();
        }
        if (source.checkedCount == 0) {
            return Walk::AllSkipped;
        }
    }
    return Walk::Done;
}

std::u16string Joined(const Names& names, std::u16string_view before, std::u16string_view after) {
    std::u16string text;
    for (const auto& name : names) {
        text += before;
        text += ShownEntryName(name);
        text += after;
    }
    return text;
}

// "Files are not found." and a line for each name.
void ShowFilesNotFound(const Names& names, std::uint32_t caption) {
    ShowSendoraMessageText(LoadSendoraString(IDS_FILES_NOT_FOUND) + u"\n" + Joined(names, u"", u"\n"), caption,
                           platform::MessageIcon::Warning);
}

// The reports of the checks of ">>", each only when it found a file.
struct CheckReports {
    Names notOnMachine;
    Names notFound;
    Names faulty;

    void Show() const {
        const auto warning = platform::MessageIcon::Warning;
        if (!notOnMachine.empty()) {
            ShowSendoraMessageText(LoadSendoraString(IDS_NAME_NOT_ON_MACHINE) + Joined(notOnMachine, u"\n", u""),
                                   IDS_CAPTION_CONFIRM, warning);
        }
        if (!notFound.empty()) {
            ShowFilesNotFound(notFound, IDS_TITLE_SEND);
        }
        if (!faulty.empty()) {
            ShowSendoraMessageText(LoadSendoraString(IDS_FILE_ERROR) + Joined(faulty, u"\n", u""),
                                   IDS_CAPTION_CONFIRM, warning);
        }
    }
};

// Checks 2 and 3 of ">>": the file opens for reading (else it is not found), and its bytes
// make an item the machine takes (not empty, not too large) and, for a pattern list, a
// pattern the machine can use (else there is an error in it). The file's item when it passes.
std::optional<CCommunicationData> ReadChecked(const std::u16string& path, const std::u16string& name, int kind,
                                              CheckReports& reports) {
    if (!platform::RegularFile::Open(SystemPathOf(path), UINT64_MAX)) {
        reports.notFound.push_back(name);
        return std::nullopt;
    }
    auto item = MakeFileItem(path);
    if (!item) {
        reports.faulty.push_back(name);
        return std::nullopt;
    }
    if (kind == FOLDER_LIST_STX) {
        CStxFile stx;
        if (!stx.Read(item->bytes) || stx.m_invalid) {
            reports.faulty.push_back(name);
            return std::nullopt;
        }
    }
    return item;
}

// The copy failures of the drive flows, collected by cause and told after the loop (under
// "Error" when sending, "Receive Designs" when receiving); a cause not collected is told at once.
class CCopyErrors {
public:
    enum Cause { AccessDenied, FileNotFound, SharingViolation, WriteProtected, PathNotFound, Other };

    explicit CCopyErrors(bool sending) : m_sending(sending) {}

    void Record(const CopyFailure& failure, const std::u16string& name) {
        const Cause cause = CauseOf(failure);
        if (cause == Other || (!m_sending && (cause == WriteProtected || cause == PathNotFound))) {
            ShowSendoraMessageText(SystemErrorText(failure.error), m_sending ? IDS_TITLE_SEND : IDS_TITLE_RECEIVE,
                                   platform::MessageIcon::Warning);
            return;
        }
        std::u16string& text = m_texts[cause];
        text += (text.empty() ? SystemErrorText(failure.error) : std::u16string()) + u"\n" + ShownEntryName(name);
    }
    void Show() const {
        for (const std::u16string& text : m_texts) {
            if (!text.empty()) {
                ShowSendoraMessageText(text, m_sending ? IDS_CAPTION_ERROR : IDS_TITLE_RECEIVE,
                                       platform::MessageIcon::Warning);
            }
        }
    }

private:
    static Cause CauseOf(const CopyFailure& f) {
        switch (f.error) {
        case EACCES:
        case EPERM: return AccessDenied;
        case ENOENT: return f.atSource ? FileNotFound : PathNotFound;
        case ENOTDIR: return PathNotFound;
        case EBUSY:
        case ETXTBSY: return SharingViolation;
        case EROFS: return WriteProtected;
        default: return Other;
        }
    }

    bool m_sending;
    std::array<std::u16string, Other> m_texts;
};

struct CopyJob {
    std::u16string name;
    std::u16string target;  // the destination's own spelling of a file it has
};

// Copies the accepted files from one folder to another, telling what failed. A destination
// folder that went meanwhile is not made again: each copy into it fails.
void CopyAll(const std::vector<CopyJob>& jobs, const std::u16string& from, const std::u16string& to, bool sending) {
    CCopyErrors errors(sending);
    for (const auto& job : jobs) {
        const CopyFailure failure = CopyFileReplacing(JoinPath(from, job.name), JoinPath(to, job.target));
        if (failure.error != 0) {
            errors.Record(failure, job.name);
        }
    }
    errors.Show();
}

// Asks about one file for a folder destination: what the list shows, and what the folder
// holds that the list does not show.
std::optional<std::u16string> ExistingAt(const CFolderListModel& list, const std::u16string& folder,
                                         const std::u16string& name) {
    if (auto onDisk = ExistingEntryName(folder, name)) {
        return onDisk;
    }
    const int row = ShownRow(list, name);
    return row >= 0 ? std::optional(list.items[row].text) : std::nullopt;
}

// Walks the checked files of a source for a folder destination: each that passes `check`
// is asked about when the destination has it, and taken with the destination's spelling.
Walk CollectForFolder(CFolderListModel& source, const CFolderListModel& destination, const std::u16string& to,
                      const std::function<bool(const std::u16string& name)>& check, std::vector<CopyJob>& jobs,
                      const std::function<void()>& countsChanged) {
    COverwriteQuestion question;
    return WalkChecked(source, [&](int row) {
        const std::u16string name = source.items[row].text;
        if (!check(name)) {
            return true;
        }
        const auto existing = ExistingAt(destination, to, name);
        if (question.Ask(name, existing.has_value()) == COverwriteQuestion::Answer::Skip) {
            return false;
        }
        jobs.push_back({name, existing.value_or(name)});
        return true;
    }, countsChanged);
}

bool Always(const std::u16string&) {
    return true;
}

// The checked files of the right-hand list that are to come into the PC's folder `to`; empty
// when none is checked or every one was skipped.
std::vector<CopyJob> CollectReceived(CMacUsbListModel& right, const CPcListModel& pc, const std::u16string& to,
                                     const std::function<void()>& countsChanged) {
    std::vector<CopyJob> jobs;
    if (right.List().checkedCount == 0 ||
        CollectForFolder(right.List(), pc.List(), to, Always, jobs, countsChanged) == Walk::AllSkipped) {
        jobs.clear();
    }
    return jobs;
}

} // namespace

bool CFileManagerTransfers::SendToMachine() {
    CFolderListModel& source = m_pc.List();
    CFolderListModel& target = m_right.List();
    if (source.checkedCount == 0) {
        return true;
    }
    if (m_right.Kind() == FOLDER_LIST_STX && m_right.Location() == MACHINE_LOCATION_BUILTIN &&
        static_cast<int>(target.items.size()) + source.checkedCount > kMaxBuiltInPatterns) {
        ShowSendoraMessage(IDS_MAXIMUM_CS, IDS_CAPTION_CONFIRM, platform::MessageIcon::Information);
        return false;
    }
    TransferRequest request{m_right.Device(), m_right.Location(), m_right.CurrentFolder(), TRANSFER_SEND, {}};
    CheckReports reports;
    COverwriteQuestion question;
    Names newNames;
    std::vector<int> replaced;
    const Walk walk = WalkChecked(source, [&](int row) {
        const std::u16string name = source.items[row].text;
        if (!IsAnsiRepresentable(name, CSendoraApp::Get().CodePage())) {
            reports.notOnMachine.push_back(name);
            return true;
        }
        auto item = ReadChecked(JoinPath(m_pc.CurrentFolder(), name), name, m_right.Kind(), reports);
        if (!item) {
            return true;
        }
        const int shown = ShownRow(target, name);
        const auto answer = question.Ask(name, shown >= 0);
        if (answer == COverwriteQuestion::Answer::Skip) {
            return false;
        }
        request.items.push_back(std::move(*item));
        if (shown >= 0) {
            replaced.push_back(shown);
        } else {
            newNames.push_back(name);
        }
        return true;
    }, m_countsChanged);
    if (walk == Walk::AllSkipped) {
        return true;
    }
    reports.Show();
    if (newNames.empty() && replaced.empty()) {
        return true;
    }
    const TransferRun run = m_right.RunTransfer(std::move(request));
    // The list learns what arrived without asking the machine, also after a failure half-way.
    Names sent;
    for (const auto& item : run.items) {
        sent.push_back(item.name);
    }
    auto takeSent = [&sent](std::u16string_view name) {
        const auto it = std::find_if(sent.begin(), sent.end(),
                                     [&](const std::u16string& s) { return platform::EqualsNoCase(s, name); });
        if (it == sent.end()) {
            return false;
        }
        sent.erase(it);
        return true;
    };
    for (const int row : replaced) {
        FolderListItem& item = target.items[row];
        if (takeSent(item.text)) {
            item.image = GetFileIcon(item.text, true) + (IsCheckedImage(item.image) ? 1 : 0);
            item.kind = ItemKind::File;
        }
    }
    for (const auto& name : newNames) {
        if (takeSent(name)) {
            target.items.push_back({name, GetFileIcon(name, true), ItemKind::File});
        }
    }
    target.Sort();
    if (!run.Ok() && !run.Quiet()) {
        ShowCommunicationErrorMessage(run.result);
        return false;
    }
    return true;
}

bool CFileManagerTransfers::SendToDrive() {
    CFolderListModel& source = m_pc.List();
    if (source.checkedCount == 0) {
        return true;
    }
    const std::u16string to = m_right.CurrentFolder();
    CheckReports reports;
    std::vector<CopyJob> jobs;
    const auto readable = [&](const std::u16string& name) {
        return ReadChecked(JoinPath(m_pc.CurrentFolder(), name), name, m_right.Kind(), reports).has_value();
    };
    if (CollectForFolder(source, m_right.List(), to, readable, jobs, m_countsChanged) == Walk::AllSkipped) {
        return true;
    }
    reports.Show();
    if (jobs.empty()) {
        return true;
    }
    CopyAll(jobs, m_pc.CurrentFolder(), to, true);
    m_right.FillFromFolder(to, m_right.Depth());
    return true;
}

bool CFileManagerTransfers::ReceiveFromDrive() {
    const std::u16string to = m_pc.CurrentFolder();
    const std::vector<CopyJob> jobs = CollectReceived(m_right, m_pc, to, m_countsChanged);
    if (jobs.empty()) {
        return true;
    }
    CopyAll(jobs, m_right.CurrentFolder(), to, false);
    m_pc.Refill();
    return true;
}

bool CFileManagerTransfers::ReceiveFromMachine() {
    const std::u16string to = m_pc.CurrentFolder();
    const std::vector<CopyJob> jobs = CollectReceived(m_right, m_pc, to, m_countsChanged);
    if (jobs.empty()) {
        return true;
    }
    TransferRequest request{m_right.Device(), m_right.Location(), m_right.CurrentFolder(), TRANSFER_RECEIVE, {}};
    std::map<std::u16string, std::u16string> targets;
    for (const auto& job : jobs) {
        request.items.push_back(MakeNameItem(job.name));
        targets[job.name] = job.target;
    }
    const TransferRun run = m_right.RunTransfer(std::move(request));
    if (!run.Ok() && !run.Quiet()) {
        // A receive that failed, also half-way, writes none of its files: the PC gets all the
        // files the user chose or none. A receive the user cancelled keeps what arrived.
        ShowCommunicationErrorMessage(run.result);
        return false;
    }
    // A name is checked before it becomes a path of the PC; the files that cannot be written
    // are told together.
    Names notWritten;
    for (const auto& item : run.items) {
        if (item.bytes.empty()) {
            continue;
        }
        const auto target = targets.find(item.name);
        if (target == targets.end() || !IsSafeEntryName(target->second) ||
            WriteFileReplacing(JoinPath(to, target->second), item.bytes) != 0) {
            notWritten.push_back(item.name);
        }
    }
    if (!notWritten.empty()) {
        ShowFilesNotFound(notWritten, IDS_TITLE_RECEIVE);
    }
    m_pc.Refill();
    return true;
}
