/*
 * Runs the two conversion commands and the re-edit from file choice to dialog. Both commands start
 * the file dialog in a remembered folder, pass the chosen path to the runner and store its folder
 * for the next time. The re-edit asks for no file, since the design brings its own record and STX
 * bytes.
 */
#include "Brodaline/shapeconv/OrdConvertCommands.h"

#include "Brodaline/res/BrodalineTexts.h"
#include "Brodaline/shapeconv/OrdPatternFiles.h"
#include "Brodaline/shapeconv/OrdTemplateController.h"
#include "embroidery/EmbData.h"

namespace {

constexpr int kOpenOk = 1;

// Resets path to the remembered folder on every call, so the stitch chosen before is lost even
// when the user then cancels.
int AskForStitch(IOrdDialogHost& host, std::u16string& path, wxWindow* owner) {
    path = host.ReadFolderSetting(ORD_STX_FOLDER_SETTING);
    return host.ShowOpenFileDialog(path, ORD_OPEN_PATTERN_BUILTIN, LoadResString(IDS_FILTER_STX),
                                   LoadResString(IDS_OPEN), owner);
}

}  // namespace

// One string serves as starting folder and as result, and its folder is stored after the dialog
// closes, whatever happened in it.
bool OrdConvertStxFile(IOrdDialogHost& host, IOrdDialogRunner& runner, int item, wxWindow* owner) {
    std::u16string path = host.ReadFolderSetting(ORD_STX_FOLDER_SETTING);
    if (host.ShowOpenFileDialog(path, ORD_OPEN_PATTERN, LoadResString(IDS_FILTER_STX), LoadResString(IDS_OPEN),
                                owner) == ORD_OPEN_CANCELLED) {
        return false;
    }
    runner.RunShapeDialog(item, path);
    host.WriteFolderSetting(ORD_STX_FOLDER_SETTING, OrdFolderOf(path));
    return true;
}

void OrdTemplateConvert(IOrdDialogHost& host, IOrdDialogRunner& runner, wxWindow* owner) {
    std::u16string templatePath = host.ReadFolderSetting(ORD_VRW_FOLDER_SETTING);
    for (;;) {
        if (host.ShowOpenFileDialog(templatePath, ORD_OPEN_PATTERN, LoadResString(IDS_FILTER_TEMPLATE),
                                    LoadResString(IDS_OPEN), owner) == ORD_OPEN_CANCELLED) {
            return;
        }
        const std::optional<std::vector<std::uint8_t>> bytes = ReadOrdFile(templatePath, ORD_MAX_TEMPLATE_FILE);
        if (!bytes) {
            return;  // a file that cannot be read ends the command silently
        }
        // Leaving the loop is the only way on to the stitch choice; a refused version asks again,
        // starting from the refused path.
        if (IsAcceptedTemplateVersion(*bytes)) {
            break;
        }
        ShowResMessage(IDS_TEMPLATE_VERSION, IDS_CONFIRM, platform::MessageIcon::Information);
    }
    host.WriteFolderSetting(ORD_VRW_FOLDER_SETTING, OrdFolderOf(templatePath));
    std::u16string stxPath;
    if (AskForStitch(host, stxPath, owner) != kOpenOk) {
        return;
    }
    for (;;) {
        if (!stxPath.ends_with(u"._st")) {  // a built-in stitch leaves the folder as it was
            host.WriteFolderSetting(ORD_STX_FOLDER_SETTING, OrdFolderOf(stxPath));
        }
        // A false from the dialog ends the command before the || can open another file dialog.
        if (!runner.RunTemplateDialog(templatePath, stxPath) || AskForStitch(host, stxPath, owner) != kOpenOk) {
            return;
        }
    }
}

bool OrdReeditDesign(const CEmbData& design, IOrdDialogRunner& runner) {
    tagOrdSetting record;
    if (!ReadOrdSetting(design.m_settings, record)) {
        return false;
    }
    runner.RunReeditDialog(record, design.m_stxBytes);
    return true;
}
