#pragma once

#include "Brodaline/shapeconv/OrdPolygonModel.h"
#include "Brodaline/shapeconv/wx/OrdSizedDialog.h"

// The regular polygons (dialog 415, shape types 2, 5, 7, 8, 9, 10): size by width, height or
// side length, and the number of sides to fill.
class COrdPolygonDialog : public COrdSizedDialog<COrdPolygonModel> {
public:
    COrdPolygonDialog(IOrdDialogHost& host, int shapeType, const std::u16string& stxPath, wxWindow* parent);
    COrdPolygonDialog(IOrdDialogHost& host, const tagOrdSetting& record, std::span<const std::uint8_t> stx,
                      wxWindow* parent);

private:
    COrdPolygonDialog(IOrdDialogHost& host, int shapeType, wxWindow* parent);
    void InitShapeControls() override;
    void ReadShape() override { ReadSizeKind(); }
    void WriteShape() override;
};
