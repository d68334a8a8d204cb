// The design-select screen opening a folder of 1,000 designs in a real window: the time to
// the first painted list, the time until every thumbnail is drawn, and the longest time the
// main thread was busy in one event (opening the folder itself counts as one: it is what a
// click does). longest_event_ms is our handlers' longest run; longest_loop_turn_ms is the
// longest turn of the event loop, the toolkit's own drawing of the window included.
// full_repaint_ms is a repaint of the whole filled list as the user waits for it: from the
// request to the X server done with what the paint sent (a round trip after the paint), the
// median of several.
// Needs a display: xvfb-run -a build/bin/brodaline_select_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>
#include <vector>
#include <unistd.h>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/init.h>

#include "Brodaline/setup/MachineHoops.h"
#include "Brodaline/views/wx/EmbSelectView.h"
#include "platform/Paths.h"
#include "tests/support/FakePlaces.h"
#include "tests/views/SampleDesigns.h"

#include "bench/wx/ToolkitDisplay.h"  // last: the X macros clash with names above

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kDesigns = 1000;

// Times every event handler the main thread runs (the outermost one when they nest).
class BenchApp : public wxApp {
public:
    bool OnInit() override { return true; }
    void CallEventHandler(wxEvtHandler* handler, wxEventFunctor& functor, wxEvent& event) const override {
        if (m_depth++ > 0) {
            wxApp::CallEventHandler(handler, functor, event);
            --m_depth;
            return;
        }
        const auto start = Clock::now();
        wxApp::CallEventHandler(handler, functor, event);
        const Clock::duration busy = Clock::now() - start;
        Note(busy);
        --m_depth;
    }
    void Note(Clock::duration busy) const { m_longest = std::max(m_longest, busy); }
    void NoteTurn(Clock::duration busy) const { m_longestTurn = std::max(m_longestTurn, busy); }
    void ResetLongest() { m_longest = m_longestTurn = Clock::duration::zero(); }
    Clock::duration Longest() const { return m_longest; }
    Clock::duration LongestTurn() const { return m_longestTurn; }

private:
    mutable int m_depth = 0;
    mutable Clock::duration m_longest{};
    mutable Clock::duration m_longestTurn{};
};

BenchApp& App() {
    return *static_cast<BenchApp*>(wxTheApp);
}

class NoHost : public IDesignSelectHost {
public:
    bool HasDocument() const override { return false; }
    bool AddDesignsFromBuffer(const std::uint8_t*, std::size_t, int) override { return false; }
    void ShowDesignLoadError() override {}
    void ActivateEditView() override {}
    void PushUndo(int) override {}
    void ShowFoldersPane(bool) override {}
};

// Concentric outlines: a few thousand stitches a design, as ordinary designs have.
void WriteFolder(const fs::path& folder) {
    fs::create_directories(folder);
    const samples::Shape shapes[] = {samples::Star, samples::Flower, samples::Circle, samples::Square};
    const char* const types[] = {".ovm", ".ovm+", ".ovz"};
    const int hoops[] = {40, 47, 46, 48, 49};
    for (int i = 0; i < kDesigns; ++i) {
        const int radius = 150 + (i * 37) % 1100;
        auto design = samples::ShapeDesign(shapes[i % 4], radius, 2 + radius / 60, i % 70);
        char name[64];
        std::snprintf(name, sizeof name, "design-%04d%s", i, types[i % 3]);
        samples::WriteDesign(folder / name, *design, hoops[i % 5]);
    }
}

const fs::path& SampleFolder() {
    static const fs::path folder = [] {
        fs::path f = fs::temp_directory_path() / ("brodaline-select-bench-" + std::to_string(::getpid()));
        fs::remove_all(f);
        WriteFolder(f / "Desktop" / "Designs");
        return f;
    }();
    return folder;
}

void PumpOnce() {
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    const auto start = Clock::now();
    if (loop->Pending()) {
        loop->Dispatch();
    }
    wxTheApp->ProcessPendingEvents();
    App().NoteTurn(Clock::now() - start);
    wxTheApp->ProcessIdle();
}

template <typename Done>
void PumpUntil(Done done) {
    while (!done()) {
        PumpOnce();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// A repaint of the whole list until the X server is done with it, the median of a few.
double FullRepaintMs(CFileListCtrl& list) {
    constexpr int kRepaints = 9;
    std::vector<double> times;
    for (int i = 0; i < kRepaints; ++i) {
        const long paints = list.GetPaintCount();
        const auto start = Clock::now();
        list.Refresh();
        list.Update();
        if (Display* display = ToolkitDisplay()) {
            XSync(display, False);
        }
        const auto done = Clock::now();
        if (list.GetPaintCount() == paints) {
            return -1;  // the repaint did not happen: no figure
        }
        times.push_back(Ms(done - start));
    }
    std::nth_element(times.begin(), times.begin() + kRepaints / 2, times.end());
    return times[kRepaints / 2];
}

void BM_OpenFolderOf1000Designs(benchmark::State& state) {
    FakePlaces places;
    places.desktop = SampleFolder() / "Desktop";
    NoHost host;
    double openFolder = 0, firstPaint = 0, allThumbnails = 0, longest = 0, longestTurn = 0, fullRepaint = 0;
    for (auto _ : state) {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxPoint(0, 0), wxSize(1000, 800));
        auto* view = new CEmbSelectView(frame, wxID_ANY, host, places, BuildMachineHoopList(11).hoops);
        frame->Show();
        PumpUntil([&] { return view->IsShownOnScreen() && view->FileList().GetPaintCount() > 0; });
        for (int i = 0; i < 20; ++i) {
            PumpOnce();
        }
        CEmbFileListCtrl& list = view->FileList();
        const long paints = list.GetPaintCount();
        App().ResetLongest();

        const auto start = Clock::now();
        list.List().SetFolder(FILE_KIND_DESKTOP, platform::PathToUtf16(places.desktop / "Designs"), 1);
        const auto opened = Clock::now();
        App().Note(opened - start);  // the click that opens the folder is one event
        PumpUntil([&] { return list.GetPaintCount() > paints; });
        const auto painted = Clock::now();
        PumpUntil([&] {
            if (!list.AreThumbnailsDone()) {
                return false;
            }
            return std::all_of(list.List().Rows().begin(), list.List().Rows().end(),
                               [](const tagListRow& row) { return row.image >= EMB_IMAGE_FIRST_THUMBNAIL; });
        });
        const long paintsBefore = list.GetPaintCount();
        list.Refresh();
        PumpUntil([&] { return list.GetPaintCount() > paintsBefore; });
        const auto done = Clock::now();

        openFolder += Ms(opened - start);
        firstPaint += Ms(painted - start);
        allThumbnails += Ms(done - start);
        longest = std::max(longest, Ms(App().Longest()));
        longestTurn = std::max(longestTurn, Ms(App().LongestTurn()));
        state.SetIterationTime(std::chrono::duration<double>(done - start).count());
        fullRepaint += FullRepaintMs(list);
        frame->Destroy();
        for (int i = 0; i < 20; ++i) {
            PumpOnce();
        }
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["open_folder_ms"] = openFolder / n;
    state.counters["first_paint_ms"] = firstPaint / n;
    state.counters["all_thumbnails_ms"] = allThumbnails / n;
    state.counters["longest_event_ms"] = longest;
    state.counters["longest_loop_turn_ms"] = longestTurn;
    state.counters["full_repaint_ms"] = fullRepaint / n;
}
BENCHMARK(BM_OpenFolderOf1000Designs)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    wxApp::SetInstance(new BenchApp);
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
        std::fprintf(stderr, "no display: run it under xvfb-run -a\n");
        return 2;
    }
    benchmark::Initialize(&argc, argv);
    {
        wxGUIEventLoop loop;
        wxEventLoopActivator activate(&loop);
        benchmark::RunSpecifiedBenchmarks();
    }
    benchmark::Shutdown();
    std::error_code ec;
    fs::remove_all(SampleFolder(), ec);
    wxTheApp->OnExit();
    wxEntryCleanup();
    return 0;
}
