/*
 * Plays an embroidery machine out of a folder on disk, answering status queries and file transfers
 * with the machine's result codes. A transfer call goes through Open, which reads the settings
 * afresh, lets BeginTransfer apply the injected faults, makes the standard folders and resolves
 * the path to an open folder and an entry name. The call then works on that pair with
 * descriptor-relative system calls. The transfer counter and the dead flag are the state kept
 * between calls; both are atomic, so Close can end a call waiting on another thread.
 */
#include "DLL/Corvlink/MachineStandIn.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "DLL/Corvlink/CorvlinkApi.h"
#include "DLL/Corvlink/MachineListWriter.h"
#include "platform/FileIO.h"
#include "platform/FolderFd.h"
#include "platform/Paths.h"
#include "platform/TextCodec.h"

namespace fs = std::filesystem;

namespace {

constexpr int kOk = 0;
constexpr int kInvalid = 9;
// Answer reports a dead connection as kNotConnected; Status and the transfer calls report the same
// condition as kReconnect.
constexpr int kReconnect = 6;
constexpr int kNotConnected = 1;
constexpr int kMachineBusy = 0x8002;
constexpr int kLocked = 0x8006;
constexpr int kFolderNotFound = 0x800D;
constexpr int kFileNotFound = 0x800E;
constexpr int kNoUsbDrive = 0x800F;
constexpr int kFull = 0x8010;
constexpr int kSaveFailed = 0x8011;
constexpr int kOpenFailed = 0x8012;
constexpr int kDeleteFailed = 0x8013;
constexpr int kRenameFailed = 0x8014;
constexpr int kSelectFailed = 0x8015;
constexpr int kCreateFolderFailed = 0x8016;
// Bounds the wait in BeginTransfer, so a release file that never appears cannot hang a call for
// good.
constexpr auto kHoldLimit = std::chrono::seconds(60);

// A part becomes a single file name on disk, so the dot names and the slash are refused. The
// control range includes the null character, which would cut the name short in the system calls.
bool IsPart(std::u16string_view part) {
    return !part.empty() && part != u"." && part != u".." &&
           std::none_of(part.begin(), part.end(), [](char16_t c) { return c < 0x20 || c == u'/'; });
}

// The parts of a machine path ("\\EMB\Spring" -> EMB, Spring); false when one cannot be a name.
bool SplitMachinePath(std::u16string_view path, std::vector<std::u16string>& parts) {
    // Runs of backslashes and those at either end are skipped, so an empty path or a lone
    // backslash gives no parts and succeeds: it names the storage itself.
    parts.clear();
    std::size_t at = 0;
    while (at < path.size()) {
        if (path[at] == u'\\') {
            ++at;
            continue;
        }
        const std::size_t end = std::min(path.find(u'\\', at), path.size());
        const std::u16string_view part = path.substr(at, end - at);
        if (!IsPart(part)) {
            return false;
        }
        parts.emplace_back(part);
        at = end;
    }
    return true;
}

// Unlike SplitMachinePath, this gives an empty name for a path ending in a backslash, and Storable
// refuses an empty name.
std::u16string LastPart(std::u16string_view path) {
    const std::size_t slash = path.rfind(u'\\');
    return std::u16string(slash == std::u16string_view::npos ? path : path.substr(slash + 1));
}

// The entry of a folder whose name equals `part`: the exact spelling when it is there, else
// the first in name order that matches without regard to case, as the machine's storage does.
std::optional<std::string> FindNoCase(const platform::CFolderFd& folder, std::u16string_view part) {
    const std::string exact = platform::Utf16ToUtf8(part);
    std::optional<std::string> found;
    // The whole list is searched because an exact match may come after a looser one. Keeping the
    // smallest loose match makes the result independent of the order of the names. A folder whose
    // names cannot be read counts as empty.
    for (const std::string& name : folder.Names().value_or(std::vector<std::string>{})) {
        if (name == exact) {
            return name;
        }
        if (platform::EqualsNoCase(platform::Utf8ToUtf16(name), part) && (!found || name < *found)) {
            found = name;
        }
    }
    return found;
}

bool IsFolder(const fs::path& p) {
    std::error_code ec;
    // symlink_status does not follow links, so a link to a directory is not a folder here; an
    // error also gives false.
    return fs::is_directory(fs::symlink_status(p, ec));
}

// A name the machine can store: a single part that its code page holds.
bool Storable(std::u16string_view name, platform::CodePage page) {
    // A character the code page lacks does not survive encoding and decoding, so the comparison
    // fails: with 1252 an accented Latin letter passes and a kanji does not.
    return IsPart(name) && name.find(u'\\') == std::u16string_view::npos &&
           platform::DecodeCodePage(platform::EncodeCodePage(name, page), page) == name;
}

// Adds up the files at every depth below the storage; an error while walking ends the sum at what
// was counted so far.
std::uint64_t StoredBytes(const fs::path& storage) {
    std::uint64_t total = 0;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(storage, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file(ec)) {
            total += it->file_size(ec);
        }
    }
    return total;
}

} // namespace

int CMachineDevice::Answer(int* type) {
    std::error_code ec;
    // The flag is never cleared, so a folder that comes back does not revive this connection; a
    // new CMachineDevice is needed.
    if (m_dead || !fs::is_directory(m_machine, ec)) {
        m_dead = true;
        return kNotConnected;
    }
    if (type) {
        *type = ReadMachineSettings(m_machine).type;
    }
    return kOk;
}

int CMachineDevice::Status(int item, std::uint8_t& value) {
    if (Answer(nullptr) != kOk) {
        return kReconnect;
    }
    const MachineSettings s = ReadMachineSettings(m_machine);
    switch (item) {
    case CORVLINK_STATUS_SEWING_MODE: value = static_cast<std::uint8_t>(s.sewingMode); return kOk;
    case CORVLINK_STATUS_STATE: value = static_cast<std::uint8_t>(s.busy ? 1 : s.state); return kOk;
    case CORVLINK_STATUS_SCREEN: value = static_cast<std::uint8_t>(s.locked ? 1 : s.screen); return kOk;
    default: return kInvalid;
    }
}

// The order of the checks decides which fault wins: disconnection, then the hold, locked, busy,
// and last the failure set for the entry's name.
int CMachineDevice::BeginTransfer(const MachineSettings& s, std::u16string_view path) {
    if (Answer(nullptr) != kOk) {
        return kReconnect;
    }
    // Calls count from 1, including those that fail further down. With DisconnectAfter 2, calls 1
    // and 2 go on and the third kills the connection.
    const int call = ++m_transfers;
    if (s.disconnectAfter && call > *s.disconnectAfter) {
        m_dead = true;
        return kReconnect;
    }
    if (s.holdAfter && call > *s.holdAfter) {
        const auto until = std::chrono::steady_clock::now() + kHoldLimit;
        std::error_code ec;
        // Polls until the release file appears, the connection dies or the limit passes. After the
        // limit the call goes on as if released. The file is not removed, so later held calls pass
        // at once while it stays.
        while (!fs::exists(m_machine / kMachineReleaseFile, ec) && !m_dead && fs::is_directory(m_machine, ec) &&
               std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (Answer(nullptr) != kOk) {
            return kReconnect;  // unplugged or closed while the call waited
        }
    }
    if (s.locked) {
        return kLocked;
    }
    if (s.busy) {
        return kMachineBusy;
    }
    return s.FailureFor(LastPart(path)).value_or(kOk);
}

namespace {

// A folder of that name in `folder` (found without regard to case), made when missing; the
// folder it is, or closed when it is not a folder and cannot be made.
platform::CFolderFd MadeChild(const platform::CFolderFd& folder, std::u16string_view name) {
    // A closed parent gives a closed child, so calls can be chained without a check between them.
    if (!folder) {
        return {};
    }
    // Looking first keeps an existing "emb" in use instead of adding an "EMB" beside it.
    if (const auto found = FindNoCase(folder, name)) {
        return folder.OpenChild(*found);
    }
    // The result of making the folder is not examined; whether it can be opened afterwards
    // decides.
    const std::string made = platform::Utf16ToUtf8(name);
    ::mkdirat(folder.Get(), made.c_str(), 0777);
    return folder.OpenChild(made);
}

// What a plugged-in machine always has: its built-in memory, and in each storage it holds the
// standard folders, designs under EMB and patterns under ORD, the built-in memory's own
// patterns under ORD\(UserST). A storage of a USB flash drive not plugged in stays missing.
// Nothing is made when the machine's folder has gone (the machine was unplugged).
void MakeStandardFolders(const fs::path& machine, std::uint16_t location) {
    const platform::CFolderFd root = platform::CFolderFd::Open(machine);
    if (!root || location < 1 || location > 3) {
        return;
    }
    const std::string storageName = std::to_string(location);
    // Only the built-in memory is created here; for 2 and 3 the open below fails when the drive's
    // folder is absent.
    if (location == 1 && root.TypeOf(storageName) == 0) {
        ::mkdirat(root.Get(), storageName.c_str(), 0777);
    }
    const platform::CFolderFd storage = root.OpenChild(storageName);
    if (!storage) {
        return;
    }
    MadeChild(storage, u"EMB");
    const platform::CFolderFd patterns = MadeChild(storage, u"ORD");
    if (location == 1) {
        MadeChild(patterns, u"(UserST)");
    }
}

// The storage folder of a location; nullopt when that storage is not in the machine.
std::optional<fs::path> StorageOf(const fs::path& machine, std::uint16_t location) {
    // Other numbers are treated like an absent storage, which Open reports as kNoUsbDrive.
    if (location < 1 || location > 3) {
        return std::nullopt;
    }
    fs::path storage = machine / std::to_string(location);
    return IsFolder(storage) ? std::optional(storage) : std::nullopt;
}

} // namespace

int CMachineDevice::Open(std::uint16_t location, std::u16string_view named, std::u16string_view path, Want want,
                         int missing, Target& t) {
    // Read before the hold in BeginTransfer, so settings edited while a call waits apply from the
    // next call on.
    t.settings = ReadMachineSettings(m_machine);
    if (const int r = BeginTransfer(t.settings, named)) {
        return r;
    }
    // Comes after BeginTransfer, so a call stopped by a dead connection or an injected fault
    // creates nothing.
    MakeStandardFolders(m_machine, location);
    if (!StorageOf(m_machine, location)) {
        return kNoUsbDrive;
    }
    t.storage = m_machine / std::to_string(location);
    // An unusable path and an entry of the wrong kind both end in the caller's `missing` code.
    return Resolve(location, path, t) && Wanted(t, want) ? kOk : missing;
}

// Opens every part but the last and only looks the last one up. For "\EMB\Spring" the folder
// becomes EMB and the name Spring. A missing last part is no failure here, because Download needs
// to name a new file; Wanted judges it.
bool CMachineDevice::Resolve(std::uint16_t location, std::u16string_view path, Target& t) const {
    std::vector<std::u16string> parts;
    if (!SplitMachinePath(path, parts)) {
        return false;
    }
    // Part by part from the storage, never through a link: nothing outside the machine's
    // folder is reached.
    t.folder = platform::CFolderFd::OpenBeneath(m_machine, {std::to_string(location)});
    t.name.clear();
    for (std::size_t i = 0; t.folder && i < parts.size(); ++i) {
        const auto found = FindNoCase(t.folder, parts[i]);
        if (i + 1 == parts.size()) {
            // An existing entry keeps its spelling on disk, so later calls act on that entry; a
            // new one takes the spelling asked for.
            t.name = found.value_or(platform::Utf16ToUtf8(parts[i]));
        } else if (found) {
            t.folder = t.folder.OpenChild(*found);
        } else {
            // Closing the folder lets DeleteFolder tell a missing path from one that names the
            // storage itself.
            t.folder = {};
            return false;
        }
    }
    return static_cast<bool>(t.folder);
}

bool CMachineDevice::Wanted(Target& t, Want want) {
    switch (want) {
    case Want::File: return !t.name.empty() && platform::IsFileType(t.folder.TypeOf(t.name));
    case Want::Folder:
        // Steps into the named folder, leaving the name empty. A name already empty means the
        // storage itself, which is open.
        if (!t.name.empty()) {
            t.folder = t.folder.OpenChild(t.name);
            t.name.clear();
        }
        return static_cast<bool>(t.folder);
    // The entry need not exist; a path naming the storage itself is refused, having no entry to
    // write.
    case Want::Parent: return !t.name.empty();
    case Want::FolderEntry: return !t.name.empty() && platform::IsFolderType(t.folder.TypeOf(t.name));
    }
    return false;
}

int CMachineDevice::List(std::uint16_t location, std::u16string_view folder, std::vector<std::uint8_t>& listing) {
    Target t;
    if (const int r = Open(location, folder, folder, Want::Folder, kFolderNotFound, t)) {
        return r;
    }
    std::vector<MachineListRecord> records;
    for (const std::string& name : t.folder.Names().value_or(std::vector<std::string>{})) {
        std::uint64_t size = 0;
        const unsigned type = t.folder.TypeOf(name, &size);
        if (!platform::IsFolderType(type) && !platform::IsFileType(type)) {
            continue;  // a link is not listed: it would lead outside the machine
        }
        MachineListRecord r;
        r.kind = platform::IsFolderType(type) ? CORVLINK_LIST_FOLDER : CORVLINK_LIST_FILE;
        r.size = r.kind == CORVLINK_LIST_FILE ? size : 0;
        r.rawName = platform::EncodeCodePage(platform::Utf8ToUtf16(name), t.settings.codePage);
        records.push_back(std::move(r));
    }
    // Sorts by the bytes of the encoded names, so capitals precede small letters ("Zebra" before
    // "apple") and the order does not depend on the disk's.
    std::sort(records.begin(), records.end(),
              [](const MachineListRecord& a, const MachineListRecord& b) { return a.rawName < b.rawName; });
    listing = BuildMachineListing(records);
    return kOk;
}

int CMachineDevice::Download(std::uint16_t location, std::u16string_view path, std::span<const std::uint8_t> bytes) {
    Target t;
    if (const int r = Open(location, path, path, Want::Parent, kFolderNotFound, t)) {
        return r;
    }
    // The name as asked for is checked, not the one on disk. An existing file is replaced under
    // its own spelling, but a folder of that name is not.
    if (platform::IsFolderType(t.folder.TypeOf(t.name)) || !Storable(LastPart(path), t.settings.codePage)) {
        return kSaveFailed;
    }
    // Exactly filling the storage is allowed: with capacity 1000 and 600 stored, 400 bytes fit and
    // 401 do not. A file about to be replaced still counts.
    if (t.settings.full || (t.settings.capacity && StoredBytes(t.storage) + bytes.size() > *t.settings.capacity)) {
        return kFull;
    }
    return platform::WriteFileAtomicAt(t.folder.Get(), t.name, bytes) ? kOk : kSaveFailed;
}

int CMachineDevice::Upload(std::uint16_t location, std::u16string_view path, std::vector<std::uint8_t>& bytes) {
    Target t;
    if (const int r = Open(location, path, path, Want::File, kFileNotFound, t)) {
        return r;
    }
    auto read = platform::ReadWholeFileAt(t.folder.Get(), t.name, MACHINE_FILE_MAX_BYTES);
    if (!read) {
        return kOpenFailed;
    }
    // Assigned only after a successful read, so a failed call leaves the caller's buffer as it
    // was.
    bytes = std::move(*read);
    return kOk;
}

int CMachineDevice::Erase(std::uint16_t location, std::u16string_view path) {
    Target t;
    if (const int r = Open(location, path, path, Want::File, kFileNotFound, t)) {
        return r;
    }
    return ::unlinkat(t.folder.Get(), t.name.c_str(), 0) == 0 ? kOk : kDeleteFailed;
}

int CMachineDevice::Select(std::uint16_t location, std::u16string_view path) {
    Target t;
    if (const int r = Open(location, path, path, Want::File, kSelectFailed, t)) {
        return r;
    }
    // Stores the location, a space and the path as the caller spelt it, such as "1 \EMB\Rose.ovm";
    // the next selection replaces it.
    const std::string text = std::to_string(location) + " " + platform::Utf16ToUtf8(path);
    const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    return platform::WriteFileAtomic(m_machine / kMachineSelectionFile, bytes) ? kOk : kSelectFailed;
}

int CMachineDevice::RenameFile(std::uint16_t location, std::u16string_view oldPath, std::u16string_view newName) {
    return Rename(location, oldPath, newName, false);
}

int CMachineDevice::RenameFolder(std::uint16_t location, std::u16string_view oldPath, std::u16string_view newName) {
    return Rename(location, oldPath, newName, true);
}

int CMachineDevice::Rename(std::uint16_t location, std::u16string_view oldPath, std::u16string_view newName,
                           bool folder) {
    Target t;
    // FolderEntry keeps the folder as a name in its parent, which renaming needs; Want::Folder
    // would have stepped inside and lost the name.
    if (const int r = Open(location, oldPath, oldPath, folder ? Want::FolderEntry : Want::File, kFileNotFound, t)) {
        return r;
    }
    if (!Storable(newName, t.settings.codePage)) {
        return kRenameFailed;
    }
    const auto taken = FindNoCase(t.folder, newName);
    // Finding the entry itself is no clash, so "rose.ovm" can become "Rose.ovm"; another entry
    // that matches without regard to case blocks the rename.
    if (taken && *taken != t.name) {
        return kRenameFailed;
    }
    const std::string to = platform::Utf16ToUtf8(newName);
    return ::renameat(t.folder.Get(), t.name.c_str(), t.folder.Get(), to.c_str()) == 0 ? kOk : kRenameFailed;
}

int CMachineDevice::CreateFolder(std::uint16_t location, std::u16string_view parent, std::u16string_view name) {
    Target t;
    // The injected failure is looked up by the new folder's name, while the path resolved is the
    // parent's.
    if (const int r = Open(location, name, parent, Want::Folder, kFolderNotFound, t)) {
        return r;
    }
    // A file or folder already matching the name in any case blocks the new one.
    if (!Storable(name, t.settings.codePage) || FindNoCase(t.folder, name)) {
        return kCreateFolderFailed;
    }
    return ::mkdirat(t.folder.Get(), platform::Utf16ToUtf8(name).c_str(), 0777) == 0 ? kOk : kCreateFolderFailed;
}

int CMachineDevice::DeleteFolder(std::uint16_t location, std::u16string_view folder) {
    Target t;
    const int r = Open(location, folder, folder, Want::FolderEntry, kFolderNotFound, t);
    // An open folder with an empty name means the path had no parts. An injected kFolderNotFound
    // does not match, since the folder is not yet open then.
    if (r == kFolderNotFound && t.folder && t.name.empty()) {
        return kDeleteFailed;  // the storage itself stays
    }
    if (r) {
        return r;
    }
    // AT_REMOVEDIR removes only an empty folder, so one with contents gives kDeleteFailed.
    return ::unlinkat(t.folder.Get(), t.name.c_str(), AT_REMOVEDIR) == 0 ? kOk : kDeleteFailed;
}
