#pragma once

#include <functional>
#include <memory>
#include <string>

#include <wx/cmndata.h>

class wxPrintout;
class wxPrinterDC;
class wxWindow;

// One print job that the toolkit's print system (GTK) runs while the program goes on: GTK's
// print dialog, when asked for, is shown and answered, the printer is found, the pages are
// drawn and the job is sent to the printer in the program's own event loop, without a loop of
// its own that would wait for the print server. A server that is slow only makes the job end
// late; one that never answers leaves it waiting, and the program can end all the same.
class CGtkPrintJob {
public:
    enum class Outcome { Printed, Cancelled, Failed };
    // How the job ended, and the print settings it printed with (as GTK's print dialog left
    // them).
    using Done = std::function<void(Outcome, const wxPrintData&)>;

    // Prints `printout` with the settings of `printData`: after GTK's print dialog when
    // `dialog`, else straight to `printer` (the settings' printer when empty). The job then runs
    // on its own and is gone once `done` has heard how it ended. Null (and `done` not called)
    // when GTK's printing cannot be reached.
    static CGtkPrintJob* Start(wxWindow* parent, std::unique_ptr<wxPrintout> printout, const wxPrintData& printData,
                               bool dialog, const std::u16string& printer, Done done);

    // GTK's print dialog of the job is still up (the program leaves it be until answered).
    bool WaitsForItsDialog() const;

    // The program goes on without the job (it ends, or the job's window goes): the printout
    // is let go, GTK's operation is cancelled, and `done` is not called.
    void Abandon();

    ~CGtkPrintJob();

    struct Signals;

private:
    CGtkPrintJob(std::unique_ptr<wxPrintout> printout, Done done);
    void BeginPrint(void* context);
    void DrawPage(int pageIndex);
    void EndPrint();
    void Finished(int result);
    void Release();
    wxPrintData SettingsOfOperation() const;

    void* m_operation = nullptr;
    std::unique_ptr<wxPrintout> m_printout;
    std::unique_ptr<wxPrinterDC> m_dc;
    Done m_done;
    int m_firstPage = 1;  // the printout's pages
    int m_lastPage = 1;
    int m_fromPage = 1;  // the pages of the document drawn, as the settings ask
    int m_toPage = 1;
    bool m_dialog = false;
    bool m_begun = false;
    bool m_abandoned = false;
    bool m_running = false;   // inside Start's call to GTK
    bool m_finished = false;  // GTK told the end while Start still ran
};
