#pragma once

#include <memory>

#include "Brodaline/shapeconv/OrdConvertCommands.h"
#include "Brodaline/shapeconv/OrdDialogHost.h"

class COrdShapeDialog;
class wxWindow;

// Builds the shape dialogs and runs them modally, for the conversion commands and the
// re-edit of a converted design.
class COrdWxDialogRunner : public IOrdDialogRunner {
public:
    explicit COrdWxDialogRunner(IOrdDialogHost& host, wxWindow* parent = nullptr) : m_host(host), m_parent(parent) {}

    void RunShapeDialog(int shapeType, const std::u16string& stxPath) override;
    bool RunTemplateDialog(const std::u16string& templatePath, const std::u16string& stxPath) override;
    void RunReeditDialog(const tagOrdSetting& record, std::span<const std::uint8_t> stx) override;

    // The dialog of a gallery item (0..19) for a new conversion, null for other types.
    static std::unique_ptr<COrdShapeDialog> CreateShapeDialog(IOrdDialogHost& host, int shapeType,
                                                              const std::u16string& stxPath, wxWindow* parent);
    // The dialog of a converted design's shape type (0..19, 99), null for other types.
    static std::unique_ptr<COrdShapeDialog> CreateReeditDialog(IOrdDialogHost& host, const tagOrdSetting& record,
                                                               std::span<const std::uint8_t> stx, wxWindow* parent);

private:
    IOrdDialogHost& m_host;
    wxWindow* m_parent;
};
