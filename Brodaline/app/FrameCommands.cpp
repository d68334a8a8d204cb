/*
 * Carries out the main frame's commands on the active document, the edit view and the
 * design-select view. Layout edits other than undo and redo first pass IsEnabled, then give the
 * document's Edit a LayoutEdit and a callback that returns whether it changed anything. View
 * options go through ShowOnEditView, which compares with the view's own state, while the handlers
 * of an open design-select screen take their target from ActiveSelectScreen instead of the command
 * table. Document, frame and views are looked up through m_app for each command, so no pointer to
 * them is kept between commands.
 */
#include "Brodaline/app/FrameCommands.h"

#include <algorithm>
#include <string_view>

#include "Brodaline/app/BrodalineAppBase.h"
#include "Brodaline/app/BrodalineDoc.h"
#include "Brodaline/app/CommandContextBuilder.h"
#include "Brodaline/app/CommandIds.h"
#include "Brodaline/app/DesignSelectCommands.h"
#include "Brodaline/app/DocumentColorHost.h"
#include "Brodaline/app/DocumentView.h"
#include "Brodaline/app/EditViewDisplay.h"
#include "Brodaline/app/FrameCommandWindows.h"
#include "Brodaline/app/MainFrameInterface.h"
#include "Brodaline/app/RibbonEditValues.h"
#include "Brodaline/setup/ShellSettings.h"
#include "Brodaline/app/WebShop.h"
#include "embroidery/EditViewBackground.h"
#include "embroidery/EmbCtrl.h"
#include "embroidery/EmbNode.h"
#include "embroidery/RecordList.h"

namespace {

constexpr int kZoomStep = 10;

// An edit that refreshes the views at `listRefresh` and, besides the undo record and the
// modified flag, only the status bar.
LayoutEdit StatusEdit(int undoOperation, int listRefresh) {
    LayoutEdit edit{undoOperation, listRefresh};
    edit.updateSizeRotateEdits = false;
    return edit;
}

bool OutsideLimits(const EmbRect& box, const EmbExtents& limits) {
    return box.left < -limits.left || box.right > limits.right || box.top > limits.up || box.bottom < -limits.down;
}

// Flips each selected design; a flip that takes the selection out of the hoop is taken back,
// and a design mirrored both ways is shown unmirrored and turned by 180 degrees instead. True
// when a flip stood.
bool MirrorSelected(CEmbCtrl& layout, bool vertical) {
    bool flipped = false;
    for (CEmbNode* node : layout.m_nodes) {
        if (!node->m_selected) {
            continue;
        }
        // Flipping twice restores the design, so the same lambda serves to make the change and to
        // take it back. The extents are recalculated each time because the bounding box below is
        // read from them.
        const auto flip = [node, vertical] {
            vertical ? node->FlipVertical() : node->FlipHorizontal();
            node->RecalcExtents();
        };
        flip();
        EmbRect box;
        // The box spans the whole selection, with earlier designs already flipped and later ones
        // not yet. Each design is judged on its own, so one flip can be refused while others
        // stand.
        if (layout.HasHoopLimits() && OutsideLimits(*layout.GetBoundingRect(&box, true), layout.m_hoopLimits)) {
            flip();
            continue;
        }
        // Mirroring on both axes maps (x, y) to (-x, -y), which is a half turn. Replacing the
        // flags with that turn means a design leaves here with at most one mirror flag set.
        if (node->m_mirrorH && node->m_mirrorV) {
            node->SetMirror(false, false);
            node->Rotate(180);
            node->RecalcExtents();
        }
        flipped = true;
    }
    return flipped;
}

bool DeleteSelected(CBrodalineDoc& doc, CEmbCtrl& layout) {
    // The partition keeps the remaining designs in their order and moves the selected ones, still
    // valid pointers, to the tail. std::remove_if would leave unspecified values there, and the
    // loop below could not delete them.
    const auto removed = std::stable_partition(layout.m_nodes.begin(), layout.m_nodes.end(),
                                               [](const CEmbNode* node) { return !node->m_selected; });
    if (removed == layout.m_nodes.end()) {
        return false;
    }
    for (auto it = removed; it != layout.m_nodes.end(); ++it) {
        // The current design is cleared before its node is freed, so that m_current never points
        // at a deleted design.
        if (*it == layout.m_current) {
            layout.m_current = nullptr;
        }
        delete *it;
    }
    layout.m_nodes.erase(removed, layout.m_nodes.end());
    // The picture goes with the last design; while any design remains it is kept.
    if (layout.m_nodes.empty()) {
        doc.m_picture.clear();
        doc.m_nPictureWidth = doc.m_nPictureHeight = 0;
    }
    return true;
}

int SelectedCount(const CEmbCtrl& layout) {
    return static_cast<int>(
        std::count_if(layout.m_nodes.begin(), layout.m_nodes.end(), [](const CEmbNode* n) { return n->m_selected; }));
}

} // namespace

// Checks designs, then stitches, then colour layers, and reports the first limit that is exceeded.
// Products are formed in long long so that large counts do not overflow an int. Three copies of 2
// selected designs in a layout of 5 give 5 + 3 * 2 = 11, which is compared with kMaxDesigns.
int CheckCopiesFit(const CBrodalineDoc& doc, int copies) {
    const CEmbCtrl& layout = doc.m_layout;
    const long long selected = SelectedCount(layout);
    if (static_cast<long long>(layout.m_nodes.size()) + copies * selected > kMaxDesigns) {
        return LOAD_TOO_MANY;
    }
    long long stitches = 0;
    long long layers = 0;
    for (const CEmbNode* node : layout.m_nodes) {
        if (node->m_selected) {
            stitches += node->GetStitchCount();
            layers += node->GetLayerCount();
        }
    }
    // Only the stitches the copies would add are passed on, not those already in the layout; the
    // layers below are handled the same way.
    if (!doc.CheckStitchLimit(copies * stitches)) {
        return LOAD_STITCHES;
    }
    if (!doc.CheckColorLimit(copies * layers)) {
        return LOAD_LAYERS;
    }
    return LOAD_OK;
}

CFrameCommands::CFrameCommands(CBrodalineAppBase& app, IFrameCommandWindows& windows)
    : m_app(app), m_windows(windows) {}

CBrodalineDoc* CFrameCommands::Document() const {
    return m_app.GetActiveDocument();
}

IMainFrame* CFrameCommands::Frame() const {
    return m_app.m_pMainFrame;
}

// Null when there is no edit view or when the view does not offer this interface, so callers must
// test the result.
IEditViewDisplay* CFrameCommands::EditViewDisplay() const {
    IDocumentView* view = m_app.m_pViews[VIEW_EDIT];
    return view ? view->AsEditViewDisplay() : nullptr;
}

IEditViewBackground* CFrameCommands::EditViewBackground() const {
    IDocumentView* view = m_app.m_pViews[VIEW_EDIT];
    return view ? view->AsEditViewBackground() : nullptr;
}

// Null unless the select view exists, is the active view, and the program is in select mode
// outside print preview. The handlers of that screen use this as their only enabling rule.
IDesignSelectCommands* CFrameCommands::ActiveSelectScreen() const {
    IDocumentView* view = m_app.m_pViews[VIEW_SELECT];
    const IMainFrame* frame = Frame();
    if (!view || !frame || frame->IsPrintPreview() || m_app.m_nScreenMode != ScreenModeSelect ||
        m_app.GetActiveView() != view) {
        return nullptr;
    }
    return view->AsDesignSelectCommands();
}

bool CFrameCommands::EditViewShown() const {
    const IMainFrame* frame = Frame();
    return frame && !frame->IsPrintPreview() && m_app.m_nScreenMode == ScreenModeEdit && Document() &&
           EditViewDisplay();
}

// The context is built afresh on each call, so the answer reflects the state at that moment. An
// unknown command, or one without an enable rule, counts as disabled, and the frame is tested
// first so that no context is built without one.
bool CFrameCommands::IsEnabled(int commandId) const {
    const CommandInfo* command = FindCommand(commandId);
    return Frame() && command && command->enable && command->enable(MakeCommandContext(m_app));
}

void CFrameCommands::OnUpdateStates() {
    IMainFrame* frame = Frame();
    const CBrodalineDoc* doc = Document();
    // Having no document ends the mode as well, and testing for it first keeps the layout from
    // being read through a null pointer.
    if (frame && frame->m_bSewingOrderMode && (!doc || doc->m_layout.m_nodes.size() < 2)) {
        frame->m_bSewingOrderMode = 0;
    }
}

// ---- Edit page ----

void CFrameCommands::CopySelection(int copies, int undoOperation, bool (*make)(CEmbCtrl&)) {
    // Callers must have passed IsEnabled first, because the document is used here without a null
    // test. The limits are checked before the edit begins, so a refusal shows its message and
    // leaves the layout as it was.
    CBrodalineDoc* doc = Document();
    // The result is tested as a condition, which relies on LOAD_OK being zero.
    if (const int error = CheckCopiesFit(*doc, copies)) {
        ShowDesignLoadError(error, m_app.StitchLimit());
        return;
    }
    doc->Edit(StatusEdit(undoOperation, kListRefreshRebuild), make);
}

void CFrameCommands::OnCopyAndPaste() {
    if (IsEnabled(ID_EDIT_COPY_PASTE)) {
        CopySelection(1, UNDO_COPY_PASTE, [](CEmbCtrl& layout) { return layout.CopyAndPaste(); });
    }
}

void CFrameCommands::OnCorner() {
    if (IsEnabled(ID_ARRANGE_CORNER)) {
        // The 3 serves only the limit check and must equal the number of copies the callback
        // makes; a smaller number would let a layout grow past the limits.
        CopySelection(3, UNDO_CORNER, [](CEmbCtrl& layout) { return layout.LayoutCorners(); });
    }
}

void CFrameCommands::OnDeleteDesigns() {
    if (!IsEnabled(ID_EDIT_DELETE)) {
        return;
    }
    CBrodalineDoc& doc = *Document();
    doc.Edit(LayoutEdit{UNDO_DELETE, kListRefreshRebuild},
             [&doc](CEmbCtrl& layout) { return DeleteSelected(doc, layout); });
}

void CFrameCommands::OnDeleteAll() {
    if (!IsEnabled(ID_EDIT_DELETE_ALL)) {
        return;
    }
    CBrodalineDoc& doc = *Document();
    LayoutEdit edit{UNDO_DELETE, kListRefreshRebuild};
    edit.updateStatusBar = false;  // the clearing refreshed it
    doc.Edit(edit, [&doc](CEmbCtrl& layout) {
        // Returning false for an empty layout reports that nothing was changed, and ClearLayout is
        // not run.
        if (layout.m_nodes.empty()) {
            return false;
        }
        doc.ClearLayout();
        return true;
    });
}

void CFrameCommands::StepHistory(int commandId, bool (CRecordList::*step)()) {
    CBrodalineDoc* doc = IsEnabled(commandId) ? Document() : nullptr;
    // The records are stepped directly instead of through Edit, so the refreshes an edit would
    // bring are made by hand here. When there is nothing to step to, no view is touched.
    if (doc && (doc->m_undo.*step)()) {
        doc->m_nListRefresh = kListRefreshRebuild;
        doc->UpdateAllViews();
        Frame()->UpdateSizeRotateEdits();
        Frame()->UpdateStatusBar();
    }
}

void CFrameCommands::OnUndo() {
    StepHistory(ID_EDIT_UNDO_LAYOUT, &CRecordList::Undo);
}

void CFrameCommands::OnRedo() {
    StepHistory(ID_EDIT_REDO_LAYOUT, &CRecordList::Redo);
}

void CFrameCommands::OnMirror(int commandId) {
    if (!IsEnabled(commandId)) {
        return;
    }
    // Any command other than ID_MIRROR_VERTICAL is taken as the horizontal flip.
    const bool vertical = commandId == ID_MIRROR_VERTICAL;
    Document()->Edit(LayoutEdit{UNDO_MIRROR, kListRefreshStates},
                     [vertical](CEmbCtrl& layout) { return MirrorSelected(layout, vertical); });
}

// Resize and Rotate: the edit box's number, brought into range, set on the selection; a repeated
// change folds into the last undo record. A change the hoop refuses shows the design's real
// values again.
void CFrameCommands::ApplyEditBox(int commandId, EditBoxValue (*normalize)(int), int undoOperation,
                                  bool (CEmbCtrl::*apply)(int)) {
    if (!IsEnabled(commandId)) {
        return;
    }
    // The text is read as an integer and then normalized into the value to apply and an optional
    // text. The box is rewritten only when the normalizer supplies that text; otherwise what the
    // user typed stays.
    const EditBoxValue typed = normalize(EditBoxInteger(m_windows.GetEditText(commandId)));
    if (typed.shown) {
        m_windows.SetEditText(commandId, *typed.shown);
    }
    LayoutEdit edit = StatusEdit(undoOperation, kListRefreshStates);
    edit.foldIntoLast = true;
    // After a successful edit the box already shows the applied value, which is why StatusEdit
    // leaves the boxes alone. Only a refused one needs them filled again from the design.
    if (!Document()->Edit(edit, [&](CEmbCtrl& layout) { return (layout.*apply)(typed.value); })) {
        Frame()->UpdateSizeRotateEdits();
    }
}

void CFrameCommands::OnResize() {
    ApplyEditBox(ID_EDIT_RESIZE, ResizePercentOf, UNDO_RESIZE, &CEmbCtrl::ScaleSelected);
}

void CFrameCommands::OnRotate() {
    ApplyEditBox(ID_EDIT_ROTATE, RotateAngleOf, UNDO_ROTATE, &CEmbCtrl::RotateSelected);
}

void CFrameCommands::OnColors() {
    if (IsEnabled(ID_EDIT_COLORS) && EditViewBackground()) {
        // The host lives on the stack and ends with this block, so the dialog must be finished
        // with it when RunColorsDialog returns.
        CDocumentColorHost host(*Document());
        m_windows.RunColorsDialog(host);
    }
}

void CFrameCommands::OnCustomColor() {
    if (IsEnabled(ID_EDIT_CUSTOM_COLOR) && Document()) {
        m_windows.RunCustomColorDialog();
    }
}

// Shared by the arc and spacing commands: the sign of delta gives the direction and its size the
// step, 1 for curvature and 10 for spacing.
void CFrameCommands::ChangeLettering(int commandId, bool (CEmbCtrl::*change)(int), int delta) {
    if (IsEnabled(commandId)) {
        Document()->Edit(StatusEdit(UNDO_LETTERING, kListRefreshStates),
                         [change, delta](CEmbCtrl& layout) { return (layout.*change)(delta); });
    }
}

void CFrameCommands::OnArc(int commandId) {
    // Every ID but ID_ARC_UPPER lowers the curvature, so a new arc command needs its own case
    // here.
    ChangeLettering(commandId, &CEmbCtrl::ChangeCurvature, commandId == ID_ARC_UPPER ? 1 : -1);
}

void CFrameCommands::OnSpacing(int commandId) {
    ChangeLettering(commandId, &CEmbCtrl::ChangeSpacing, commandId == ID_SPACING_LOOSE ? 10 : -10);
}

void CFrameCommands::OnAlign(int commandId) {
    if (!IsEnabled(commandId)) {
        return;
    }
    // The align IDs must be consecutive from ID_ALIGN_LEFT and in the order of the modes Align
    // expects: ID_ALIGN_LEFT + 2 becomes mode 2. Renumbering them would change which alignment
    // runs.
    const int mode = commandId - ID_ALIGN_LEFT;
    Document()->Edit(LayoutEdit{UNDO_MOVE, kListRefreshRebuild},
                     [mode](CEmbCtrl& layout) { return layout.Align(mode); });
}

void CFrameCommands::OnCenter() {
    if (!IsEnabled(ID_ARRANGE_CENTER)) {
        return;
    }
    Document()->Edit(StatusEdit(UNDO_CENTER, kListRefreshNone), [](CEmbCtrl& layout) {
        EmbRect box;
        layout.GetBoundingRect(&box, true);
        // Moving by the negated midpoint puts the selection's middle on the origin. A box from
        // left 100 to right 300 moves by -(100 + 300) / 2 = -200 and ends up from -100 to 100.
        return layout.MoveSelected(-(box.left + box.right) / 2, -(box.top + box.bottom) / 2);
    });
}

void CFrameCommands::OnSewingOrder() {
    if (!IsEnabled(ID_SEWING_ORDER)) {
        return;
    }
    IMainFrame* frame = Frame();
    CBrodalineDoc* doc = Document();
    // Entering and leaving the mode both clear the selection and the current design. This does not
    // go through Edit, so switching the mode adds no undo step here.
    frame->m_bSewingOrderMode = frame->m_bSewingOrderMode ? 0 : 1;
    for (CEmbNode* node : doc->m_layout.m_nodes) {
        node->m_selected = false;
    }
    doc->m_layout.m_current = nullptr;
    // The maximum keeps a stronger refresh that is already pending, such as a rebuild, from being
    // lowered to a refresh of states.
    doc->m_nListRefresh = std::max(doc->m_nListRefresh, static_cast<int>(kListRefreshStates));
    doc->UpdateAllViews();
    frame->UpdateSizeRotateEdits();
}

// ---- View page ----

void CFrameCommands::OnZoom(int commandId) {
    IEditViewDisplay* view = EditViewDisplay();
    if (!IsEnabled(commandId) || !view) {
        return;
    }
    // Zooming by hand ends fit-to-window mode, and the flag is cleared before the view gets its
    // new zoom.
    if (Frame()->m_bFitToWindow == 1) {
        Frame()->m_bFitToWindow = 0;
    }
    view->SetZoom(view->GetZoom() + (commandId == ID_ZOOM_IN ? kZoomStep : -kZoomStep));
}

void CFrameCommands::OnFitToWindow() {
    IEditViewDisplay* view = EditViewDisplay();
    if (!IsEnabled(ID_ZOOM_FIT) || !view) {
        return;
    }
    IMainFrame* frame = Frame();
    // The flag takes its new value before the view is called, and the view is called whether the
    // mode was switched on or off.
    frame->m_bFitToWindow = frame->m_bFitToWindow == 1 ? 0 : 1;
    view->FitToWindow(Document()->GetHoopCode());
}

// A view option on the edit screen: the view's own state is what the command compares with, so
// a setting that could not be stored, or that another run of the program stored, never keeps the
// view from following the command. When the view shows something else, its background is
// rebuilt, the setting stored and the view changed.
template <typename T>
void CFrameCommands::ShowOnEditView(const char16_t* setting, T value, T (IEditViewDisplay::*get)() const,
                                    void (IEditViewDisplay::*set)(T)) {
    // T is deduced from the value and from both member pointers, so a caller's value must have
    // exactly the type the view's getter returns.
    IEditViewDisplay* view = EditViewDisplay();
    // Away from the edit screen the setting is not stored either, although the callers have by
    // then updated the program's own copy. EditViewShown comes first because it also rules out a
    // null view.
    if (!EditViewShown() || (view->*get)() == value) {
        return;
    }
    if (IEditViewBackground* background = EditViewBackground()) {
        // Marked before UpdateAllViews, so that the redraw it causes finds the background due for
        // rebuilding.
        background->MarkBackgroundForRebuild();
    }
    platform::CurrentSettings().WriteDword(kSettingsKey, setting, static_cast<std::uint32_t>(value));
    (view->*set)(value);
    Document()->UpdateAllViews();
}

void CFrameCommands::OnCenterLine() {
    if (!IsEnabled(ID_VIEW_CENTERLINE)) {
        return;
    }
    IMainFrame* frame = Frame();
    // The frame's flag is the one toggled, and the program's copy is then set from it, so the two
    // agree even if they differed before.
    frame->m_bShowCenterLine = !frame->m_bShowCenterLine;
    m_app.m_bShowCenterLine = frame->m_bShowCenterLine;
    ShowOnEditView(u"ShowCenterLine", frame->m_bShowCenterLine, &IEditViewDisplay::GetCenterLine,
                   &IEditViewDisplay::SetCenterLine);
}

void CFrameCommands::OnGridMode(int commandId) {
    if (!IsEnabled(commandId)) {
        return;
    }
    // The grid mode is the ID's offset from ID_GRID_LINE, so the grid mode IDs must stay
    // consecutive and in the order of the view's modes.
    const int mode = commandId - ID_GRID_LINE;
    Frame()->m_nGridMode = mode;
    m_app.m_nGridMode = mode;
    ShowOnEditView(u"GridMode", mode, &IEditViewDisplay::GetGridMode, &IEditViewDisplay::SetGridMode);
}

void CFrameCommands::OnGridSize() {
    if (!IsEnabled(ID_GRID_SIZE) || !Document()) {
        return;
    }
    const EditBoxValue size = GridSizeOf(EditBoxInteger(m_windows.GetEditText(ID_GRID_SIZE)));
    if (size.shown) {
        m_windows.SetEditText(ID_GRID_SIZE, *size.shown);
    }
    // The interval is ten times the number in the box: a size of 5 is kept, stored and shown as an
    // interval of 50.
    const int interval = size.value * 10;
    m_app.m_nGridInterval = interval;
    ShowOnEditView(u"GridInterval", interval, &IEditViewDisplay::GetGridInterval, &IEditViewDisplay::SetGridInterval);
}

void CFrameCommands::OnBackgroundColor() {
    IEditViewBackground* background = EditViewBackground();
    if (!IsEnabled(ID_BACKGROUND_COLOR) || !background) {
        return;
    }
    const std::optional<std::uint32_t> chosen = m_windows.ChooseHoopAreaColor(background->GetHoopAreaColor());
    if (!chosen) {
        return;
    }
    // Confirming the colour already shown skips the rebuild but still marks the background as the
    // user's below. Only cancelling the dialog leaves that flag untouched.
    if (*chosen != background->GetHoopAreaColor()) {
        background->SetHoopAreaColor(*chosen);
        background->MarkBackgroundForRebuild();
    }
    Document()->m_bUserBackground = true;
    Document()->UpdateAllViews();
}

void CFrameCommands::OnBackgroundDefault() {
    if (IsEnabled(ID_BACKGROUND_DEFAULT) && EditViewBackground()) {
        // Only the flag is dropped; the view's hoop area colour is not set here.
        Document()->m_bUserBackground = false;
        Document()->UpdateAllViews();
    }
}

// ---- Files, hoop and settings ----

void CFrameCommands::OnFileNew() {
    CBrodalineDoc* doc = IsEnabled(ID_FILE_NEW) ? Document() : nullptr;
    // A false result from SaveModified stops the command before anything of the open document is
    // changed.
    if (!doc || !doc->SaveModified()) {
        return;
    }
    doc->m_nListRefresh = kListRefreshRebuild;
    doc->OnNewDocument();
    // The history is reset after the new document is in place, so that undo cannot step back into
    // the layout just closed.
    doc->ResetUndoHistory();
    Frame()->UpdateSizeRotateEdits();
}

// The gallery's chosen item indexes the machine's hoops; no item, or one the list does not hold,
// changes nothing. Either way the gallery shows the document's hoop afterwards.
void CFrameCommands::OnHoopGallery() {
    if (!IsEnabled(ID_HOOP_SIZE)) {
        return;
    }
    CBrodalineDoc& doc = *Document();
    const int index = m_windows.GetHoopGallerySelection();
    // The index is tested while still signed, because -1 cast to std::size_t would become a huge
    // index.
    if (index >= 0 && index < static_cast<int>(m_app.m_hoopList.size())) {
        const int code = m_app.m_hoopList[static_cast<std::size_t>(index)].nHoopCode;
        LayoutEdit edit{UNDO_HOOP};
        // Changing the hoop of an empty layout does not mark the document as modified.
        edit.markModified = !doc.m_layout.m_nodes.empty();
        edit.updateSizeRotateEdits = false;
        doc.Edit(edit, [&doc, code](CEmbCtrl&) { return doc.ChangeHoop(code); });
    }
    // This also runs after ChangeHoop refuses, which puts the gallery back from the item clicked
    // to the hoop in use.
    Frame()->SelectHoopGalleryItem();
}

// Only a web address goes to the desktop: a stored value that names a file or a program is
// never opened.
void CFrameCommands::OnWebShop() {
    const std::u16string address = ReadShopAddress(platform::CurrentSettings());
    if (IsEnabled(ID_WEB_SHOP) && IsWebAddress(address)) {
        m_windows.OpenWebAddress(address);
    }
}

bool CFrameCommands::CheckDesignLimits(const CEmbNode& node) const {
    // The leading :: is needed: without it the name would resolve to this one-argument member and
    // the call would not compile.
    return ::CheckDesignLimits(node, m_app.StitchLimit());
}

// ---- The design-select screen ----

void CFrameCommands::OnDesignSelect() {
    IMainFrame* frame = Frame();
    if (!frame || frame->IsPrintPreview() || m_app.m_nScreenMode != ScreenModeEdit) {
        return;
    }
    if (IDocumentView* view = m_app.m_pViews[VIEW_SELECT]) {
        // The folder is re-entered before the switch, so the list is prepared by the time the view
        // is shown. The status bar and hoop pane follow the switch because they belong to the
        // screen now active.
        if (IDesignSelectCommands* select = view->AsDesignSelectCommands()) {
            select->ReenterLastFolder();
        }
    }
    m_app.SwitchView(VIEW_SELECT);
    frame->BuildStatusBar();
    frame->UpdateHoopPane();
    // The select screen's context categories are opened only while the frame shows its normal
    // ones.
    if (frame->ShowsNormalCategories()) {
        frame->m_bSelectScreen = 1;
        frame->ShowContextCategories(1);
    }
}

void CFrameCommands::OnSelectExit() {
    if (ActiveSelectScreen()) {
        m_app.ActivateEditView();
    }
}

void CFrameCommands::OnFolderUp() {
    if (IDesignSelectCommands* select = ActiveSelectScreen()) {
        select->FolderUp();
    }
}

void CFrameCommands::OnShowHoops() {
    if (IDesignSelectCommands* select = ActiveSelectScreen()) {
        select->SetGroupByHoop(!select->IsGroupedByHoop());
    }
}

void CFrameCommands::OnHoopPage(int commandId) {
    IDesignSelectCommands* select = ActiveSelectScreen();
    // Hoop pages can be stepped only while the list is grouped by hoop; otherwise the command does
    // nothing.
    if (select && select->IsGroupedByHoop()) {
        select->StepHoopPage(commandId == ID_HOOP_NEXT);
    }
}

void CFrameCommands::OnShowLarge() {
    if (IDesignSelectCommands* select = ActiveSelectScreen()) {
        // The view's state decides the new value, and the frame's flag is then set to match it.
        // OnShowInformation works the same way.
        const bool large = !select->IsLargeThumbnails();
        select->SetLargeThumbnails(large);
        Frame()->m_bLargeThumbnails = large ? 1 : 0;
    }
}

void CFrameCommands::OnShowInformation() {
    if (IDesignSelectCommands* select = ActiveSelectScreen()) {
        const bool show = !select->IsShowingAttributes();
        select->SetShowAttributes(show);
        Frame()->m_bShowAttributes = show ? 1 : 0;
    }
}
