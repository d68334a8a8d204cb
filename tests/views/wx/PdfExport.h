/*
 * Exports a wxPrintout to PDF by setting up a GTK print operation by hand and letting wx's printer
 * answer its signals. PrintToPdf first resolves the GTK functions and gives up if one is missing,
 * then carries paper and orientation over from the print data to the operation. Running the
 * operation calls back into the three handlers: begin, then the pages, then end. They share a Job
 * on PrintToPdf's stack, which works because the run finishes before the function returns.
 */
#pragma once

// Runs a printout through wx's GTK printer into a PDF file, as printing does, but with GTK's
// export action in place of a printer: GTK never prints to its "Print to File" printer
// without showing the print dialog. The GTK functions are looked up in the running process
// (wx has loaded GTK), so the tests need no GTK headers.

#include <dlfcn.h>

#include <filesystem>
#include <string>

#include <wx/cmndata.h>
#include <wx/gtk/print.h>
#include <wx/print.h>

namespace pdfexport {

// The signatures are written out by hand and nothing checks them against the library, so they must
// match GTK's C declarations. Enums are passed as int, and paper sizes as void*.
struct GtkCalls {
    // Yields null when no loaded library exports the name; Complete() catches that before a
    // pointer is called.
    template <typename F>
    static F Find(const char* name) {
        return reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
    }
    using Callback = void (*)();
    GtkPrintOperation* (*newOperation)() = Find<GtkPrintOperation* (*)()>("gtk_print_operation_new");
    void (*setSettings)(GtkPrintOperation*, GtkPrintSettings*) =
        Find<void (*)(GtkPrintOperation*, GtkPrintSettings*)>("gtk_print_operation_set_print_settings");
    void (*setPageSetup)(GtkPrintOperation*, GtkPageSetup*) =
        Find<void (*)(GtkPrintOperation*, GtkPageSetup*)>("gtk_print_operation_set_default_page_setup");
    void (*setExportFile)(GtkPrintOperation*, const char*) =
        Find<void (*)(GtkPrintOperation*, const char*)>("gtk_print_operation_set_export_filename");
    int (*run)(GtkPrintOperation*, int, void*, void**) =
        Find<int (*)(GtkPrintOperation*, int, void*, void**)>("gtk_print_operation_run");
    unsigned long (*connect)(void*, const char*, Callback, void*, void*, int) =
        Find<unsigned long (*)(void*, const char*, Callback, void*, void*, int)>("g_signal_connect_data");
    void (*unref)(void*) = Find<void (*)(void*)>("g_object_unref");
    GtkPageSetup* (*newPageSetup)() = Find<GtkPageSetup* (*)()>("gtk_page_setup_new");
    void* (*paperSize)(GtkPrintSettings*) = Find<void* (*)(GtkPrintSettings*)>("gtk_print_settings_get_paper_size");
    void (*setPaper)(GtkPageSetup*, void*) =
        Find<void (*)(GtkPageSetup*, void*)>("gtk_page_setup_set_paper_size_and_default_margins");
    void (*setOrientation)(GtkPageSetup*, int) = Find<void (*)(GtkPageSetup*, int)>("gtk_page_setup_set_orientation");
    int (*orientation)(GtkPrintSettings*) = Find<int (*)(GtkPrintSettings*)>("gtk_print_settings_get_orientation");
    void (*freePaper)(void*) = Find<void (*)(void*)>("gtk_paper_size_free");

    // A function pointer added above has to be tested here too, or a failed lookup would end in a
    // call through null.
    bool Complete() const {
        return newOperation && setSettings && setPageSetup && setExportFile && run && connect && unref &&
               newPageSetup && paperSize && setPaper && setOrientation && orientation && freePaper;
    }
};

// Borrows both pointers; the printer and the printout must outlive the run.
struct Job {
    wxGtkPrinter* printer;
    wxPrintout* printout;
};

extern "C" inline void BeginPrint(GtkPrintOperation* op, GtkPrintContext* context, void* data) {
    auto* job = static_cast<Job*>(data);
    job->printer->BeginPrint(job->printout, op, context);
}
// GTK counts pages from 0, and the number is passed on unchanged.
extern "C" inline void DrawPage(GtkPrintOperation* op, GtkPrintContext* context, int page, void* data) {
    auto* job = static_cast<Job*>(data);
    job->printer->DrawPage(job->printout, op, context, page);
}
// Goes straight to the printout, without the printer that the other two handlers use.
extern "C" inline void EndPrint(GtkPrintOperation*, GtkPrintContext*, void* data) {
    static_cast<Job*>(data)->printout->OnEndPrinting();
}

// Prints `printout` with the paper and orientation of `data` into `pdf`; true when GTK says it
// finished.
inline bool PrintToPdf(wxPrintout& printout, wxPrintData data, const std::filesystem::path& pdf) {
    const GtkCalls gtk;
    if (!gtk.Complete()) {
        return false;
    }
    // Must come before GetPrintConfig, so that the GTK settings hold the paper and orientation
    // chosen in `data`.
    data.ConvertToNative();
    auto* native = static_cast<wxGtkPrintNativeData*>(data.GetNativeData());
    GtkPrintSettings* settings = native->GetPrintConfig();
    wxPrintDialogData dialogData(data);
    wxGtkPrinter printer(&dialogData);
    Job job{&printer, &printout};

    GtkPrintOperation* op = gtk.newOperation();
    gtk.setSettings(op, settings);
    GtkPageSetup* setup = gtk.newPageSetup();
    // The paper size is a copy owned by the caller. The page setup makes its own, so this one is
    // freed right after use.
    void* paper = gtk.paperSize(settings);
    gtk.setPaper(setup, paper);
    gtk.freePaper(paper);
    gtk.setOrientation(setup, gtk.orientation(settings));
    gtk.setPageSetup(op, setup);
    // The operation holds its own reference to the page setup by now.
    gtk.unref(setup);
    gtk.setExportFile(op, pdf.c_str());
    // The handlers have to be connected before the run, which emits the signals. The cast only
    // fits the generic callback type; GTK calls them with their real arguments.
    gtk.connect(op, "begin-print", reinterpret_cast<GtkCalls::Callback>(&BeginPrint), &job, nullptr, 0);
    gtk.connect(op, "draw-page", reinterpret_cast<GtkCalls::Callback>(&DrawPage), &job, nullptr, 0);
    gtk.connect(op, "end-print", reinterpret_cast<GtkCalls::Callback>(&EndPrint), &job, nullptr, 0);
    native->SetPrintJob(op);
    constexpr int kExportAction = 3;  // GTK_PRINT_OPERATION_ACTION_EXPORT
    constexpr int kApplied = 1;       // GTK_PRINT_OPERATION_RESULT_APPLY
    const int result = gtk.run(op, kExportAction, nullptr, nullptr);
    // Cleared before the operation is released, so the native data keeps no pointer to a freed
    // object.
    native->SetPrintJob(nullptr);
    gtk.unref(op);
    // No error object was requested from the run, so an error or a cancelled job shows up only as
    // false.
    return result == kApplied;
}

} // namespace pdfexport
