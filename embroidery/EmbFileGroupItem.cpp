#include "embroidery/EmbConvert.h"
#include "embroidery/EmbData.h"
#include "embroidery/EmbFile.h"
#include "embroidery/EmbGroup.h"

bool CEmbFile::MakeGroupItem(CEmbEditData& item, CEmbGroup* group, EditPayloadForm form) {
    // A group is stored as one design: its children flattened in the group's own,
    // untransformed frame, carrying the group's transform. The work is done on a copy, so
    // saving never moves, turns or rescales the layout's group or its children.
    CEmbGroup frame;
    if (!frame.CopyFrom(*group)) {
        return false;
    }
    frame.SetPosition(0.0, 0.0);
    frame.SetAngle(0);
    frame.SetMirror(false, false);
    frame.SetScale(100);
    frame.RecalcExtents();
    CEmbData flat;
    CEmbConvert convert;
    if (!convert.Convert(&flat, frame.m_children)) {
        return false;
    }
    flat.SetPosition(group->m_posX, group->m_posY);
    if (group->m_mirrorH) {
        flat.FlipHorizontal();
    }
    if (group->m_mirrorV) {
        flat.FlipVertical();
    }
    flat.m_angle = (group->m_angle + 360) % 360;
    flat.m_scalePercent = group->m_scalePercent;
    flat.m_dirty = true;
    flat.RecalcExtents();
    return form == EDIT_PAYLOAD_FULL ? MakeDesignItem(item, &flat) : MakeCompactDesignItem(item, &flat);
}
