#include "Brodaline/app/PaperSources.h"

#include <memory>
#include <string>
#include <unistd.h>

#include <cups/cups.h>
#include <cups/ppd.h>

#include "platform/TextCodec.h"

namespace {

constexpr char16_t kInputSlot[] = u"InputSlot";
constexpr char16_t kMediaSource[] = u"media-source";

// How long one answer of the print server may take before the reading gives up.
constexpr double kAnswerSeconds = 10.0;

struct HttpClose {
    void operator()(http_t* http) const { httpClose(http); }
};
using Connection = std::unique_ptr<http_t, HttpClose>;

// A connection of this reading's own to the print server, whose waits for an answer end after
// kAnswerSeconds (the default connection would wait for a server that never answers without
// end); null when the server cannot be reached.
Connection Connect() {
    http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                static_cast<int>(kAnswerSeconds * 1000), nullptr);
    if (http) {
        httpSetTimeout(http, kAnswerSeconds, [](http_t*, void*) { return 0; }, nullptr);
    }
    return Connection(http);
}

struct DestFree {
    void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
struct InfoFree {
    void operator()(cups_dinfo_t* info) const { cupsFreeDestInfo(info); }
};

std::u16string Utf8(const char* text) {
    return text ? platform::Utf8ToUtf16(text) : std::u16string();
}

// A PPD's text in its own encoding: ISO Latin 1 (the PPD default) or UTF-8.
std::u16string PpdText(const ppd_file_t& ppd, const char* text) {
    if (!text) {
        return {};
    }
    const std::string encoding = ppd.lang_encoding ? ppd.lang_encoding : "";
    if (encoding == "UTF-8") {
        return platform::Utf8ToUtf16(text);
    }
    std::u16string latin1;
    for (const char* c = text; *c; ++c) {
        latin1.push_back(static_cast<unsigned char>(*c));
    }
    return latin1;
}

// The PPD interface of CUPS is deprecated in favour of the IPP one, which does not tell a PPD's
// own slot names; they are what the queue's filters and GTK's print dialog take.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
std::vector<tagPaperSource> PpdInputSlots(http_t* http, const std::string& queue) {
    std::vector<tagPaperSource> sources;
    const char* file = cupsGetPPD2(http, queue.c_str());
    if (!file) {
        return sources;
    }
    const std::string path = file;  // a temporary copy of the PPD, ours to remove
    if (ppd_file_t* ppd = ppdOpenFile(path.c_str())) {
        if (const ppd_option_t* slots = ppdFindOption(ppd, "InputSlot")) {
            for (int i = 0; i < slots->num_choices; ++i) {
                const ppd_choice_t& choice = slots->choices[i];
                sources.push_back({Utf8(choice.choice), PpdText(*ppd, choice.text[0] ? choice.text : choice.choice),
                                   kInputSlot});
            }
        }
        ppdClose(ppd);
    }
    ::unlink(path.c_str());
    return sources;
}
#pragma GCC diagnostic pop

// A keyword the server has no text for, made readable: "tray-1" is "Tray 1".
std::u16string ReadableKeyword(std::string_view keyword) {
    std::u16string text;
    bool wordStart = true;
    for (char c : keyword) {
        if (c == '-' || c == '_') {
            text.push_back(u' ');
            wordStart = true;
            continue;
        }
        text.push_back(static_cast<char16_t>(wordStart && c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c));
        wordStart = false;
    }
    return text;
}

std::vector<tagPaperSource> MediaSources(http_t* http, cups_dest_t* dest) {
    std::vector<tagPaperSource> sources;
    const std::unique_ptr<cups_dinfo_t, InfoFree> info(cupsCopyDestInfo(http, dest));
    ipp_attribute_t* supported = info ? cupsFindDestSupported(http, dest, info.get(), "media-source") : nullptr;
    for (int i = 0; supported && i < ippGetCount(supported); ++i) {
        const char* keyword = ippGetString(supported, i, nullptr);
        if (!keyword || std::string_view(keyword) == "auto") {
            continue;
        }
        const char* shown = cupsLocalizeDestValue(http, dest, info.get(), "media-source", keyword);
        const bool named = shown && std::string_view(shown) != keyword;
        sources.push_back({Utf8(keyword), named ? Utf8(shown) : ReadableKeyword(keyword), kMediaSource});
    }
    return sources;
}

using Dest = std::unique_ptr<cups_dest_t, DestFree>;

// The queue as a destination, with its place, description and address, asked of the server over
// this reading's connection alone (cupsGetNamedDest goes on to ask without end over the default
// connection when the server does not answer); null when the server does not know the queue.
Dest QueueDest(http_t* http, const std::string& name) {
    if (name.empty()) {
        return nullptr;
    }
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                     name.c_str());
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    static const char* const kWanted[] = {"printer-info", "printer-location", "printer-uri-supported"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 3, nullptr, kWanted);
    ipp_t* response = cupsDoRequest(http, request, "/");
    if (!response || ippGetStatusCode(response) > IPP_STATUS_OK_CONFLICTING) {
        ippDelete(response);
        return nullptr;
    }
    cups_dest_t* dests = nullptr;
    cupsAddDest(name.c_str(), nullptr, 0, &dests);
    for (const char* wanted : kWanted) {
        if (ipp_attribute_t* attribute = ippFindAttribute(response, wanted, IPP_TAG_ZERO)) {
            if (const char* value = ippGetString(attribute, 0, nullptr)) {
                dests->num_options = cupsAddOption(wanted, value, dests->num_options, &dests->options);
            }
        }
    }
    ippDelete(response);
    return Dest(dests);
}

} // namespace

tagQueueDetails ReadQueueDetails(std::string_view queue) {
    tagQueueDetails details;
    const std::string name(queue);
    const Connection http = Connect();
    const Dest dest = http ? QueueDest(http.get(), name) : nullptr;
    if (!dest) {
        return details;
    }
    details.where = Utf8(cupsGetOption("printer-location", dest->num_options, dest->options));
    details.comment = Utf8(cupsGetOption("printer-info", dest->num_options, dest->options));
    details.sources = PpdInputSlots(http.get(), name);
    if (details.sources.empty()) {
        details.sources = MediaSources(http.get(), dest.get());
    }
    return details;
}

std::vector<tagPaperSource> ListPaperSources(std::string_view queue) {
    return ReadQueueDetails(queue).sources;
}

std::vector<tagPaperSource> ListMediaSources(std::string_view queue) {
    const std::string name(queue);
    const Connection http = Connect();
    const Dest dest = http ? QueueDest(http.get(), name) : nullptr;
    return dest ? MediaSources(http.get(), dest.get()) : std::vector<tagPaperSource>();
}
