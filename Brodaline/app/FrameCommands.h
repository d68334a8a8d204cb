#pragma once

#include <cstdint>

#include "Brodaline/app/CommandTable.h"

class CBrodalineAppBase;
class CBrodalineDoc;
class CEmbCtrl;
class CEmbNode;
class CRecordList;
struct EditBoxValue;
class IDesignSelectCommands;
class IEditViewBackground;
class IEditViewDisplay;
class IFrameCommandWindows;
class IMainFrame;

// The main frame's commands without their windows: layout editing, the view, the files, the hoop
// gallery, the design-select screen and the shop. Each runs only when the command table's rule
// enables it (so a direct call, such as the edit view's Delete key, is held to the same rule), and
// every change of the layout is one edit through the document, which records its undo operation;
// a refused command changes nothing. The frame reaches them through the command table's actions.
class CFrameCommands {
public:
    CFrameCommands(CBrodalineAppBase& app, IFrameCommandWindows& windows);

    // Whether the command table's rule enables the command now.
    bool IsEnabled(int commandId) const;
    // The update handlers' side effect: a layout of fewer than two designs ends sewing-order mode.
    void OnUpdateStates();

    // Edit page.
    void OnCopyAndPaste();
    void OnDeleteDesigns();
    void OnDeleteAll();
    void OnUndo();
    void OnRedo();
    void OnMirror(int commandId);
    void OnResize();
    void OnRotate();
    void OnColors();
    void OnCustomColor();
    void OnArc(int commandId);
    void OnSpacing(int commandId);
    void OnAlign(int commandId);
    void OnCenter();
    void OnCorner();
    void OnSewingOrder();

    // View page.
    void OnZoom(int commandId);
    void OnFitToWindow();
    void OnCenterLine();
    void OnGridMode(int commandId);
    void OnGridSize();
    void OnBackgroundColor();
    void OnBackgroundDefault();

    // Files, hoop and settings.
    void OnFileNew();
    void OnHoopGallery();
    void OnWebShop();
    // The limit check of a design before it is written: false after the stitch or colour-layer
    // limit message.
    bool CheckDesignLimits(const CEmbNode& node) const;

    // The design-select screen.
    void OnDesignSelect();
    void OnSelectExit();
    void OnFolderUp();
    void OnShowHoops();
    void OnHoopPage(int commandId);
    void OnShowLarge();
    void OnShowInformation();

private:
    CBrodalineDoc* Document() const;
    IMainFrame* Frame() const;
    IEditViewDisplay* EditViewDisplay() const;
    IEditViewBackground* EditViewBackground() const;
    // The design-select view's list, while that view is the active one outside print preview.
    IDesignSelectCommands* ActiveSelectScreen() const;
    // The edit screen with its edit view and a document (where the view commands act).
    bool EditViewShown() const;
    // Copy && Paste and Corner: the copies must fit the design, stitch and layer limits.
    void CopySelection(int copies, int undoOperation, bool (*make)(CEmbCtrl&));
    void StepHistory(int commandId, bool (CRecordList::*step)());
    void ApplyEditBox(int commandId, EditBoxValue (*normalize)(int), int undoOperation, bool (CEmbCtrl::*apply)(int));
    void ChangeLettering(int commandId, bool (CEmbCtrl::*change)(int), int delta);
    template <typename T>
    void ShowOnEditView(const char16_t* setting, T value, T (IEditViewDisplay::*get)() const,
                        void (IEditViewDisplay::*set)(T));

    CBrodalineAppBase& m_app;
    IFrameCommandWindows& m_windows;
};

// The message the limits give for `copies` more copies of the selected designs: LOAD_OK, or
// LOAD_TOO_MANY, LOAD_STITCHES or LOAD_LAYERS.
int CheckCopiesFit(const CBrodalineDoc& doc, int copies);
