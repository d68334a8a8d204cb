#pragma once

#include <functional>
#include <memory>
#include <string>

#include <wx/panel.h>
#include <wx/print.h>

#include "Brodaline/views/EmbPrint.h"
#include "Brodaline/views/wx/GtkPrintJob.h"

class CEmbPrintout;
class CPreviewBar;
class IPrintableLayout;
class wxPrintData;
class wxWindow;

// The layout printing as the main frame's commands call it. Each job works on a copy of the
// print state (by default the program's one, GetEmbPrint()), moves the designs back inside the
// hoop once the job starts (an undo record only when something moved) and prints the layout
// at true size in tiles that overlap by 10 mm. An empty layout prints one blank page.

// The print job of the layout on the paper of printData (its page count until the job is
// prepared comes from the layout's box on that paper). The job keeps the layout.
std::unique_ptr<CEmbPrintout> MakeLayoutPrintout(std::shared_ptr<IPrintableLayout> layout,
                                                 const wxPrintData& printData, const CEmbPrint& state = GetEmbPrint());

// Print (dialog: GTK's print dialog first) and Quick Print (straight to `printer`, a printer of
// the print system). The job runs while the program goes on (CGtkPrintJob); `done` hears how it
// ended, with the settings it printed with. The running job, or null when none could start.
CGtkPrintJob* PrintLayout(wxWindow* frame, std::shared_ptr<IPrintableLayout> layout, const wxPrintData& printData,
                          bool dialog, const std::u16string& printer = {}, CGtkPrintJob::Done done = {},
                          const CEmbPrint& state = GetEmbPrint());

// The print preview, shown in the program's window in place of its screens: the pages of the
// job under the preview's own bar (Print, page choice, zoom, Close). The rest of the window (the
// ribbon, the status bar) stays as it is, for the commands that work with the preview.
class CLayoutPreviewPane : public wxPanel {
public:
    // `print` runs for the bar's Print and Enter; `closed` when the preview closes (the Close
    // button, Escape, ClosePreview or a close event), after the window it stood in for is back.
    CLayoutPreviewPane(wxWindow* inPlaceOf, wxPrintPreview* preview, std::function<void()> print,
                       std::function<void()> closed);
    ~CLayoutPreviewPane() override;

    // Shows whole pages: the largest zoom step at which a page fits the pane's height.
    void FitPage();
    // Print from the preview (as the bar's Print button).
    void PrintFromPreview();
    // Gives the window it stood in for back and goes (once the event that asked for it is
    // over).
    void ClosePreview();
    // The preview shown (its pages and the current one).
    wxPrintPreviewBase* Preview() const { return m_preview; }

private:
    void OnCanvasKey(wxKeyEvent& event);
    void OnCanvasWheel(wxMouseEvent& event);

    wxWindow* m_inPlaceOf;
    wxPrintPreview* m_preview;
    CPreviewBar* m_bar = nullptr;
    std::function<void()> m_print;
    std::function<void()> m_closed;
    bool m_closing = false;
};

// Print Preview: opens the preview of the layout in place of `inPlaceOf` (a window laid out by
// its parent's sizer) and returns it, or null when no preview could be made.
CLayoutPreviewPane* PrintPreviewLayout(wxWindow* inPlaceOf, std::shared_ptr<IPrintableLayout> layout,
                                       const wxPrintData& printData, std::function<void()> print = {},
                                       std::function<void()> closed = {}, const CEmbPrint& state = GetEmbPrint());
