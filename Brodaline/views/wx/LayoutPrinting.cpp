#include "Brodaline/views/wx/LayoutPrinting.h"

#include <algorithm>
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

// The room the preview leaves above and below a page, in pixels.
constexpr int kPreviewMargin = 40;

// GTK's file printer, which it only prints to from its print dialog.
const char* const kPrintToFile = "Print to File";

} // namespace

std::unique_ptr<CEmbPrintout> MakeLayoutPrintout(std::shared_ptr<IPrintableLayout> layout,
                                                 const wxPrintData& printData, const CEmbPrint& state) {
    const int pages = PagesBefore(*layout, printData, state);
    return std::make_unique<CEmbPrintout>(std::move(layout), state, pages);
}

bool PrintLayout(wxWindow* frame, std::shared_ptr<IPrintableLayout> layout, wxPrintData& printData, bool prompt,
                 const CEmbPrint& state) {
    wxPrintDialogData dialogData(printData);
    wxPrinter printer(&dialogData);
    const std::unique_ptr<CEmbPrintout> printout = MakeLayoutPrintout(layout, printData, state);
    // Without a dialog GTK prints only to a printer it can find by name (or to a default one,
    // which it may wait for without end when there is no print service): Quick Print asks
    // for the printer until the settings name a real one.
    const wxString printerName = printData.GetPrinterName();
    const bool dialog = prompt || printerName.empty() || printerName == kPrintToFile;
    const bool printed = printer.Print(frame, printout.get(), dialog);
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

void CLayoutPreviewFrame::Initialize() {
    if (wxWindow* parent = GetParent()) {
        SetSize(wxGetTopLevelParent(parent)->GetScreenRect());
    }
    wxPreviewFrame::Initialize();
    Layout();
    const wxPrintout* printout = m_printPreview ? m_printPreview->GetPrintout() : nullptr;
    wxWindow* canvas = m_printPreview ? m_printPreview->GetCanvas() : nullptr;
    if (!printout || !canvas) {
        return;
    }
    int widthMm = 0, heightMm = 0;
    printout->GetPageSizeMM(&widthMm, &heightMm);
    const double pagePixels = heightMm / 25.4 * wxGetDisplayPPI().y;
    if (pagePixels <= 0) {
        return;
    }
    // Zoom steps of 5 % as the preview's zoom list has them, 10 % to 100 %.
    const int fit = static_cast<int>((canvas->GetClientSize().y - 2 * kPreviewMargin) * 100 / pagePixels);
    const int zoom = std::clamp(fit / 5 * 5, 10, 100);
    m_printPreview->SetZoom(zoom);
    if (m_controlBar) {
        m_controlBar->SetZoomControl(zoom);
    }
}

bool CLayoutPreviewFrame::PrintFromPreview() {
    return m_printPreview && m_printPreview->Print(true);
}

CLayoutPreviewFrame* PrintPreviewLayout(wxWindow* frame, std::shared_ptr<IPrintableLayout> layout,
                                        wxPrintData& printData, std::function<void()> onClosed,
                                        const CEmbPrint& state) {
    auto* preview = new wxPrintPreview(MakeLayoutPrintout(layout, printData, state).release(),
                                       MakeLayoutPrintout(layout, printData, state).release(), &printData);
    if (!preview->IsOk()) {
        delete preview;
        return nullptr;
    }
    auto* window = new CLayoutPreviewFrame(preview, frame, platform::ToWx(layout->GetPrintTitle()), std::move(onClosed));
    window->Initialize();
    window->Show();
    return window;
}
