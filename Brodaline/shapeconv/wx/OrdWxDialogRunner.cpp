/*
 * Picks the dialog class for a shape type, builds it and runs it modally. New conversions and
 * re-edits share one switch, DialogOfType, and differ only in the callable that constructs the
 * chosen class. The template dialog stays outside that switch, because a new one needs two paths
 * and a re-edit is recognised by its own shape type. The Run methods own their dialog just for the
 * length of the modal loop, and a type without a dialog shows nothing.
 */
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
    // make is a lambda with a template parameter and no ordinary argument, so the class cannot be
    // deduced and must be named through template operator(). It runs at most once, so no dialog is
    // built besides the chosen one. A new family needs its case here, which then serves both new
    // conversions and re-edits.
    switch (ShapeFamilyOf(shapeType)) {
    case OrdShapeFamily::Circle:
        return make.template operator()<COrdCircleDialog>();
    case OrdShapeFamily::Ellipse:
        return make.template operator()<COrdEllipseDialog>();
    case OrdShapeFamily::Polygon:
        return make.template operator()<COrdPolygonDialog>();
    case OrdShapeFamily::Diamond:
        return make.template operator()<COrdDiamondDialog>();
    case OrdShapeFamily::Straight:
        return make.template operator()<COrdStraightDialog>();
    case OrdShapeFamily::Tapering:
        return make.template operator()<COrdTaperingDialog>();
    case OrdShapeFamily::Lips:
        return make.template operator()<COrdLipDialog>();
    case OrdShapeFamily::Radial:
        return make.template operator()<COrdRadialDialog>();
    case OrdShapeFamily::Spiral:
        return make.template operator()<COrdSpiralDialog>();
    default:
        return nullptr;
    }
}

}  // namespace

std::unique_ptr<COrdShapeDialog> COrdWxDialogRunner::CreateShapeDialog(IOrdDialogHost& host, int shapeType,
                                                                       const std::u16string& stxPath, wxWindow* parent) {
    return DialogOfType(shapeType, [&]<typename Dialog>() -> std::unique_ptr<COrdShapeDialog> {
        // Some classes cover several shape types and need to be told which; the others have no
        // such parameter. The test is made at compile time for each class, and the branch not
        // taken is never instantiated, so a class needs only one of the two constructors.
        // COrdSpiralDialog, for example, has no public constructor with an int and takes the
        // second branch.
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
    // Has to come before the switch, where the template type has no case of its own.
    if (record.shapeType == ORD_SHAPE_TEMPLATE) {
        return std::make_unique<COrdTemplateDialog>(host, record, stx, parent);
    }
    return DialogOfType(record.shapeType, [&]<typename Dialog>() -> std::unique_ptr<COrdShapeDialog> {
        // No shape type is passed along, since the record already carries it; all the classes in
        // the switch must therefore offer this same constructor.
        return std::make_unique<Dialog>(host, record, stx, parent);
    });
}

void COrdWxDialogRunner::RunShapeDialog(int shapeType, const std::u16string& stxPath) {
    // A null pointer skips the modal run, so an unknown type ends quietly. The dialog is destroyed
    // when the if statement ends.
    if (std::unique_ptr<COrdShapeDialog> dialog = CreateShapeDialog(m_host, shapeType, stxPath, m_parent)) {
        dialog->ShowModal();
    }
}

bool COrdWxDialogRunner::RunTemplateDialog(const std::u16string& templatePath, const std::u16string& stxPath) {
    COrdTemplateDialog dialog(m_host, templatePath, stxPath, m_parent);
    dialog.ShowModal();
    // Asked after the modal loop has ended but while the dialog still exists, because the answer
    // comes from its controller.
    return dialog.CannotConvert();
}

void COrdWxDialogRunner::RunReeditDialog(const tagOrdSetting& record, std::span<const std::uint8_t> stx) {
    // The record and the bytes behind stx belong to the caller and must stay valid until the
    // dialog closes.
    if (std::unique_ptr<COrdShapeDialog> dialog = CreateReeditDialog(m_host, record, stx, m_parent)) {
        dialog->ShowModal();
    }
}
