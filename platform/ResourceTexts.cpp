/*
 * Keeps two tables of texts under shared ids and looks in the translated one before the English
 * one. Loading a language module fills the translated table with converted copies; unloading
 * empties it, which brings the English texts back. FormatText then puts arguments into a text
 * taken from either.
 */
#include "platform/ResourceTexts.h"

#include "platform/Paths.h"
#include "platform/TextCodec.h"

namespace platform {

namespace {

void Fill(std::unordered_map<std::uint32_t, std::u16string>& table, std::span<const TextEntry> entries) {
    for (const auto& e : entries) {
        // An entry without text is skipped, so a gap in a translation shows the English text. When
        // an id occurs twice, the later entry wins.
        if (e.utf8) {
            table[e.id] = Utf8ToUtf16(e.utf8);
        }
    }
}

} // namespace

ResourceTexts::ResourceTexts(std::span<const TextEntry> english) {
    Fill(m_english, english);
}

std::u16string ResourceTexts::Get(std::uint32_t id) const {
    if (auto it = m_translated.find(id); it != m_translated.end()) {
        return it->second;
    }
    auto it = m_english.find(id);
    return it == m_english.end() ? std::u16string() : it->second;
}

bool ResourceTexts::Has(std::uint32_t id) const {
    return m_translated.contains(id) || m_english.contains(id);
}

bool ResourceTexts::LoadLanguageModule(const std::filesystem::path& folder, std::string_view name) {
    // The old module goes first, so a failed load leaves plain English and not the previous
    // language.
    UnloadLanguageModule();
    auto module = DynamicLibrary::OpenByName(folder, name);
    if (!module) {
        return false;
    }
    auto* texts = module->Function<LanguageModuleTextsFn>(kLanguageModuleExport);
    if (!texts) {
        return false;
    }
    std::size_t count = 0;
    const TextEntry* entries = texts(&count);
    // A null table with a count of zero passes as an empty one, and the module still counts as
    // loaded.
    if (!entries && count != 0) {
        return false;
    }
    Fill(m_translated, std::span(entries, count));
    m_module = std::move(module);
    return true;
}

bool ResourceTexts::LoadLanguageModuleFromProgramFolder(std::string_view name) {
    return LoadLanguageModule(ProgramFolder(), name);
}

void ResourceTexts::UnloadLanguageModule() {
    m_translated.clear();
    m_module.reset();
}

std::u16string FormatText(std::u16string_view format, std::initializer_list<std::u16string_view> args) {
    std::u16string out;
    auto next = args.begin();
    for (std::size_t i = 0; i < format.size(); ++i) {
        char16_t c = format[i];
        // "%s of %d%%" with "3" and "10" gives "3 of 10%". Other conversions and a final "%" are
        // copied unchanged, and inserted arguments are not scanned again.
        if (c == u'%' && i + 1 < format.size()) {
            char16_t conversion = format[i + 1];
            if (conversion == u'%') {
                out.push_back(u'%');
                ++i;
                continue;
            }
            if (conversion == u's' || conversion == u'd') {
                if (next != args.end()) {
                    out += *next++;
                }
                ++i;
                continue;
            }
        }
        out.push_back(c);
    }
    return out;
}

} // namespace platform
