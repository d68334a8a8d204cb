#pragma once

#include "Brodaline/shapeconv/OrdLineModel.h"
#include "Brodaline/shapeconv/wx/OrdModelDialog.h"

// The straight and tapering lines' dialogs: the line zoom (one horizontal bar), the total
// length and the Layout pictures, which only swap the two numbers of the size text (the
// preview stays horizontal).
template <class Model>
class COrdLineDialog : public COrdModelDialog<Model> {
protected:
    using COrdModelDialog<Model>::COrdModelDialog;
    using COrdModelDialog<Model>::m_model;

    bool UsesLineZoom() const override { return true; }

    void BindLine() {
        this->BindNumber(1154, 1155, m_model.m_totalLength, 3);
        // The Layout pictures exchange the dialog's data without converting again.
        this->BindPictureGroup({1052, 1048}, {402, 403}, m_model.m_orientation, [this] {
            this->ReadControls();
            this->WriteControls();
        });
    }
    void WriteLine() { this->SetSpinRange(1155, 10, m_model.m_hoopLimit / 10); }
};
