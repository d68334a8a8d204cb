#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <wx/event.h>

#include "Brodaline/app/PaperSources.h"
#include "Brodaline/setup/PrintSetupModel.h"

class wxPrintData;

// The printers of the toolkit's print system (GTK's print backends: the printers installed and
// GTK's own print-to-file printer), each with the paper sizes it offers: the printer's own list
// when the print system has its details, else GTK's standard sizes; and its paper sources: the
// automatic choice first, then those the print server (CUPS) tells for the printer's queue
// (which also tells the place and description GTK leaves empty).
//
// Nothing here waits for the print server: a listing asks GTK's backends and returns at once;
// each printer is added as its backend names it, and the details of a queue are read from the
// server on a thread of their own and added when they come. A server that is slow makes the
// printers come late; one that never answers leaves the list as far as it came. While the
// listing runs the list still holds the printers of the listing before it; when it ends, the
// printers it did not name are dropped. The list ends its part in the listing when it is
// destroyed: what the print system answers later goes nowhere.
class CGtkPrinterList : public wxEvtHandler {
public:
    CGtkPrinterList();
    ~CGtkPrinterList() override;

    // Starts a listing, unless one runs already. Nothing when the toolkit is not GTK.
    void Refresh();
    bool IsListing() const { return m_listing != nullptr; }

    const std::vector<tagPrinterInfo>& Printers() const { return m_printers; }
    // The print system's default printer, once a backend has named it (null until then).
    const tagPrinterInfo* DefaultPrinter() const;

    // `changed` runs on the UI thread after each change of the list (a printer added or gone,
    // a queue's details come); Unlisten ends it.
    int Listen(std::function<void()> changed);
    void Unlisten(int id);

private:
    struct Listing;
    struct DetailsMailbox;

    void OnPrinterNamed(tagPrinterInfo printer, bool readQueue);
    void OnListingEnded(const Listing& listing);
    void OnQueueDetails(const std::u16string& printer, const tagQueueDetails& details);
    void Changed();

    std::vector<tagPrinterInfo> m_printers;
    Listing* m_listing = nullptr;  // owned by the toolkit until it ends the listing
    std::shared_ptr<DetailsMailbox> m_mailbox;
    std::map<int, std::function<void()>> m_listeners;
    int m_nextListener = 1;
};

// The paper source of GTK's print settings behind `printData`, which printing sends to the
// printer with the job (the option of the source's kind, "cups-InputSlot" or
// "cups-media-source", and GTK's own "default-source"): set to the choice's source, or cleared
// for the automatic choice; and the source they hold (name and option; empty for automatic).
void SetPaperSource(const tagPrinterChoice& choice, wxPrintData& printData);
void GetPaperSource(const wxPrintData& printData, tagPrinterChoice& choice);
