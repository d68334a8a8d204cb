/*
 * Turns a layout into a printout, then either starts a GTK print job with it or shows it in a
 * preview pane inside the program's window. The pane is a sibling of the window it stands in for:
 * it takes a place beside it in the parent's sizer, hides it, and shows it again on closing. The
 * pane owns the preview, while the bar and the canvas are its child windows, and the preview's
 * input is routed to the pane and its bar. Closing hides the pane at once but destroys it only
 * after the current event.
 */
#include "Brodaline/views/wx/LayoutPrinting.h"

#include <algorithm>
#include <utility>

#include <wx/app.h>
#include <wx/cmndata.h>
#include <wx/sizer.h>
#include <wx/weakref.h>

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

// The preview, which tells the pages of the job once it has prepared it (wx tells them only
// to a preview window of its own).
class CLayoutPrintPreview : public wxPrintPreview {
public:
    using wxPrintPreview::wxPrintPreview;

    bool UpdatePageRendering() override {
        const bool changed = wxPrintPreview::UpdatePageRendering();
        // The page range is read after the base call, which prepares the printout. The callback
        // leaves the member before it runs, so it is called once and later renderings skip it.
        if (changed && m_pagesTold) {
            std::exchange(m_pagesTold, {})(GetMinPage(), GetMaxPage());
        }
        return changed;
    }

    std::function<void(int, int)> m_pagesTold;
};

// Where a window stands in its parent's sizer.
wxSizerItem* ItemOf(wxWindow* window, std::size_t& index) {
    // On a match, index is the item's position in the sizer, counted from 0. Without a sizer or a
    // match the result is null and index must not be used.
    wxSizer* sizer = window->GetContainingSizer();
    index = 0;
    if (!sizer) {
        return nullptr;
    }
    for (wxSizerItem* item : sizer->GetChildren()) {
        if (item->GetWindow() == window) {
            return item;
        }
        ++index;
    }
    return nullptr;
}

} // namespace

// wx's preview bar, whose Print and Close act on the preview pane.
class CPreviewBar : public wxPreviewControlBar {
public:
    CPreviewBar(wxPrintPreviewBase* preview, CLayoutPreviewPane& pane)
        : wxPreviewControlBar(preview, wxPREVIEW_DEFAULT | wxPREVIEW_PRINT, &pane) {
        // Handlers bound here run before the bar's own event table, and they do not skip the
        // event, so wx's handling, which expects a preview frame as parent, is not reached.
        Bind(wxEVT_BUTTON, [&pane](wxCommandEvent&) { pane.ClosePreview(); }, wxID_PREVIEW_CLOSE);
        Bind(wxEVT_BUTTON, [&pane](wxCommandEvent&) { pane.PrintFromPreview(); }, wxID_PREVIEW_PRINT);
    }
};

std::unique_ptr<CEmbPrintout> MakeLayoutPrintout(std::shared_ptr<IPrintableLayout> layout,
                                                 const wxPrintData& printData, const CEmbPrint& state) {
    // Counted before the move, since layout is null afterwards.
    const int pages = PagesBefore(*layout, printData, state);
    return std::make_unique<CEmbPrintout>(std::move(layout), state, pages);
}

CGtkPrintJob* PrintLayout(wxWindow* frame, std::shared_ptr<IPrintableLayout> layout, const wxPrintData& printData,
                          bool dialog, const std::u16string& printer, CGtkPrintJob::Done done,
                          const CEmbPrint& state) {
    return CGtkPrintJob::Start(frame, MakeLayoutPrintout(std::move(layout), printData, state), printData, dialog,
                               printer, std::move(done));
}

CLayoutPreviewPane::CLayoutPreviewPane(wxWindow* inPlaceOf, wxPrintPreview* preview, std::function<void()> print,
                                       std::function<void()> closed)
    : wxPanel(inPlaceOf->GetParent()), m_inPlaceOf(inPlaceOf), m_preview(preview), m_print(std::move(print)),
      m_closed(std::move(closed)) {
    auto* canvas = new wxPreviewCanvas(m_preview, this);
    m_bar = new CPreviewBar(m_preview, *this);
    m_bar->CreateButtons();
    m_preview->SetCanvas(canvas);
    // The constructor accepts any wxPrintPreview, but only this class can report its page range.
    if (auto* counted = dynamic_cast<CLayoutPrintPreview*>(m_preview)) {
        counted->m_pagesTold = [bar = m_bar](int first, int last) { bar->SetPageInfo(first, last); };
    }
    // wx's canvas takes its keys and wheel to a preview window of its own; here they go to this
    // pane's bar.
    canvas->Bind(wxEVT_CHAR, &CLayoutPreviewPane::OnCanvasKey, this);
    canvas->Bind(wxEVT_MOUSEWHEEL, &CLayoutPreviewPane::OnCanvasWheel, this);
    // The hook sees a key before the focused child does, so Escape closes the preview from the bar
    // as well as from the canvas.
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_ESCAPE) {
            ClosePreview();
        } else {
            event.Skip();
        }
    });
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { ClosePreview(); });
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_bar, wxSizerFlags().Expand());
    column->Add(canvas, wxSizerFlags(1).Expand());
    SetSizer(column);

    std::size_t index = 0;
    // The pane goes in right behind the hidden window with the same proportion, flags and border,
    // so it fills the same room.
    if (wxSizerItem* item = ItemOf(inPlaceOf, index)) {
        inPlaceOf->GetContainingSizer()->Insert(index + 1, this, item->GetProportion(), item->GetFlag(),
                                               item->GetBorder());
        inPlaceOf->GetContainingSizer()->Hide(inPlaceOf);
    } else {
        SetSize(inPlaceOf->GetRect());
        inPlaceOf->Hide();
    }
    GetParent()->Layout();
    m_preview->AdjustScrollbars(canvas);
    canvas->SetFocus();
}

CLayoutPreviewPane::~CLayoutPreviewPane() {
    DestroyChildren();  // the bar and the canvas go before the preview they show
    delete m_preview;
}

void CLayoutPreviewPane::FitPage() {
    const wxPrintout* printout = m_preview->GetPrintout();
    wxWindow* canvas = m_preview->GetCanvas();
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
    m_preview->SetZoom(zoom);
    m_bar->SetZoomControl(zoom);
}

void CLayoutPreviewPane::PrintFromPreview() {
    if (m_print && !m_closing) {
        m_print();
    }
}

void CLayoutPreviewPane::ClosePreview() {
    if (m_closing) {
        return;
    }
    // Set before anything else, so that a second call, even one made from the closed callback,
    // returns at once, and printing is refused from here on.
    m_closing = true;
    Hide();
    if (wxSizer* sizer = GetContainingSizer()) {
        sizer->Detach(this);
        sizer->Show(m_inPlaceOf);
    } else {
        m_inPlaceOf->Show();
    }
    GetParent()->Layout();
    if (m_closed) {
        std::exchange(m_closed, {})();
    }
    // The call may come from a button inside this pane, so destruction waits for the event loop.
    // The weak reference turns null if the pane is destroyed earlier, for instance with its
    // parent.
    wxWeakRef<CLayoutPreviewPane> self(this);
    wxTheApp->CallAfter([self] {
        if (self) {
            self->Destroy();
        }
    });
}

// The preview's keys: Enter prints, + and - zoom, Ctrl with Page Down, Page Up, Home and End
// turn the pages.
void CLayoutPreviewPane::OnCanvasKey(wxKeyEvent& event) {
    // These keys act with or without Ctrl, because this switch returns before Ctrl is checked.
    switch (event.GetKeyCode()) {
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
        PrintFromPreview();
        return;
    case '+':
    case WXK_NUMPAD_ADD:
    case WXK_ADD:
        m_bar->DoZoomIn();
        return;
    case '-':
    case WXK_NUMPAD_SUBTRACT:
    case WXK_SUBTRACT:
        m_bar->DoZoomOut();
        return;
    default:
        break;
    }
    if (!event.ControlDown()) {
        event.Skip();
        return;
    }
    switch (event.GetKeyCode()) {
    case WXK_PAGEDOWN: m_bar->OnNext(); break;
    case WXK_PAGEUP: m_bar->OnPrevious(); break;
    case WXK_HOME: m_bar->OnFirst(); break;
    case WXK_END: m_bar->OnLast(); break;
    default: event.Skip(); break;
    }
}

// Ctrl with the wheel zooms in steps of 5 % below 100 %, 10 % to 120 %, 50 % above; the wheel
// alone scrolls.
void CLayoutPreviewPane::OnCanvasWheel(wxMouseEvent& event) {
    const int current = m_bar->GetZoomControl();
    if (!event.ControlDown() || event.GetWheelRotation() == 0 || current <= 0) {
        event.Skip();
        return;
    }
    // The step depends on the zoom being left, in both directions: 120 goes up to 130, then 180,
    // then 200 at the limit, while 200 goes down to 150, 100, 90 and 85.
    const int step = current < 100 ? 5 : current <= 120 ? 10 : 50;
    const int zoom = std::clamp(current + (event.GetWheelRotation() > 0 ? step : -step), 10, 200);
    if (zoom != current) {
        // The bar and the preview are set together because the next turn of the wheel starts from
        // the bar's value.
        m_bar->SetZoomControl(zoom);
        m_preview->SetZoom(zoom);
    }
}

CLayoutPreviewPane* PrintPreviewLayout(wxWindow* inPlaceOf, std::shared_ptr<IPrintableLayout> layout,
                                       const wxPrintData& printData, std::function<void()> print,
                                       std::function<void()> closed, const CEmbPrint& state) {
    wxPrintData data(printData);
    // Each printout shares the layout, so it is copied here and not moved. The preview takes
    // ownership of both, and deleting it frees them.
    auto* preview = new CLayoutPrintPreview(MakeLayoutPrintout(layout, printData, state).release(),
                                            MakeLayoutPrintout(layout, printData, state).release(), &data);
    if (!preview->IsOk()) {
        delete preview;
        return nullptr;
    }
    auto* pane = new CLayoutPreviewPane(inPlaceOf, preview, std::move(print), std::move(closed));
    // Needs the canvas height, which the constructor's layout of the parent has set by now.
    pane->FitPage();
    return pane;
}
