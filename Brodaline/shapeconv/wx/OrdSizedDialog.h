/*
 * Ties three radio buttons, their edits and spin arrows to the size fields of the model. A radio
 * click enables the matching edit and arrows and then has the controller convert again.
 * ReadSizeKind takes the choice from the radios into the model, and WriteSizes goes the other way
 * and renews the arrows' ranges.
 */
#pragma once

#include <wx/radiobut.h>

#include "Brodaline/shapeconv/OrdSizedShapeModel.h"
#include "Brodaline/shapeconv/wx/OrdModelDialog.h"

// The polygon and radial dialogs' size: width, height or one length, chosen by three radio
// buttons; only the chosen size's edit is enabled, the other two show the measured size.
template <class Model>
class COrdSizedDialog : public COrdModelDialog<Model> {
protected:
    using COrdModelDialog<Model>::COrdModelDialog;
    using COrdModelDialog<Model>::m_model;
    using COrdModelDialog<Model>::m_control;

    // The three arrays run in parallel, indexed by size kind: 0 width, 1 height, 2 length. Kind 1,
    // for example, is radio 1197, edit 1172 and arrows 1173.
    static constexpr int kKindRadios[3] = {1196, 1197, 1175};
    static constexpr int kKindEdits[3] = {1171, 1172, 1154};
    static constexpr int kKindSpins[3] = {1174, 1173, 1155};

    void BindSizes() {
        this->BindNumber(1171, 1174, m_model.m_sizeWidth, 3);
        this->BindNumber(1172, 1173, m_model.m_sizeHeight, 3);
        this->BindNumber(1154, 1155, m_model.m_sizeLength, 3);
        for (int kind = 0; kind < 3; ++kind) {
            this->Bind(
                wxEVT_RADIOBUTTON,
                [this, kind](wxCommandEvent&) {
                    EnableSizeEdit(kind);
                    m_control.OnPreview();
                },
                kKindRadios[kind]);
        }
    }
    // With no radio checked, the model keeps its earlier kind.
    void ReadSizeKind() {
        for (int kind = 0; kind < 3; ++kind) {
            if (auto* radio = wxDynamicCast(this->FindWindow(kKindRadios[kind]), wxRadioButton); radio && radio->GetValue()) {
                m_model.m_sizeKind = kind;
            }
        }
    }
    void WriteSizes() {
        // The kind is used as an array index, so it must be 0 to 2.
        this->WriteCheck(wxDynamicCast(this->FindWindow(kKindRadios[m_model.m_sizeKind]), wxRadioButton), true);
        EnableSizeEdit(m_model.m_sizeKind);
        this->SetSpinRange(1155, 10, m_model.m_hoopLimit / 10);
        this->SetSpinRange(1174, m_model.m_minWidth, m_model.m_maxWidth);
        this->SetSpinRange(1173, m_model.m_minHeight, m_model.m_maxHeight);
    }
    void EnableSizeEdit(int kind) {
        for (int k = 0; k < 3; ++k) {
            this->EnableControls({kKindEdits[k], kKindSpins[k]}, k == kind);
        }
    }
};
