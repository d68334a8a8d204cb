/*
 * Drives a shape dialog between its model, its window and the program. StartNew or StartReedit
 * sets the source, then Initialise loads it and allows previews by setting m_ready. After that an
 * input travels from the controls into the model, through a conversion, and back to the window
 * through ShowPreview. Typed input may convert on a worker thread with a copy of the model;
 * m_generation numbers the inputs, so that a result overtaken by newer input is dropped. Loading
 * another pattern is undone when it fails.
 */
#include "Brodaline/shapeconv/OrdDialogController.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "Brodaline/res/BrodalineTexts.h"
#include "Brodaline/shapeconv/OrdFineTunedShapeModel.h"
#include "Brodaline/shapeconv/OrdLineModel.h"
#include "Brodaline/shapeconv/OrdPatternFiles.h"
#include "Brodaline/shapeconv/OrdPreviewPainter.h"
#include "Brodaline/shapeconv/OrdPreviewResult.h"
#include "Brodaline/shapeconv/OrdPreviewWorker.h"
#include "Brodaline/shapeconv/OrdShapeGallery.h"
#include "Brodaline/shapeconv/OrdSizedShapeModel.h"
#include "Brodaline/shapeconv/StxPattern.h"
#include "embroidery/EmbData.h"
#include "embroidery/EmbFile.h"
#include "embroidery/RasterCanvas.h"

namespace {

using platform::MessageButtons;
using platform::MessageIcon;

// The radial dialog's "Internal format STX does not exist." has no string of its own.
constexpr char16_t kNoInternalStx[] = u"Internal format STX does not exist.";
// A colour no pixel has: the worker's preview area is copied whole.
constexpr std::uint32_t kNoPixel = 0xFFFFFFFFu;
constexpr char16_t kCaptionFormat[] = u"Convert STX File(%s)";
constexpr char16_t kJapaneseCaptionFormat[] = u"\u901A\u5E38\u306C\u3044\u523A\u3057\u3085\u3046\u5909\u63DB (%s)";

// Widens char by char without decoding, so it is right only for plain ASCII such as digits and the
// fixed labels.
std::u16string Ascii(const char* text) { return std::u16string(text, text + std::char_traits<char>::length(text)); }

std::u16string Number(int value) { return Ascii(std::to_string(value).c_str()); }

std::u16string FormatMm(const char* format, double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, format, value);
    return Ascii(buffer);
}

}  // namespace

// The model asks its questions through m_ask; any answer but OK, closing the box included, counts
// as no.
COrdDialogController::COrdDialogController(COrdShapeModel& model, IOrdDialogHost& host, IOrdDialogView& view,
                                           Snapshot snapshot)
    : m_model(model), m_host(host), m_view(view), m_snapshot(std::move(snapshot)),
      m_previewDesign(std::make_unique<CEmbData>()) {
    m_model.m_ask = [](int message) {
        return ShowResMessage(message, IDS_CONFIRM, MessageIcon::Question, MessageButtons::OkCancel) ==
               platform::MessageResult::Ok;
    };
}

// Defined here because the header only forward-declares the types its unique_ptr members delete;
// here they are complete.
COrdDialogController::~COrdDialogController() = default;

void COrdDialogController::StartNew(std::u16string stxPath) {
    m_startPath = std::move(stxPath);
    // Initialise tells a new conversion from a re-edit by these bytes, so they must be empty here.
    m_reeditStx = {};
}

void COrdDialogController::StartReedit(const tagOrdSetting& record, std::span<const std::uint8_t> stx) {
    m_reeditRecord = SanitizeReeditRecord(record);
    // Only a view of the bytes is kept, while the record is copied.
    m_reeditStx = stx;
    m_startPath.clear();
}

bool COrdDialogController::Initialise(const OrdPreviewArea& area, bool lineZoom) {
    const std::optional<OrdHoop> hoop = m_host.ActiveHoop();
    if (!hoop) {
        return false;
    }
    m_model.SetHoop(hoop->width, hoop->height);
    if (lineZoom) {
        m_zoom.MakeLineLevels(area.width, area.height, std::max(hoop->width, hoop->height), area.pixelsPerMm);
    } else {
        m_zoom.MakeFamilyLevels(area.width, area.height, area.pixelsPerMm);
    }
    int failure = 0;
    // A re-edit also takes this branch when its STX bytes are empty, because StartReedit cleared
    // the start path.
    if (!m_reeditStx.empty() || m_startPath.empty()) {
        if (m_model.LoadFromRecord(m_reeditRecord, m_reeditStx.data(), m_reeditStx.size())) {
            AfterPatternLoaded();
        } else {
            failure = ORD_MSG_OPEN_FAILED;
        }
    } else {
        // No probe is needed here, since the trial conversion below covers both ways of loading.
        failure = TryLoadFile(m_startPath, false);
    }
    if (failure == 0 && m_model.ConvertPattern(false).empty()) {
        failure = ORD_MSG_CANNOT_CONVERT;
    }
    return FinishInitialise(failure);
}

// The end of Initialise: the failure's message, or the dialog made ready with its first preview.
bool COrdDialogController::FinishInitialise(int failure) {
    if (failure != 0) {
        ShowResMessage(failure, IDS_WARNING, MessageIcon::Warning);
        return false;
    }
    // Must be set before OnPreview, which does nothing while the dialog is not ready.
    m_ready = true;
    m_view.WriteControls();
    OnPreview();
    return true;
}

int COrdDialogController::TryLoadFile(const std::u16string& path, bool probe) {
    if (!FitsOrdPath(path)) {
        return ORD_MSG_OPEN_FAILED;  // a longer path is refused, never cut
    }
    std::optional<std::vector<std::uint8_t>> bytes = ReadOrdFile(path, ORD_MAX_STX_FILE);
    if (!bytes) {
        return ORD_MSG_OPEN_FAILED;
    }
    return LoadPattern(path, std::move(*bytes), probe);
}

// Changes the model in place and rolls back on failure. The snapshot and both texts are taken
// before m_stxPath changes, so a failed load brings back the old path as well. With a null
// Snapshot only the two texts go back.
int COrdDialogController::LoadPattern(const std::u16string& path, std::vector<std::uint8_t> bytes, bool probe) {
    ++m_generation;  // a preview of the pattern before is not shown
    const std::function<void()> restore = m_snapshot ? m_snapshot() : std::function<void()>();
    const std::u16string fileName = m_fileNameText, folder = m_folderText;
    int failure = 0;
    m_model.m_stxPath = path;
    if (!m_model.LoadStitchData(std::move(bytes))) {
        failure = ORD_MSG_OPEN_FAILED;
    } else {
        // The limits of the new pattern are measured before the trial conversion, so the probe
        // does not run with those of the old one.
        AfterPatternLoaded();
        if (probe && m_model.ConvertPattern(false).empty()) {
            failure = ORD_MSG_CANNOT_CONVERT;
        }
    }
    if (failure != 0) {
        if (restore) {
            restore();
        }
        m_fileNameText = fileName;
        m_folderText = folder;
    }
    return failure;
}

// The texts come from the model's path and not from a parameter, so the same steps serve a
// re-edit, where no file was chosen.
void COrdDialogController::AfterPatternLoaded() {
    if (auto* sized = dynamic_cast<COrdSizedShapeModel*>(&m_model)) {
        sized->MeasureLimits();
    }
    m_fileNameText = OrdFileNameOf(m_model.m_stxPath);
    m_folderText = OrdFolderOf(m_model.m_stxPath);
}

void COrdDialogController::OnPreview() { RunPreview(true); }

// Raising the generation first makes any worker result still on its way stale; the controls are
// then read so that the conversion sees what the user has entered.
void COrdDialogController::RunPreview(bool tellRefineFailure) {
    if (!m_ready) {
        return;
    }
    ++m_generation;
    m_view.ReadControls();
    ShowPreview(ConvertShapePreview(m_model, nullptr), tellRefineFailure);
}

void COrdDialogController::ShowPreview(OrdPreviewResult result, bool tellRefineFailure) {
    if (tellRefineFailure) {
        TellRefineFailure();
    }
    // When the conversion fails the model keeps its last good sizes, and SizeText shows nothing
    // because m_canConvert is false.
    m_canConvert = result.canConvert;
    if (m_canConvert) {
        m_model.m_designWidthMm = result.widthMm;
        m_model.m_designHeightMm = result.heightMm;
    }
    m_previewDesign = std::move(result.design);
    m_previewArea = std::move(result.area);
    // The area and the zoom it was drawn at are set or cleared together; PreviewPicture relies on
    // this when it dereferences m_areaZoom.
    m_areaZoom = m_previewArea ? std::make_unique<COrdPreviewZoom>(result.zoom) : nullptr;
    m_view.WriteControls();
    m_view.RefreshPreview();
}

void COrdDialogController::ConvertInBackground(std::function<void(std::function<void()>)> post) {
    // The old worker goes first. With a null post none follows, and typed previews convert at
    // once.
    m_worker.reset();
    if (!post) {
        return;
    }
    // This callback runs on the worker, so it only posts; taking the result and touching model and
    // view happen on the main thread. The posted function holds this, so it must not run after the
    // controller is gone.
    auto worker = std::make_unique<COrdPreviewWorker>([this, post = std::move(post)] {
        post([this] { TakeBackgroundPreview(); });
    });
    // A worker that is not running is dropped here, which leaves OnTypedPreview on its direct
    // path.
    if (worker->IsRunning()) {
        m_worker = std::move(worker);
    }
}

// Makes a running conversion stale at once, before the new input itself is converted.
void COrdDialogController::OnInputChanged() { ++m_generation; }

void COrdDialogController::OnTypedPreview() {
    if (!m_worker || !m_ready) {
        OnPreview();
        return;
    }
    // The copy is taken after the controls are read; its write-back comes back with the result.
    m_view.ReadControls();
    std::unique_ptr<COrdShapeModel> copy = m_model.Clone();
    if (!copy) {
        OnPreview();
        return;
    }
    // The request carries the new generation. If inputs 6 and 7 follow each other quickly, the
    // result of 6 meets m_generation 7 in TakeBackgroundPreview and is dropped.
    m_worker->Request(std::move(copy), ++m_generation, m_zoom);
}

void COrdDialogController::TakeBackgroundPreview() {
    std::unique_ptr<OrdPreviewResult> result = m_worker ? m_worker->Take() : nullptr;
    if (!result || result->generation != m_generation) {
        return;
    }
    // Assign overwrites the live model with the converted copy, which would undo newer input; the
    // generation check above must therefore stay in front of it.
    m_model.Assign(*result->model);
    ShowPreview(std::move(*result), true);
}

// Takes the result directly instead of waiting for the posted call. That call may then find
// nothing left, which the null check in TakeBackgroundPreview covers.
void COrdDialogController::FinishPreview() {
    if (m_worker) {
        m_worker->WaitIdle();
        TakeBackgroundPreview();
    }
}

void COrdDialogController::TellRefineFailure() const {
    if (m_model.m_refineFailed) {
        ShowResMessageText(kNoInternalStx, IDS_APP_TITLE, MessageIcon::Information);
    }
}

// The message is copied before a box opens, so events handled while the box is up cannot change
// the control that is returned.
int COrdDialogController::ShowModelMessage() {
    const OrdModelMessage message = m_model.m_message;
    switch (message.id) {
    case 0:
        break;
    case ORD_MSG_RANGE:
        ShowResMessageText(platform::FormatText(LoadResString(ORD_MSG_RANGE), {Number(message.low), Number(message.high)}),
                           IDS_ERROR, MessageIcon::Warning);
        break;
    default:
        ShowResMessage(message.id, IDS_ERROR, MessageIcon::Warning);
        break;
    }
    return message.control;
}

void COrdDialogController::OnConvert() {
    if (!m_ready) {
        return;
    }
    // The pending preview is taken in first, because its Assign would otherwise replace the model
    // after the controls are read below. The generation then rises so that no older result
    // follows.
    FinishPreview();
    ++m_generation;
    m_view.ReadControls();
    const std::vector<std::uint8_t> image = m_model.ConvertPattern(true);
    TellRefineFailure();
    const int focus = ShowModelMessage();
    if (image.empty()) {
        if (focus != 0) {
            // Comes before RunPreview, whose ReadControls would otherwise put the old edit texts
            // back over values the conversion changed in the model.
            m_view.WriteControls();
            m_view.FocusEdit(focus);
        }
        // False, because the refinement failure was told a few steps above and would appear twice.
        RunPreview(false);
        return;
    }
    // The frame has added the design, or refused it with its own message, when this returns.
    m_host.ConvertedSink().OnOrdConverted(image.data(), image.size());
    // Counts designs handed over, including one the frame refused, as the sink's answer is not
    // looked at.
    ++m_convertedCount;
    m_view.WriteControls();  // an orientation question may have turned the line
}

// Loads with the probe, so a pattern that reads but does not convert is refused too, and the model
// is back as it was when the message appears.
bool COrdDialogController::LoadAndPreview(const std::u16string& path) {
    const int failure = TryLoadFile(path, true);
    if (failure != 0) {
        ShowResMessage(failure, IDS_WARNING, MessageIcon::Warning);
        return false;
    }
    m_view.WriteControls();
    OnPreview();
    return true;
}

void COrdDialogController::ReloadPattern(const std::u16string& path) {
    TryLoadFile(path, false);  // a pattern that can no longer be read leaves the one before
    m_view.WriteControls();
    OnPreview();
}

void COrdDialogController::ChoosePattern(int mode) {
    if (!HasActiveDocument()) {
        return;
    }
    // Copied by value, since each attempt below writes m_stxPath.
    const std::u16string remembered = m_model.m_stxPath;
    std::u16string path = m_folderText;
    const std::u16string filter = LoadResString(IDS_FILTER_STX), title = LoadResString(IDS_OPEN);
    bool refused = false;
    // After a refusal path still holds the refused file, so the dialog opens again from there. A
    // cancel without any refusal changes nothing; after one, the remembered pattern is loaded
    // again.
    while (m_host.ShowOpenFileDialog(path, mode, filter, title, m_view.DialogWindow()) != ORD_OPEN_CANCELLED) {
        if (LoadAndPreview(path)) {
            return;
        }
        refused = true;
    }
    if (refused) {
        ReloadPattern(remembered);
    }
}

void COrdDialogController::OnChangeFile() { ChoosePattern(ORD_OPEN_PATTERN); }

bool COrdDialogController::OnDropFiles(const std::vector<std::u16string>& paths) {
    if (paths.empty() || !IsStxFileName(paths.back())) {
        return false;
    }
    const std::u16string remembered = m_model.m_stxPath;
    if (!LoadAndPreview(paths.back())) {
        ReloadPattern(remembered);
    }
    // True even when the pattern was refused: the drop has been dealt with and its message shown.
    return true;
}

void COrdDialogController::OnZoomIn() {
    // At the last level ZoomIn answers false and the conversion is spared.
    if (m_zoom.ZoomIn()) {
        OnPreview();
    }
}

void COrdDialogController::OnZoomOut() {
    if (m_zoom.ZoomOut()) {
        OnPreview();
    }
}

void COrdDialogController::OnScroll(bool horizontal, OrdScrollCode code, int thumb) {
    m_zoom.Scroll(horizontal, code, thumb);
    // Scrolling converts nothing; the repaint finds that the view differs from the stored area's
    // and draws the existing design again.
    m_view.RefreshPreview();
}

void COrdDialogController::OnInvert(int widthMirror, int lengthMirror) {
    m_model.m_widthMirror = widthMirror != 0 ? 1 : 0;
    m_model.m_lengthMirror = lengthMirror != 0 ? 1 : 0;
    OnPreview();
}

OrdFineTune* COrdDialogController::FineTune() const {
    auto* fine = dynamic_cast<COrdFineTunedShapeModel*>(&m_model);
    return fine ? &fine->m_fine : nullptr;
}

void COrdDialogController::OnFineTuneChange(std::string_view text) {
    OrdFineTune* fine = FineTune();
    if (fine == nullptr || m_inFineTune || !m_ready) {
        return;
    }
    // The message box and the focus change can set off another change event; the flag makes such a
    // nested call return at once.
    m_inFineTune = true;
    const int message = fine->Change(text);
    if (message != 0) {
        // The last accepted text goes back without a change notification, so the message is
        // shown once.
        ShowResMessage(message, IDS_APP_TITLE, MessageIcon::Warning);
        m_view.WriteControls();
        m_view.FocusEdit(1266);
    } else {
        OnTypedPreview();
    }
    m_inFineTune = false;
}

void COrdDialogController::OnFineTuneSpin(int delta) {
    OrdFineTune* fine = FineTune();
    if (fine == nullptr || !m_ready) {
        return;
    }
    fine->Spin(delta);
    OnTypedPreview();
}

std::u16string COrdDialogController::Caption(std::u16string_view templateCaption) const {
    const int type = m_model.m_shapeType;
    // Shape types outside these two ranges keep the caption of the dialog template.
    const bool named = (type >= ORD_SHAPE_TRIANGLE && type <= ORD_SHAPE_DIAMOND) ||
                       (type >= ORD_SHAPE_TRIPOINT && type <= ORD_SHAPE_SNOW_CRYSTAL);
    if (!named) {
        return std::u16string(templateCaption);
    }
    const std::u16string format = m_host.IsJapaneseInterface() ? kJapaneseCaptionFormat : kCaptionFormat;
    return platform::FormatText(format, {LoadResString(OrdShapeNameStringId(type))});
}

std::u16string COrdDialogController::SizeText() const {
    if (!m_canConvert) {
        return {};
    }
    int w = m_model.m_designWidthMm, h = m_model.m_designHeightMm;
    if (auto* line = dynamic_cast<const COrdLineModel*>(&m_model); line && line->m_orientation == 1) {
        // Orientation 1 swaps the sides: a line of width 120 and height 9 reads "W :   9 x H : 120
        // mm".
        std::swap(w, h);
    }
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "W : %3d x H : %3d mm", w, h);
    return Ascii(buffer);
}

std::u16string COrdDialogController::WidthLabel(int percent) const {
    // The percentage applies to a full width of 9 mm: 50 gives 4.5 mm, while 5 is first raised to
    // 10 and gives 0.9 mm.
    return FormatMm("(%.1f mm)", std::clamp(percent, 10, 120) * 9.0 / 100);
}

std::u16string COrdDialogController::LengthLabel(int percent) const {
    // The length is a two-byte value, so the data must reach past its second byte; otherwise the
    // length counts as 0.
    const int patternLength =
        m_model.m_stxData.size() > STX_PATTERN_LENGTH + 1 ? StxU16(m_model.m_stxData.data(), STX_PATTERN_LENGTH) : 0;
    // The inner division is in whole hundredths of a millimetre and cuts the rest: length 1234 at
    // 55 percent gives 678, shown as 6.8 mm.
    return FormatMm("(%.1f mm)", (patternLength * std::clamp(percent, 10, 120) / 100) / 100.0);
}

std::vector<std::u16string> COrdDialogController::SpaceItems() {
    std::vector<std::u16string> items;
    for (int i = 0; i <= STX_SPACE_INDEX_MAX; ++i) {
        // An item's position is its space index, in steps of a sixth of a millimetre: three above
        // the zero index shows 0.5, three below shows -0.5.
        items.push_back(FormatMm("%5.1f", (i - STX_SPACE_INDEX_ZERO) * 5.0 / 30));
    }
    return items;
}

const CRasterCanvas& COrdDialogController::PreviewPicture(CRasterCanvas& scratch) const {
    // The stored picture is used only if size and view both match; the null test must come first
    // because m_areaZoom is null along with the area. The returned reference to it lasts until the
    // next ShowPreview.
    if (m_previewArea && m_previewArea->Width() == scratch.Width() && m_previewArea->Height() == scratch.Height() &&
        SamePreviewView(*m_areaZoom, m_zoom)) {
        return *m_previewArea;
    }
    PaintShapePreview(scratch, *m_previewDesign, m_zoom);
    return scratch;
}

void COrdDialogController::PaintPreview(CRasterCanvas& area) const {
    // When the picture was drawn straight into area the addresses are equal and no copy is needed.
    if (const CRasterCanvas& picture = PreviewPicture(area); &picture != &area) {
        area.DrawOver(picture, kNoPixel);
    }
}
