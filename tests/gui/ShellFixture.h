/*
 * Builds a real application for a test, runs its startup and takes it down again. A test may first
 * write to m_settings or change what Options() returns; Start then passes both to the application.
 * Frame and ShownPreview give null while no application exists. The settings and recorded messages
 * belong to the fixture, so they can still be read after Stop.
 */
#pragma once

// Starts the real application object under the X server of the test, with its settings in
// memory, its messages recorded and its own folders.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/toplevel.h>

#include "Brodaline/app/BrodalineDoc.h"
#include "Brodaline/app/wx/BrodalineApp.h"
#include "Brodaline/app/wx/MainFrame.h"
#include "Brodaline/views/wx/LayoutPrinting.h"
#include "platform/MemorySettingsStore.h"
#include "tests/app/LayoutFiles.h"
#include "tests/support/RecordingMessages.h"
#include "tests/support/TempFolder.h"
#include "tests/support/wx/GuiTest.h"

class ShellTest : public ::testing::Test {
protected:
    ShellTest() {
        std::filesystem::create_directories(m_temp.Path() / "bin");
        std::filesystem::create_directories(m_temp.Path() / "installed-samples");
    }
    ~ShellTest() override { Stop(); }

    // The program's folder holds no libraries unless a test points elsewhere.
    StartupOptions Options() {
        StartupOptions options;
        options.settings = &m_settings;
        options.messages = &m_messages;
        options.singleInstance = false;
        options.programFolder = m_temp.Path() / "bin";
        options.sampleFolder = m_temp.Path() / "samples";
        options.sampleSourceFolder = m_temp.Path() / "installed-samples";
        return options;
    }

    // The options carry pointers to m_settings and m_messages, so the application works on the
    // fixture's own objects and a test sees what it stored or said.
    StartResult Start(StartupOptions options) {
        m_app = std::make_unique<CBrodalineApp>(std::move(options));
        const StartResult result = m_app->InitInstance();
        if (result == StartResult::Running) {
            Frame()->SetSize(0, 0, 1100, 780);
            guitest::ShowAndWait(Frame());
        }
        return result;
    }
    StartResult Start() { return Start(Options()); }
    // A start with a layout of `count` boxes in the document.
    void StartWithDesigns(int count) {
        // A failed ASSERT leaves this helper, not the test that called it.
        ASSERT_EQ(Start(), StartResult::Running);
        const auto image = layoutfiles::LayoutImage(EMB_FILE_OVMPLUS, layoutfiles::Boxes(count, 200, 100));
        ASSERT_TRUE(Doc().InsertDesignImage(image.data(), image.size(), EMB_FILE_OVMPLUS));
        guitest::Pump(100);
    }

    // Can be called again: the second call finds m_app null and returns. A test that has closed
    // the window itself has no frame left, and then just the exit steps run. Close(true) forbids a
    // veto, and the pump lets wx finish the delayed deletion before ExitInstance.
    void Stop() {
        if (!m_app) {
            return;
        }
        if (CMainFrame* frame = m_app->GetMainFrame()) {
            frame->Close(true);
            guitest::Pump(50);
        }
        m_app->ExitInstance();
        m_app.reset();
    }

    CMainFrame* Frame() const { return m_app ? m_app->GetMainFrame() : nullptr; }
    // The print preview while it is shown in the frame.
    CLayoutPreviewPane* ShownPreview() const {
        CLayoutPreviewPane* shown = Frame() ? Frame()->GetPrintPreview() : nullptr;
        return shown && shown->IsShownOnScreen() ? shown : nullptr;
    }
    // Needs a started application, as m_app is not checked here.
    CBrodalineDoc& Doc() const { return *m_app->m_pDocument; }
    std::vector<std::u16string> Texts() const {
        std::vector<std::u16string> texts;
        for (const auto& shown : m_messages.shown) {
            texts.push_back(shown.text);
        }
        return texts;
    }

    TempFolder m_temp;
    platform::MemorySettingsStore m_settings;
    RecordingMessages m_messages;
    // Declared last and so destroyed first, while the settings and messages it was given still
    // exist.
    std::unique_ptr<CBrodalineApp> m_app;
};

inline std::filesystem::path TestLibraries(const char* form) {
    return std::filesystem::path(BRODALINE_TESTLIBS_DIR) / form;
}
