#pragma once

#include <filesystem>
#include <vector>

#include "Brodaline/app/MachineHoops.h"
#include "Brodaline/app/ShellSettings.h"

enum ScreenMode { ScreenModeNone = 0, ScreenModeEdit = 1, ScreenModeSelect = 2 };

// The display-free part of the application object: the settings and tables that the rest of
// the program reads directly, and the start-up routines that need no window. The program's
// application object derives from it; there is at most one at a time.
class CBrodalineAppBase {
public:
    CBrodalineAppBase();
    virtual ~CBrodalineAppBase();
    CBrodalineAppBase(const CBrodalineAppBase&) = delete;
    CBrodalineAppBase& operator=(const CBrodalineAppBase&) = delete;

    // The running application object, or null.
    static CBrodalineAppBase* Current();

    // Reads the language, the view settings and the machine type from the current settings
    // store and builds the machine's hoop list.
    void LoadStartupSettings();
    void SetMachineType(int machineType);

    // Copies the sample designs once from m_sampleSourceFolder into m_sampleFolder and marks
    // the copy with SampleVersion 3. True when nothing had to be copied or the copy succeeded.
    bool CopySampleData();
    // Copies a folder tree without following symbolic links, leaving out names that begin
    // with "." and never replacing a file the destination already holds. False when either
    // path is empty, the source is missing, the two are the same folder or the destination
    // lies inside the source, or a copy fails.
    static bool CopyFolderTree(const std::filesystem::path& source, const std::filesystem::path& destination);
    // Where an installation keeps its sample designs: beside the program's folder,
    // share/Orvane/Brodaline.
    static std::filesystem::path DefaultSampleSourceFolder();

    int m_nScreenMode = ScreenModeNone;
    int m_nMachineType = kDefaultMachineType;
    std::vector<machine_hoop_info> m_hoopList;
    int m_nHoopGalleryBitmap = -1;
    int m_nDefaultHoop = -1;
    int m_nLanguage = kDefaultLanguage;
    bool m_bShowCenterLine = kDefaultShowCenterLine != 0;
    int m_nGridMode = kDefaultGridMode;
    int m_nGridInterval = kDefaultGridInterval;
    std::filesystem::path m_sampleSourceFolder;
    std::filesystem::path m_sampleFolder;
};
