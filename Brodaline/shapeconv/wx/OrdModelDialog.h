#pragma once

#include <memory>
#include <span>
#include <string>

#include "Brodaline/shapeconv/wx/OrdShapeDialog.h"

// A shape dialog that owns its model and its controller. A copy of the model is the snapshot
// a failed Change or drop goes back to.
template <class Model, class ControllerType = COrdDialogController>
class COrdModelDialog : public COrdShapeDialog {
public:
    Model& GetModel() { return m_model; }

protected:
    COrdModelDialog(IOrdDialogHost& host, wxWindow* parent, const char* templateName, const wxSize& sizeInDialogUnits,
                    Model model)
        : COrdShapeDialog(parent, templateName, sizeInDialogUnits), m_model(std::move(model)),
          m_control(m_model, host, *this, [this] {
              auto saved = std::make_shared<Model>(m_model);
              return std::function<void()>([this, saved] { m_model = *saved; });
          }) {
        SetController(&m_control);
    }

    Model m_model;
    ControllerType m_control;
};
