/*
 * Ties the size and the number of sides to fill of a regular polygon to its controls. The size
 * controls come from COrdSizedDialog through BindSizes, WriteSizes and ReadSizeKind, so only the
 * sides edit is handled here.
 */
#include "Brodaline/shapeconv/wx/OrdPolygonDialog.h"

COrdPolygonDialog::COrdPolygonDialog(IOrdDialogHost& host, int shapeType, wxWindow* parent)
    : COrdSizedDialog(host, parent, "IDD_ORD_POLYGON", wxSize(345, 266), COrdPolygonModel(shapeType)) {}

COrdPolygonDialog::COrdPolygonDialog(IOrdDialogHost& host, int shapeType, const std::u16string& stxPath,
                                     wxWindow* parent)
    : COrdPolygonDialog(host, shapeType, parent) {
    m_control.StartNew(stxPath);
}

COrdPolygonDialog::COrdPolygonDialog(IOrdDialogHost& host, const tagOrdSetting& record,
                                     std::span<const std::uint8_t> stx, wxWindow* parent)
    : COrdPolygonDialog(host, record.shapeType, parent) {
    m_control.StartReedit(record, stx);
}

void COrdPolygonDialog::InitShapeControls() {
    BindSizes();
    BindNumber(1198, 1199, m_model.m_sides, 1);
}

void COrdPolygonDialog::WriteShape() {
    WriteSizes();
    // The limit follows the shape: 6 corners allow 1 to 6 sides.
    SetSpinRange(1199, 1, m_model.m_corners);
}
