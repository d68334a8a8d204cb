#include "Brodaline/views/wx/LayoutPrinting.h"

#include <utility>

#include <wx/cmndata.h>

#include "Brodaline/views/PrintableLayout.h"
#include "Brodaline/views/wx/EmbPrintout.h"
#include "embroidery/EmbCtrl.h"
#include "platform/wx/WxText.h"

namespace {

// The page count the print dialog starts from: the layout's box on the settings' paper.
int PagesBefore(IPrintableLayout& layout, const wxPrintData& printData, const CEmbPrint& state) {
    EmbRect box;
    layout.GetPrintLayout().GetBoundingRect(&box, false);
    return state.CountPages(box, state.GetPrintPageRect(CEmbPrintout::PaperOf(printData)));
}

} // namespace

bool PrintLayout(wxWindow* frame, IPrintableLayout& layout, wxPrintData& printData, bool prompt,
                 const CEmbPrint& state) {
    wxPrintDialogData dialogData(printData);
    wxPrinter printer(&dialogData);
    CEmbPrintout printout(layout, state, PagesBefore(layout, printData, state));
    const bool printed = printer.Print(frame, &printout, prompt);
    if (printed) {
        printData = printer.GetPrintDialogData().GetPrintData();
    }
    return printed;
}

CLayoutPreviewFrame::CLayoutPreviewFrame(wxPrintPreview* preview, wxWindow* parent, const wxString& title,
                                         std::function<void()> onClosed)
    : wxPreviewFrame(preview, parent, title, wxDefaultPosition, wxSize(900, 700)), m_onClosed(std::move(onClosed)) {}

CLayoutPreviewFrame::~CLayoutPreviewFrame() {
    if (m_onClosed) {
        m_onClosed();
    }
}

bool CLayoutPreviewFrame::PrintFromPreview() {
    return m_printPreview && m_printPreview->Print(true);
}

CLayoutPreviewFrame* PrintPreviewLayout(wxWindow* frame, IPrintableLayout& layout, wxPrintData& printData,
                                        std::function<void()> onClosed, const CEmbPrint& state) {
    const int pages = PagesBefore(layout, printData, state);
    auto* preview = new wxPrintPreview(new CEmbPrintout(layout, state, pages), new CEmbPrintout(layout, state, pages),
                                       &printData);
    if (!preview->IsOk()) {
        delete preview;
        return nullptr;
    }
    auto* window = new CLayoutPreviewFrame(preview, frame, platform::ToWx(layout.GetPrintTitle()), std::move(onClosed));
    window->Initialize();
    window->Show();
    return window;
}
