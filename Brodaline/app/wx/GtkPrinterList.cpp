#include "Brodaline/app/wx/GtkPrinterList.h"

#include <algorithm>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include <wx/gtk/print.h>

#include "Brodaline/app/PaperSources.h"
#include "Brodaline/res/BrodalineTexts.h"
#include "Brodaline/res/Resource.h"
#include "platform/TextCodec.h"
#include "platform/wx/ToolkitFunction.h"

// The few GTK printing functions used here are looked up in the toolkit that the program runs
// on (the build has no GTK headers); their types are the ones GTK documents.
namespace {

using platform::ToolkitFunction;

struct GList {
    void* data;
    GList* next;
    GList* prev;
};
using Gboolean = int;
using PrinterFunc = Gboolean (*)(void* printer, void* data);
constexpr int kGtkUnitMm = 3;

struct GtkPrinting {
    void (*enumerate)(PrinterFunc, void*, void (*)(void*), Gboolean) = ToolkitFunction<decltype(enumerate)>("gtk_enumerate_printers");
    const char* (*name)(void*) = ToolkitFunction<decltype(name)>("gtk_printer_get_name");
    const char* (*state)(void*) = ToolkitFunction<decltype(state)>("gtk_printer_get_state_message");
    const char* (*location)(void*) = ToolkitFunction<decltype(location)>("gtk_printer_get_location");
    const char* (*description)(void*) = ToolkitFunction<decltype(description)>("gtk_printer_get_description");
    Gboolean (*isDefault)(void*) = ToolkitFunction<decltype(isDefault)>("gtk_printer_is_default");
    Gboolean (*isVirtual)(void*) = ToolkitFunction<decltype(isVirtual)>("gtk_printer_is_virtual");
    Gboolean (*acceptsPdf)(void*) = ToolkitFunction<decltype(acceptsPdf)>("gtk_printer_accepts_pdf");
    Gboolean (*acceptsPs)(void*) = ToolkitFunction<decltype(acceptsPs)>("gtk_printer_accepts_ps");
    Gboolean (*hasDetails)(void*) = ToolkitFunction<decltype(hasDetails)>("gtk_printer_has_details");
    GList* (*listPapers)(void*) = ToolkitFunction<decltype(listPapers)>("gtk_printer_list_papers");
    void* (*setupPaper)(void*) = ToolkitFunction<decltype(setupPaper)>("gtk_page_setup_get_paper_size");
    GList* (*standardPapers)(Gboolean) = ToolkitFunction<decltype(standardPapers)>("gtk_paper_size_get_paper_sizes");
    const char* (*paperName)(void*) = ToolkitFunction<decltype(paperName)>("gtk_paper_size_get_name");
    const char* (*paperDisplayName)(void*) = ToolkitFunction<decltype(paperDisplayName)>("gtk_paper_size_get_display_name");
    double (*paperWidth)(void*, int) = ToolkitFunction<decltype(paperWidth)>("gtk_paper_size_get_width");
    double (*paperHeight)(void*, int) = ToolkitFunction<decltype(paperHeight)>("gtk_paper_size_get_height");
    void (*paperFree)(void*) = ToolkitFunction<decltype(paperFree)>("gtk_paper_size_free");
    void (*unref)(void*) = ToolkitFunction<decltype(unref)>("g_object_unref");
    void (*listFree)(GList*) = ToolkitFunction<decltype(listFree)>("g_list_free");

    bool Complete() const {
        return enumerate && name && state && location && description && isDefault && isVirtual && acceptsPdf &&
               acceptsPs && hasDetails && listPapers && setupPaper && standardPapers && paperName && paperDisplayName &&
               paperWidth && paperHeight && paperFree && unref && listFree;
    }
};

const GtkPrinting& Gtk() {
    static const GtkPrinting gtk;
    return gtk;
}

std::u16string Text(const char* utf8) {
    return utf8 ? platform::Utf8ToUtf16(utf8) : std::u16string();
}

tagPrinterPaper PaperOf(const GtkPrinting& gtk, void* size) {
    return {Text(gtk.paperName(size)), Text(gtk.paperDisplayName(size)),
            static_cast<int>(gtk.paperWidth(size, kGtkUnitMm) * 10 + 0.5),
            static_cast<int>(gtk.paperHeight(size, kGtkUnitMm) * 10 + 0.5)};
}

// The printer's own paper list (its page setups) when it has its details, else GTK's sizes.
std::vector<tagPrinterPaper> PapersOf(const GtkPrinting& gtk, void* printer) {
    std::vector<tagPrinterPaper> papers;
    if (gtk.hasDetails(printer)) {
        GList* setups = gtk.listPapers(printer);
        for (GList* l = setups; l; l = l->next) {
            papers.push_back(PaperOf(gtk, gtk.setupPaper(l->data)));
            gtk.unref(l->data);
        }
        gtk.listFree(setups);
    }
    if (papers.empty()) {
        GList* sizes = gtk.standardPapers(0);
        for (GList* l = sizes; l; l = l->next) {
            papers.push_back(PaperOf(gtk, l->data));
            gtk.paperFree(l->data);
        }
        gtk.listFree(sizes);
    }
    return papers;
}

std::u16string TypeOf(const GtkPrinting& gtk, void* printer) {
    std::u16string type;
    if (gtk.acceptsPdf(printer)) {
        type = u"PDF";
    }
    if (gtk.acceptsPs(printer)) {
        type += (type.empty() ? u"" : u", ") + std::u16string(u"PostScript");
    }
    return type;
}

// What GTK knows of a printer; the queue's details come from the print server later.
tagPrinterInfo InfoOf(const GtkPrinting& gtk, void* printer) {
    tagPrinterInfo info;
    info.name = Text(gtk.name(printer));
    info.status = Text(gtk.state(printer));
    if (info.status.empty()) {
        info.status = LoadResString(IDS_PRINTER_READY);
    }
    info.type = TypeOf(gtk, printer);
    info.where = Text(gtk.location(printer));
    info.comment = Text(gtk.description(printer));
    info.isDefault = gtk.isDefault(printer) != 0;
    info.papers = PapersOf(gtk, printer);
    info.sources = {AutomaticPaperSource()};
    info.printsToFile = gtk.isVirtual(printer) != 0;
    return info;
}

// A printer's place and description stay; where one is empty, the other's stands in.
void KeepPlace(tagPrinterInfo& printer, const std::u16string& where, const std::u16string& comment) {
    printer.where = printer.where.empty() ? where : printer.where;
    printer.comment = printer.comment.empty() ? comment : printer.comment;
}

} // namespace

// One listing of GTK's backends. GTK holds it until every backend has ended its list, which
// with a print server that never answers is never; the printer list leaves it (owner null)
// when it goes first, and what GTK tells afterwards goes nowhere.
struct CGtkPrinterList::Listing {
    CGtkPrinterList* owner;
    std::set<std::u16string> named;

    static Gboolean Added(void* printer, void* data) {
        auto& listing = *static_cast<Listing*>(data);
        if (listing.owner) {
            const GtkPrinting& gtk = Gtk();
            tagPrinterInfo info = InfoOf(gtk, printer);
            listing.named.insert(info.name);
            const bool readQueue = !info.printsToFile;
            listing.owner->OnPrinterNamed(std::move(info), readQueue);
        }
        return 0;  // go on listing
    }
    static void Ended(void* data) {
        auto* listing = static_cast<Listing*>(data);
        if (listing->owner) {
            listing->owner->OnListingEnded(*listing);
        }
        delete listing;
    }
};

// The queue details, read on threads of their own, come back through here; the list closes it
// when it goes, and a reading that ends later is dropped.
struct CGtkPrinterList::DetailsMailbox {
    std::mutex mutex;
    CGtkPrinterList* owner = nullptr;

    void Deliver(const std::u16string& printer, tagQueueDetails details) {
        const std::lock_guard lock(mutex);
        if (owner) {
            owner->CallAfter([list = owner, printer, details = std::move(details)] {
                list->OnQueueDetails(printer, details);
            });
        }
    }
};

CGtkPrinterList::CGtkPrinterList() : m_mailbox(std::make_shared<DetailsMailbox>()) {
    m_mailbox->owner = this;
}

CGtkPrinterList::~CGtkPrinterList() {
    if (m_listing) {
        m_listing->owner = nullptr;
    }
    const std::lock_guard lock(m_mailbox->mutex);
    m_mailbox->owner = nullptr;
}

void CGtkPrinterList::Refresh() {
    const GtkPrinting& gtk = Gtk();
    if (m_listing || !gtk.Complete()) {
        return;
    }
    // GTK ends the listing before it returns when no backend waits for a server.
    m_listing = new Listing{this, {}};
    gtk.enumerate(&Listing::Added, m_listing, &Listing::Ended, 0);
}

const tagPrinterInfo* CGtkPrinterList::DefaultPrinter() const {
    const auto found = std::find_if(m_printers.begin(), m_printers.end(),
                                    [](const tagPrinterInfo& printer) { return printer.isDefault; });
    return found != m_printers.end() ? &*found : nullptr;
}

int CGtkPrinterList::Listen(std::function<void()> changed) {
    m_listeners.emplace(m_nextListener, std::move(changed));
    return m_nextListener++;
}

void CGtkPrinterList::Unlisten(int id) {
    m_listeners.erase(id);
}

// A printer named again keeps what the server told of its queue until the server tells again.
void CGtkPrinterList::OnPrinterNamed(tagPrinterInfo printer, bool readQueue) {
    const std::u16string name = printer.name;
    tagPrinterInfo* known = FindPrinter(m_printers, name);
    if (!known) {
        m_printers.push_back(std::move(printer));
    } else {
        KeepPlace(printer, known->where, known->comment);
        printer.sources = known->sources;
        *known = std::move(printer);
    }
    if (readQueue) {
        std::thread([mailbox = m_mailbox, name] {
            mailbox->Deliver(name, ReadQueueDetails(platform::Utf16ToUtf8(name)));
        }).detach();
    }
    Changed();
}

void CGtkPrinterList::OnListingEnded(const Listing& listing) {
    m_listing = nullptr;
    const auto gone = std::remove_if(m_printers.begin(), m_printers.end(), [&](const tagPrinterInfo& printer) {
        return !listing.named.contains(printer.name);
    });
    if (gone != m_printers.end()) {
        m_printers.erase(gone, m_printers.end());
        Changed();
    }
}

// The server's place and description stand in for those GTK leaves empty; its sources follow
// the automatic choice.
void CGtkPrinterList::OnQueueDetails(const std::u16string& name, const tagQueueDetails& details) {
    tagPrinterInfo* printer = FindPrinter(m_printers, name);
    if (!printer) {
        return;
    }
    KeepPlace(*printer, details.where, details.comment);
    printer->sources = {AutomaticPaperSource()};
    printer->sources.insert(printer->sources.end(), details.sources.begin(), details.sources.end());
    Changed();
}

// A listener may end its listening (or another's) while it hears.
void CGtkPrinterList::Changed() {
    std::vector<int> ids;
    for (const auto& [id, listener] : m_listeners) {
        ids.push_back(id);
    }
    for (int id : ids) {
        if (const auto listener = m_listeners.find(id); listener != m_listeners.end()) {
            const std::function<void()> changed = listener->second;
            changed();
        }
    }
}

namespace {

struct GtkSettings {
    void (*set)(void*, const char*, const char*) = ToolkitFunction<decltype(set)>("gtk_print_settings_set");
    const char* (*get)(void*, const char*) = ToolkitFunction<decltype(get)>("gtk_print_settings_get");
    void (*unset)(void*, const char*) = ToolkitFunction<decltype(unset)>("gtk_print_settings_unset");

    bool Complete() const { return set && get && unset; }
};

const GtkSettings& Settings() {
    static const GtkSettings settings;
    return settings;
}

// GTK's print settings shared by every copy of the print data; null off GTK.
void* PrintSettingsOf(const wxPrintData& printData) {
    auto* native = dynamic_cast<wxGtkPrintNativeData*>(printData.GetNativeData());
    return native && Settings().Complete() ? native->GetPrintConfig() : nullptr;
}

// The settings' key of a source's option; GTK sends every "cups-" setting with the job.
constexpr const char* kSourceKeys[][2] = {{"InputSlot", "cups-InputSlot"}, {"media-source", "cups-media-source"}};
constexpr const char* kGtkDefaultSource = "default-source";

} // namespace

void SetPaperSource(const tagPrinterChoice& choice, wxPrintData& printData) {
    void* settings = PrintSettingsOf(printData);
    if (!settings) {
        return;
    }
    const GtkSettings& gtk = Settings();
    const std::string option = platform::Utf16ToUtf8(choice.sourceOption);
    const std::string name = platform::Utf16ToUtf8(choice.source);
    for (const auto& [kind, key] : kSourceKeys) {
        if (!name.empty() && option == kind) {
            gtk.set(settings, key, name.c_str());
        } else {
            gtk.unset(settings, key);
        }
    }
    if (name.empty()) {
        gtk.unset(settings, kGtkDefaultSource);
    } else {
        gtk.set(settings, kGtkDefaultSource, name.c_str());
    }
}

void GetPaperSource(const wxPrintData& printData, tagPrinterChoice& choice) {
    choice.source.clear();
    choice.sourceOption.clear();
    void* settings = PrintSettingsOf(printData);
    for (const auto& [kind, key] : kSourceKeys) {
        const char* name = settings ? Settings().get(settings, key) : nullptr;
        if (name && *name) {
            choice.source = platform::Utf8ToUtf16(name);
            choice.sourceOption = platform::Utf8ToUtf16(kind);
            return;
        }
    }
}
