#pragma once

#include <memory>
#include <string>

#include <wx/font.h>
#include <wx/print.h>

#include "Brodaline/views/EmbPrint.h"

class IPrintableLayout;
class wxDC;
class wxPrintData;

// One print job of the layout for the printer or the print preview: the print state copied
// at its start, the layout moved into the hoop and flattened when the job is prepared (after
// the print dialog), every page planned by CEmbPrint and drawn here. The prepared job lasts
// as long as the printout: the print preview ends its printing after every page it draws. The page image's bands
// are drawn by the core renderer on rasters of bounded size and copied onto the page at true
// size; the texts are set in the print font on bitmaps of the same resolution.
class CEmbPrintout : public wxPrintout {
public:
    // pagesBefore: the page count shown before the job is prepared (from the layout's box on
    // the print settings' paper).
    CEmbPrintout(std::shared_ptr<IPrintableLayout> layout, const CEmbPrint& state, int pagesBefore);

    void OnPreparePrinting() override;
    void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;
    bool HasPage(int page) override;
    bool OnPrintPage(int page) override;

    // The job as prepared (its page image, tiles and page rectangle).
    const CEmbPrint& Job() const { return m_job; }
    const EmbRect& PageRect() const { return m_pageRect; }

    // The paper of print settings in 0.1 mm (the chosen size and orientation), for the page
    // count before a job is prepared.
    static tagPrintPaper PaperOf(const wxPrintData& data);

private:
    tagPrintPaper PaperOfPrinter() const;
    void DrawPage(wxDC& dc, const tagPrintPage& page) const;

    std::shared_ptr<IPrintableLayout> m_layout;
    CEmbPrint m_job;
    EmbRect m_pageRect;
    std::u16string m_title;
    int m_pages;
};

// The print font (an em of 3.6 mm) for a picture of pixelsPerMm, on a device of `ppi` pixels
// per inch as its fonts see it.
wxFont PrintTextFont(int ppi, double pixelsPerMm = kPrintPixelsPerMm);
