// Language modules for the Japanese interface that do not fit the program, one for each way a
// module may fail it, chosen by UNFIT_MODULE when the module is built:
//   missing-control: Language Selection without IDC_JAPANESE, Print Setup without
//     IDC_PRINTER_PROPERTIES, the Monogram pane without IDC_KEYBOARD;
//   other-class: the same controls, each of another class;
//   huge-template: Language Selection and Print Setup that fit, in a text of 64 MiB;
//   deep-template: the same, with elements nested 200,000 deep after them;
//   damaged-png: the program picture, a PNG whose image data is damaged;
//   huge-png: the program picture, a PNG of 100,000 x 100,000 pixels.
// The templates are the program's own (kBuiltInTemplates, made by the build) with Japanese titles,
// changed only in that way.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "Brodaline/res/LanguageModule.h"
#include "Brodaline/res/wx/EmbeddedFiles.h"
#include "platform/TextEntry.h"

extern const EmbeddedFile kBuiltInTemplates[];
extern const std::size_t kBuiltInTemplatesCount;

namespace {

constexpr std::string_view kUnfit = UNFIT_MODULE;

const platform::TextEntry kTexts[] = {
    {10501, "\xE8\xAD\xA6\xE5\x91\x8A"},  // 警告 (Warning)
};

// The text with its first `from` replaced; a text that lacks it (the program's template changed
// under the module) stops the test at once.
std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    const std::size_t at = text.find(from);
    if (at == std::string::npos) {
        std::abort();
    }
    return text.replace(at, from.size(), to);
}

// The program's template of that file name.
std::string BuiltIn(std::string_view name) {
    for (std::size_t i = 0; i < kBuiltInTemplatesCount; ++i) {
        if (name == kBuiltInTemplates[i].name) {
            return std::string(reinterpret_cast<const char*>(kBuiltInTemplates[i].data), kBuiltInTemplates[i].size);
        }
    }
    std::abort();
}

std::string JapaneseLanguageSelect() {
    return Replaced(BuiltIn("LanguageSelectDialog"), "<title>Language Selection</title>", "<title>言語の選択</title>");
}
std::string JapanesePrintSetup() {
    return Replaced(BuiltIn("PrintSetupDialog"), "<title>Print Setup</title>", "<title>印刷設定</title>");
}

// What lies inside the <resource> element of a template text.
std::string Objects(const std::string& text) {
    const std::size_t begin = text.find('>', text.find("<resource")) + 1;
    return text.substr(begin, text.rfind("</resource>") - begin);
}

std::string Resource(const std::string& objects) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<resource xmlns=\"http://www.wxwidgets.org/wxxrc\" version=\"2.5.3.0\">" +
           objects + "</resource>\n";
}

std::vector<std::string> MakeTemplates() {
    if (kUnfit == "missing-control") {
        return {Replaced(JapaneseLanguageSelect(), "\"IDC_JAPANESE\"", "\"IDC_NIHONGO\""),
                Replaced(JapanesePrintSetup(), "\"IDC_PRINTER_PROPERTIES\"", "\"IDC_PROPERTIES\""),
                Replaced(BuiltIn("MonogramPane"), "\"IDC_KEYBOARD\"", "\"IDC_KEYS\"")};
    }
    if (kUnfit == "other-class") {
        return {Replaced(JapaneseLanguageSelect(), R"(class="wxRadioButton" name="IDC_JAPANESE")",
                         R"(class="wxCheckBox" name="IDC_JAPANESE")"),
                Replaced(JapanesePrintSetup(), R"(class="wxButton" name="IDC_PRINTER_PROPERTIES")",
                         R"(class="wxStaticText" name="IDC_PRINTER_PROPERTIES")"),
                Replaced(BuiltIn("MonogramPane"), R"(class="wxButton" name="IDC_KEYBOARD")",
                         R"(class="wxStaticText" name="IDC_KEYBOARD")")};
    }
    const std::string fitting = Objects(JapaneseLanguageSelect()) + Objects(JapanesePrintSetup());
    if (kUnfit == "huge-template") {
        return {Resource(fitting + "<!--" + std::string(std::size_t{64} << 20, ' ') + "-->")};
    }
    if (kUnfit == "deep-template") {
        std::string nested;
        for (int i = 0; i < 200000; ++i) {
            nested += "<x>";
        }
        for (int i = 0; i < 200000; ++i) {
            nested += "</x>";
        }
        return {Resource(fitting + nested)};
    }
    return {};
}

// A PNG picture, put together chunk by chunk.
using Bytes = std::vector<unsigned char>;

void Put32(Bytes& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<unsigned char>(value >> shift));
    }
}

std::uint32_t Crc32(const unsigned char* data, std::size_t size) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) {
            crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
        }
    }
    return ~crc;
}

void Chunk(Bytes& out, std::string_view type, const Bytes& data) {
    Put32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    Put32(out, Crc32(out.data() + start, out.size() - start));
}

// An RGB picture of that size whose image data (a zlib stream) is `data`.
Bytes Png(std::uint32_t width, std::uint32_t height, const Bytes& data) {
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    Put32(header, width);
    Put32(header, height);
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter, not interlaced
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", data);
    Chunk(png, "IEND", {});
    return png;
}

// A zlib stream that keeps 1000 zero bytes as they are (one stored block).
Bytes StoredZeros() {
    Bytes stream = {0x78, 0x01, 0x01, 0xE8, 0x03, 0x17, 0xFC};
    stream.insert(stream.end(), 1000, 0);
    Put32(stream, 0x03E80001u);  // the Adler-32 of 1000 zeros
    return stream;
}

Bytes MakePicture() {
    if (kUnfit == "damaged-png") {
        return Png(16, 16, {0x78, 0x01, 0xDE, 0xAD, 0xBE, 0xEF, 0x00, 0x11, 0x22, 0x33});
    }
    if (kUnfit == "huge-png") {
        return Png(100000, 100000, StoredZeros());
    }
    return {};
}

} // namespace

#define MODULE_EXPORT extern "C" __attribute__((visibility("default")))

MODULE_EXPORT const platform::TextEntry* LanguageModuleTexts(std::size_t* count) {
    *count = sizeof kTexts / sizeof kTexts[0];
    return kTexts;
}

MODULE_EXPORT const char* const* LanguageModuleTemplates(std::size_t* count) {
    static const std::vector<std::string> texts = MakeTemplates();
    static const std::vector<const char*> table = [] {
        std::vector<const char*> pointers;
        for (const std::string& text : texts) {
            pointers.push_back(text.c_str());
        }
        return pointers;
    }();
    *count = table.size();
    return table.data();
}

MODULE_EXPORT const tagModulePicture* LanguageModulePictures(std::size_t* count) {
    static const Bytes picture = MakePicture();
    static const tagModulePicture pictures[] = {{"program", picture.data(), picture.size()}};
    *count = picture.empty() ? 0 : 1;
    return pictures;
}
