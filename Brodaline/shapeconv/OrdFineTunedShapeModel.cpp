/*
 * Joins the fine-tune value to the shape model's checks, engine settings and stored record. Inside
 * the program the value is whole tenths of a mm, and it becomes mm only for the layout and the
 * record.
 */
#include "Brodaline/shapeconv/OrdFineTunedShapeModel.h"

#include "Brodaline/shapeconv/OrdPositions.h"

void COrdFineTunedShapeModel::OnFileLoaded() {
    m_baseLineIndex = BaseLineIndexFromStx(m_baseLineIndex);
    m_fine.Reset();
}

bool COrdFineTunedShapeModel::CheckFineTune(bool interactive) {
    const int result = m_fine.Check(interactive);
    // Malformed text gives this result too, not just an empty edit.
    if (result == ORD_MSG_FINE_TUNE_EMPTY) {
        m_message = {ORD_MSG_FINE_TUNE, 0, 0, 1266};
    } else if (result != 0 && interactive) {
        m_message.control = 1266;
    }
    return result == 0;
}

void COrdFineTunedShapeModel::ConfigureShape(OrdConversionSettings& settings) const {
    settings.baseLine = OrdBaseLineOfIndex(m_baseLineIndex);
}

double COrdFineTunedShapeModel::FineTuneMm() const { return m_fine.m_fineTune / 10.0; }

void COrdFineTunedShapeModel::WriteFineTail(tagOrdSetting& record) const {
    record.baseLineIndex = m_baseLineIndex;
    record.reserved = 0;
    // 35 tenths are stored as 3.5, which Restore turns back into 35.
    record.fineTune = m_fine.m_fineTune / 10.0;
}

void COrdFineTunedShapeModel::ReadFineTail(const tagOrdSetting& record) {
    m_baseLineIndex = record.baseLineIndex;
    m_fine.Restore(record.fineTune);
}
