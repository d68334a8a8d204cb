#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "embroidery/EmbEditData.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"
#include "platform/Clock.h"

class CEmbData;
class CEmbNode;
class CEmbGroup;
class CEmbCompData;

// File type numbers, from the extension.
enum EmbFileType {
    EMB_FILE_UNKNOWN = -1,
    EMB_FILE_OVM = 1,
    EMB_FILE_OVMPLUS = 2,
    EMB_FILE_OVZ = 3,
    EMB_FILE_DST = 4,
    EMB_FILE_OVK = 6,  // companion file: typed, never parsed
    EMB_FILE_VQS = 7,  // preview library only, read as ovz
};

// No design file is larger: a layout the program can hold (200,000 stitches, 50 designs as
// edit items, 200 layers) and an ovz picture fit many times over. A larger file is refused
// before it is read.
constexpr std::uint64_t EMB_FILE_MAX_BYTES = std::uint64_t{64} << 20;

// The one embroidery library serves three programs. The transfer and preview libraries
// choose a DST hoop themselves, keep no conversion settings from ovz files and keep a
// custom colour's thread code of 0; the preview library also reads vqs files and the
// editing-area block of attribute 5.
enum EmbLibraryVariant {
    EMB_LIBRARY_MAIN = 0,
    EMB_LIBRARY_TRANSFER = 1,
    EMB_LIBRARY_PREVIEW = 2,
};

// The payload form of design items: full (ovm+) or compact (ovz).
enum EditPayloadForm {
    EDIT_PAYLOAD_FULL = 0,
    EDIT_PAYLOAD_COMPACT = 1,
};

constexpr int EMB_HOOP_NONE = 0xFFFF;

constexpr std::int32_t ENHANCE_CUSTOM_COLORS = 0;  // ovm
constexpr std::int32_t ENHANCE_UPPER_PART = 1;     // ovm, hoop code 5
constexpr std::int32_t ENHANCE_LOWER_PART = 2;     // ovm, hoop code 5
constexpr std::int32_t ENHANCE_EDIT_AREA = 0;      // ovz
constexpr std::int32_t ENHANCE_ORD_SETTINGS = 2;   // ovz

// Reads a design file, or a file image in memory, into a CEmbData by file type and writes
// one; keeps the hoop code, the edit items, the editing-area block and the picture that a
// file carries around its design.
class CEmbFile {
public:
    enum FileErrorInfo {
        FILE_ERR_HEADER = 1,
        FILE_ERR_LAYER_COUNT = 2,
        FILE_ERR_STITCH_COUNT = 3,
        FILE_ERR_MEMORY = 4,
        FILE_ERR_COLOR_TABLE = 5,
        FILE_ERR_THREAD_TABLE = 6,
        FILE_ERR_STITCHES = 7,
        FILE_ERR_INVALID_STITCHES = 8,
        FILE_ERR_TRAILER = 9,
        FILE_ERR_DST_NO_END = 10,
    };

    explicit CEmbFile(int type = EMB_FILE_UNKNOWN, EmbLibraryVariant variant = EMB_LIBRARY_MAIN);
    virtual ~CEmbFile();
    CEmbFile(const CEmbFile&) = delete;
    CEmbFile& operator=(const CEmbFile&) = delete;

    // The type of a path's extension (the text after its last '.', any case); -1 when none.
    // A file name is bytes in any encoding: only an ASCII extension can have a type.
    static int GetFileType(const std::filesystem::path& path, EmbLibraryVariant variant = EMB_LIBRARY_MAIN);

    void SetType(int type);
    // Date stamps come from this clock (the program's current clock when none is set).
    void SetClock(const platform::Clock& clock) { m_clock = &clock; }
    const platform::Clock& Clock() const { return m_clock ? *m_clock : platform::CurrentClock(); }

    // Reading: into a fresh design that replaces *design only when the read succeeds. A path
    // that is not a regular file, or holds more than EMB_FILE_MAX_BYTES, is not read.
    bool ReadFile(const std::filesystem::path& path, CEmbData* design);
    bool ReadMemory(const std::uint8_t* bytes, std::size_t length, CEmbData* design);
    bool Read(platform::BinaryReader& file, CEmbData* design);

    // Writing: design is the whole layout flattened; nodes are the placed nodes, written as
    // edit items. WriteFile replaces the file only when everything was written.
    bool Write(platform::BinaryWriter& file, CEmbData* design, std::span<CEmbNode* const> nodes);
    bool WriteMemory(CEmbData* design, std::span<CEmbNode* const> nodes, std::vector<std::uint8_t>& image);
    bool WriteFile(const std::filesystem::path& path, CEmbData* design, std::span<CEmbNode* const> nodes);

    bool SetImage(const std::uint8_t* bytes, std::size_t length, int width, int height);
    bool AllocItems(int count);
    // A new node built from item index, or null.
    std::unique_ptr<CEmbData> CreateItemData(int index);

    bool ReadCustomColors(platform::BinaryReader& file, CEmbData* design);
    void WriteCustomColors(platform::BinaryWriter& file, const CEmbData* design);

    // The formats.
    bool ReadOvm(platform::BinaryReader& file, CEmbData* design);
    int ReadOvmEnhance(platform::BinaryReader& file, CEmbData* design);
    bool WriteOvm(platform::BinaryWriter& file, CEmbData* design);
    int WriteOvmEnhance(platform::BinaryWriter& file, CEmbData* design);
    bool ReadOvmPlus(platform::BinaryReader& file, CEmbData* design);
    bool WriteOvmPlus(platform::BinaryWriter& file, CEmbData* design);
    bool ReadOvz(platform::BinaryReader& file, CEmbData* design);
    int ReadOvzEnhance(platform::BinaryReader& file, CEmbData* design);
    bool WriteOvz(platform::BinaryWriter& file, CEmbData* design);
    void PatchOvzItemOffset(platform::BinaryWriter& file, CEmbData* design, int itemOffset);
    bool ReadDst(platform::BinaryReader& file, CEmbData* design);

    // Edit items.
    bool WriteEditItems(platform::BinaryWriter& file, std::span<CEmbNode* const> nodes, EditPayloadForm form);
    bool ReadEditItems(platform::BinaryReader& file);
    bool MakeDesignItem(CEmbEditData& item, CEmbData* node);
    bool MakeCompactDesignItem(CEmbEditData& item, CEmbData* node);
    bool MakeLetteringItem(CEmbEditData& item, CEmbData* node);
    bool MakeGroupItem(CEmbEditData& item, CEmbGroup* group, EditPayloadForm form);
    bool ReadDesignItem(CEmbData* node, const CEmbEditData& item);
    bool ReadCompactDesignItem(CEmbData* node, const CEmbEditData& item);
    bool ReadLetteringItem(CEmbCompData* node, const CEmbEditData& item);

    int m_fileType;
    int m_hoopCode = EMB_HOOP_NONE;
    int m_itemCount = 0;
    std::vector<CEmbEditData> m_items;

    // Editing-area block of an ovz file (stippling designs).
    std::int32_t m_areaValueA = 100;
    std::int32_t m_areaValueB = 100;
    std::int32_t m_areaColumns = 0;
    std::int32_t m_areaRows = 0;
    std::int32_t m_areaUnit = -1;  // -1: no block; 1: sizes in millimetres
    double m_editWidth = 0;
    double m_editHeight = 0;
    double m_singleWidth = 0;
    double m_singleHeight = 0;

    std::int32_t m_pictureWidth = 0;
    std::int32_t m_pictureHeight = 0;
    std::vector<std::uint8_t> m_picture;
    std::int32_t m_pictureSize = 0;

    EmbLibraryVariant m_variant;
    const platform::Clock* m_clock = nullptr;

private:
    void ResetFileState();
    void ResetEditArea();
    void FreeItems();
    void FreePicture();
    bool KeepsZeroThreadCode() const { return m_variant != EMB_LIBRARY_MAIN; }
    bool ReadDesign(platform::BinaryReader& file, CEmbData* design);
    bool WriteDesign(platform::BinaryWriter& file, CEmbData* design, std::span<CEmbNode* const> nodes);
    bool MakeItem(CEmbEditData& item, CEmbNode* node, EditPayloadForm form);
    void ReadOvzPicture(platform::BinaryReader& file);
    void ReadEditArea(platform::BinaryReader& data);
    void ReadOrdSettings(platform::BinaryReader& data, CEmbData* design);
    std::vector<std::uint8_t> EditAreaBytes() const;
    void ApplyItemPlacement(CEmbData* node, const EditItemHeader& header);
    std::unique_ptr<CEmbData> CreateLetteringNode(const CEmbEditData& item);
};
