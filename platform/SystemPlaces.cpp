/*
 * Lists the PC's drives by reading the table of mounts and looking up each mounted device in
 * sysfs. GetDrives parses the table, drops what is not a drive for the user, and gives the others
 * letters. The letters are remembered in the object between calls, so a drive keeps its letter
 * only as long as the same provider is asked. The Desktop and Documents folders are either fixed
 * when the provider is made or, for the user's own places, looked up at each call.
 */
#include "platform/SystemPlaces.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <unistd.h>

#include "platform/Paths.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

constexpr char16_t kRootLetter = u'C';
constexpr char16_t kFirstLetter = u'D';
constexpr char16_t kLastLetter = u'Z';

// "\040" and the like: the kernel escapes blanks, tabs, new lines and backslashes.
std::string Unescape(std::string_view field) {
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        const std::string_view digits = field.substr(i + 1, 3);
        // "\040" gives 0 * 64 + 4 * 8 + 0 = 32, a blank. A backslash without three octal digits
        // after it is copied as it is.
        if (field[i] == '\\' && digits.size() == 3 &&
            std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '7'; })) {
            out += static_cast<char>((digits[0] - '0') * 64 + (digits[1] - '0') * 8 + (digits[2] - '0'));
            i += 3;
        } else {
            out += field[i];
        }
    }
    return out;
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened reads as empty text, which callers treat as having no entries
    // or no flag.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool IsBelow(const fs::path& path, std::string_view folder) {
    const std::string& text = path.native();
    // The separator is required, so "/media/usb" is below "/media", but "/mediafiles" and "/media"
    // itself are not.
    return text.size() > folder.size() && text.compare(0, folder.size(), folder) == 0 && text[folder.size()] == '/';
}

bool IsUserMountPoint(const fs::path& path) {
    return IsBelow(path, "/media") || IsBelow(path, "/run/media") || IsBelow(path, "/mnt");
}

bool IsReadableFolder(const fs::path& path) {
    // A folder needs the read right to be listed and the execute right to be entered.
    return ::access(path.c_str(), R_OK | X_OK) == 0;
}

} // namespace

std::vector<tagMountEntry> ParseMountInfo(std::string_view text) {
    std::vector<tagMountEntry> mounts;
    std::istringstream lines{std::string(text)};
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::vector<std::string> f;
        // The line is split before escapes are undone, so a blank in a mount point does not break
        // it into two fields.
        for (std::string word; fields >> word;) {
            f.push_back(word);
        }
        // id, parent, major:minor, root, mount point, options, optional fields..., "-",
        // type, source, super options.
        const auto dash = std::find(f.begin(), f.end(), "-");
        // The number of optional fields varies, so type and source are found from the dash. These
        // tests guarantee that the fields used below exist: at least six before the dash and two
        // after it.
        if (f.size() < 7 || dash == f.end() || dash - f.begin() < 6 || f.end() - dash < 3) {
            continue;
        }
        // "36 35 8:17 / /media/My\040Disk rw - vfat /dev/sdb1 rw" gives 8:17, "/media/My Disk",
        // vfat and /dev/sdb1.
        mounts.push_back({f[2], fs::path(Unescape(f[4])), *(dash + 1), Unescape(*(dash + 2))});
    }
    return mounts;
}

CSystemPlaces::CSystemPlaces(fs::path desktop, fs::path documents, fs::path mountTable, fs::path sysRoot)
    : m_desktop(std::move(desktop)), m_documents(std::move(documents)), m_mountTable(std::move(mountTable)),
      m_sysRoot(std::move(sysRoot)) {}

CSystemPlaces::BlockDevice CSystemPlaces::Inspect(const tagMountEntry& mount) const {
    BlockDevice device;
    std::error_code ec;
    // The entry named by major and minor number is a link to the device's own folder, whose place
    // in the tree shows the disk it belongs to.
    fs::path node = fs::canonical(m_sysRoot / "dev" / "block" / mount.device, ec);
    if (ec || mount.device.rfind("0:", 0) == 0) {
        return device;  // not a block device (major 0: virtual file systems)
    }
    device.known = true;
    // The "removable" flag belongs to the whole disk, so for a partition such as sdb1 it is read
    // from the folder above, sdb.
    fs::path disk = fs::exists(node / "partition", ec) ? node.parent_path() : node;
    std::string removable = ReadAll(disk / "removable");
    device.removable = !removable.empty() && removable[0] == '1';
    // A disc file system is enough by itself, so a disc image written to a USB stick is reported
    // as optical too.
    device.optical = disk.filename().native().rfind("sr", 0) == 0 || mount.fsType == "iso9660" || mount.fsType == "udf";
    return device;
}

char16_t CSystemPlaces::LetterFor(const std::string& key, const std::vector<tagDriveInfo>& taken) {
    auto isTaken = [&](char16_t letter) {
        return std::any_of(taken.begin(), taken.end(), [&](const tagDriveInfo& d) { return d.letter == letter; });
    };
    auto kept = m_letters.find(key);
    // A remembered letter can be in use by a drive listed earlier in this call; a new one is then
    // sought.
    if (kept != m_letters.end() && !isTaken(kept->second)) {
        return kept->second;
    }
    for (char16_t letter = kFirstLetter; letter <= kLastLetter; ++letter) {
        // Letters remembered for absent drives are passed over at first. If one stick had D and is
        // pulled out, the next gets E, and the first finds D free on its return.
        const bool heldByAnother = std::any_of(m_letters.begin(), m_letters.end(), [&](const auto& entry) {
            return entry.second == letter && entry.first != key;
        });
        if (!isTaken(letter) && !heldByAnother) {
            m_letters[key] = letter;
            return letter;
        }
    }
    // Every letter was handed out once: take the first one no present drive holds.
    for (char16_t letter = kFirstLetter; letter <= kLastLetter; ++letter) {
        if (!isTaken(letter)) {
            m_letters[key] = letter;
            return letter;
        }
    }
    // D to Z are 23 letters; when all are taken by present drives, 0 tells the caller to leave
    // this one out.
    return 0;
}

std::vector<tagDriveInfo> CSystemPlaces::GetDrives() {
    std::vector<tagDriveInfo> drives;
    // The root is listed without consulting the table, so there is a drive even when the table
    // cannot be read.
    drives.push_back({kRootLetter, DRIVE_TYPE_FIXED, IsReadableFolder("/"), u"/", fs::path("/")});
    std::vector<std::string> seenDevices;
    for (const tagMountEntry& mount : ParseMountInfo(ReadAll(m_mountTable))) {
        if (mount.mountPoint == "/" ||
            std::find(seenDevices.begin(), seenDevices.end(), mount.device) != seenDevices.end()) {
            continue;  // the root is drive C; a device mounted twice counts once
        }
        const BlockDevice device = Inspect(mount);
        // A fixed disk counts only where users mount things: one at /mnt/data is listed, one at
        // /home is not.
        if (!device.known || (!device.removable && !device.optical && !IsUserMountPoint(mount.mountPoint))) {
            continue;
        }
        // Noted only after the test above, so a device first mounted at a place that does not
        // count can still be listed by a later mount.
        seenDevices.push_back(mount.device);
        const DriveType type = device.optical ? DRIVE_TYPE_CDROM : device.removable ? DRIVE_TYPE_REMOVABLE : DRIVE_TYPE_FIXED;
        // The key joins device and mount point, so the same device mounted elsewhere is a
        // different drive to the letter memory.
        const char16_t letter = LetterFor(mount.device + " " + mount.mountPoint.native(), drives);
        if (letter == 0) {
            continue;
        }
        drives.push_back({letter, type, IsReadableFolder(mount.mountPoint),
                          platform::PathToUtf16(mount.mountPoint.filename()), mount.mountPoint});
    }
    // Remembered letters need not follow the order of the table.
    std::sort(drives.begin(), drives.end(), [](const auto& a, const auto& b) { return a.letter < b.letter; });
    return drives;
}

std::unique_ptr<CSystemPlaces> MakeSystemPlaces(fs::path desktop, fs::path documents) {
    const char* table = std::getenv("BRODALINE_MOUNT_TABLE");
    const char* sys = std::getenv("BRODALINE_SYS_ROOT");
    // Either variable replaces its system path when it is set and not empty.
    return std::make_unique<CSystemPlaces>(std::move(desktop), std::move(documents),
                                           table && *table ? fs::path(table) : fs::path("/proc/self/mountinfo"),
                                           sys && *sys ? fs::path(sys) : fs::path("/sys"));
}

namespace {

class CUserPlaces : public IPlacesProvider {
public:
    // The folders are left empty here because this class answers for them itself; the inner object
    // serves for the drives and their letters.
    CUserPlaces() : m_drives(MakeSystemPlaces({}, {})) {}

    std::vector<tagDriveInfo> GetDrives() override { return m_drives->GetDrives(); }
    fs::path GetDesktopFolder() override { return UserDesktopFolder(); }
    fs::path GetDocumentsFolder() override { return UserDocumentsFolder(); }

private:
    std::unique_ptr<CSystemPlaces> m_drives;
};

} // namespace

std::unique_ptr<IPlacesProvider> MakeUserPlaces() {
    return std::make_unique<CUserPlaces>();
}

} // namespace platform
