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
std::vector<tagPaperSource> PpdInputSlots(const std::string& queue) {
    std::vector<tagPaperSource> sources;
    const char* file = cupsGetPPD2(CUPS_HTTP_DEFAULT, queue.c_str());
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

std::vector<tagPaperSource> MediaSources(cups_dest_t* dest) {
    std::vector<tagPaperSource> sources;
    const std::unique_ptr<cups_dinfo_t, InfoFree> info(cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest));
    ipp_attribute_t* supported = info ? cupsFindDestSupported(CUPS_HTTP_DEFAULT, dest, info.get(), "media-source")
                                      : nullptr;
    for (int i = 0; supported && i < ippGetCount(supported); ++i) {
        const char* keyword = ippGetString(supported, i, nullptr);
        if (!keyword || std::string_view(keyword) == "auto") {
            continue;
        }
        const char* shown = cupsLocalizeDestValue(CUPS_HTTP_DEFAULT, dest, info.get(), "media-source", keyword);
        const bool named = shown && std::string_view(shown) != keyword;
        sources.push_back({Utf8(keyword), named ? Utf8(shown) : ReadableKeyword(keyword), kMediaSource});
    }
    return sources;
}

} // namespace

tagQueueDetails ReadQueueDetails(std::string_view queue) {
    tagQueueDetails details;
    const std::string name(queue);
    const std::unique_ptr<cups_dest_t, DestFree> dest(cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.c_str(), nullptr));
    if (!dest) {
        return details;
    }
    details.where = Utf8(cupsGetOption("printer-location", dest->num_options, dest->options));
    details.comment = Utf8(cupsGetOption("printer-info", dest->num_options, dest->options));
    details.sources = PpdInputSlots(name);
    if (details.sources.empty()) {
        details.sources = MediaSources(dest.get());
    }
    return details;
}

std::vector<tagPaperSource> ListPaperSources(std::string_view queue) {
    return ReadQueueDetails(queue).sources;
}

std::vector<tagPaperSource> ListMediaSources(std::string_view queue) {
    const std::string name(queue);
    const std::unique_ptr<cups_dest_t, DestFree> dest(cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.c_str(), nullptr));
    return dest ? MediaSources(dest.get()) : std::vector<tagPaperSource>();
}
