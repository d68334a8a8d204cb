/*
 * Rebuilds a '|'-separated filter as the wildcard string of the file control. The filter is cut
 * into display texts and pattern lists, each list is cut again at ';', trimmed and given its
 * capital forms, and the pairs are joined back without the closing bars.
 */
#include "DLL/Peekwell/FileFilter.h"

#include <vector>

namespace {

// The loop runs one step past the end so that the last part is taken too. Empty parts are kept:
// "a||" gives "a", "" and "", and an empty text gives one empty part.
std::vector<std::u16string> Split(std::u16string_view text, char16_t separator) {
    std::vector<std::u16string> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == separator) {
            parts.emplace_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

char16_t Capital(char16_t c) {
    return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c;
}

std::u16string Trimmed(const std::u16string& text) {
    const std::size_t first = text.find_first_not_of(u' ');
    return first == std::u16string::npos ? std::u16string() : text.substr(first, text.find_last_not_of(u' ') - first + 1);
}

// Each pattern, without the blanks a filter may put after its ';' (the file control would take
// them as part of the name), then in capitals where that differs.
std::u16string WithCapitals(const std::u16string& patterns) {
    std::u16string out;
    for (const std::u16string& untrimmed : Split(patterns, u';')) {
        const std::u16string pattern = Trimmed(untrimmed);
        if (pattern.empty()) {
            continue;
        }
        std::u16string capitals;
        for (char16_t c : pattern) {
            capitals.push_back(Capital(c));
        }
        out += (out.empty() ? u"" : u";") + pattern;
        // "*.ovm" becomes "*.ovm;*.OVM", while "*.*" has no capital form of its own and is listed
        // once.
        if (capitals != pattern) {
            out += u";" + capitals;
        }
    }
    return out;
}

} // namespace

std::u16string FileControlWildcard(std::u16string_view filter) {
    std::vector<std::u16string> parts = Split(filter, u'|');
    std::u16string out;
    // The bound i + 1 drops a last display text that has no patterns after it.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        const std::u16string patterns = WithCapitals(parts[i + 1]);
        if (parts[i].empty() || patterns.empty()) {
            break;  // the empty pair that ends the filter
        }
        out += (out.empty() ? u"" : u"|") + parts[i] + u"|" + patterns;
    }
    return out.empty() ? u"*" : out;
}
