#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "embroidery/EmbCtrl.h"
#include "embroidery/LayoutDocument.h"
#include "embroidery/RecordList.h"

class CBrodalineAppBase;
class CEmbData;
class CEmbFile;
class CEmbNode;
class IDocumentView;

// Design-list refresh requests to the edit view.
enum ListRefresh : int { kListRefreshNone = 0, kListRefreshStates = 1, kListRefreshRebuild = 2 };

// Load errors of a layout or a design image (CBrodalineDoc::m_nLoadError).
enum DesignLoadError : int {
    LOAD_OK = 0,
    LOAD_STIPPLING = -1,      // design attribute 3
    LOAD_CUTWORK = -2,        // design attribute 1
    LOAD_OUTSIDE_HOOP = -3,   // outside the layout's hoop limits
    LOAD_TOO_MANY = -4,       // more than 50 designs
    LOAD_STITCHES = -5,       // the stitch limit
    LOAD_LAYERS = -6,         // more than 200 colour layers
    LOAD_READ_FAILED = -7,
    LOAD_NO_MEMORY = -8,
    LOAD_NO_DATA = -9,
    LOAD_LETTERING_TOO_LARGE = -12,
    LOAD_WRONG_TYPE = -13,
};

inline constexpr int kMaxDesigns = 50;
inline constexpr int kMaxColorLayers = 200;
inline constexpr int kMaxUndoRecords = 101;

// One edit of the layout as the document runs it: the operation recorded in the undo history,
// the design-list refresh it needs, and what the frame refreshes afterwards.
struct LayoutEdit {
    int undoOperation = UNDO_INITIAL;
    int listRefresh = kListRefreshNone;
    bool foldIntoLast = false;        // a repeated edit of the same kind updates the last record
    bool markModified = true;
    bool updateSizeRotateEdits = true;
    bool updateStatusBar = true;
};

// The layout document: the designs placed in the hoop in sewing order (through the layout
// controller), the hoop, the picture of an opened ovz file, the undo history and the last load
// error. It opens and saves layout files, refuses designs that break the limits, and is the one
// way in for every change of the layout (Edit): views and commands never change the layout
// behind its back.
class CBrodalineDoc : public ILayoutDocument {
public:
    explicit CBrodalineDoc(CBrodalineAppBase& app);
    ~CBrodalineDoc() override;
    CBrodalineDoc(const CBrodalineDoc&) = delete;
    CBrodalineDoc& operator=(const CBrodalineDoc&) = delete;

    // ILayoutDocument.
    CEmbCtrl& GetLayout() override { return m_layout; }
    int GetHoopCode() const override { return m_nHoop; }
    bool ChangeHoop(int hoopCode) override;
    bool HasUserBackground() const override { return m_bUserBackground; }
    void SetModifiedFlag(bool modified) override { m_bModified = modified; }
    IEditViewBackground* GetActiveEditView() override;
    IHoopGallery* GetHoopGallery() override;

    bool IsModified() const { return m_bModified; }

    // The views that show the document.
    void AddView(IDocumentView* view);
    void RemoveView(IDocumentView* view);
    void UpdateAllViews(IDocumentView* sender = nullptr, int hint = 0);

    // The one way to change the layout: runs `change` on the layout controller; when it answers
    // true, sets the design-list refresh, updates every view, records the undo operation, marks
    // the document modified and has the frame refresh its edits and status bar. A change that
    // answers false has changed nothing and nothing else happens.
    bool Edit(const LayoutEdit& edit, const std::function<bool(CEmbCtrl&)>& change);
    // Empties the undo history and records the layout as its first, saved state.
    void ResetUndoHistory();

    // Files.
    bool OnNewDocument();
    // Replaces the layout by the file; its error shown on failure. True when it loaded.
    bool OnOpenDocument(const std::filesystem::path& path);
    // File Open: the save question, the open dialog, the file; the undo history restarts.
    void OnFileOpen();
    void OnFileSave();
    void OnFileSaveAs();
    // Asks to save changes: true when the caller may go on (saved, not modified, or No).
    bool SaveModified();
    // Writes the layout to `path` (through a temporary file: the old file stays whole until the
    // new one is complete). On success the path is the document's, the undo history's current
    // record is the saved one and the document is not modified; on failure 10520 is shown and
    // nothing of the document changes.
    bool DoSave(const std::filesystem::path& path);

    void ClearLayout();
    // Replaces the layout by the designs of one layout file image (file type 1..4).
    bool LoadLayout(const std::uint8_t* bytes, std::size_t length, int type);
    // Appends the designs of one file image; on failure m_nLoadError holds the code and the
    // layout is as it was before the image.
    bool AddDesignsFromBuffer(const std::uint8_t* bytes, std::size_t length, int type);
    // A converted or chosen design image added as one edit (undo 101); a refusal shows the
    // limit message of its code. True when added.
    bool InsertDesignImage(const std::uint8_t* bytes, std::size_t length, int type);
    // A lettering node added as one edit (undo 101), or refused with its limit message (the
    // node is then freed). True when added.
    bool InsertLettering(std::unique_ptr<CEmbNode> node);
    // Flattens the layout and writes it as the path's type (ovm, ovm+ or ovz). False when the
    // layout cannot be flattened, breaks the limits (message shown) or cannot be written.
    bool StoreLayout(const std::filesystem::path& path);

    bool CheckStitchLimit(long long stitches) const;
    bool CheckColorLimit(long long layers) const;

    // The name and title.
    const std::filesystem::path& GetPathName() const { return m_strPathName; }
    const std::u16string& GetTitle() const { return m_strTitle; }
    void SetPathName(const std::filesystem::path& path);
    void SetTitle(std::u16string title);

    // The layout controller and the undo history (read directly by the views and the frame).
    CEmbCtrl m_layout;
    int m_nHoop = 0;
    bool m_bHoopChanged = false;
    bool m_bUserBackground = false;
    std::vector<std::uint8_t> m_picture;   // the picture block of the last added ovz design
    int m_nPictureWidth = 0;
    int m_nPictureHeight = 0;
    int m_nListRefresh = kListRefreshNone;
    bool m_bSaveOk = true;
    bool m_bLoadOk = true;
    CRecordList m_undo;
    int m_nLoadError = LOAD_OK;

private:
    struct ImportedNodes;
    bool Fail(int error);
    void ApplyHoopExtents();
    bool ChooseHoopForImage(const std::uint8_t* bytes, std::size_t length, int type, int& hoop);
    int CheckImportedNode(CEmbData& node) const;
    bool CollectNodes(CEmbFile& file, std::unique_ptr<CEmbData> whole, ImportedNodes& nodes);
    void PlaceNodes(ImportedNodes& nodes);
    void TakePicture(const CEmbFile& file);
    void AfterFileLoaded();
    // After a layout file was read or written: on the edit screen the edit view takes the
    // keyboard focus.
    void FocusEditViewAfterFile();
    void FinishInsert(int undoOperation);
    bool CheckDesignFits(const CEmbNode& node);

    CBrodalineAppBase& m_app;
    std::vector<IDocumentView*> m_views;
    std::filesystem::path m_strPathName;
    std::u16string m_strTitle;
    bool m_bModified = false;
};

// The message of a load error (none for 0), on the frame: the limit messages with their
// numbers, and "Failed to open the file." for a failed read. Returns the message box result
// (Ok for 0).
int ShowDesignLoadError(int error, int stitchLimit);

// The limit check of one flattened design before it is written: false after its message when it
// has more stitches than the machine's limit or more than 200 colour layers.
bool CheckDesignLimits(const CEmbNode& node, int stitchLimit);

// Save As: the name first proposed for a document title (a title whose extension is neither
// ovz nor ovm+ gets "ovm+" for the text after its last "."); and the path written for the
// dialog's choice (its name without the last extension, plus the extension of the chosen filter:
// 0 ".ovm+", 1 ".ovm").
std::u16string ProposeSaveAsName(std::u16string_view title);
std::filesystem::path SaveAsTargetPath(const std::filesystem::path& chosen, int filterIndex);
