#pragma once

// The main frame's commands without their windows: an application with its document, a frame,
// an edit view with its own display and a design-select view, and the ribbon and dialogs as a
// script. Commands run as the ribbon runs them: only when the table's rule enables them.

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Brodaline/app/CommandContextBuilder.h"
#include "Brodaline/app/CommandTable.h"
#include "Brodaline/app/DesignSelectCommands.h"
#include "Brodaline/app/EditViewDisplay.h"
#include "Brodaline/app/FrameCommandWindows.h"
#include "Brodaline/app/FrameCommands.h"
#include "platform/MemorySettingsStore.h"
#include "tests/app/LayoutFiles.h"
#include "tests/app/ShellFakes.h"
#include "tests/support/RecordingMessages.h"

// The edit view: its display as the view commands leave it, its background, its updates.
class FakeEditScreen : public IDocumentView, public IEditViewDisplay {
public:
    void OnInitialUpdate(CBrodalineDoc&) override {}
    void OnUpdate(CBrodalineDoc& doc, IDocumentView*, int) override {
        ++updates;
        listRefreshes.push_back(doc.m_nListRefresh);
        doc.m_nListRefresh = kListRefreshNone;  // served, as the edit view does
    }
    IEditViewBackground* AsEditViewBackground() override { return &background; }
    IEditViewDisplay* AsEditViewDisplay() override { return this; }

    int GetZoom() const override { return zoom; }
    void SetZoom(int percent) override { zoom = std::clamp(percent, 10, 200); }
    void FitToWindow(int hoopCode) override { fittedHoops.push_back(hoopCode); }
    bool GetCenterLine() const override { return centerLine; }
    void SetCenterLine(bool shown) override { centerLine = shown; }
    int GetGridMode() const override { return gridMode; }
    void SetGridMode(int mode) override { gridMode = mode; }
    int GetGridInterval() const override { return gridInterval; }
    void SetGridInterval(int interval) override { gridInterval = interval; }

    int updates = 0;
    std::vector<int> listRefreshes;
    FakeEditView background;
    int zoom = 100;
    std::vector<int> fittedHoops;
    bool centerLine = true;
    int gridMode = 0;
    int gridInterval = 100;
};

// The design-select view's list as its commands leave it.
class FakeSelectScreen : public IDocumentView, public IDesignSelectCommands {
public:
    void OnInitialUpdate(CBrodalineDoc&) override {}
    void OnUpdate(CBrodalineDoc&, IDocumentView*, int) override {}
    IDesignSelectCommands* AsDesignSelectCommands() override { return this; }

    void ReenterLastFolder() override { ++reentries; }
    bool FolderUp() override { return ++ups > 0; }
    bool IsGroupedByHoop() const override { return grouped; }
    void SetGroupByHoop(bool on) override { grouped = on; }
    void StepHoopPage(bool next) override { pageSteps.push_back(next ? +1 : -1); }
    bool IsLargeThumbnails() const override { return large; }
    void SetLargeThumbnails(bool on) override { large = on; }
    bool IsShowingAttributes() const override { return attributes; }
    void SetShowAttributes(bool show) override { attributes = show; }

    int reentries = 0;
    int ups = 0;
    bool grouped = true;
    std::vector<int> pageSteps;
    bool large = true;
    bool attributes = false;
};

// The ribbon's edit boxes and hoop gallery, and the dialogs, answering from the test.
class ScriptedCommandWindows : public IFrameCommandWindows {
public:
    std::u16string GetEditText(int id) const override { return edits.contains(id) ? edits.at(id) : u""; }
    void SetEditText(int id, std::u16string_view text) override { edits[id] = std::u16string(text); }
    int GetHoopGallerySelection() const override { return hoopSelection; }
    std::optional<std::uint32_t> ChooseHoopAreaColor(std::uint32_t start) override {
        colorStarts.push_back(start);
        return colorAnswer;
    }
    void RunColorsDialog(IColorChangeHost& host) override {
        ++colorsDialogs;
        if (colorsDialog) {
            colorsDialog(host);
        }
    }
    void RunCustomColorDialog() override { ++customColorDialogs; }
    bool OpenWebAddress(std::u16string_view address) override {
        opened.emplace_back(address);
        return true;
    }

    std::map<int, std::u16string> edits;
    int hoopSelection = -1;
    std::optional<std::uint32_t> colorAnswer;
    std::vector<std::uint32_t> colorStarts;
    std::function<void(IColorChangeHost&)> colorsDialog;
    int colorsDialogs = 0;
    int customColorDialogs = 0;
    std::vector<std::u16string> opened;
};

// The shell's world (an application on its edit screen with an empty layout and a fresh undo
// history) with this edit view and select view in the view table; settings in memory, messages
// recorded.
struct CommandWorld {
    explicit CommandWorld(int machineType = kDefaultMachineType) : shell(machineType) {
        platform::SetCurrentSettings(&settings);
        frame.m_bShowCenterLine = app.m_bShowCenterLine;
        frame.m_nGridMode = app.m_nGridMode;
        doc->RemoveView(&shell.editView);
        doc->RemoveView(&shell.selectView);
        app.m_pViews[VIEW_EDIT] = &edit;
        app.m_pViews[VIEW_SELECT] = &select;
        doc->AddView(&edit);
        doc->AddView(&select);
        app.SwitchView(VIEW_EDIT);
    }
    ~CommandWorld() {
        doc->RemoveView(&edit);
        doc->RemoveView(&select);
        platform::SetCurrentSettings(nullptr);
    }

    // Runs a command as the ribbon does; false when its rule disables it.
    bool Run(int id) {
        const CommandInfo* command = FindCommand(id);
        if (!command || !command->action ||
            !EvaluateCommand(*command, MakeCommandContext(app), true).enabled) {
            return false;
        }
        command->action(commands, id);
        return true;
    }
    bool Enabled(int id) { return EvaluateCommand(*FindCommand(id), MakeCommandContext(app), true).enabled; }

    // Places box designs w by h (0.1 mm) side by side; none selected.
    void AddBoxes(int n, int w = 100, int h = 100, int stitches = 0, int layers = 1) {
        for (auto& node : layoutfiles::Boxes(n, w, h, stitches, layers)) {
            node->m_selected = false;
            doc->m_layout.Append(node.release());
        }
        doc->m_undo.Push(UNDO_ADD);
    }
    CEmbNode& Node(int i) { return *doc->m_layout.m_nodes.at(static_cast<std::size_t>(i)); }
    int Count() const { return static_cast<int>(doc->m_layout.m_nodes.size()); }
    void Select(std::initializer_list<int> indices) {
        for (CEmbNode* node : doc->m_layout.m_nodes) {
            node->m_selected = false;
        }
        for (int i : indices) {
            Node(i).m_selected = true;
        }
    }
    int Records() const { return doc->m_undo.GetCount(); }
    int LastOperation() const { return doc->m_undo.m_records.back()->m_operation; }
    std::u16string LastMessage() const { return messages.shown.empty() ? u"" : messages.shown.back().text; }

    platform::MemorySettingsStore settings;
    RecordingMessages messages;
    ShellWorld shell;
    CBrodalineAppBase& app = shell.app;
    FakeMainFrame& frame = shell.frame;
    std::unique_ptr<CBrodalineDoc>& doc = shell.doc;
    FakeEditScreen edit;
    FakeSelectScreen select;
    ScriptedCommandWindows windows;
    CFrameCommands commands{app, windows};
};
