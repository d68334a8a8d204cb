#include "Brodaline/views/wx/GtkPrintJob.h"

#include <algorithm>

#include <wx/app.h>
#include <wx/dcprint.h>
#include <wx/gtk/print.h>
#include <wx/print.h>
#include <wx/window.h>

#include "platform/TextCodec.h"
#include "platform/wx/ToolkitFunction.h"

// The GTK printing functions used here are looked up in the toolkit that the program runs on
// (the build has no GTK headers); their types and values are the ones GTK documents.
namespace {

using platform::ToolkitFunction;

using Gboolean = int;
using Callback = void (*)();

constexpr int kActionPrintDialog = 0;
constexpr int kActionPrint = 1;
constexpr int kResultError = 0;
constexpr int kResultApply = 1;
constexpr int kResultInProgress = 3;
constexpr int kPagesCurrent = 1;
constexpr int kPagesRanges = 2;

struct PageRange {
    int start;
    int end;
};

struct GtkPrinting {
    void* (*create)() = ToolkitFunction<decltype(create)>("gtk_print_operation_new");
    void (*setSettings)(void*, void*) = ToolkitFunction<decltype(setSettings)>("gtk_print_operation_set_print_settings");
    void* (*settings)(void*) = ToolkitFunction<decltype(settings)>("gtk_print_operation_get_print_settings");
    void (*setPageSetup)(void*, void*) = ToolkitFunction<decltype(setPageSetup)>("gtk_print_operation_set_default_page_setup");
    void* (*pageSetup)(void*) = ToolkitFunction<decltype(pageSetup)>("gtk_print_operation_get_default_page_setup");
    void (*setFullPage)(void*, Gboolean) = ToolkitFunction<decltype(setFullPage)>("gtk_print_operation_set_use_full_page");
    void (*setEmbedSetup)(void*, Gboolean) =
        ToolkitFunction<decltype(setEmbedSetup)>("gtk_print_operation_set_embed_page_setup");
    void (*setAsync)(void*, Gboolean) = ToolkitFunction<decltype(setAsync)>("gtk_print_operation_set_allow_async");
    void (*setPages)(void*, int) = ToolkitFunction<decltype(setPages)>("gtk_print_operation_set_n_pages");
    int (*run)(void*, int, void*, void**) = ToolkitFunction<decltype(run)>("gtk_print_operation_run");
    void (*cancel)(void*) = ToolkitFunction<decltype(cancel)>("gtk_print_operation_cancel");
    void* (*copySettings)(void*) = ToolkitFunction<decltype(copySettings)>("gtk_print_settings_copy");
    void (*setPrinter)(void*, const char*) = ToolkitFunction<decltype(setPrinter)>("gtk_print_settings_set_printer");
    int (*printPages)(void*) = ToolkitFunction<decltype(printPages)>("gtk_print_settings_get_print_pages");
    PageRange* (*pageRanges)(void*, int*) = ToolkitFunction<decltype(pageRanges)>("gtk_print_settings_get_page_ranges");
    int (*orientation)(void*) = ToolkitFunction<decltype(orientation)>("gtk_print_settings_get_orientation");
    void (*setOrientation)(void*, int) = ToolkitFunction<decltype(setOrientation)>("gtk_print_settings_set_orientation");
    void* (*paperSize)(void*) = ToolkitFunction<decltype(paperSize)>("gtk_print_settings_get_paper_size");
    void (*setPaperSize)(void*, void*) = ToolkitFunction<decltype(setPaperSize)>("gtk_print_settings_set_paper_size");
    void* (*newSetup)() = ToolkitFunction<decltype(newSetup)>("gtk_page_setup_new");
    void (*setupSetOrientation)(void*, int) = ToolkitFunction<decltype(setupSetOrientation)>("gtk_page_setup_set_orientation");
    int (*setupOrientation)(void*) = ToolkitFunction<decltype(setupOrientation)>("gtk_page_setup_get_orientation");
    void (*setupSetPaper)(void*, void*) =
        ToolkitFunction<decltype(setupSetPaper)>("gtk_page_setup_set_paper_size_and_default_margins");
    void* (*setupPaper)(void*) = ToolkitFunction<decltype(setupPaper)>("gtk_page_setup_get_paper_size");
    void (*paperFree)(void*) = ToolkitFunction<decltype(paperFree)>("gtk_paper_size_free");
    void* (*toplevel)(void*) = ToolkitFunction<decltype(toplevel)>("gtk_widget_get_toplevel");
    unsigned long (*connect)(void*, const char*, Callback, void*, void*, int) =
        ToolkitFunction<decltype(connect)>("g_signal_connect_data");
    void (*unref)(void*) = ToolkitFunction<decltype(unref)>("g_object_unref");
    void (*freeMemory)(void*) = ToolkitFunction<decltype(freeMemory)>("g_free");
    void (*freeError)(void*) = ToolkitFunction<decltype(freeError)>("g_error_free");

    bool Complete() const {
        return create && setSettings && settings && setPageSetup && pageSetup && setFullPage && setEmbedSetup &&
               setAsync && setPages && run && cancel && copySettings && setPrinter && printPages && pageRanges &&
               orientation && setOrientation && paperSize && setPaperSize && newSetup && setupSetOrientation &&
               setupOrientation && setupSetPaper && setupPaper && paperFree && toplevel && connect && unref &&
               freeMemory && freeError;
    }
};

const GtkPrinting& Gtk() {
    static const GtkPrinting gtk;
    return gtk;
}

wxGtkPrintNativeData& NativeOf(const wxPrintData& data) {
    return *static_cast<wxGtkPrintNativeData*>(data.GetNativeData());
}

// The page setup of print settings: their paper (with its default margins) and orientation.
void* PageSetupOf(const GtkPrinting& gtk, void* settings) {
    void* setup = gtk.newSetup();
    gtk.setupSetOrientation(setup, gtk.orientation(settings));
    if (void* paper = gtk.paperSize(settings)) {
        gtk.setupSetPaper(setup, paper);
        gtk.paperFree(paper);
    }
    return setup;
}

// The pages the settings ask for, within the printout's pages `first`..`last`: how many GTK is
// to draw, and the pages of the document drawn (those of the first range when the settings ask
// for ranges), which GTK's page numbers, from 0, count on from.
struct PagesAsked {
    int count;
    int from;
    int to;
};

PagesAsked PagesToPrint(const GtkPrinting& gtk, void* settings, int first, int last) {
    PagesAsked asked{last - first + 1, first, last};
    switch (gtk.printPages(settings)) {
    case kPagesCurrent:
        asked.count = 1;
        break;
    case kPagesRanges: {
        int count = 0;
        PageRange* ranges = gtk.pageRanges(settings, &count);
        asked.count = 0;
        for (int i = 0; i < count; ++i) {
            const int start = std::clamp(ranges[i].start, first - 1, last - 1);
            const int end = std::clamp(std::max(ranges[i].end, ranges[i].start), first - 1, last - 1);
            asked.count += end - start + 1;
        }
        asked.count = std::max(asked.count, 1);
        if (count > 0) {
            asked.from = std::clamp(ranges[0].start + 1, first, last);
            asked.to = std::clamp(ranges[0].end + 1, asked.from, last);
        }
        gtk.freeMemory(ranges);
        break;
    }
    default:
        break;
    }
    return asked;
}

} // namespace

// GTK's signals of the operation, in the order GTK sends them; the job is their user data.
struct CGtkPrintJob::Signals {
    static void BeginPrint(void*, void* context, void* job) { static_cast<CGtkPrintJob*>(job)->BeginPrint(context); }
    static void DrawPage(void*, void*, int page, void* job) { static_cast<CGtkPrintJob*>(job)->DrawPage(page); }
    static void EndPrint(void*, void*, void* job) { static_cast<CGtkPrintJob*>(job)->EndPrint(); }
    static void Done(void*, int result, void* job) { static_cast<CGtkPrintJob*>(job)->Finished(result); }
};

CGtkPrintJob::CGtkPrintJob(std::unique_ptr<wxPrintout> printout, Done done)
    : m_printout(std::move(printout)), m_done(std::move(done)) {}

CGtkPrintJob::~CGtkPrintJob() {
    if (m_operation) {
        Gtk().unref(m_operation);
    }
}

CGtkPrintJob* CGtkPrintJob::Start(wxWindow* parent, std::unique_ptr<wxPrintout> printout,
                                  const wxPrintData& printData, bool dialog, const std::u16string& printer,
                                  Done done) {
    const GtkPrinting& gtk = Gtk();
    if (!gtk.Complete() || !dynamic_cast<wxGtkPrintNativeData*>(printData.GetNativeData())) {
        return nullptr;
    }
    auto* job = new CGtkPrintJob(std::move(printout), std::move(done));
    wxPrintData data(printData);
    data.ConvertToNative();
    void* settings = gtk.copySettings(NativeOf(data).GetPrintConfig());
    if (!printer.empty()) {
        gtk.setPrinter(settings, platform::Utf16ToUtf8(printer).c_str());
    }
    job->m_operation = gtk.create();
    void* operation = job->m_operation;
    gtk.setSettings(operation, settings);
    void* setup = PageSetupOf(gtk, settings);
    gtk.setPageSetup(operation, setup);
    gtk.unref(setup);
    gtk.unref(settings);
    // wx draws from the paper's corner, as GTK's print dialog shows the page setup in a tab.
    gtk.setFullPage(operation, 1);
    gtk.setEmbedSetup(operation, 1);
    gtk.setAsync(operation, 1);
    gtk.connect(operation, "begin-print", reinterpret_cast<Callback>(&Signals::BeginPrint), job, nullptr, 0);
    gtk.connect(operation, "draw-page", reinterpret_cast<Callback>(&Signals::DrawPage), job, nullptr, 0);
    gtk.connect(operation, "end-print", reinterpret_cast<Callback>(&Signals::EndPrint), job, nullptr, 0);
    gtk.connect(operation, "done", reinterpret_cast<Callback>(&Signals::Done), job, nullptr, 0);
    void* window = parent && parent->GetHandle() ? gtk.toplevel(parent->GetHandle()) : nullptr;
    void* error = nullptr;
    job->m_running = true;
    job->m_dialog = dialog;
    const int result = gtk.run(operation, dialog ? kActionPrintDialog : kActionPrint, window, &error);
    job->m_running = false;
    if (error) {
        gtk.freeError(error);
    }
    if (result == kResultInProgress && !job->m_finished) {
        return job;
    }
    job->Finished(result);  // GTK ran it to its end at once after all
    job->Release();
    return nullptr;
}

bool CGtkPrintJob::WaitsForItsDialog() const {
    return m_dialog && !m_begun && !m_finished;
}

void CGtkPrintJob::Abandon() {
    m_abandoned = true;
    m_done = nullptr;
    m_dc.reset();
    m_printout.reset();  // with the layout it would print
    if (!m_running && !m_finished) {
        Gtk().cancel(m_operation);
    }
}

// The printout is set up on GTK's page as wx prints: the settings as the dialog left them, a
// printer DC on GTK's print context, the page count of the pages asked for.
void CGtkPrintJob::BeginPrint(void* context) {
    m_begun = true;
    const GtkPrinting& gtk = Gtk();
    if (m_abandoned || !m_printout) {
        gtk.setPages(m_operation, 1);
        gtk.cancel(m_operation);
        return;
    }
    wxPrintData data = SettingsOfOperation();
    NativeOf(data).SetPrintContext(static_cast<GtkPrintContext*>(context));
    m_dc = std::make_unique<wxPrinterDC>(data);
    if (!m_dc->IsOk()) {
        gtk.setPages(m_operation, 1);
        gtk.cancel(m_operation);
        return;
    }
    m_printout->SetUp(*m_dc);
    m_printout->OnPreparePrinting();
    int from = 0;
    int to = 0;
    m_printout->GetPageInfo(&m_firstPage, &m_lastPage, &from, &to);
    m_lastPage = std::max(m_lastPage, m_firstPage);
    m_printout->OnBeginPrinting();
    const PagesAsked asked = PagesToPrint(gtk, gtk.settings(m_operation), m_firstPage, m_lastPage);
    m_fromPage = asked.from;
    m_toPage = asked.to;
    gtk.setPages(m_operation, asked.count);
}

void CGtkPrintJob::DrawPage(int pageIndex) {
    if (m_abandoned || !m_dc) {
        return;
    }
    const int page = std::clamp(pageIndex + m_fromPage, m_firstPage, m_lastPage);
    if (page == m_fromPage) {
        m_printout->OnBeginDocument(m_fromPage, m_toPage);
    }
    if (m_printout->HasPage(page)) {
        m_dc->StartPage();
        m_printout->OnPrintPage(page);
        m_dc->EndPage();
    }
    if (page == m_toPage) {
        m_printout->OnEndDocument();
    }
}

void CGtkPrintJob::EndPrint() {
    if (!m_abandoned && m_printout && m_dc) {
        m_printout->OnEndPrinting();
    }
}

// GTK's last word on the job: the outcome goes to the program, and the job goes once GTK has
// returned from telling it.
void CGtkPrintJob::Finished(int result) {
    if (m_finished) {
        return;
    }
    m_finished = true;
    if (m_printout) {
        m_printout->SetDC(nullptr);
    }
    if (m_done) {
        const Outcome outcome = result == kResultApply   ? Outcome::Printed
                                : result == kResultError ? Outcome::Failed
                                                         : Outcome::Cancelled;
        const Done done = std::move(m_done);
        m_done = nullptr;
        done(outcome, SettingsOfOperation());
    }
    if (!m_running) {
        Release();
    }
}

// Gone once GTK has returned from telling its last signal.
void CGtkPrintJob::Release() {
    wxTheApp->CallAfter([this] { delete this; });
}

// The settings of the operation as wx print settings, with the paper and orientation of the
// page setup that GTK's dialog shows in a tab of its own.
wxPrintData CGtkPrintJob::SettingsOfOperation() const {
    const GtkPrinting& gtk = Gtk();
    void* settings = gtk.copySettings(gtk.settings(m_operation));
    if (void* setup = gtk.pageSetup(m_operation)) {
        gtk.setOrientation(settings, gtk.setupOrientation(setup));
        gtk.setPaperSize(settings, gtk.setupPaper(setup));
    }
    wxPrintData data;
    NativeOf(data).SetPrintConfig(static_cast<GtkPrintSettings*>(settings));
    gtk.unref(settings);
    data.ConvertFromNative();
    return data;
}
