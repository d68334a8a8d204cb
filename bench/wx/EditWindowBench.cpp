// The edit view in a real window under an X server, over the sample layout of real designs
// (tests/embroidery/SampleLayout.h, 200,000 stitches): each step as the user meets it, from the
// change to the frame handed to the screen and the X server done with it (a round trip to the
// server after the paint): the headline time is what the user waits for. The counters split it:
// "change_ms" the change itself (a drag step's move of the design), "model_ms" the frame made by
// the view's model (timed inside the window's paint, as the paint meets the caches),
// "handover_ms" the rest of the paint (the frame written into the window's picture and handed to
// the toolkit), "x_server_ms" the wait until the server is done with it. "faults" is the page
// faults of one step.
// Run: xvfb-run -a build/bin/brodaline_editwindow_bench
#include <sys/resource.h>

#include <chrono>

#include <benchmark/benchmark.h>
#include <wx/frame.h>
#include <wx/sizer.h>

#include "Brodaline/views/wx/EmbEditView.h"
#include "tests/embroidery/SampleLayout.h"
#include "tests/support/wx/GuiTest.h"
#include "tests/views/EditViewFakes.h"

#include "bench/wx/ToolkitDisplay.h"  // last: the X macros clash with names above

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

long MinorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// A top-level window whose client is the edit view of the given size over the sample layout.
class EditWindow {
public:
    EditWindow(wxSize client, int zoom) {
        frameWindow = new wxFrame(nullptr, wxID_ANY, "Edit view", wxPoint(0, 0), wxDefaultSize);
        view = new CEmbEditView(frameWindow, tagEditViewSettings{100, GRID_MODE_SOLID, true, 1});
        auto* sizer = new wxBoxSizer(wxHORIZONTAL);
        sizer->Add(view, 1, wxEXPAND);
        frameWindow->SetSizer(sizer);
        doc.m_view = &view->Model();
        for (auto& design : layouttest::SampleDesigns()) {
            nodes.push_back(design.get());
            doc.m_layout.Append(design.release());
        }
        view->Attach(&doc, &frame);
        frameWindow->SetClientSize(client);
        guitest::ShowAndWait(frameWindow);
        view->OnInitialUpdate();
        doc.m_layout.SetHoopExtents(layouttest::kSampleHoop);
        view->Model().m_hoop = layouttest::kSampleHoop;
        view->Model().SetZoom(zoom);
        view->OnUpdate();
        // Runs before the view's own paint handler, which then finds the frame made.
        view->Bind(wxEVT_PAINT, [this](wxPaintEvent& e) {
            ++paints;
            const auto start = Clock::now();
            view->Model().Paint();
            modelTime += Clock::now() - start;
            e.Skip();
        });
        Step([] {});
    }
    ~EditWindow() {
        frameWindow->Destroy();
        guitest::Pump(20);
    }

    // The change, its paint, and the X server done with what the paint sent.
    template <typename Change>
    void Step(Change&& change) {
        const auto start = Clock::now();
        change();
        const auto changed = Clock::now();
        view->Refresh(false);
        view->Update();
        const auto painted = Clock::now();
        if (Display* display = ToolkitDisplay()) {
            XSync(display, False);
        }
        changeTime += changed - start;
        paintTime += painted - changed;
        serverTime += Clock::now() - painted;
    }

    void ResetTimes() { changeTime = modelTime = paintTime = serverTime = Clock::duration::zero(); }

    wxSize Client() const { return view->GetClientSize(); }

    FakeEditDocument doc;
    FakeEditFrame frame;
    wxFrame* frameWindow = nullptr;
    CEmbEditView* view = nullptr;
    std::vector<CEmbData*> nodes;
    int paints = 0;
    Clock::duration changeTime{};
    Clock::duration modelTime{};
    Clock::duration paintTime{};  // the paint, the model's part included
    Clock::duration serverTime{};  // the wait for the server after the paint
};

template <typename Change>
void Measure(benchmark::State& state, EditWindow& w, Change&& change) {
    const int paints = w.paints;
    const long faults = MinorFaults();
    w.ResetTimes();
    for (auto _ : state) {
        w.Step(change);
    }
    state.counters["faults"] =
        benchmark::Counter(static_cast<double>(MinorFaults() - faults), benchmark::Counter::kAvgIterations);
    const double n = static_cast<double>(state.iterations());
    state.counters["change_ms"] = Ms(w.changeTime) / n;
    state.counters["model_ms"] = Ms(w.modelTime) / n;
    state.counters["handover_ms"] = Ms(w.paintTime - w.modelTime) / n;
    state.counters["x_server_ms"] = Ms(w.serverTime) / n;
    if (w.paints - paints != static_cast<int>(state.iterations())) {
        state.SkipWithError("a step was not painted");
    }
    const wxSize client = w.Client();
    state.SetLabel(std::to_string(client.x) + " x " + std::to_string(client.y) + " client");
}

} // namespace

// A repaint after the document changed (zoom, undo, open), 1000 x 1000 client; arg = zoom.
static void BM_EditWindowRepaintAll(benchmark::State& state) {
    EditWindow w(wxSize(1000, 1000), static_cast<int>(state.range(0)));
    Measure(state, w, [&] { w.view->Model().m_painter.InvalidateDesigns(); });
}
BENCHMARK(BM_EditWindowRepaintAll)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime();

// An expose with nothing changed.
static void BM_EditWindowRepaintUnchanged(benchmark::State& state) {
    EditWindow w(wxSize(1000, 1000), 100);
    Measure(state, w, [] {});
}
BENCHMARK(BM_EditWindowRepaintUnchanged)->Unit(benchmark::kMillisecond)->UseRealTime();

// One step of a drag-move of a design in the middle of the sewing order, 1023 x 866 client.
static void BM_EditWindowDragStep(benchmark::State& state) {
    EditWindow w(wxSize(1023, 866), 100);
    CEmbEditViewModel& model = w.view->Model();
    const CEmbNode* node = w.nodes[40];
    const ViewPoint press = model.DesignToClient(static_cast<int>(node->m_posX), static_cast<int>(node->m_posY));
    model.OnLeftDown(press, 0);
    w.Step([] {});
    int step = 0;
    Measure(state, w, [&] {
        ++step;
        model.OnMouseMove({press.x + (step % 2 == 0 ? 0 : 3), press.y}, 0);
    });
    model.OnLeftUp(press);
}
BENCHMARK(BM_EditWindowDragStep)->Unit(benchmark::kMillisecond)->UseRealTime();
