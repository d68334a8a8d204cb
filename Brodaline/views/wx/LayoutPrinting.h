#pragma once

#include <functional>
#include <memory>

#include <wx/print.h>

#include "Brodaline/views/EmbPrint.h"

class CEmbPrintout;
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

// Print (with the print dialog) and Quick Print (prompt false: the current settings; the
// dialog all the same while the settings name no printer yet, or GTK's "Print to File" printer,
// which GTK does not print to without it). The settings chosen in the dialog are kept in
// printData. True when the job was printed.
bool PrintLayout(wxWindow* frame, std::shared_ptr<IPrintableLayout> layout, wxPrintData& printData,
                 bool prompt = true, const CEmbPrint& state = GetEmbPrint());

// The print preview window: the pages of the job with the preview's own controls (Print,
// page choice, zoom, Close); it keeps the rest of the program disabled while it is open.
class CLayoutPreviewFrame : public wxPreviewFrame {
public:
    CLayoutPreviewFrame(wxPrintPreview* preview, wxWindow* parent, const wxString& title,
                        std::function<void()> onClosed);
    ~CLayoutPreviewFrame() override;

    // Covers the parent's window and shows whole pages: the largest zoom step at which a page
    // fits the window's height.
    void Initialize() override;

    // Print from the preview: the print dialog for the previewed job. True when printed.
    bool PrintFromPreview();
    // The preview shown (its pages and the current one).
    wxPrintPreviewBase* Preview() const { return m_printPreview; }

private:
    std::function<void()> m_onClosed;
};

// Print Preview: opens the preview of the layout over frame and returns its window (it
// destroys itself when closed; onClosed runs then), or null when no preview could be made.
CLayoutPreviewFrame* PrintPreviewLayout(wxWindow* frame, std::shared_ptr<IPrintableLayout> layout,
                                        wxPrintData& printData, std::function<void()> onClosed = {},
                                        const CEmbPrint& state = GetEmbPrint());
