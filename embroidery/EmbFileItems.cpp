/*
 * Converts placed nodes to edit items and back. For writing, MakeItem turns each node into a
 * header and payload in m_items, and the block is then written as a short head, all headers and
 * all payloads. For reading, ReadEditItems restores m_items and checks only sizes, flags and the
 * byte sum. Payloads are decoded later, one node at a time, when CreateItemData picks the reader
 * by file type, so m_fileType and m_hoopCode must still be those of the file read.
 */
#include <cmath>

#include "embroidery/EmbData.h"
#include "embroidery/EmbMath.h"
#include "embroidery/EmbFile.h"
#include "embroidery/EmbFileParts.h"
#include "embroidery/EmbGroup.h"
#include "embroidery/EmbNode.h"

namespace {

constexpr int OVM_PART_HOOP = 5;
constexpr std::int32_t EDIT_FLAGS_ALL = 0x1F;
constexpr std::size_t COMPACT_HEAD_SIZE = 32;

std::int32_t FlagsOf(CEmbNode* node) {
    std::int32_t flags = 0;
    flags |= node->m_scalePercent != 100 ? EDIT_FLAG_SCALED : 0;
    flags |= node->m_angle != 0 ? EDIT_FLAG_ROTATED : 0;
    flags |= node->m_mirrorV ? EDIT_FLAG_MIRROR_V : 0;
    flags |= node->m_mirrorH ? EDIT_FLAG_MIRROR_H : 0;
    flags |= node->IsArc() ? EDIT_FLAG_ARC : 0;
    return flags;
}

// Adds up payload bytes only, not headers, and wraps at 32 bits. Writer and reader share it, so a
// change here makes existing files fail the comparison in ReadEditItems.
std::uint32_t PayloadSum(const std::vector<CEmbEditData>& items) {
    std::uint32_t sum = 0;
    for (const CEmbEditData& item : items) {
        for (std::uint8_t b : item.m_payload) {
            sum += b;
        }
    }
    return sum;
}

// The layer tables, custom colours and stitch words of a design payload, all within it.
bool ReadPayloadDesign(platform::BinaryReader& r, CEmbData* node, std::int64_t layers, std::int64_t words,
                       std::int64_t stitchOffset, bool keepZeroCode) {
    // Bounds the layer count at 8 bytes a layer before the tables are read: with 40 bytes left, 5
    // layers pass and 6 are refused. Testing for less than 1 first keeps a negative count out of
    // the unsigned cast.
    if (layers < 1 || static_cast<std::uint64_t>(layers) > r.Remaining() / 8 || words < 1) {
        return false;
    }
    ReadLayerTables(r, node, static_cast<int>(layers));
    if (!ReadCustomColorTable(r, node, keepZeroCode)) {
        return false;
    }
    ReadStitchWords(r, node, stitchOffset, words);
    return true;
}

// Both design payloads end alike: layer tables, custom colours and words after their head.
void FinishDesignPayload(CEmbEditData& item, platform::BinaryWriter& w, const CEmbData* node) {
    WriteLayerTables(w, node);
    WriteCustomColorTable(w, node);
    WriteStitchWords(w, node);
    // This replaces the whole header, so the payload has to be set after it or whatever
    // SetItemPayload records there would be lost.
    item.m_header = ItemPlacementOf(node, EDIT_ITEM_DESIGN);
    SetItemPayload(item, w.Take());
}

} // namespace

bool CEmbFile::WriteEditItems(platform::BinaryWriter& file, std::span<CEmbNode* const> nodes, EditPayloadForm form) {
    // An empty node list fails here, since AllocItems refuses a count of 0.
    if (!AllocItems(static_cast<int>(nodes.size()))) {
        return false;
    }
    std::int32_t flags = 0;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        // All items are built before the first byte goes to the file, so a node that cannot be
        // stored leaves the file as it was.
        if (nodes[i] == nullptr || !MakeItem(m_items[i], nodes[i], form)) {
            FreeItems();
            return false;
        }
        // The flags are the union over all nodes: one scaled to 150 and another turned by 90 give
        // 0x01 | 0x02 = 0x03.
        flags |= FlagsOf(nodes[i]);
    }
    m_itemCount = static_cast<int>(nodes.size());
    file.I32(flags);
    file.I32(m_itemCount);
    file.I32(static_cast<std::int32_t>(EDIT_ITEM_HEADER_SIZE));
    file.U32(PayloadSum(m_items));
    // With three items the first payload starts 16 + 3 x 36 = 124 bytes into the block.
    for (const CEmbEditData& item : m_items) {
        item.m_header.Write(file);
    }
    for (const CEmbEditData& item : m_items) {
        file.Bytes(item.m_payload);
    }
    return true;
}

bool CEmbFile::MakeItem(CEmbEditData& item, CEmbNode* node, EditPayloadForm form) {
    // A group becomes a single design item, so its children do not come back as separate nodes
    // when the file is read.
    if (node->m_nodeKind == EMB_NODE_GROUP) {
        CEmbGroup* group = node->AsGroup();
        return group != nullptr && MakeGroupItem(item, group, form);
    }
    if (node->m_nodeKind != EMB_NODE_DATA || node->AsData() == nullptr) {
        return false;
    }
    CEmbData* data = node->AsData();
    if (data->IsCompData()) {
        return MakeLetteringItem(item, data);
    }
    return form == EDIT_PAYLOAD_FULL ? MakeDesignItem(item, data) : MakeCompactDesignItem(item, data);
}

bool CEmbFile::MakeDesignItem(CEmbEditData& item, CEmbData* node) {
    if (node == nullptr || node->m_stitchState <= 0) {
        return false;
    }
    // The header comes first and holds this offset, so it is worked out from the node before
    // anything is written.
    const std::int32_t offset = StitchWordsOffset(DESIGN_HEADER_SIZE + 4, node);
    platform::BinaryWriter w;
    BuildDesignHeader(offset, DESIGN_FLAGS_ITEM, node, m_hoopCode, LocalExtentsOf(node), Clock()).Write(w);
    FinishDesignPayload(item, w, node);
    return true;
}

bool CEmbFile::MakeCompactDesignItem(CEmbEditData& item, CEmbData* node) {
    if (node == nullptr || node->m_stitchState <= 0) {
        return false;
    }
    platform::BinaryWriter w;
    // The compact head is four 32-bit values and 16 bytes of extents, 32 bytes in all;
    // ReadCompactDesignItem must follow the same order.
    w.I32(StitchWordsOffset(COMPACT_HEAD_SIZE + 4, node));
    w.I32(0);
    w.I32(node->m_layerCount);
    w.I32(static_cast<std::int32_t>(node->Words().size()));
    WriteExtents(w, LocalExtentsOf(node));
    FinishDesignPayload(item, w, node);
    return true;
}

bool CEmbFile::ReadEditItems(platform::BinaryReader& file) {
    try {
        const std::int32_t flags = file.I32();
        const std::int32_t count = file.I32();
        const std::int32_t headerSize = file.I32();
        const std::uint32_t sum = file.U32();
        // Unknown flag bits refuse the block, but a longer header is accepted: at 40 bytes the
        // loop below reads 36 and skips 4.
        if ((flags & ~EDIT_FLAGS_ALL) != 0 || count < 1 ||
            headerSize < static_cast<std::int32_t>(EDIT_ITEM_HEADER_SIZE)) {
            return false;
        }
        // The count is held against the file before AllocItems sizes memory by it.
        file.RequireCount(static_cast<std::int64_t>(count), static_cast<std::uint64_t>(headerSize));
        if (!AllocItems(count)) {
            return false;
        }
        for (CEmbEditData& item : m_items) {
            item.m_header.Read(file);
            file.Skip(static_cast<std::uint64_t>(headerSize) - EDIT_ITEM_HEADER_SIZE);
        }
        for (CEmbEditData& item : m_items) {
            const std::int32_t length = item.m_header.m_payloadLength;
            file.RequireCount(static_cast<std::int64_t>(length), 1);
            item.m_payload = file.CopyBytes(static_cast<std::uint64_t>(length));
            item.m_payloadLength = length;
        }
        if (PayloadSum(m_items) != sum) {
            FreeItems();
            return false;
        }
        // Set last, so CreateItemData can reach the items only after all payloads are in and the
        // sum agrees.
        m_itemCount = count;
        return true;
    } catch (const platform::FormatError&) {
    } catch (const std::bad_alloc&) {
    }
    FreeItems();
    return false;
}

std::unique_ptr<CEmbData> CEmbFile::CreateItemData(int index) {
    if (index < 0 || index >= m_itemCount || m_items.empty()) {
        return nullptr;
    }
    const CEmbEditData& item = m_items[static_cast<std::size_t>(index)];
    std::unique_ptr<CEmbData> node;
    bool ok = false;
    try {
        // In an ovm file only hoop code 5 has items, and they use the full design payload.
        if (m_fileType == EMB_FILE_OVM) {
            if (m_hoopCode != OVM_PART_HOOP) {
                return nullptr;
            }
            node = std::make_unique<CEmbData>();
            ok = ReadDesignItem(node.get(), item);
        } else if (m_fileType == EMB_FILE_OVMPLUS || m_fileType == EMB_FILE_OVZ) {
            if (item.m_header.m_type == EDIT_ITEM_LETTERING) {
                node = CreateLetteringNode(item);
                ok = node != nullptr;
            } else {
                node = std::make_unique<CEmbData>();
                ok = m_fileType == EMB_FILE_OVMPLUS ? ReadDesignItem(node.get(), item)
                                                    : ReadCompactDesignItem(node.get(), item);
            }
        }
    } catch (CEmbFile::FileErrorInfo) {
        ok = false;
    } catch (const platform::FormatError&) {
        ok = false;
    } catch (const std::bad_alloc&) {
        ok = false;
    }
    // A node left half filled by a failed read is destroyed here, and the caller gets null.
    return ok ? std::move(node) : nullptr;
}

bool CEmbFile::ReadDesignItem(CEmbData* node, const CEmbEditData& item) {
    if (node == nullptr || item.m_payload.empty() || !ItemPlacementIsValid(item.m_header)) {
        return false;
    }
    platform::BinaryReader r(item.m_payload);
    DesignHeader header;
    header.Read(r);
    if (!ReadPayloadDesign(r, node, header.m_layerCount, header.m_stitchCount, header.m_stitchOffset,
                           KeepsZeroThreadCode())) {
        return false;
    }
    // The placement follows the words because it ends by recalculating the extents from them.
    ApplyItemPlacement(node, item.m_header);
    return true;
}

bool CEmbFile::ReadCompactDesignItem(CEmbData* node, const CEmbEditData& item) {
    if (node == nullptr || item.m_payload.empty() || !ItemPlacementIsValid(item.m_header)) {
        return false;
    }
    platform::BinaryReader r(item.m_payload);
    const std::int32_t offset = r.I32();
    r.I32();
    const std::int32_t layers = r.I32();
    const std::int32_t words = r.I32();
    r.Skip(16);  // extents, recomputed from the words
    if (!ReadPayloadDesign(r, node, layers, words, offset, KeepsZeroThreadCode())) {
        return false;
    }
    ApplyItemPlacement(node, item.m_header);
    return true;
}

// Expects a node still at the identity transform: a scale of 100, an angle of 0 or a clear mirror
// flag is skipped, so an earlier value would survive. The angle is set after the flips, the same
// order as in MakeGroupItem.
void CEmbFile::ApplyItemPlacement(CEmbData* node, const EditItemHeader& h) {
    node->SetPosition(h.m_x, h.m_y);
    if (h.m_scalePercent != 100) {
        node->SetScale(h.m_scalePercent);
    }
    if (h.m_mirrorH) {
        node->FlipHorizontal();
    }
    if (h.m_mirrorV) {
        node->FlipVertical();
    }
    if (h.m_angle != 0) {
        node->SetAngle(h.m_angle);
    }
    node->RecalcExtents();
}
