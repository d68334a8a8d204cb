/*
 * Stores an edit item's header as nine 32-bit integers, 9 x 4 = 36 bytes, in one fixed order that
 * Read and Write must both keep.
 */
#include "embroidery/EmbEditData.h"

void EditItemHeader::Read(platform::BinaryReader& r) {
    r.Require(EDIT_ITEM_HEADER_SIZE);
    m_type = r.I32();
    m_payloadLength = r.I32();
    m_x = r.I32();
    m_y = r.I32();
    m_scalePercent = r.I32();
    m_angle = r.I32();
    m_mirrorV = r.I32();
    m_mirrorH = r.I32();
    m_part = r.I32();
}

void EditItemHeader::Write(platform::BinaryWriter& w) const {
    w.I32(m_type);
    w.I32(m_payloadLength);
    w.I32(m_x);
    w.I32(m_y);
    w.I32(m_scalePercent);
    w.I32(m_angle);
    w.I32(m_mirrorV);
    w.I32(m_mirrorH);
    w.I32(m_part);
}
