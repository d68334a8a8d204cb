/*
 * Picks the format method by file type and looks after the state a file carries around its design.
 * A read resets the items, editing area, picture and hoop code, parses into a scratch design and
 * hands that over only on success. A write goes into a memory buffer, and WriteFile touches the
 * disk only once the whole image exists. Writing clears the items alone, so a hoop code or picture
 * set beforehand is still there for the format writer.
 */
#include "embroidery/EmbFile.h"

#include <algorithm>
#include <string>

#include "embroidery/EmbData.h"
#include "embroidery/EmbFileParts.h"
#include "platform/FileIO.h"

namespace {

struct ExtensionType {
    const char* text;
    int type;
};

constexpr ExtensionType kExtensions[] = {
    {"ovm", EMB_FILE_OVM}, {"ovm+", EMB_FILE_OVMPLUS}, {"ovz", EMB_FILE_OVZ},
    {"dst", EMB_FILE_DST}, {"ovk", EMB_FILE_OVK},
};

// Changes only the bytes A to Z, independent of the locale, so the bytes of a name in another
// encoding pass through unaltered.
std::string AsciiLower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

} // namespace

CEmbFile::CEmbFile(int type, EmbLibraryVariant variant)
    : m_fileType(type), m_variant(variant) {}

CEmbFile::~CEmbFile() = default;

int CEmbFile::GetFileType(const std::filesystem::path& path, EmbLibraryVariant variant) {
    // The name's own bytes: converting them to another encoding could fail on any name.
    const std::string& text = path.native();
    // The last dot of the whole path counts, directories included: "a.dst/rose" gives "dst/rose",
    // which matches no entry and stays unknown.
    const std::size_t dot = text.rfind('.');
    if (dot == std::string::npos) {
        return EMB_FILE_UNKNOWN;
    }
    const std::string ext = AsciiLower(text.substr(dot + 1));
    for (const ExtensionType& e : kExtensions) {
        if (ext == e.text) {
            return e.type;
        }
    }
    if (variant == EMB_LIBRARY_PREVIEW && ext == "vqs") {
        return EMB_FILE_VQS;
    }
    return EMB_FILE_UNKNOWN;
}

// Setting the same type again keeps everything. A new type drops the items, editing area and
// picture, but the hoop code stays.
void CEmbFile::SetType(int type) {
    if (type == m_fileType) {
        return;
    }
    m_fileType = type;
    FreeItems();
    ResetEditArea();
    FreePicture();
}

void CEmbFile::ResetEditArea() {
    m_areaValueA = 100;
    m_areaValueB = 100;
    m_areaColumns = 0;
    m_areaRows = 0;
    m_areaUnit = -1;
    m_editWidth = 0;
    m_editHeight = 0;
    m_singleWidth = 0;
    m_singleHeight = 0;
}

void CEmbFile::FreeItems() {
    m_items.clear();
    m_items.shrink_to_fit();
    m_itemCount = 0;
}

void CEmbFile::FreePicture() {
    m_picture.clear();
    m_picture.shrink_to_fit();
    m_pictureSize = 0;
    m_pictureWidth = 0;
    m_pictureHeight = 0;
}

void CEmbFile::ResetFileState() {
    FreeItems();
    ResetEditArea();
    FreePicture();
    // A reused file object never reports the previous file's hoop.
    m_hoopCode = EMB_HOOP_NONE;
}

bool CEmbFile::SetImage(const std::uint8_t* bytes, std::size_t length, int width, int height) {
    // The old picture goes first, so refused input leaves no picture at all, and bytes must not
    // point into m_picture.
    FreePicture();
    if (bytes == nullptr || length == 0 || length > static_cast<std::size_t>(INT32_MAX)) {
        return false;
    }
    m_picture.assign(bytes, bytes + length);
    m_pictureSize = static_cast<std::int32_t>(length);
    m_pictureWidth = width;
    m_pictureHeight = height;
    return true;
}

// Leaves m_itemCount at 0 even on success. The caller raises it once the items are filled, and
// until then CreateItemData refuses every index.
bool CEmbFile::AllocItems(int count) {
    FreeItems();
    if (count <= 0) {
        return false;
    }
    try {
        m_items.resize(static_cast<std::size_t>(count));
    } catch (const std::bad_alloc&) {
        FreeItems();
        return false;
    }
    return true;
}

bool CEmbFile::ReadFile(const std::filesystem::path& path, CEmbData* design) {
    auto bytes = platform::ReadWholeFile(path, EMB_FILE_MAX_BYTES);
    if (!bytes) {
        return false;
    }
    SetType(GetFileType(path, m_variant));
    platform::BinaryReader file(*bytes);
    return Read(file, design);
}

bool CEmbFile::ReadMemory(const std::uint8_t* bytes, std::size_t length, CEmbData* design) {
    if (bytes == nullptr || length == 0) {
        return false;
    }
    // The type is not derived here as in ReadFile; the one already set on the object decides how
    // the bytes are parsed.
    platform::BinaryReader file(bytes, length);
    return Read(file, design);
}

bool CEmbFile::Read(platform::BinaryReader& file, CEmbData* design) {
    if (design == nullptr) {
        return false;
    }
    // This happens before parsing, so a failed read spares the caller's design but has already
    // discarded the previous file's items, picture and hoop code.
    ResetFileState();
    CEmbData fresh;
    if (file.Position() != 0) {
        file.Seek(0);
    }
    bool ok = false;
    try {
        ok = ReadDesign(file, &fresh);
    } catch (FileErrorInfo) {
        ok = false;
    } catch (const platform::FormatError&) {
        ok = false;
    } catch (const std::bad_alloc&) {
        ok = false;
    }
    if (ok) {
        AdoptDesign(design, fresh);
    }
    return ok;
}

bool CEmbFile::ReadDesign(platform::BinaryReader& file, CEmbData* design) {
    switch (m_fileType) {
    case EMB_FILE_OVM:
        return ReadOvm(file, design);
    case EMB_FILE_OVMPLUS:
        return ReadOvmPlus(file, design);
    case EMB_FILE_OVZ:
        return ReadOvz(file, design);
    case EMB_FILE_DST:
        return ReadDst(file, design);
    case EMB_FILE_VQS:
        return m_variant == EMB_LIBRARY_PREVIEW && ReadOvz(file, design);
    default:
        return false;
    }
}

bool CEmbFile::Write(platform::BinaryWriter& file, CEmbData* design, std::span<CEmbNode* const> nodes) {
    FreeItems();
    // The buffer must be empty because file.Size() later serves as the item offset from the start
    // of the file.
    if (design == nullptr || file.Size() != 0) {
        return false;
    }
    try {
        return WriteDesign(file, design, nodes);
    } catch (const std::bad_alloc&) {
        return false;
    }
}

bool CEmbFile::WriteDesign(platform::BinaryWriter& file, CEmbData* design, std::span<CEmbNode* const> nodes) {
    switch (m_fileType) {
    case EMB_FILE_OVM:
        // Hoop code 5 has an upper and a lower part in an ovm file, so two blank items are
        // prepared before WriteOvm runs.
        if (m_hoopCode == 5) {
            AllocItems(2);
        }
        return WriteOvm(file, design);
    case EMB_FILE_OVMPLUS:
        // Edit items are mandatory here: with no nodes WriteEditItems fails and so does the write,
        // whereas an ovz without nodes is saved as a bare design.
        return WriteOvmPlus(file, design) && WriteEditItems(file, nodes, EDIT_PAYLOAD_FULL);
    case EMB_FILE_OVZ: {
        if (!WriteOvz(file, design)) {
            return false;
        }
        // Taken before the items are appended, this is where their block starts; the design part
        // is already written by then, so the offset is patched in afterwards.
        const std::size_t itemOffset = file.Size();
        // A layout whose nodes cannot all become items is not saved as a bare design.
        if (!nodes.empty() && !WriteEditItems(file, nodes, EDIT_PAYLOAD_COMPACT)) {
            return false;
        }
        if (!nodes.empty()) {
            PatchOvzItemOffset(file, design, static_cast<int>(itemOffset));
        }
        return true;
    }
    default:
        return false;
    }
}

bool CEmbFile::WriteMemory(CEmbData* design, std::span<CEmbNode* const> nodes, std::vector<std::uint8_t>& image) {
    platform::BinaryWriter file;
    if (!Write(file, design, nodes)) {
        return false;
    }
    image = file.Take();
    return true;
}

bool CEmbFile::WriteFile(const std::filesystem::path& path, CEmbData* design, std::span<CEmbNode* const> nodes) {
    std::vector<std::uint8_t> image;
    return WriteMemory(design, nodes, image) && platform::WriteFileAtomic(path, image);
}
