#pragma once

#include "Brodaline/shapeconv/OrdTaperingModel.h"
#include "Brodaline/shapeconv/wx/OrdLineDialog.h"

// Tapering line (dialog 401, shape type 13): a total length centred on its line whose two
// ends narrow under, to the centre, up or not at all, each at its own angle.
class COrdTaperingDialog : public COrdLineDialog<COrdTaperingModel> {
public:
    COrdTaperingDialog(IOrdDialogHost& host, const std::u16string& stxPath, wxWindow* parent);
    COrdTaperingDialog(IOrdDialogHost& host, const tagOrdSetting& record, std::span<const std::uint8_t> stx,
                       wxWindow* parent);

private:
    COrdTaperingDialog(IOrdDialogHost& host, wxWindow* parent);
    void InitShapeControls() override;
    void WriteShape() override;
    // "None" covers the angle of its end; the other choices uncover it.
    void OnTaperChoice(int choice, int angleEdit, int angleSpin, int cover);
};
