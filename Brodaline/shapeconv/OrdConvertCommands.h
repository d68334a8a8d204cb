#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "Brodaline/shapeconv/OrdDialogHost.h"
#include "embroidery/OrdSetting.h"

class CEmbData;

// The shape dialogs as the conversion commands and the re-edit run them: each call builds the
// dialog, runs it modally and destroys it.
class IOrdDialogRunner {
public:
    virtual ~IOrdDialogRunner() = default;
    // A new conversion of the STX file along a gallery shape (0..19); other types run nothing.
    virtual void RunShapeDialog(int shapeType, const std::u16string& stxPath) = 0;
    // A new template conversion; true when the dialog closed because its first conversion
    // failed (the command then offers another stitch).
    virtual bool RunTemplateDialog(const std::u16string& templatePath, const std::u16string& stxPath) = 0;
    // The dialog of a converted design's shape type on its record and STX bytes; other types
    // run nothing.
    virtual void RunReeditDialog(const tagOrdSetting& record, std::span<const std::uint8_t> stx) = 0;
};

// "Convert STX File" (gallery command 32831) for gallery item `item`: asks for an STX file,
// starting in the "STX DesignFolder" folder, runs the item's dialog on it and remembers the
// chosen file's folder. False when the user cancelled (the gallery then shows no item).
bool OrdConvertStxFile(IOrdDialogHost& host, IOrdDialogRunner& runner, int item, wxWindow* owner);

// "Rodidur Irevi Zadi" (command 32843): asks for a template (versions 100..109, others
// refused with a message and asked for again), then for a stitch, and runs the template
// dialog; while the dialog cannot convert the chosen stitch the stitch is asked for again.
void OrdTemplateConvert(IOrdDialogHost& host, IOrdDialogRunner& runner, wxWindow* owner);

// Reopens a converted design in the dialog of its shape type with its stored settings and
// STX bytes (ReeditShapeDesign). False, with nothing run, when the design carries no
// settings record.
bool OrdReeditDesign(const CEmbData& design, IOrdDialogRunner& runner);
