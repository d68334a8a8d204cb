/*
 * Parses a layout file held in memory into the object's fields. Both Read overloads end in
 * ReadBody, which checks the header, copies the thumbnail and passes the same reader on to
 * CEmbFile for the designs. Failures travel up as exceptions, and Read turns them into m_error and
 * a false result.
 */
#include "DLL/Peekwell/LayoutFile.h"

#include <new>

#include "embroidery/EmbFile.h"
#include "platform/BinaryReader.h"

bool CLayoutFile::Read(std::span<const std::uint8_t> bytes) {
    platform::BinaryReader file(bytes);
    return Read(file);
}

bool CLayoutFile::Read(platform::BinaryReader& file) {
    // This refusal leaves m_error as it was, so a false result with m_error 0 is possible.
    if (m_readMode != 0) {
        return false;
    }
    if (file.Position() != 0) {
        file.Seek(0);
    }
    try {
        ReadBody(file);
        m_error = 0;
        return true;
    } catch (LayoutFileErrorInfo error) {
        m_error = error;
    } catch (const platform::FormatError&) {
        m_error = LAYOUT_ERR_SIZE;
    } catch (const std::bad_alloc&) {
        m_error = LAYOUT_ERR_MEMORY;
    }
    return false;
}

void CLayoutFile::ReadBody(platform::BinaryReader& file) {
    if (file.Remaining() < kHeaderSize) {
        throw LAYOUT_ERR_SIZE;
    }
    std::int32_t header[8];
    for (std::int32_t& word : header) {
        word = file.I32();
    }
    const std::int64_t size = header[0];
    if (size < kHeaderSize || static_cast<std::uint64_t>(size) > file.Size()) {
        throw LAYOUT_ERR_SIZE;
    }
    if (header[1] < 1) {
        throw LAYOUT_ERR_WORD1;
    }
    if (header[2] != 0 && header[2] != 1) {
        throw LAYOUT_ERR_WORD2;
    }
    if (header[3] < 1 || header[4] < 1) {
        throw LAYOUT_ERR_SHEET;
    }
    const std::int32_t thumbnailSize = header[6];
    // The bound comes from word 0, not from the bytes left: a word 0 of 32 admits a thumbnail size
    // up to 28, so the check against Remaining below is still needed.
    if (thumbnailSize < 0 || thumbnailSize > size - 4) {
        throw LAYOUT_ERR_SIZE;
    }
    // The fields change only once the header has passed. A later failure leaves the new header
    // values beside the old designs, so use them only after a true result.
    m_word1 = header[1];
    m_word2 = header[2];
    m_sheetWidth = header[3];
    m_sheetHeight = header[4];
    m_word5 = header[5];
    m_thumbnailSize = thumbnailSize;
    // The size is within the file's length, so the bytes are checked before they are taken.
    if (static_cast<std::uint64_t>(thumbnailSize) > file.Remaining()) {
        throw LAYOUT_ERR_SIZE;
    }
    try {
        // Into the vector as it stands: a file object read again uses its memory again.
        const auto thumbnail = file.Bytes(static_cast<std::uint64_t>(thumbnailSize));
        m_thumbnail.assign(thumbnail.begin(), thumbnail.end());
    } catch (const std::bad_alloc&) {
        throw LAYOUT_ERR_MEMORY;
    }
    CEmbFile designs(EMB_FILE_OVMPLUS, EMB_LIBRARY_PREVIEW);
    if (!designs.ReadEditItems(file)) {
        throw LAYOUT_ERR_DESIGNS;
    }
    ClearDesigns();
    for (int i = 0; i < designs.m_itemCount; ++i) {
        // Items that give no design are skipped, so m_designs can be shorter than m_itemCount.
        if (auto design = designs.CreateItemData(i)) {
            m_designs.push_back(std::move(design));
        }
    }
}
