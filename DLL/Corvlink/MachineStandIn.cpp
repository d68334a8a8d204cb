#include "DLL/Corvlink/MachineStandIn.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "DLL/Corvlink/CorvlinkApi.h"
#include "DLL/Corvlink/MachineListWriter.h"
#include "platform/FileIO.h"
#include "platform/Paths.h"
#include "platform/TextCodec.h"

namespace fs = std::filesystem;

namespace {

constexpr int kOk = 0;
constexpr int kInvalid = 9;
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
constexpr auto kHoldLimit = std::chrono::seconds(60);

bool IsPart(std::u16string_view part) {
    return !part.empty() && part != u"." && part != u".." &&
           std::none_of(part.begin(), part.end(), [](char16_t c) { return c < 0x20 || c == u'/'; });
}

// The parts of a machine path ("\\EMB\Spring" -> EMB, Spring); false when one cannot be a name.
bool SplitMachinePath(std::u16string_view path, std::vector<std::u16string>& parts) {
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

std::u16string LastPart(std::u16string_view path) {
    const std::size_t slash = path.rfind(u'\\');
    return std::u16string(slash == std::u16string_view::npos ? path : path.substr(slash + 1));
}

// Where a machine path lies on disk: each part matched without regard to case; the last part
// may be missing (then it keeps the spelling given).
std::optional<fs::path> Resolve(const fs::path& storage, std::u16string_view path) {
    std::vector<std::u16string> parts;
    if (!SplitMachinePath(path, parts)) {
        return std::nullopt;
    }
    fs::path at = storage;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (auto found = platform::FindFileNoCase(at, parts[i])) {
            at = *found;
        } else if (i + 1 == parts.size()) {
            at /= platform::PathFromUtf16(parts[i]);
        } else {
            return std::nullopt;
        }
    }
    return at;
}

bool IsFolder(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(fs::symlink_status(p, ec));
}

bool IsFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(fs::symlink_status(p, ec));
}

// A name the machine can store: a single part that its code page holds.
bool Storable(std::u16string_view name, platform::CodePage page) {
    return IsPart(name) && name.find(u'\\') == std::u16string_view::npos &&
           platform::DecodeCodePage(platform::EncodeCodePage(name, page), page) == name;
}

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

int CMachineDevice::BeginTransfer(const MachineSettings& s, std::u16string_view path) {
    if (Answer(nullptr) != kOk) {
        return kReconnect;
    }
    const int call = ++m_transfers;
    if (s.disconnectAfter && call > *s.disconnectAfter) {
        m_dead = true;
        return kReconnect;
    }
    if (s.holdAfter && call > *s.holdAfter) {
        const auto until = std::chrono::steady_clock::now() + kHoldLimit;
        std::error_code ec;
        while (!fs::exists(m_machine / kMachineReleaseFile, ec) && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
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

// The storage folder of a location; nullopt when that storage is not in the machine.
std::optional<fs::path> StorageOf(const fs::path& machine, std::uint16_t location) {
    if (location < 1 || location > 3) {
        return std::nullopt;
    }
    fs::path storage = machine / std::to_string(location);
    return IsFolder(storage) ? std::optional(storage) : std::nullopt;
}

} // namespace

int CMachineDevice::Open(std::uint16_t location, std::u16string_view named, std::u16string_view path, Want want,
                         int missing, Target& t) {
    t.settings = ReadMachineSettings(m_machine);
    if (const int r = BeginTransfer(t.settings, named)) {
        return r;
    }
    const auto storage = StorageOf(m_machine, location);
    if (!storage) {
        return kNoUsbDrive;
    }
    t.storage = *storage;
    t.at = Resolve(t.storage, path);
    const bool found = t.at && (want == Want::File     ? IsFile(*t.at)
                                : want == Want::Folder ? IsFolder(*t.at)
                                                       : IsFolder(t.at->parent_path()));
    return found ? kOk : missing;
}

int CMachineDevice::List(std::uint16_t location, std::u16string_view folder, std::vector<std::uint8_t>& listing) {
    Target t;
    if (const int r = Open(location, folder, folder, Want::Folder, kFolderNotFound, t)) {
        return r;
    }
    const fs::path& at = *t.at;
    std::vector<MachineListRecord> records;
    std::error_code ec;
    for (fs::directory_iterator it(at, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        if (!IsFolder(p) && !IsFile(p)) {
            continue;
        }
        MachineListRecord r;
        r.kind = IsFolder(p) ? CORVLINK_LIST_FOLDER : CORVLINK_LIST_FILE;
        r.size = r.kind == CORVLINK_LIST_FILE ? fs::file_size(p, ec) : 0;
        r.rawName = platform::EncodeCodePage(platform::PathToUtf16(p.filename()), t.settings.codePage);
        records.push_back(std::move(r));
    }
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
    const fs::path& at = *t.at;
    if (IsFolder(at) || !Storable(LastPart(path), t.settings.codePage)) {
        return kSaveFailed;
    }
    if (t.settings.full || (t.settings.capacity && StoredBytes(t.storage) + bytes.size() > *t.settings.capacity)) {
        return kFull;
    }
    return platform::WriteFileAtomic(at, bytes) ? kOk : kSaveFailed;
}

int CMachineDevice::Upload(std::uint16_t location, std::u16string_view path, std::vector<std::uint8_t>& bytes) {
    Target t;
    if (const int r = Open(location, path, path, Want::File, kFileNotFound, t)) {
        return r;
    }
    const fs::path& at = *t.at;
    auto read = platform::ReadWholeFile(at, MACHINE_FILE_MAX_BYTES);
    if (!read) {
        return kOpenFailed;
    }
    bytes = std::move(*read);
    return kOk;
}

int CMachineDevice::Erase(std::uint16_t location, std::u16string_view path) {
    Target t;
    if (const int r = Open(location, path, path, Want::File, kFileNotFound, t)) {
        return r;
    }
    const fs::path& at = *t.at;
    std::error_code ec;
    return fs::remove(at, ec) ? kOk : kDeleteFailed;
}

int CMachineDevice::Select(std::uint16_t location, std::u16string_view path) {
    Target t;
    if (const int r = Open(location, path, path, Want::File, kSelectFailed, t)) {
        return r;
    }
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
    if (const int r = Open(location, oldPath, oldPath, folder ? Want::Folder : Want::File, kFileNotFound, t)) {
        return r;
    }
    const fs::path& at = *t.at;
    if (!Storable(newName, t.settings.codePage)) {
        return kRenameFailed;
    }
    const auto taken = platform::FindFileNoCase(at.parent_path(), newName);
    if (taken && *taken != at) {
        return kRenameFailed;
    }
    std::error_code ec;
    fs::rename(at, at.parent_path() / platform::PathFromUtf16(newName), ec);
    return ec ? kRenameFailed : kOk;
}

int CMachineDevice::CreateFolder(std::uint16_t location, std::u16string_view parent, std::u16string_view name) {
    Target t;
    if (const int r = Open(location, name, parent, Want::Folder, kFolderNotFound, t)) {
        return r;
    }
    const fs::path& at = *t.at;
    if (!Storable(name, t.settings.codePage) || platform::FindFileNoCase(at, name)) {
        return kCreateFolderFailed;
    }
    std::error_code ec;
    return fs::create_directory(at / platform::PathFromUtf16(name), ec) ? kOk : kCreateFolderFailed;
}

int CMachineDevice::DeleteFolder(std::uint16_t location, std::u16string_view folder) {
    Target t;
    if (const int r = Open(location, folder, folder, Want::Folder, kFolderNotFound, t)) {
        return r;
    }
    const fs::path& at = *t.at;
    std::error_code ec;
    if (fs::equivalent(at, t.storage, ec)) {
        return kDeleteFailed;
    }
    return fs::remove(at, ec) && !ec ? kOk : kDeleteFailed;
}
