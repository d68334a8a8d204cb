// The program's start and a large layout, under an X server:
// - from creating the application object to the first paint of the edit screen;
// - opening a layout of 50 designs of 3,900 stitches each (near the 200,000-stitch limit) to its
//   first paint.
// Run: xvfb-run -a build/bin/brodaline_shell_bench
#include <filesystem>
#include <memory>

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/init.h>

#include "Brodaline/app/BrodalineDoc.h"
#include "Brodaline/app/wx/BrodalineApp.h"
#include "Brodaline/app/wx/MainFrame.h"
#include "embroidery/EmbConvert.h"
#include "embroidery/EmbFile.h"
#include "platform/MemorySettingsStore.h"
#include "tests/embroidery/LayoutBuilder.h"
#include "tests/support/RecordingMessages.h"
#include "tests/support/wx/GuiTest.h"

namespace fs = std::filesystem;

namespace {

// The process id in the name keeps runs that overlap apart. create_directories also makes the
// missing parent and accepts folders that already exist. Each benchmark removes the whole tree
// when it ends.
fs::path WorkFolder() {
    const fs::path folder = fs::temp_directory_path() / ("brodaline-shell-bench-" + std::to_string(wxGetProcessId()));
    fs::create_directories(folder / "bin");
    fs::create_directories(folder / "installed-samples");
    return folder;
}

// The options hold plain pointers to the caller's settings and messages, so both benchmarks
// declare these two before the application and they are destroyed after it.
StartupOptions Options(const fs::path& work, platform::SettingsStore& settings, platform::MessageService& messages) {
    StartupOptions options;
    options.settings = &settings;
    options.messages = &messages;
    options.singleInstance = false;
    options.programFolder = work / "bin";
    options.sampleFolder = work / "samples";
    options.sampleSourceFolder = work / "installed-samples";
    return options;
}

// Waits until the window has been painted after this call.
void WaitForPaint(wxWindow* window) {
    bool painted = false;
    auto onPaint = [&](wxPaintEvent& e) {
        painted = true;
        e.Skip();
    };
    // The handler is kept in a named variable because Unbind needs the same functor object that
    // Bind got. It writes to a local by reference, so it must be unbound before this function
    // returns. Skip lets the window's own paint handling run as well.
    window->Bind(wxEVT_PAINT, onPaint);
    window->Refresh();
    guitest::WaitFor([&] { return painted; });
    window->Unbind(wxEVT_PAINT, onPaint);
}

void Close(CBrodalineApp& app) {
    if (CMainFrame* frame = app.GetMainFrame()) {
        // Close(true) does not let the window veto. wx deletes a closed frame later, during event
        // processing, so events are pumped before ExitInstance.
        frame->Close(true);
        guitest::Pump(20);
    }
    app.ExitInstance();
}

fs::path WriteFiftyDesigns(const fs::path& folder) {
    std::vector<std::unique_ptr<CEmbData>> designs;
    std::vector<CEmbNode*> nodes;
    for (int i = 0; i < 50; ++i) {
        // Ten columns and five rows at a step of 260: design 0 gets (-1200, -600) and design 49
        // gets (-1200 + 260 * 9, -600 + 260 * 4) = (1140, 440). 50 x 3,900 makes 195,000 stitches.
        designs.push_back(layouttest::MakeBoxDesign(240, 240, -1200 + 260 * (i % 10), -600 + 260 * (i / 10),
                                                    1 + i % 60, 3900));
        // The nodes are borrowed: `designs` owns them and has to live until the file is written.
        nodes.push_back(designs.back().get());
    }
    CEmbData flat;
    CEmbConvert convert;
    convert.Convert(&flat, nodes);
    CEmbFile file(EMB_FILE_OVMPLUS);
    file.m_hoopCode = 47;
    const fs::path path = folder / "Fifty.ovm+";
    file.WriteFile(path, &flat, nodes);
    return path;
}

} // namespace

static void BM_StartToFirstPaintedMainWindow(benchmark::State& state) {
    const fs::path work = WorkFolder();
    for (auto _ : state) {
        platform::MemorySettingsStore settings;
        RecordingMessages messages;
        auto app = std::make_unique<CBrodalineApp>(Options(work, settings, messages));
        bool painted = false;
        app->InitInstance();
        wxWindow* view = app->ViewEntry(VIEW_EDIT).window;
        // The handler is not unbound, so `painted` has to outlive the window: Close and
        // app.reset() below both run while it is still in scope.
        view->Bind(wxEVT_PAINT, [&](wxPaintEvent& e) {
            painted = true;
            e.Skip();
        });
        guitest::WaitFor([&] { return painted; });
        // Shutdown is left out of the measured time. The application is destroyed explicitly,
        // since at the end of the scope its destructor would run after ResumeTiming.
        state.PauseTiming();
        Close(*app);
        app.reset();
        state.ResumeTiming();
    }
    fs::remove_all(work);
    state.SetLabel("from the application object to the edit screen's first paint");
}
// Real time is measured because waiting for the X server uses no processor time of this process.
BENCHMARK(BM_StartToFirstPaintedMainWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

static void BM_OpenAndPaintFiftyDesignLayout(benchmark::State& state) {
    // Writing the layout, starting the application and showing its window happen once before the
    // loop, so only the open and the paint are timed.
    const fs::path work = WorkFolder();
    const fs::path layout = WriteFiftyDesigns(work);
    platform::MemorySettingsStore settings;
    RecordingMessages messages;
    CBrodalineApp app(Options(work, settings, messages));
    app.InitInstance();
    guitest::ShowAndWait(app.GetMainFrame());
    wxWindow* view = app.ViewEntry(VIEW_EDIT).window;
    for (auto _ : state) {
        app.OpenDocumentFile(layout);
        WaitForPaint(view);
    }
    // Without this check, an open that failed quickly would be reported as a good time. It looks
    // at the document left by the last iteration.
    if (app.m_pDocument->m_layout.m_nodes.size() != 50) {
        state.SkipWithError("the layout did not open");
    }
    Close(app);
    fs::remove_all(work);
    state.SetLabel("50 designs x 3900 stitches: open, then the first paint");
}
BENCHMARK(BM_OpenAndPaintFiftyDesignLayout)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
