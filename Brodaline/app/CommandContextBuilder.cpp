/*
 * Takes a snapshot of the application's state for the enable and check rules of the command table.
 * It reads the application, then the frame, the active document and two views, each only if
 * present; whatever is absent leaves its fields at the CommandContext defaults. The result does
 * not follow later changes, so it has to be built again after the state changes.
 */
#include "Brodaline/app/CommandContextBuilder.h"

#include "Brodaline/app/BrodalineAppBase.h"
#include "Brodaline/app/BrodalineDoc.h"
#include "Brodaline/app/DesignSelectCommands.h"
#include "Brodaline/app/DocumentView.h"
#include "Brodaline/app/EditViewDisplay.h"
#include "Brodaline/app/MainFrameInterface.h"
#include "embroidery/EmbNode.h"

CommandContext MakeCommandContext(const CBrodalineAppBase& app) {
    CommandContext c;
    c.screenMode = app.m_nScreenMode;
    c.appLook = app.m_nAppLook;
    c.japaneseInterface = app.IsJapaneseInterface();
    // Without a frame the preview, grid and pane values below keep their defaults.
    if (const IMainFrame* frame = app.m_pMainFrame) {
        c.printPreview = frame->IsPrintPreview();
        c.sewingOrderMode = frame->m_bSewingOrderMode != 0;
        c.transferLibraryLoaded = frame->m_bTransferLibraryLoaded;
        c.fitToWindow = frame->m_bFitToWindow != 0;
        c.designListVisible = frame->m_bDesignListVisible != 0;
        c.showCenterLine = frame->m_bShowCenterLine;
        c.gridMode = frame->m_nGridMode;
        c.fontGalleryItem = frame->m_nFontGalleryItem;
        c.largeThumbnails = frame->m_bLargeThumbnails != 0;
        c.showAttributes = frame->m_bShowAttributes != 0;
    }
    if (const CBrodalineDoc* doc = app.GetActiveDocument()) {
        c.hasDocument = true;
        c.designCount = static_cast<int>(doc->m_layout.m_nodes.size());
        for (const CEmbNode* node : doc->m_layout.m_nodes) {
            if (node->m_selected) {
                ++c.selectedCount;
                // One selected design that can be curved is enough; once the flag is true, further
                // designs are not asked. Spacing, by contrast, is a question to the whole layout.
                c.canChangeCurvature = c.canChangeCurvature || node->CanChangeCurvature();
            }
        }
        c.canChangeSpacing = doc->m_layout.CanChangeSpacing();
        c.canUndo = doc->m_undo.CanUndo();
        c.canRedo = doc->m_undo.CanRedo();
    }
    // Two things can be missing here: the view itself, or its edit display interface. Either way
    // zoomPercent stays at its default.
    if (IDocumentView* edit = app.m_pViews[VIEW_EDIT]) {
        if (const IEditViewDisplay* display = edit->AsEditViewDisplay()) {
            c.zoomPercent = display->GetZoom();
        }
    }
    if (IDocumentView* select = app.m_pViews[VIEW_SELECT]) {
        if (const IDesignSelectCommands* list = select->AsDesignSelectCommands()) {
            c.hoopGrouping = list->IsGroupedByHoop();
        }
    }
    return c;
}
