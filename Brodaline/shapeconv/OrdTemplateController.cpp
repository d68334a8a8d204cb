/*
 * Drives the template dialog: it loads a template and a stitch into one shared model, keeps the
 * shown names and folders in step with them, and tries a first conversion. Initialise takes either
 * a stored record or a newly chosen pair of paths, and the template has to load before the
 * conversion is tried. Later template changes come through OnChangeTemplate, which tests the file
 * before the model is touched.
 */
#include "Brodaline/shapeconv/OrdTemplateController.h"

#include <algorithm>
#include <cstdio>

#include "Brodaline/res/BrodalineTexts.h"
#include "Brodaline/shapeconv/BuiltinStitch.h"
#include "Brodaline/shapeconv/OrdPatternFiles.h"

namespace {

using platform::MessageIcon;

// BuildBuiltinStitch runs twice: with size -1 and no buffer it only reports the byte count, then
// it fills a buffer of exactly that size.
std::vector<std::uint8_t> BuiltinStitchBytes(int choice) {
    std::vector<std::uint8_t> bytes(BuildBuiltinStitch(choice, -1, nullptr));
    BuildBuiltinStitch(choice, static_cast<int>(bytes.size()), bytes.data());
    return bytes;
}

}  // namespace

bool IsAcceptedTemplateVersion(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() < 30) {
        return false;
    }
    // Low byte first, so 0x64 0x00 gives 100. No bits are masked off here, unlike in
    // IsSupportedTemplateVersion: 0x4064 is refused by this test although the layout's test takes
    // it as 100.
    const auto version = static_cast<std::int16_t>(bytes[28] | (bytes[29] << 8));
    return version >= 100 && version <= 109;
}

COrdTemplateController::COrdTemplateController(COrdTemplateModel& model, IOrdDialogHost& host, IOrdDialogView& view,
                                               Snapshot snapshot)
    : COrdDialogController(model, host, view, std::move(snapshot)), m_template(model) {}

void COrdTemplateController::StartNewTemplate(std::u16string templatePath, std::u16string stxPath) {
    // The path waits in the model until Initialise reads the file from it.
    m_template.m_templatePath = std::move(templatePath);
    StartNew(std::move(stxPath));
}

bool COrdTemplateController::Initialise(const OrdPreviewArea& area, bool) {
    if (!HasActiveDocument()) {
        return false;  // the hoop is not consulted
    }
    m_zoom.MakeFamilyLevels(area.width, area.height, area.pixelsPerMm);
    int failure = 0;
    if (!m_reeditStx.empty() || m_startPath.empty()) {
        // The template is read again from the path stored with the design.
        if (!m_template.LoadFromRecord(m_reeditRecord, m_reeditStx.data(), m_reeditStx.size()) ||
            !LoadTemplate(m_template.m_templatePath)) {
            failure = ORD_MSG_OPEN_FAILED;
        } else {
            AfterPatternLoaded();
        }
    } else if (!LoadTemplate(m_template.m_templatePath)) {
        failure = ORD_MSG_OPEN_FAILED;
    } else {
        failure = TryLoadFile(m_startPath, false);
    }
    // The trial conversion runs only when both files loaded. An empty result sets the flag behind
    // CannotConvert, which keeps this case apart from a file that failed to open.
    if (failure == 0 && m_template.ConvertPattern(false).empty()) {
        m_cannotConvert = true;
        failure = ORD_MSG_CANNOT_CONVERT;
    }
    return FinishInitialise(failure);
}

// Only the path and the reading are tested here. A template the layout refuses is still taken and
// shows up as an empty conversion in Initialise.
bool COrdTemplateController::LoadTemplate(const std::u16string& path) {
    if (!FitsOrdPath(path)) {
        return false;
    }
    std::optional<std::vector<std::uint8_t>> bytes = ReadOrdFile(path, ORD_MAX_TEMPLATE_FILE);
    if (!bytes) {
        return false;
    }
    TakeTemplate(path, std::move(*bytes));
    return true;
}

// LoadTemplate and OnChangeTemplate both end here after their own checks, so the bytes, path,
// shown name and remembered folder change together.
void COrdTemplateController::TakeTemplate(const std::u16string& path, std::vector<std::uint8_t> bytes) {
    m_template.LoadTemplate(std::move(bytes));
    m_template.m_templatePath = path;
    m_templateText = OrdFileNameOf(path);
    m_templateFolder = OrdFolderOf(path);
    m_host.WriteFolderSetting(ORD_VRW_FOLDER_SETTING, m_templateFolder);
}

// A built-in name such as "1._st" stands for generated bytes, so it goes straight to LoadPattern
// instead of through the base class's file loading.
int COrdTemplateController::TryLoadFile(const std::u16string& path, bool probe) {
    const int choice = StitchChoiceOfPath(path);
    if (choice == ORD_STITCH_FILE) {
        return COrdDialogController::TryLoadFile(path, probe);
    }
    return LoadPattern(path, BuiltinStitchBytes(choice), probe);
}

void COrdTemplateController::AfterPatternLoaded() {
    switch (m_template.m_stitchChoice) {
    case ORD_STITCH_STRAIGHT:
    case ORD_STITCH_TRIPLE:
    case ORD_STITCH_ZIGZAG:
        // The three stitch texts need consecutive resource ids in the order of the ORD_STITCH_
        // constants: zigzag (3) gives IDS_STRAIGHT_STITCH + 2.
        m_fileNameText = LoadResString(IDS_STRAIGHT_STITCH + m_template.m_stitchChoice - ORD_STITCH_STRAIGHT);
        // A built-in stitch has no folder of its own, so the remembered one is shown and the
        // setting stays unchanged.
        m_folderText = m_host.ReadFolderSetting(ORD_STX_FOLDER_SETTING);
        break;
    default:
        m_fileNameText = OrdFileNameOf(m_template.m_stxPath);
        m_folderText = OrdFolderOf(m_template.m_stxPath);
        m_host.WriteFolderSetting(ORD_STX_FOLDER_SETTING, m_folderText);
        break;
    }
}

std::u16string COrdTemplateController::WidthLabel(int percent) const {
    char buffer[32];
    // 100 percent stands for 9 mm, so 50 gives "(4.5 mm)"; anything above 120 shows as 10.8 mm.
    std::snprintf(buffer, sizeof buffer, "(%.1f mm)", std::clamp(percent, 0, 120) * 9.0 / 100);
    return std::u16string(buffer, buffer + std::char_traits<char>::length(buffer));
}

void COrdTemplateController::OnChangeTemplate() {
    if (!HasActiveDocument()) {
        return;
    }
    std::u16string path = m_templateFolder;
    const std::u16string filter = LoadResString(IDS_FILTER_TEMPLATE), title = LoadResString(IDS_OPEN);
    // path goes in as the starting folder and holds the chosen file afterwards. After a refused
    // version the dialog therefore opens again from that file's path.
    while (m_host.ShowOpenFileDialog(path, ORD_OPEN_PATTERN, filter, title, m_view.DialogWindow()) != ORD_OPEN_CANCELLED) {
        std::optional<std::vector<std::uint8_t>> bytes = ReadOrdFile(path, ORD_MAX_TEMPLATE_FILE);
        if (!bytes) {
            return;  // a file that cannot be read ends the change silently
        }
        if (!IsAcceptedTemplateVersion(*bytes)) {
            ShowResMessage(IDS_TEMPLATE_VERSION, IDS_CONFIRM, MessageIcon::Information);
            continue;
        }
        // A template the layout refuses (or a path no record holds) keeps the one in use.
        if (!FitsOrdPath(path) || !COrdTemplateModel::IsLayableTemplate(*bytes)) {
            ShowResMessage(IDS_OPEN_FAILED, IDS_WARNING, MessageIcon::Warning);
            return;
        }
        TakeTemplate(path, std::move(*bytes));
        m_view.WriteControls();
        OnPreview();
        return;
    }
}

