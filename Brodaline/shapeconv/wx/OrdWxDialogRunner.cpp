#include "Brodaline/shapeconv/wx/OrdWxDialogRunner.h"

#include "Brodaline/shapeconv/wx/OrdCircleDialog.h"
#include "Brodaline/shapeconv/wx/OrdDiamondDialog.h"
#include "Brodaline/shapeconv/wx/OrdEllipseDialog.h"
#include "Brodaline/shapeconv/wx/OrdLipDialog.h"
#include "Brodaline/shapeconv/wx/OrdPolygonDialog.h"
#include "Brodaline/shapeconv/wx/OrdRadialDialog.h"
#include "Brodaline/shapeconv/wx/OrdSpiralDialog.h"
#include "Brodaline/shapeconv/wx/OrdStraightDialog.h"
#include "Brodaline/shapeconv/wx/OrdTaperingDialog.h"
#include "Brodaline/shapeconv/wx/OrdTemplateDialog.h"

namespace {

// The dialog of a gallery item's shape type, built by make for the dialog's class; null for
// other types.
template <typename Make>
std::unique_ptr<COrdShapeDialog> DialogOfType(int shapeType, Make&& make) {
    switch (shapeType) {
    case ORD_SHAPE_CIRCLE:
        return make.template operator()<COrdCircleDialog>();
    case ORD_SHAPE_ELLIPSE:
        return make.template operator()<COrdEllipseDialog>();
    case ORD_SHAPE_TRIANGLE:
    case ORD_SHAPE_SQUARE:
    case ORD_SHAPE_PENTAGON:
    case ORD_SHAPE_HEXAGON:
    case ORD_SHAPE_HEPTAGON:
    case ORD_SHAPE_OCTAGON:
        return make.template operator()<COrdPolygonDialog>();
    case ORD_SHAPE_ISOSCELES:
    case ORD_SHAPE_RIGHT_ANGLED:
    case ORD_SHAPE_RECTANGLE:
    case ORD_SHAPE_DIAMOND:
        return make.template operator()<COrdDiamondDialog>();
    case ORD_SHAPE_STRAIGHT:
        return make.template operator()<COrdStraightDialog>();
    case ORD_SHAPE_TAPERING:
        return make.template operator()<COrdTaperingDialog>();
    case ORD_SHAPE_LIPS:
        return make.template operator()<COrdLipDialog>();
    case ORD_SHAPE_TRIPOINT:
    case ORD_SHAPE_CROSS:
    case ORD_SHAPE_STAR:
    case ORD_SHAPE_SNOW_CRYSTAL:
        return make.template operator()<COrdRadialDialog>();
    case ORD_SHAPE_SPIRAL:
        return make.template operator()<COrdSpiralDialog>();
    default:
        return nullptr;
    }
}

}  // namespace

std::unique_ptr<COrdShapeDialog> COrdWxDialogRunner::CreateShapeDialog(IOrdDialogHost& host, int shapeType,
                                                                       const std::u16string& stxPath, wxWindow* parent) {
    return DialogOfType(shapeType, [&]<typename Dialog>() -> std::unique_ptr<COrdShapeDialog> {
        if constexpr (std::is_constructible_v<Dialog, IOrdDialogHost&, int, const std::u16string&, wxWindow*>) {
            return std::make_unique<Dialog>(host, shapeType, stxPath, parent);
        } else {
            return std::make_unique<Dialog>(host, stxPath, parent);
        }
    });
}

std::unique_ptr<COrdShapeDialog> COrdWxDialogRunner::CreateReeditDialog(IOrdDialogHost& host,
                                                                        const tagOrdSetting& record,
                                                                        std::span<const std::uint8_t> stx,
                                                                        wxWindow* parent) {
    if (record.shapeType == ORD_SHAPE_TEMPLATE) {
        return std::make_unique<COrdTemplateDialog>(host, record, stx, parent);
    }
    return DialogOfType(record.shapeType, [&]<typename Dialog>() -> std::unique_ptr<COrdShapeDialog> {
        return std::make_unique<Dialog>(host, record, stx, parent);
    });
}

void COrdWxDialogRunner::RunShapeDialog(int shapeType, const std::u16string& stxPath) {
    if (std::unique_ptr<COrdShapeDialog> dialog = CreateShapeDialog(m_host, shapeType, stxPath, m_parent)) {
        dialog->ShowModal();
    }
}

bool COrdWxDialogRunner::RunTemplateDialog(const std::u16string& templatePath, const std::u16string& stxPath) {
    COrdTemplateDialog dialog(m_host, templatePath, stxPath, m_parent);
    dialog.ShowModal();
    return dialog.CannotConvert();
}

void COrdWxDialogRunner::RunReeditDialog(const tagOrdSetting& record, std::span<const std::uint8_t> stx) {
    if (std::unique_ptr<COrdShapeDialog> dialog = CreateReeditDialog(m_host, record, stx, m_parent)) {
        dialog->ShowModal();
    }
}
