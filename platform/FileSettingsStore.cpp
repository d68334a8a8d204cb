#include "platform/FileSettingsStore.h"

#include <cerrno>
#include <charconv>
#include <system_error>

#include "platform/EntryNames.h"
#include "platform/FileIO.h"
#include "platform/RegularFile.h"
#include "platform/TextCodec.h"

namespace platform {

namespace {

void AppendHexByte(std::string& out, unsigned char u) {
    static const char kHex[] = "0123456789abcdef";
    out += "\\x";
    out.push_back(kHex[u >> 4]);
    out.push_back(kHex[u & 15]);
}

// A text between quotes. The bytes a text keeps (a file name that is not UTF-8) are written as
// byte escapes, so the file stays UTF-8 and the text reads back as the same bytes.
void AppendQuoted(std::string& out, std::u16string_view text) {
    const std::string bytes = EntryNameBytes(text);
    out.push_back('"');
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        const char c = bytes[at];
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out.push_back('\\');
            out.push_back(c);
        } else if (u < 0x20 || u == 0x7F) {
            AppendHexByte(out, u);
        } else if (const std::size_t length = Utf8CharacterLength(bytes, at); length == 0) {
            AppendHexByte(out, u);
        } else {
            out.append(bytes, at, length);
            at += length - 1;
        }
    }
    out.push_back('"');
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads a quoted text at line[pos]; pos moves past the closing quote.
std::optional<std::u16string> ReadQuoted(std::string_view line, std::size_t& pos) {
    if (pos >= line.size() || line[pos] != '"') {
        return std::nullopt;
    }
    std::string raw;
    for (++pos; pos < line.size(); ++pos) {
        char c = line[pos];
        if (c == '"') {
            ++pos;
            return BytesKeptText(raw);
        }
        if (c != '\\') {
            raw.push_back(c);
            continue;
        }
        if (++pos >= line.size()) {
            return std::nullopt;
        }
        if (line[pos] == 'x') {
            int hi = pos + 2 < line.size() ? HexDigit(line[pos + 1]) : -1;
            int lo = hi >= 0 ? HexDigit(line[pos + 2]) : -1;
            if (lo < 0) {
                return std::nullopt;
            }
            raw.push_back(static_cast<char>(hi * 16 + lo));
            pos += 2;
        } else {
            raw.push_back(line[pos]);
        }
    }
    return std::nullopt;
}

std::optional<SettingValue> ReadValueText(std::string_view text) {
    auto starts = [&](std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; };
    if (starts("dword:")) {
        std::uint32_t v = 0;
        auto digits = text.substr(6);
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
        if (ec != std::errc() || end != digits.data() + digits.size()) {
            return std::nullopt;
        }
        return SettingValue::Dword(v);
    }
    const bool plain = starts("sz:");
    if (!plain && !starts("expand_sz:")) {
        return std::nullopt;
    }
    const SettingType type = plain ? SettingType::String : SettingType::ExpandString;
    std::size_t pos = text.find(':') + 1;
    auto quoted = ReadQuoted(text, pos);
    if (!quoted || pos != text.size()) {
        return std::nullopt;
    }
    return SettingValue{type, 0, *quoted};
}

} // namespace

FileSettingsStore::FileSettingsStore(std::filesystem::path file) : m_file(std::move(file)) {
    Load();
}

void FileSettingsStore::Load() {
    const auto opened = RegularFile::Open(m_file, SETTINGS_FILE_MAX_BYTES);
    if (!opened && (errno == ENOENT || errno == ENOTDIR)) {
        m_state = FileState::Missing;
        return;
    }
    const auto bytes = opened ? opened->ReadAll(SETTINGS_FILE_MAX_BYTES) : std::nullopt;
    if (!bytes) {
        m_state = FileState::Unreadable;
        return;
    }
    m_state = FileState::Read;
    m_loading = true;
    Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), *this);
    m_loading = false;
}

std::string FileSettingsStore::Serialize(const MemorySettingsStore& store) {
    std::string out = "# Brodaline settings\n";
    for (const auto& [norm, key] : store.Keys()) {
        out += "[" + Utf16ToUtf8(key.path) + "]\n";
        for (const auto& [folded, entry] : key.values) {
            const auto& [name, value] = entry;
            AppendQuoted(out, name);
            if (value.type == SettingType::Dword) {
                out += "=dword:" + std::to_string(value.dword);
            } else {
                out += value.type == SettingType::String ? "=sz:" : "=expand_sz:";
                AppendQuoted(out, value.text);
            }
            out += "\n";
        }
    }
    return out;
}

void FileSettingsStore::Parse(std::string_view text, MemorySettingsStore& store) {
    std::u16string key;
    while (!text.empty()) {
        std::size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            key = Utf8ToUtf16(line.substr(1, line.size() - 2));
            store.CreateKey(key, nullptr);
            continue;
        }
        std::size_t pos = 0;
        auto name = ReadQuoted(line, pos);
        if (key.empty() || !name || pos >= line.size() || line[pos] != '=') {
            continue;
        }
        if (auto value = ReadValueText(line.substr(pos + 1))) {
            store.WriteValue(key, *name, *value);
        }
    }
}

bool FileSettingsStore::Save() const {
    std::error_code ec;
    std::filesystem::create_directories(m_file.parent_path(), ec);
    std::string text = Serialize(*this);
    return WriteFileAtomic(m_file, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

bool FileSettingsStore::MoveUnreadableFileAside() {
    if (m_state != FileState::Unreadable || !m_keptAs.empty()) {
        return true;
    }
    m_keptAs = KeepAside(m_file);
    if (m_keptAs.empty() && errno == ENOENT) {
        m_state = FileState::Missing;  // gone meanwhile: nothing is in the way any more
    }
    return !m_keptAs.empty() || m_state == FileState::Missing;
}

bool FileSettingsStore::Commit() {
    return m_loading || (MoveUnreadableFileAside() && Save());
}

} // namespace platform
