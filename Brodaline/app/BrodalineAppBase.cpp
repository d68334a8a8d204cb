/*
 * Holds the application state that needs no display and the start-up work on it. Settings are read
 * from the current store into plain members, and the machine type read there also decides the hoop
 * list and the stitch limit. View switches change the active view and screen mode here, then hand
 * the window work to a virtual hook. The sample copy checks both folders before it writes
 * anything, then walks the source recursively and records success in the settings.
 */
#include "Brodaline/app/BrodalineAppBase.h"

#include <algorithm>

#include "Brodaline/app/BrodalineDoc.h"
#include "Brodaline/app/DocumentView.h"
#include "Brodaline/app/MainFrameInterface.h"
#include "Brodaline/setup/ShellSettings.h"
#include "platform/FileIO.h"
#include "platform/Paths.h"
#include "platform/SettingsStore.h"
#include "platform/TextCodec.h"

namespace fs = std::filesystem;

namespace {

CBrodalineAppBase* g_app = nullptr;

// Raising this number makes a store that holds a lower one copy again, still without replacing
// files already there.
constexpr std::uint32_t kSampleVersionCopied = 3;

// Appending an empty name gives both paths a trailing separator, so "a/b" and "a/b/" compare
// equal.
bool SameFolderIgnoringCase(const fs::path& a, const fs::path& b) {
    return platform::EqualsNoCase(platform::PathToUtf16(a.lexically_normal() / ""),
                                  platform::PathToUtf16(b.lexically_normal() / ""));
}

// True when `inner` is `outer` or lies below it, by name or on disk.
bool IsInside(const fs::path& inner, const fs::path& outer) {
    std::error_code ec;
    // The weak form resolves links in the part of the path that exists, so a destination not yet
    // created can be tested too.
    fs::path real = fs::weakly_canonical(inner, ec);
    fs::path base = fs::weakly_canonical(outer, ec);
    if (ec) {
        return false;
    }
    // For the base /s, /s/a gives "a" and is inside, /t gives "../t" and is outside, and /s itself
    // gives "." and counts as inside.
    auto rel = real.lexically_relative(base);
    return !rel.empty() && *rel.begin() != "..";
}

bool CopyEntries(const fs::path& source, const fs::path& destination) {
    std::error_code ec;
    fs::directory_iterator it(source, ec);
    if (ec) {
        return false;
    }
    for (fs::directory_iterator end; it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.empty() || name[0] == '.') {
            continue;
        }
        // The status is that of the entry itself, so a symbolic link is neither a regular file nor
        // a directory here and is passed over.
        fs::file_status status = it->symlink_status(ec);
        fs::path target = destination / name;
        if (fs::is_regular_file(status)) {
            if (platform::CopyFileIfAbsent(it->path(), target) == platform::CopyResult::Failed) {
                return false;
            }
        } else if (fs::is_directory(status)) {
            fs::file_status existing = fs::symlink_status(target, ec);
            if (fs::exists(existing) && !fs::is_directory(existing)) {
                continue;  // a link or file of the user's own stands there: leave it
            }
            if ((!fs::exists(existing) && !fs::create_directory(target, ec)) || !CopyEntries(it->path(), target)) {
                return false;
            }
        }
    }
    // The increment after each entry sets ec anew, so what remains here is an error in listing the
    // source.
    return !ec;
}

} // namespace

CBrodalineAppBase::CBrodalineAppBase()
    : m_sampleSourceFolder(DefaultSampleSourceFolder()), m_sampleFolder(platform::SampleFolder()) {
    g_app = this;
}

CBrodalineAppBase::~CBrodalineAppBase() {
    // A later object may have taken the place, and its registration must survive this destructor.
    if (g_app == this) {
        g_app = nullptr;
    }
}

CBrodalineAppBase* CBrodalineAppBase::Current() {
    return g_app;
}

void CBrodalineAppBase::LoadStartupSettings() {
    ReadLanguage();
    ReadViewSettings();
    ReadMachineType();
}

void CBrodalineAppBase::ReadLanguage() {
    m_nLanguage = static_cast<int>(platform::CurrentSettings().ReadDword(kProductKey, u"Language", kDefaultLanguage));
}

void CBrodalineAppBase::ReadViewSettings() {
    const platform::SettingsStore& store = platform::CurrentSettings();
    m_nGridMode = static_cast<int>(store.ReadDword(kSettingsKey, u"GridMode", kDefaultGridMode));
    m_bShowCenterLine = store.ReadDword(kSettingsKey, u"ShowCenterLine", kDefaultShowCenterLine) != 0;
    const std::uint32_t grid = store.ReadDword(kSettingsKey, u"GridInterval", kDefaultGridInterval);
    // Clamping happens while the value is unsigned: a stored 0xFFFFFFFF becomes the maximum, where
    // an earlier cast would have made it negative.
    m_nGridInterval = static_cast<int>(std::clamp<std::uint32_t>(grid, kMinGridInterval, kMaxGridInterval));
}

void CBrodalineAppBase::ReadMachineType() {
    SetMachineType(static_cast<int>(platform::CurrentSettings().ReadDword(kProductKey, u"MachineType",
                                                                          kDefaultMachineType)));
}

int CBrodalineAppBase::StitchLimit() const {
    return m_nMachineType == 1 ? 100000 : 200000;
}

CBrodalineDoc* CBrodalineAppBase::GetActiveDocument() const {
    return m_pMainFrame ? m_pDocument : nullptr;
}

IDocumentView* CBrodalineAppBase::SwitchView(int index) {
    if (index < 0 || index >= static_cast<int>(m_pViews.size()) || m_pViews[index] == nullptr) {
        return nullptr;
    }
    IDocumentView* view = m_pViews[index];
    if (view == m_pActiveView) {
        return view;
    }
    // Stays -1 when no table entry holds the active view, so an override of ExchangeViewWindows
    // must accept that.
    int oldIndex = -1;
    for (int i = 0; i < static_cast<int>(m_pViews.size()); ++i) {
        if (m_pViews[i] == m_pActiveView) {
            oldIndex = i;
        }
    }
    m_nScreenMode = index;
    m_pActiveView = view;
    ExchangeViewWindows(oldIndex, index);
    return view;
}

void CBrodalineAppBase::ExchangeViewWindows(int, int) {}

// The ribbon, edits and list are refreshed even when the edit view was already active or its entry
// is null.
IDocumentView* CBrodalineAppBase::ActivateEditView() {
    IDocumentView* view = SwitchView(VIEW_EDIT);
    if (m_pMainFrame) {
        if (!m_pMainFrame->ShowsNormalCategories()) {
            m_pMainFrame->m_bSelectScreen = 0;
            m_pMainFrame->ShowContextCategories(0);
        }
        m_pMainFrame->UpdateSizeRotateEdits();
    }
    if (CBrodalineDoc* doc = GetActiveDocument()) {
        doc->m_nListRefresh = kListRefreshRebuild;
        doc->UpdateAllViews();
    }
    return view;
}

void CBrodalineAppBase::SetMachineType(int machineType) {
    MachineHoopSet set = BuildMachineHoopList(machineType);
    m_nMachineType = machineType;
    m_hoopList = std::move(set.hoops);
    m_nHoopGalleryBitmap = set.nGalleryBitmap;
    m_nDefaultHoop = set.nDefaultHoop;
}

fs::path CBrodalineAppBase::DefaultSampleSourceFolder() {
    fs::path program = platform::ProgramFolder();
    return program.empty() ? fs::path() : program.parent_path() / "share" / "Orvane" / "Brodaline";
}

bool CBrodalineAppBase::CopySampleData() {
    platform::SettingsStore& store = platform::CurrentSettings();
    // The mark is written only after a complete copy, so a failed one is tried again at the next
    // call.
    if (store.ReadDword(kSettingsKey, u"SampleVersion", 0) >= kSampleVersionCopied) {
        return true;
    }
    if (!CopyFolderTree(m_sampleSourceFolder, m_sampleFolder)) {
        return false;
    }
    store.WriteDword(kSettingsKey, u"SampleVersion", kSampleVersionCopied);
    return true;
}

bool CBrodalineAppBase::CopyFolderTree(const fs::path& source, const fs::path& destination) {
    std::error_code ec;
    if (source.empty() || destination.empty() || !fs::is_directory(source, ec)) {
        return false;
    }
    // A destination inside the source would have the walk copy its own output.
    if (SameFolderIgnoringCase(source, destination) || IsInside(destination, source)) {
        return false;
    }
    fs::create_directories(destination, ec);
    if (!fs::is_directory(destination, ec)) {
        return false;
    }
    return CopyEntries(source, destination);
}
