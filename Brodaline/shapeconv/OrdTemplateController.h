#pragma once

#include "Brodaline/shapeconv/OrdDialogController.h"
#include "Brodaline/shapeconv/OrdTemplateModel.h"

// The template dialog without its window: it holds a template besides the stitch and can
// change both, has no file drop, names the built-in stitches, remembers the folders of both
// in the settings, and tells the command that opened it when its first conversion failed.
class COrdTemplateController : public COrdDialogController {
public:
    COrdTemplateController(COrdTemplateModel& model, IOrdDialogHost& host, IOrdDialogView& view, Snapshot snapshot);

    // A new conversion of a template file with an STX file or a built-in stitch ("1._st",
    // "2._st", "3._st").
    void StartNewTemplate(std::u16string templatePath, std::u16string stxPath);

    bool Initialise(const OrdPreviewArea& area, bool lineZoom = false) override;
    // Change (template) and Change (stitch).
    void OnChangeTemplate();
    void OnChangeStitch() { ChoosePattern(ORD_OPEN_PATTERN_BUILTIN); }
    void OnChangeFile() override { OnChangeStitch(); }

    std::u16string WidthLabel(int percent) const override;
    const std::u16string& TemplateText() const { return m_templateText; }
    const std::u16string& TemplateFolder() const { return m_templateFolder; }
    // Set when the first conversion of Initialise gave no design: the command that opened
    // the dialog then offers another stitch.
    bool CannotConvert() const { return m_cannotConvert; }

protected:
    int TryLoadFile(const std::u16string& path, bool probe) override;
    void AfterPatternLoaded() override;

private:
    // Reads the template file at path (false when it cannot be read) and takes it as it is.
    bool LoadTemplate(const std::u16string& path);
    void TakeTemplate(const std::u16string& path, std::vector<std::uint8_t> bytes);

    COrdTemplateModel& m_template;
    std::u16string m_templateText;
    std::u16string m_templateFolder;
    bool m_cannotConvert = false;
};

// The template version a command accepts: the signed 16-bit value at byte 28 is 100..109.
bool IsAcceptedTemplateVersion(const std::vector<std::uint8_t>& bytes);
