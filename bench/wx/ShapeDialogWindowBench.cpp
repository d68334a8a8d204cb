// A keystroke in a real shape dialog under an X server, at the largest design its checks let
// through (dense satin, 200 x 200 mm hoop): the edit's change as typing gives it, the scheduled
// conversion, the preview shown and painted, the X server done with the paint. The pattern
// length edit goes between 10 and 11 % (the most stitches) in every dialog. "worker": the
// conversion runs on the dialog's worker thread; "main": on the main thread, as before it had one.
// Counters: main_ms, the main thread's processor time of one keystroke (all its events), and
// max_main_ms, the longest; the time is the wall time until the preview is painted.
// Run: xvfb-run -a build/bin/brodaline_shapedialog_bench
#include <time.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/textctrl.h>

#include "Brodaline/shapeconv/OrdShapeGallery.h"
#include "Brodaline/shapeconv/wx/OrdShapeDialog.h"
#include "Brodaline/shapeconv/wx/OrdWxDialogRunner.h"
#include "bench/ShapeBenchInputs.h"
#include "platform/FileIO.h"
#include "platform/Paths.h"
#include "shapedialogs/FakeDialogHost.h"
#include "tests/support/wx/GuiTest.h"

#include "bench/wx/ToolkitDisplay.h"  // last: the X macros clash with names above

namespace {

constexpr int kLengthEdit = 1149;
constexpr int kPreviewPanel = 1153;

double ThreadMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

std::u16string SatinFile() {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "brodaline-bench-window-satin.stx";
    platform::WriteFileAtomic(path, DenseSatin());
    return platform::PathToUtf16(path);
}

// One keystroke: the change, the events it leaves (the conversion's hand-over too), the paint.
void Keystroke(COrdShapeDialog& dialog, wxTextCtrl& edit, wxWindow& preview, int step) {
    edit.SetValue(step % 2 == 0 ? "11" : "10");
    wxTheApp->ProcessPendingEvents();
    dialog.Controller().FinishPreview();
    wxTheApp->ProcessPendingEvents();
    preview.Update();
    if (Display* display = ToolkitDisplay()) {
        XSync(display, False);
    }
}

void BM_ShapeDialogWindowKeystroke(benchmark::State& state, int shapeType, bool onMainThread) {
    FakeDialogHost host;
    host.hoop = OrdHoop{4, 2000, 2000};
    std::unique_ptr<COrdShapeDialog> dialog = COrdWxDialogRunner::CreateShapeDialog(host, shapeType, SatinFile(), nullptr);
    dialog->SetPixelsPerMm(96 / 25.4);
    if (!dialog->ShowModeless()) {
        state.SkipWithError("the dialog did not open");
        return;
    }
    guitest::ShowAndWait(dialog.get());
    if (onMainThread) {
        dialog->Controller().ConvertInBackground(nullptr);  // as every keystroke converted before
    }
    MakeLargest(dialog->Controller().Model());
    dialog->WriteControls();
    auto* edit = wxDynamicCast(dialog->FindWindow(kLengthEdit), wxTextCtrl);
    wxWindow* preview = dialog->FindWindow(kPreviewPanel);
    int paints = 0;
    preview->Bind(wxEVT_PAINT, [&paints](wxPaintEvent& e) {
        ++paints;
        e.Skip();
    });
    int step = 0;
    Keystroke(*dialog, *edit, *preview, step++);
    double total = 0, longest = 0;
    const int paintsBefore = paints;
    for (auto _ : state) {
        const double start = ThreadMs();
        Keystroke(*dialog, *edit, *preview, step++);
        const double used = ThreadMs() - start;
        total += used;
        longest = std::max(longest, used);
    }
    if (!dialog->Controller().CanConvert()) {
        state.SkipWithError("no design");
    } else if (paints - paintsBefore != static_cast<int>(state.iterations())) {
        state.SkipWithError("a keystroke was not painted");
    }
    state.counters["main_ms"] = total / static_cast<double>(state.iterations());
    state.counters["max_main_ms"] = longest;
    state.counters["words"] = dialog->Controller().PreviewDesign().m_stitchCount;
    dialog->Hide();
    dialog.reset();
    guitest::Pump(20);
}

const bool registered = [] {
    for (const bool onMainThread : {false, true}) {
        for (int type = 0; type < ORD_GALLERY_ITEMS; ++type) {
            std::string name = std::string("BM_ShapeDialogWindowKeystroke/") + (onMainThread ? "main" : "worker") + "/" +
                               std::to_string(type) + "_" + OrdShapeName(type);
            std::replace(name.begin(), name.end(), ' ', '_');
            benchmark::RegisterBenchmark(name.c_str(), BM_ShapeDialogWindowKeystroke, type, onMainThread)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        }
    }
    return true;
}();

}  // namespace
