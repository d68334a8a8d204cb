#pragma once

#include <array>
#include <filesystem>
#include <vector>

#include "Brodaline/app/LibraryBindings.h"
#include "Brodaline/setup/MachineHoops.h"
#include "Brodaline/setup/RunningProgram.h"
#include "Brodaline/setup/ShellSettings.h"

class CBrodalineDoc;
class IDocumentView;
class IMainFrame;

enum ScreenMode { ScreenModeNone = 0, ScreenModeEdit = 1, ScreenModeSelect = 2 };

// Entries of the view table.
enum ViewIndex { VIEW_PLACEHOLDER = 0, VIEW_EDIT = 1, VIEW_SELECT = 2 };

inline constexpr int kDefaultAppLook = 216;

// The display-free part of the application object: the settings and tables that the rest of
// the program reads directly, and the start-up routines that need no window. The program's
// application object derives from it; there is at most one at a time.
class CBrodalineAppBase : public IRunningProgram {
public:
    CBrodalineAppBase();
    virtual ~CBrodalineAppBase();
    CBrodalineAppBase(const CBrodalineAppBase&) = delete;
    CBrodalineAppBase& operator=(const CBrodalineAppBase&) = delete;

    // The running application object, or null.
    static CBrodalineAppBase* Current();

    // Reads the language, the view settings and the machine type from the current settings
    // store and builds the machine's hoop list (the three steps below, in start-up order).
    void LoadStartupSettings();
    void ReadLanguage();
    void ReadViewSettings();
    void ReadMachineType();
    void SetMachineType(int machineType);

    // Makes entry `index` of the view table the frame's active view and records it as the
    // screen mode. Null when the entry is null; the view itself, with nothing changed, when it
    // is active already.
    IDocumentView* SwitchView(int index);
    // The edit-screen switch used by the document, the design-select view and the main frame:
    // the edit view becomes active, the ribbon's normal pages come back, the Resize and Rotate
    // edits are refreshed and the Design List is rebuilt. The edit view, or null.
    IDocumentView* ActivateEditView();
    IDocumentView* GetActiveView() const { return m_pActiveView; }
    // The frame's document, or null without a main frame.
    CBrodalineDoc* GetActiveDocument() const;
    // The Japanese interface is active: language 1041 with its language module loaded.
    bool IsJapaneseInterface() const { return m_nLanguage == kLanguageJapanese && m_bLanguageModuleLoaded; }
    // The stitch limit of the machine: 100000 stitches on machine type 1, else 200000.
    int StitchLimit() const;

    std::span<const machine_hoop_info> HoopList() const override { return m_hoopList; }
    int Language() const override { return m_nLanguage; }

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

    // View table: 0 the placeholder, 1 the edit view, 2 the design-select view (not owned: the
    // views are windows of the frame).
    std::array<IDocumentView*, 3> m_pViews{};
    int m_nScreenMode = ScreenModeNone;
    int m_nMachineType = kDefaultMachineType;
    std::vector<machine_hoop_info> m_hoopList;
    int m_nHoopGalleryBitmap = -1;
    int m_nDefaultHoop = -1;
    int m_nLanguage = kDefaultLanguage;
    bool m_bShowCenterLine = kDefaultShowCenterLine != 0;
    int m_nGridMode = kDefaultGridMode;
    int m_nGridInterval = kDefaultGridInterval;
    int m_nAppLook = kDefaultAppLook;          // read and written by the main frame
    bool m_bLanguageModuleLoaded = false;      // the Japanese language module replaced the texts
    IMainFrame* m_pMainFrame = nullptr;        // while the frame exists
    CBrodalineDoc* m_pDocument = nullptr;      // the one document, while the frame exists
    CLibraryBindings m_libraries;
    std::filesystem::path m_sampleSourceFolder;
    std::filesystem::path m_sampleFolder;

protected:
    // The windows part of a view switch: the new view takes the first pane's id and is shown,
    // the old one hidden, and the frame lays the new one out.
    virtual void ExchangeViewWindows(int oldIndex, int newIndex);
    // The views are gone (their frame was destroyed): no view is active.
    void ForgetActiveView() { m_pActiveView = nullptr; }

private:
    IDocumentView* m_pActiveView = nullptr;
};
