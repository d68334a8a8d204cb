// A key in a real shape dialog under an X server, at the largest design its checks let through
// (dense satin, 200 x 200 mm hoop): the edit's change as typing gives it, then the event loop
// until it is quiet: the conversion and its hand-over, the preview and labels written, and the
// layout and paint the toolkit does for them in its next frame. So a key is timed as the user
// waits for it, not only up to the first paint.
// Keys: "length" the pattern length edit between 10 and 11 % (the most stitches), "width" the
// pattern width edit between 119 and 120 %, "size" the shape's first size edit between its
// largest value and one less. "worker": the conversion runs on the dialog's worker thread;
// "main": on the main thread, as before it had one.
// Counters: main_ms, the main thread's processor time of one key (every event and loop turn it
// causes), median_main_ms, min_main_ms and max_main_ms over the keys of the run; words, the
// stitch words of the design. The time is the wall time until the last event of the key.
// Run: xvfb-run -a build/bin/brodaline_shapedialog_bench
// The instructions of the main thread's keys: BRODALINE_BENCH_KEYS=20 xvfb-run -a valgrind
// --tool=callgrind --toggle-collect='*MeasuredKey*' build/bin/brodaline_shapedialog_bench
// --benchmark_filter=... (the two warm-up keys of a benchmark are not counted).
#include <time.h>

#include <algorithm>
#include <cstdlib>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/textctrl.h>

#include "Brodaline/shapeconv/OrdShapeGallery.h"
#include "Brodaline/shapeconv/wx/OrdShapeDialog.h"
#include "Brodaline/shapeconv/wx/OrdTemplateDialog.h"
#include "Brodaline/shapeconv/wx/OrdWxDialogRunner.h"
#include "bench/ShapeBenchInputs.h"
#include "platform/FileIO.h"
#include "platform/Paths.h"
#include "shapeconv/TemplateBuilder.h"
#include "shapedialogs/FakeDialogHost.h"
#include "tests/support/wx/GuiTest.h"

#include "bench/wx/ToolkitDisplay.h"  // last: the X macros clash with names above

namespace {

constexpr int kPreviewPanel = 1153;
// The loop is taken as quiet when nothing happened for longer than the toolkit's frame
// interval (16.7 ms), so a frame the key asked for has been drawn.
constexpr unsigned long kQuietMs = 40;

enum class KeyKind { Length, Width, Size };

double ThreadMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

std::u16string BenchFile(const std::vector<std::uint8_t>& bytes, const std::string& name) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / ("brodaline-bench-window-" + name);
    platform::WriteFileAtomic(path, bytes);
    return platform::PathToUtf16(path);
}

std::unique_ptr<COrdShapeDialog> OpenDialog(FakeDialogHost& host, int shapeType) {
    const std::u16string satin = BenchFile(DenseSatin(), "satin.stx");
    if (shapeType != ORD_SHAPE_TEMPLATE) {
        return COrdWxDialogRunner::CreateShapeDialog(host, shapeType, satin, nullptr);
    }
    TemplateBuilder builder;
    for (int i = 0; i < 20; ++i) {  // a 40-segment path: lines and arcs
        builder.Line(-40 + 4 * i, 20, -38 + 4 * i, 20, i == 0 ? 1 : 0).Arc(-36 + 4 * i, 20, 2, 3.14159, 0, i == 19 ? 3 : 0);
    }
    return std::make_unique<COrdTemplateDialog>(host, BenchFile(builder.Build(), "path.vrw"), satin, nullptr);
}

// The edit a key goes to.
int KeyEdit(int shapeType, KeyKind kind) {
    if (kind == KeyKind::Length) {
        return 1149;
    }
    if (kind == KeyKind::Width) {
        return 1160;
    }
    switch (ShapeFamilyOf(shapeType)) {
    case OrdShapeFamily::Circle:
    case OrdShapeFamily::Spiral:
        return 1191;  // radius
    case OrdShapeFamily::Ellipse:
    case OrdShapeFamily::Diamond:
        return 1171;  // width
    case OrdShapeFamily::Template:
        return 1288;  // template size
    default:
        return 1154;  // length (the sized shapes at their length, the lines, the lips)
    }
}

// The two texts a key goes between: the largest value first.
std::pair<wxString, wxString> KeyTexts(KeyKind kind, const wxTextCtrl& edit) {
    if (kind == KeyKind::Length) {
        return {"10", "11"};
    }
    if (kind == KeyKind::Width) {
        return {"120", "119"};
    }
    long largest = 0;
    edit.GetValue().ToLong(&largest);
    return {wxString::Format("%ld", largest), wxString::Format("%ld", largest - 1)};
}

// The toolkit's main loop (GLib's), reached by name as ToolkitDisplay reaches the X connection.
class ToolkitLoop {
public:
    ToolkitLoop()
        : m_iteration(reinterpret_cast<Iteration>(dlsym(RTLD_DEFAULT, "g_main_context_iteration"))),
          m_timeoutAdd(reinterpret_cast<TimeoutAdd>(dlsym(RTLD_DEFAULT, "g_timeout_add"))),
          m_sourceRemove(reinterpret_cast<SourceRemove>(dlsym(RTLD_DEFAULT, "g_source_remove"))) {}
    bool Found() const { return m_iteration && m_timeoutAdd && m_sourceRemove; }
    // One turn, waiting at most ms for something to do: true when something other than the
    // wait itself was handled.
    bool Turn(unsigned ms) const {
        int expired = 0;
        const unsigned wait = m_timeoutAdd(ms, &Expire, &expired);
        m_iteration(nullptr, 1);
        if (expired == 0) {
            m_sourceRemove(wait);
        }
        return expired == 0;
    }

private:
    using Iteration = int (*)(void*, int);
    using TimeoutAdd = unsigned (*)(unsigned, int (*)(void*), void*);
    using SourceRemove = int (*)(unsigned);
    static int Expire(void* flag) {
        *static_cast<int*>(flag) = 1;
        return 0;  // once
    }
    Iteration m_iteration;
    TimeoutAdd m_timeoutAdd;
    SourceRemove m_sourceRemove;
};

// One key: the change, then the toolkit's loop until it has been quiet for kQuietMs after the
// preview of the key was painted. The wall time until the last thing handled, in ms.
[[gnu::noinline]] double Key(const ToolkitLoop& loop, wxTextCtrl& edit, const wxString& text, const int& paints) {
    const int paintsBefore = paints;
    const auto start = std::chrono::steady_clock::now();
    auto last = start;
    edit.SetValue(text);
    for (;;) {
        if (loop.Turn(kQuietMs)) {
            last = std::chrono::steady_clock::now();
        } else if (paints > paintsBefore) {
            break;
        }
    }
    if (Display* display = ToolkitDisplay()) {
        XSync(display, False);
    }
    return std::chrono::duration<double, std::milli>(last - start).count();
}

// A key of the timed loop (the warm-up keys are not: for callgrind's --toggle-collect).
[[gnu::noinline]] double MeasuredKey(const ToolkitLoop& loop, wxTextCtrl& edit, const wxString& text, const int& paints) {
    return Key(loop, edit, text, paints);
}

void BM_ShapeDialogWindowKey(benchmark::State& state, int shapeType, KeyKind kind, bool onMainThread) {
    FakeDialogHost host;
    host.hoop = OrdHoop{4, 2000, 2000};
    std::unique_ptr<COrdShapeDialog> dialog = OpenDialog(host, shapeType);
    dialog->SetPixelsPerMm(96 / 25.4);
    if (!dialog->ShowModeless()) {
        state.SkipWithError("the dialog did not open");
        return;
    }
    guitest::ShowAndWait(dialog.get());
    if (onMainThread) {
        dialog->Controller().ConvertInBackground(nullptr);  // as every key converted before
    }
    MakeLargest(dialog->Controller().Model());
    dialog->WriteControls();
    auto* edit = wxDynamicCast(dialog->FindWindow(KeyEdit(shapeType, kind)), wxTextCtrl);
    if (edit == nullptr) {
        state.SkipWithError("no such edit");
        return;
    }
    const auto [first, second] = KeyTexts(kind, *edit);
    wxWindow* preview = dialog->FindWindow(kPreviewPanel);
    int paints = 0;
    preview->Bind(wxEVT_PAINT, [&paints](wxPaintEvent& e) {
        ++paints;
        e.Skip();
    });
    int step = 0;
    const ToolkitLoop loop;
    if (!loop.Found()) {
        state.SkipWithError("no toolkit loop");
        return;
    }
    const auto text = [&] { return step++ % 2 == 0 ? second : first; };
    Key(loop, *edit, text(), paints);
    Key(loop, *edit, text(), paints);
    std::vector<double> used;
    for (auto _ : state) {
        const double start = ThreadMs();
        const double wall = MeasuredKey(loop, *edit, text(), paints);
        used.push_back(ThreadMs() - start);
        state.SetIterationTime(wall / 1e3);
    }
    if (!dialog->Controller().CanConvert()) {
        state.SkipWithError("no design");
    }
    std::sort(used.begin(), used.end());
    double total = 0;
    for (const double ms : used) {
        total += ms;
    }
    state.counters["main_ms"] = total / static_cast<double>(used.size());
    state.counters["median_main_ms"] = used[used.size() / 2];
    state.counters["min_main_ms"] = used.front();
    state.counters["max_main_ms"] = used.back();
    state.counters["words"] = dialog->Controller().PreviewDesign().m_stitchCount;
    dialog->Hide();
    dialog.reset();
    guitest::Pump(20);
}

const bool registered = [] {
    // BRODALINE_BENCH_KEYS=N: N keys a benchmark, whatever they take (for counts under callgrind).
    const char* keysText = std::getenv("BRODALINE_BENCH_KEYS");
    const int keyCount = keysText ? std::atoi(keysText) : 0;
    const std::pair<KeyKind, const char*> keys[] = {
        {KeyKind::Length, "length"}, {KeyKind::Width, "width"}, {KeyKind::Size, "size"}};
    std::vector<int> types;
    for (int type = 0; type < ORD_GALLERY_ITEMS; ++type) {
        types.push_back(type);
    }
    types.push_back(ORD_SHAPE_TEMPLATE);
    for (const bool onMainThread : {false, true}) {
        for (const auto& [kind, keyName] : keys) {
            for (const int type : types) {
                std::string name = std::string("BM_ShapeDialogWindowKey/") + (onMainThread ? "main" : "worker") + "/" +
                                   keyName + "/" + std::to_string(type) + "_" +
                                   (type == ORD_SHAPE_TEMPLATE ? "Template" : OrdShapeName(type));
                std::replace(name.begin(), name.end(), ' ', '_');
                auto* bench = benchmark::RegisterBenchmark(name.c_str(), BM_ShapeDialogWindowKey, type, kind, onMainThread)
                                  ->Unit(benchmark::kMillisecond)
                                  ->UseManualTime();
                if (keyCount > 0) {
                    bench->Iterations(keyCount);
                } else {
                    bench->MinTime(0.3);
                }
            }
        }
    }
    return true;
}();

}  // namespace
