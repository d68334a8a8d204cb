/*
 * Checks the node's kind before asking for its design; the const_cast serves only to call AsData.
 */
#include "Brodaline/views/ShapeReeditor.h"

#include "embroidery/OrdSetting.h"
#include "embroidery/EmbData.h"

bool ReadNodeOrdSetting(const CEmbNode* node, tagOrdSetting& record) {
    if (node == nullptr || node->m_nodeKind != EMB_NODE_DATA) {
        return false;
    }
    const CEmbData* data = const_cast<CEmbNode*>(node)->AsData();
    return data != nullptr && ReadOrdSetting(data->m_settings, record);
}
