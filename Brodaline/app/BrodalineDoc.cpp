/*
 * Implements the one document: the layout of embroidery nodes, its hoop, its picture, and the
 * loading, inserting and saving of design files. A file image is parsed, tested against the hoop
 * and the stitch, layer and design limits, and only then placed, so a refused image adds no nodes.
 * Opening clears the layout and chooses a hoop before the designs are added, while inserting keeps
 * the hoop in force. Load errors travel as a code in m_nLoadError, which the outer call turns into
 * a message. After a change the list refresh level is set before the views are updated, and the
 * main frame is told where one exists.
 */
#include "Brodaline/app/BrodalineDoc.h"

#include <algorithm>
#include <cmath>
#include <unistd.h>

#include "Brodaline/app/BrodalineAppBase.h"
#include "Brodaline/app/DocumentView.h"
#include "Brodaline/app/FileDialogs.h"
#include "Brodaline/setup/HoopTable.h"
#include "Brodaline/app/MainFrameInterface.h"
#include "Brodaline/setup/MachineHoops.h"
#include "Brodaline/res/BrodalineTexts.h"
#include "embroidery/EmbConvert.h"
#include "embroidery/EmbData.h"
#include "embroidery/EmbFile.h"
#include "embroidery/EmbNode.h"
#include "platform/BinaryReader.h"
#include "platform/FileIO.h"
#include "platform/Paths.h"

namespace fs = std::filesystem;

namespace {

using platform::MessageButtons;
using platform::MessageIcon;
using platform::MessageResult;

// Where the hoop code and the design's extents lie in a file header: ovm and ovm+ at 32, ovz
// at 40; five int32 each.
constexpr std::size_t kOvmHoopField = 32;
constexpr std::size_t kOvzHoopField = 40;
constexpr std::size_t kHoopFieldsLength = 20;

// Decimal digits and the minus sign are ASCII, so widening each char gives correct UTF-16.
std::u16string Number(long long value) {
    const std::string text = std::to_string(value);
    return std::u16string(text.begin(), text.end());
}

// Halves go away from zero: 2.5 becomes 3 and -2.5 becomes -3.
int RoundHalfAway(double v) {
    return static_cast<int>(std::lround(v));
}

// The code indexes the table directly, so it must be valid; the constructor and ChangeHoop test it
// with IsValidHoopCode first.
EmbExtents HoopExtentsOf(int code) {
    const hoop_rect_info& hoop = hoop_rect_table[code];
    return {hoop.left, hoop.top, hoop.right, hoop.bottom};
}

// The box has signed coordinates with up positive, while the hoop holds distances from the origin.
// A box whose left is -500 therefore needs a hoop.left of at least 500; touching the edge still
// fits.
bool BoxFits(const EmbRect& box, const EmbExtents& hoop) {
    return -box.left <= hoop.left && box.top <= hoop.up && box.right <= hoop.right && -box.bottom <= hoop.down;
}

void Message(std::uint32_t textId, std::uint32_t captionId, MessageIcon icon) {
    ShowResMessage(textId, captionId, icon);
}

void LimitMessage(std::uint32_t textId, long long limit) {
    ShowResMessageText(platform::FormatText(LoadResString(textId), {Number(limit)}), IDS_CONFIRM,
                       MessageIcon::Information);
}

// Clears m_current as well, so no earlier node stays current beside the newly selected one.
void SelectOnly(CEmbCtrl& layout, CEmbNode* node) {
    for (CEmbNode* other : layout.m_nodes) {
        other->m_selected = false;
    }
    layout.m_current = nullptr;
    node->m_selected = true;
}

// access() fails for a missing file as it does for one without write permission, so one test
// covers both cases.
bool ReadOnlyOrMissing(const fs::path& path) {
    return ::access(path.c_str(), W_OK) != 0;
}

} // namespace

// The nodes of one file image, checked before any of them is placed.
struct CBrodalineDoc::ImportedNodes {
    // Owns the nodes until PlaceNodes releases them; when a check fails half way, those already
    // built are freed with this object.
    std::vector<std::unique_ptr<CEmbNode>> nodes;
};

CBrodalineDoc::CBrodalineDoc(CBrodalineAppBase& app)
    : m_undo(this, kMaxUndoRecords), m_app(app) {
    // The application's default hoop is -1 until a machine type is set, so an invalid code falls
    // back to 0 and the table lookup that follows stays in range.
    m_nHoop = IsValidHoopCode(app.m_nDefaultHoop) ? app.m_nDefaultHoop : 0;
    ApplyHoopExtents();
}

CBrodalineDoc::~CBrodalineDoc() {
    m_undo.RemoveAll();
    m_layout.RemoveAll();
}

// Answers with the edit entry of the view table whichever view is active at the moment, and needs
// the main frame to exist.
IEditViewBackground* CBrodalineDoc::GetActiveEditView() {
    if (m_app.m_pMainFrame == nullptr || m_app.m_pViews[VIEW_EDIT] == nullptr) {
        return nullptr;
    }
    return m_app.m_pViews[VIEW_EDIT]->AsEditViewBackground();
}

IHoopGallery* CBrodalineDoc::GetHoopGallery() {
    return m_app.m_pMainFrame;
}

// A null or already registered view is ignored, so a view gets one OnUpdate for each round.
void CBrodalineDoc::AddView(IDocumentView* view) {
    if (view && std::find(m_views.begin(), m_views.end(), view) == m_views.end()) {
        m_views.push_back(view);
    }
}

void CBrodalineDoc::RemoveView(IDocumentView* view) {
    std::erase(m_views, view);
}

void CBrodalineDoc::UpdateAllViews(IDocumentView* sender, int hint) {
    // The loop runs over a copy, so a view that calls AddView or RemoveView from its OnUpdate
    // cannot invalidate the iteration.
    const std::vector<IDocumentView*> views = m_views;
    for (IDocumentView* view : views) {
        if (view != sender) {
            view->OnUpdate(*this, sender, hint);
        }
    }
}

// Runs one change on the layout together with all that must follow it. When the change returns
// false, no view, undo record, modified flag or frame is touched, so a callback that returns false
// should have left the layout as it was.
bool CBrodalineDoc::Edit(const LayoutEdit& edit, const std::function<bool(CEmbCtrl&)>& change) {
    if (!change(m_layout)) {
        return false;
    }
    // Taking the larger level keeps a stronger refresh that is still pending from being weakened
    // by this edit.
    m_nListRefresh = std::max(m_nListRefresh, edit.listRefresh);
    UpdateAllViews();
    if (edit.foldIntoLast) {
        m_undo.PushOrUpdate(edit.undoOperation);
    } else {
        m_undo.Push(edit.undoOperation);
    }
    if (edit.markModified) {
        SetModifiedFlag(true);
    }
    if (IMainFrame* frame = m_app.m_pMainFrame) {
        if (edit.updateSizeRotateEdits) {
            frame->UpdateSizeRotateEdits();
        }
        if (edit.updateStatusBar) {
            frame->UpdateStatusBar();
        }
    }
    return true;
}

// The history starts over with one record of the present layout, and that record is marked as the
// saved state. The push must therefore come before MarkSaved.
void CBrodalineDoc::ResetUndoHistory() {
    m_undo.RemoveAll();
    m_undo.Push(UNDO_INITIAL);
    m_undo.MarkSaved();
    SetModifiedFlag(false);
}

// The document and the recent files keep the plain form of the path ("a/b/../c" is "a/c").
void CBrodalineDoc::SetPathName(const fs::path& path) {
    m_strPathName = platform::NormalFilePath(path);
    // The title keeps the extension, which ProposeSaveAsName looks at when OnFileSaveAs proposes a
    // name.
    m_strTitle = platform::PathToUtf16(m_strPathName.filename());
    if (IMainFrame* frame = m_app.m_pMainFrame) {
        frame->AddToRecentFileList(m_strPathName);
        frame->OnDocumentTitleChanged();
    }
}

void CBrodalineDoc::SetTitle(std::u16string title) {
    m_strTitle = std::move(title);
    if (IMainFrame* frame = m_app.m_pMainFrame) {
        frame->OnDocumentTitleChanged();
    }
}

// Empties the layout and forgets the path, but leaves the hoop and the undo history alone.
// OnFileOpen resets the history itself once the load has ended.
bool CBrodalineDoc::OnNewDocument() {
    ClearLayout();
    m_strPathName.clear();
    std::u16string untitled = LoadResString(IDS_UNTITLED);
    SetTitle(untitled.empty() ? u"Untitled" : untitled);
    SetModifiedFlag(false);
    UpdateAllViews();
    m_bSaveOk = m_bLoadOk = true;
    m_nLoadError = LOAD_OK;
    return true;
}

namespace {

// The main frame's wait cursor for the life of the object.
class CLayoutFileWait {
public:
    explicit CLayoutFileWait(IMainFrame* frame) : m_frame(frame) {
        if (m_frame) {
            m_frame->BeginWaitCursor();
        }
    }
    ~CLayoutFileWait() {
        if (m_frame) {
            m_frame->EndWaitCursor();
        }
    }
    // A copy would end the wait cursor a second time when it is destroyed.
    CLayoutFileWait(const CLayoutFileWait&) = delete;
    CLayoutFileWait& operator=(const CLayoutFileWait&) = delete;

private:
    IMainFrame* m_frame;
};

} // namespace

void CBrodalineDoc::FocusEditViewAfterFile() {
    IMainFrame* frame = m_app.m_pMainFrame;
    if (frame && m_app.m_nScreenMode == ScreenModeEdit) {
        frame->FocusEditView();
    }
}

// The old layout is gone before the file is read, so a failed open leaves no designs behind. The
// path and the undo history are not set here: the caller does that, as OnFileOpen shows.
bool CBrodalineDoc::OnOpenDocument(const fs::path& path) {
    IMainFrame* frame = m_app.m_pMainFrame;
    // Leaves the design-select screen first, so the opened layout appears in the edit view; a
    // print preview is not disturbed.
    if (frame && !frame->IsPrintPreview() && m_app.m_nScreenMode == ScreenModeSelect &&
        m_app.GetActiveView() == m_app.m_pViews[VIEW_SELECT]) {
        m_app.ActivateEditView();
    }
    OnNewDocument();
    bool ok = false;
    const int type = CEmbFile::GetFileType(path);
    if (type >= EMB_FILE_OVM && type <= EMB_FILE_DST) {
        {
            // The inner block ends the wait cursor before the focus moves and before a message can
            // appear.
            const CLayoutFileWait wait(frame);
            std::optional<std::vector<std::uint8_t>> bytes = platform::ReadWholeFile(path, EMB_FILE_MAX_BYTES);
            if (!bytes) {
                m_nLoadError = LOAD_READ_FAILED;
            } else {
                m_bLoadOk = LoadLayout(bytes->data(), bytes->size(), type);
                ok = m_bLoadOk;
            }
        }
        FocusEditViewAfterFile();
    } else {
        m_nLoadError = LOAD_WRONG_TYPE;
    }
    // The views and the Design List show what is left before a failure is told.
    AfterFileLoaded();
    if (!ok) {
        ShowDesignLoadError(m_nLoadError, m_app.StitchLimit());
    }
    return ok;
}

void CBrodalineDoc::AfterFileLoaded() {
    if (IMainFrame* frame = m_app.m_pMainFrame) {
        frame->SelectHoopGalleryItem();
        frame->UpdateSizeRotateEdits();
    }
    // The level is set before the update so that views find it when their OnUpdate runs.
    m_nListRefresh = kListRefreshRebuild;
    UpdateAllViews();
}

void CBrodalineDoc::OnFileOpen() {
    IMainFrame* frame = m_app.m_pMainFrame;
    // SaveModified stands last, so the user is not asked about saving when opening is not possible
    // at all.
    if (m_app.m_nScreenMode == ScreenModeSelect || (frame && frame->IsPrintPreview()) || !SaveModified()) {
        return;
    }
    std::u16string path;
    if (ShowOpenFileDialog(path, OPEN_MODE_LAYOUT, LoadResString(IDS_FILTER_OPEN_LAYOUT), LoadResString(IDS_OPEN),
                           nullptr) != kOpenDialogOk) {
        return;
    }
    const fs::path chosen = platform::PathFromUtf16(path);
    // Only a file that loaded gives the document its path and enters the recent files. The undo
    // history is reset in both cases, because the earlier layout no longer exists.
    if (OnOpenDocument(chosen)) {
        SetPathName(chosen);
    }
    ResetUndoHistory();
}

// True means the caller may go on and discard the layout. An unmodified or empty layout raises no
// question; cancelling returns false.
bool CBrodalineDoc::SaveModified() {
    if (!IsModified() || m_layout.m_nodes.empty()) {
        return true;
    }
    std::u16string name = platform::PathToUtf16(m_strPathName.filename());
    if (name.empty()) {
        name = m_strTitle;
    }
    if (name.empty()) {
        name = LoadResString(IDS_UNTITLED_DOCUMENT);
    }
    const std::u16string text = platform::FormatText(LoadResString(IDS_SAVE_CHANGES), {name});
    switch (ShowResMessageText(text, IDS_APP_TITLE, MessageIcon::Question, MessageButtons::YesNoCancel)) {
    case MessageResult::Yes:
        OnFileSave();
        // OnFileSave returns nothing, so the modified flag tells the outcome: DoSave clears it
        // only on success, and a cancelled Save As leaves it set.
        return !IsModified();
    case MessageResult::No:
        return true;
    default:
        return false;
    }
}

void CBrodalineDoc::OnFileSave() {
    IMainFrame* frame = m_app.m_pMainFrame;
    if (m_app.m_nScreenMode != ScreenModeEdit || (frame && frame->IsPrintPreview())) {
        return;
    }
    const int type = CEmbFile::GetFileType(m_strPathName);
    // A layout without a path, from a DST or ovz file, or whose file cannot be written goes
    // through Save As, which writes ovm or ovm+. Thus rose.ovz is not overwritten but offered
    // under a new extension.
    if (m_strPathName.empty() || type == EMB_FILE_DST || type == EMB_FILE_OVZ || ReadOnlyOrMissing(m_strPathName)) {
        OnFileSaveAs();
        return;
    }
    DoSave(m_strPathName);
}

void CBrodalineDoc::OnFileSaveAs() {
    IMainFrame* frame = m_app.m_pMainFrame;
    IFileDialogs* dialogs = CurrentFileDialogs();
    if (m_app.m_nScreenMode != ScreenModeEdit || (frame && frame->IsPrintPreview()) || dialogs == nullptr) {
        return;
    }
    std::optional<IFileDialogs::SaveChoice> choice =
        dialogs->SaveFile(ProposeSaveAsName(m_strTitle), LoadResString(IDS_FILTER_SAVE_LAYOUT), u"ovm+");
    if (!choice) {
        return;
    }
    // The extension is settled before the test below, so the overwrite question concerns the file
    // that will really be written, not the name as typed.
    const fs::path target = SaveAsTargetPath(choice->path, choice->filterIndex);
    std::error_code ec;
    // The status is taken of the entry itself, so even a link whose target is missing counts as
    // existing and is asked about.
    if (fs::exists(fs::symlink_status(target, ec))) {
        const std::u16string text = platform::PathToUtf16(target.filename()) + LoadResString(IDS_ALREADY_EXISTS);
        if (ShowResMessageText(text, IDS_CONFIRM_SAVE_AS, MessageIcon::Warning, MessageButtons::YesNo) !=
            MessageResult::Yes) {
            return;
        }
    }
    DoSave(target);
}

// The path, the saved mark and the modified flag change only after the file was stored. A failed
// save keeps the former path and leaves the layout marked as modified.
bool CBrodalineDoc::DoSave(const fs::path& path) {
    {
        const CLayoutFileWait wait(m_app.m_pMainFrame);
        m_bSaveOk = StoreLayout(path);
    }
    FocusEditViewAfterFile();
    if (!m_bSaveOk) {
        Message(IDS_SAVE_FAILED, IDS_WARNING, MessageIcon::Warning);
        return false;
    }
    SetPathName(path);
    m_undo.MarkSaved();
    SetModifiedFlag(false);
    return true;
}

// The hoop, path and undo history stay. The node list is emptied before the status bar is updated,
// so the bar can show the empty layout.
void CBrodalineDoc::ClearLayout() {
    m_layout.RemoveAll();
    m_picture.clear();
    m_nPictureWidth = m_nPictureHeight = 0;
    if (IMainFrame* frame = m_app.m_pMainFrame) {
        frame->m_bSewingOrderMode = 0;
        frame->UpdateStatusBar();
    }
}

// Records the code and returns false, so a failing step can do both in a single return statement.
bool CBrodalineDoc::Fail(int error) {
    m_nLoadError = error;
    return false;
}

// The hoop for a file image, from its header (ovm, ovm+, ovz) or its design's extents (DST).
// A header too short for the fields is refused before they are read.
bool CBrodalineDoc::ChooseHoopForImage(const std::uint8_t* bytes, std::size_t length, int type, int& hoop) {
    // A DST image is parsed here only to learn its extents; AddDesignsFromBuffer parses it again
    // to build the nodes.
    if (type == EMB_FILE_DST) {
        CEmbData design;
        CEmbFile file(EMB_FILE_DST);
        if (!file.ReadMemory(bytes, length, &design)) {
            return Fail(LOAD_READ_FAILED);
        }
        design.RecalcExtents();
        const int x = RoundHalfAway(design.m_posX);
        const int y = RoundHalfAway(design.m_posY);
        const EmbExtents& e = design.m_extents;
        // The extents are distances from the design's own position, and the shift makes them
        // distances from the hoop's centre. With x = 50, a left of 300 becomes 250 and a right of
        // 300 becomes 350.
        hoop = SelectHoopForDesign(std::span<const machine_hoop_info>(m_app.m_hoopList), file.m_hoopCode, e.left - x,
                                   e.up + y, e.right + x, e.down - y);
        return true;
    }
    const std::size_t field = type == EMB_FILE_OVZ ? kOvzHoopField : kOvmHoopField;
    // An ovm or ovm+ image needs at least 32 + 20 = 52 bytes and an ovz image 40 + 20 = 60.
    if (bytes == nullptr || length < field + kHoopFieldsLength) {
        return Fail(LOAD_READ_FAILED);
    }
    platform::BinaryReader header(bytes, length);
    header.Seek(field);
    // The fields are read one after another from the position just set, so these lines must keep
    // the order of the file.
    const std::int32_t code = header.I32();
    const std::int32_t left = header.I32();
    const std::int32_t top = header.I32();
    const std::int32_t right = header.I32();
    const std::int32_t bottom = header.I32();
    hoop = SelectHoopForDesign(std::span<const machine_hoop_info>(m_app.m_hoopList), code, left, top, right, bottom);
    return true;
}

// The order matters: the layout is cleared first so that old designs cannot block the new hoop,
// and the hoop is changed before the designs are added because they are tested against its limits.
bool CBrodalineDoc::LoadLayout(const std::uint8_t* bytes, std::size_t length, int type) {
    ClearLayout();
    if (type < EMB_FILE_OVM || type > EMB_FILE_DST) {
        return Fail(LOAD_WRONG_TYPE);
    }
    if (bytes == nullptr || length == 0) {
        return Fail(LOAD_NO_DATA);
    }
    int hoop = m_nHoop;
    if (!ChooseHoopForImage(bytes, length, type, hoop)) {
        return false;
    }
    // The result is not an error sign by itself, since ChangeHoop also returns false when the hoop
    // is already the right one.
    ChangeHoop(hoop);
    return AddDesignsFromBuffer(bytes, length, type);
}

// Tests one node alone; the totals with what is already in the layout are tested by
// AddDesignsFromBuffer before CollectNodes runs.
int CBrodalineDoc::CheckImportedNode(CEmbData& node) const {
    if (node.GetStitchCount() > m_app.StitchLimit()) {
        return LOAD_STITCHES;
    }
    if (node.GetLayerCount() > kMaxColorLayers) {
        return LOAD_LAYERS;
    }
    return LOAD_OK;
}

// Builds every node of the image (its items, or the whole design) and checks each against the
// limits; nothing is placed yet.
bool CBrodalineDoc::CollectNodes(CEmbFile& file, std::unique_ptr<CEmbData> whole, ImportedNodes& imported) {
    const int placed = static_cast<int>(m_layout.m_nodes.size());
    if (file.m_itemCount > 0) {
        // The separate items replace the whole design, which is freed before they are built.
        whole.reset();
        // The count is taken from the file, so an item that later yields no node still counts
        // here.
        if (placed + file.m_itemCount > kMaxDesigns) {
            return Fail(LOAD_TOO_MANY);
        }
        for (int i = 0; i < file.m_itemCount; ++i) {
            std::unique_ptr<CEmbData> node = file.CreateItemData(i);
            if (!node) {
                continue;
            }
            node->NormalizeLayerColors();
            // This relies on LOAD_OK being zero; any other code enters the branch.
            if (const int error = CheckImportedNode(*node)) {
                return Fail(error);
            }
            imported.nodes.push_back(std::move(node));
        }
        return true;
    }
    if (placed + 1 > kMaxDesigns) {
        return Fail(LOAD_TOO_MANY);
    }
    // A design without separate items is placed as one node, centred on the origin.
    whole->CenterOnOrigin();
    whole->NormalizeLayerColors();
    if (const int error = CheckImportedNode(*whole)) {
        return Fail(error);
    }
    imported.nodes.push_back(std::move(whole));
    return true;
}

void CBrodalineDoc::PlaceNodes(ImportedNodes& imported) {
    for (std::unique_ptr<CEmbNode>& node : imported.nodes) {
        // The layout keeps raw pointers, so ownership passes to it with this release. Since each
        // round selects its own node alone, the last node of the file ends up as the only selected
        // one.
        CEmbNode* placed = node.release();
        m_layout.Append(placed);
        SelectOnly(m_layout, placed);
    }
}

// A file without a picture keeps the one the document has, so inserting a plain design does not
// lose it. An identical picture is not copied again.
void CBrodalineDoc::TakePicture(const CEmbFile& file) {
    if (file.m_picture.empty()) {
        return;
    }
    if (file.m_picture == m_picture && file.m_pictureWidth == m_nPictureWidth &&
        file.m_pictureHeight == m_nPictureHeight) {
        return;
    }
    m_picture = file.m_picture;
    m_nPictureWidth = file.m_pictureWidth;
    m_nPictureHeight = file.m_pictureHeight;
}

// Adds to the layout without clearing it, for both loading and inserting. Every test comes before
// PlaceNodes, and the first failing one decides the error code.
bool CBrodalineDoc::AddDesignsFromBuffer(const std::uint8_t* bytes, std::size_t length, int type) {
    m_nLoadError = LOAD_OK;
    if (bytes == nullptr || length == 0) {
        return Fail(LOAD_NO_DATA);
    }
    auto whole = std::make_unique<CEmbData>();
    CEmbFile file(type);
    if (!file.ReadMemory(bytes, length, whole.get())) {
        return Fail(LOAD_READ_FAILED);
    }
    if (whole->m_attribute == DESIGN_ATTR_STIPPLING) {
        return Fail(LOAD_STIPPLING);
    }
    if (whole->m_attribute == DESIGN_ATTR_CUTWORK) {
        return Fail(LOAD_CUTWORK);
    }
    whole->RecalcExtents();
    if (!BoxFits(CEmbCtrl::NodeBox(*whole), m_layout.m_hoopLimits)) {
        return Fail(LOAD_OUTSIDE_HOOP);
    }
    // The total counts the designs already placed: with a limit of 200000 and 150000 stitches in
    // the layout, a design of 60000 makes 210000 and is refused.
    if (!CheckStitchLimit(whole->GetStitchCount())) {
        return Fail(LOAD_STITCHES);
    }
    if (!CheckColorLimit(whole->GetLayerCount())) {
        return Fail(LOAD_LAYERS);
    }
    ImportedNodes imported;
    if (!CollectNodes(file, std::move(whole), imported)) {
        return false;
    }
    PlaceNodes(imported);
    TakePicture(file);
    if (IMainFrame* frame = m_app.m_pMainFrame) {
        frame->UpdateStatusBar();
    }
    return true;
}

// Common end of both insert paths, to be called once the nodes are in the layout and selected,
// because the size edits, the views and the undo record all follow the new state.
void CBrodalineDoc::FinishInsert(int undoOperation) {
    SetModifiedFlag(true);
    IMainFrame* frame = m_app.m_pMainFrame;
    if (frame) {
        frame->UpdateSizeRotateEdits();
    }
    m_nListRefresh = kListRefreshRebuild;
    UpdateAllViews();
    m_undo.Push(undoOperation);
    if (frame) {
        frame->UpdateStatusBar();
    }
}

// Unlike LoadLayout this keeps the present hoop, so a design too large for it is refused. Errors
// without a case below show no message; the caller gets false and can read m_nLoadError.
bool CBrodalineDoc::InsertDesignImage(const std::uint8_t* bytes, std::size_t length, int type) {
    if (AddDesignsFromBuffer(bytes, length, type)) {
        FinishInsert(UNDO_ADD);
        return true;
    }
    switch (m_nLoadError) {
    case LOAD_LAYERS: LimitMessage(IDS_LAYER_LIMIT, kMaxColorLayers); break;
    case LOAD_STITCHES: LimitMessage(IDS_STITCH_LIMIT, m_app.StitchLimit()); break;
    case LOAD_TOO_MANY: LimitMessage(IDS_DESIGN_COUNT_LIMIT, kMaxDesigns); break;
    case LOAD_OUTSIDE_HOOP: Message(IDS_LARGER_THAN_HOOP, IDS_CONFIRM, MessageIcon::Information); break;
    default: break;
    }
    return false;
}

// Tests the number of designs, then stitches, then layers, and reports only the first limit
// exceeded. The size against the hoop is not tested here.
bool CBrodalineDoc::CheckDesignFits(const CEmbNode& node) {
    if (static_cast<int>(m_layout.m_nodes.size()) + 1 > kMaxDesigns) {
        LimitMessage(IDS_DESIGN_COUNT_LIMIT, kMaxDesigns);
        return false;
    }
    if (!CheckStitchLimit(node.GetStitchCount()) || node.GetStitchCount() > m_app.StitchLimit()) {
        LimitMessage(IDS_STITCH_LIMIT, m_app.StitchLimit());
        return false;
    }
    if (!CheckColorLimit(node.GetLayerCount()) || node.GetLayerCount() > kMaxColorLayers) {
        LimitMessage(IDS_LAYER_LIMIT, kMaxColorLayers);
        return false;
    }
    return true;
}

// Takes ownership at once: a refused node is freed when the call ends. A null node returns false
// without a message.
bool CBrodalineDoc::InsertLettering(std::unique_ptr<CEmbNode> node) {
    if (!node || !CheckDesignFits(*node)) {
        return false;
    }
    CEmbNode* placed = node.release();
    m_layout.Append(placed);
    SelectOnly(m_layout, placed);
    FinishInsert(UNDO_ADD);
    return true;
}

bool CBrodalineDoc::CheckStitchLimit(long long stitches) const {
    // The sum is kept in a long long so that adding many int counts cannot overflow before the
    // comparison.
    long long total = stitches;
    for (const CEmbNode* node : m_layout.m_nodes) {
        total += node->GetStitchCount();
    }
    return total <= m_app.StitchLimit();
}

// Layers are added node by node without merging equal colours, so two designs of 5 layers each
// count as 10.
bool CBrodalineDoc::CheckColorLimit(long long layers) const {
    long long total = layers;
    for (const CEmbNode* node : m_layout.m_nodes) {
        total += node->GetLayerCount();
    }
    return total <= kMaxColorLayers;
}

void CBrodalineDoc::ApplyHoopExtents() {
    m_layout.SetHoopExtents(HoopExtentsOf(m_nHoop));
}

// Returns true only when the hoop really changed. An invalid code, a missing frame, a layout that
// does not fit and the hoop already in use all return false.
bool CBrodalineDoc::ChangeHoop(int hoopCode) {
    IMainFrame* frame = m_app.m_pMainFrame;
    if (!IsValidHoopCode(hoopCode) || frame == nullptr) {
        return false;
    }
    EmbRect box;
    m_layout.GetBoundingRect(&box, false);
    // This test precedes the comparison with the current hoop, so choosing the same hoop again
    // still reports a layout that outgrew it. The pane is updated on refusal too, since the former
    // hoop stays in force.
    if (!BoxFits(box, HoopExtentsOf(hoopCode))) {
        Message(IDS_LAYOUT_LARGER_THAN_HOOP, IDS_CONFIRM, MessageIcon::Information);
        frame->UpdateHoopPane();
        return false;
    }
    if (hoopCode == m_nHoop) {
        return false;
    }
    m_nHoop = hoopCode;
    // The limits follow the hoop on every screen, so a design is always tested against the
    // hoop it is placed in.
    ApplyHoopExtents();
    m_bHoopChanged = true;
    frame->UpdateHoopPane();
    return true;
}

// Merges all nodes into one flat design, tests that against the limits, and writes it together
// with the separate nodes. Types outside the range from ovm to ovz are refused before any work is
// done.
bool CBrodalineDoc::StoreLayout(const fs::path& path) {
    const int type = CEmbFile::GetFileType(path);
    if (type < EMB_FILE_OVM || type > EMB_FILE_OVZ) {
        return false;
    }
    CEmbData flat;
    CEmbConvert convert;
    if (!convert.Convert(&flat, m_layout.m_nodes)) {
        return false;
    }
    if (!CheckDesignLimits(flat, m_app.StitchLimit())) {
        return false;
    }
    CEmbFile file(type);
    file.m_hoopCode = m_nHoop;
    // The picture is handed over for ovz files alone; saving as ovm or ovm+ leaves it out.
    if (type == EMB_FILE_OVZ && !m_picture.empty()) {
        file.SetImage(m_picture.data(), m_picture.size(), m_nPictureWidth, m_nPictureHeight);
    }
    return file.WriteFile(path, &flat, m_layout.m_nodes);
}

// LOAD_OK shows nothing. Codes without a case of their own, such as LOAD_READ_FAILED and
// LOAD_WRONG_TYPE, share the general message, and the result is Ok in every case.
int ShowDesignLoadError(int error, int stitchLimit) {
    switch (error) {
    case LOAD_OK: return static_cast<int>(MessageResult::Ok);
    case LOAD_STIPPLING: Message(IDS_STIPPLING_DESIGN, IDS_CONFIRM, MessageIcon::Information); break;
    case LOAD_CUTWORK: Message(IDS_CUTWORK_DESIGN, IDS_CONFIRM, MessageIcon::Information); break;
    case LOAD_OUTSIDE_HOOP: Message(IDS_LARGER_THAN_HOOP, IDS_CONFIRM, MessageIcon::Information); break;
    case LOAD_TOO_MANY: LimitMessage(IDS_DESIGN_COUNT_LIMIT, kMaxDesigns); break;
    case LOAD_STITCHES: LimitMessage(IDS_STITCH_LIMIT, stitchLimit); break;
    case LOAD_LAYERS: LimitMessage(IDS_LAYER_LIMIT, kMaxColorLayers); break;
    case LOAD_LETTERING_TOO_LARGE: Message(IDS_LETTERING_TOO_LARGE, IDS_CONFIRM, MessageIcon::Information); break;
    default: Message(IDS_OPEN_FAILED, IDS_WARNING, MessageIcon::Warning); break;
    }
    return static_cast<int>(MessageResult::Ok);
}

// A count equal to the limit passes: with a limit of 100000, exactly 100000 stitches are accepted
// and 100001 are not.
bool CheckDesignLimits(const CEmbNode& node, int stitchLimit) {
    if (node.GetStitchCount() > stitchLimit) {
        LimitMessage(IDS_STITCH_LIMIT, stitchLimit);
        return false;
    }
    if (node.GetLayerCount() > kMaxColorLayers) {
        LimitMessage(IDS_LAYER_LIMIT, kMaxColorLayers);
        return false;
    }
    return true;
}

// Changes only what follows the last dot: "rose.dst" becomes "rose.ovm+", "rose.ovz" stays, and a
// title without a dot is returned as it is.
std::u16string ProposeSaveAsName(std::u16string_view title) {
    std::u16string name(title);
    const std::size_t dot = name.rfind(u'.');
    if (dot == std::u16string::npos) {
        return name;
    }
    const int type = CEmbFile::GetFileType(platform::PathFromUtf16(name));
    if (type != EMB_FILE_OVZ && type != EMB_FILE_OVMPLUS) {
        name.replace(dot + 1, std::u16string::npos, u"ovm+");
    }
    return name;
}

// The filter decides the extension, not the typed name: "rose.dst" becomes "rose.ovm" with filter
// 1 and "rose.ovm+" with any other, and a name without an extension gains one.
fs::path SaveAsTargetPath(const fs::path& chosen, int filterIndex) {
    fs::path target = chosen;
    target.replace_extension(filterIndex == 1 ? ".ovm" : ".ovm+");
    return target;
}
