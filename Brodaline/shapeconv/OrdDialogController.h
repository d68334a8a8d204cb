#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Brodaline/shapeconv/OrdDialogHost.h"
#include "Brodaline/shapeconv/OrdDialogView.h"
#include "Brodaline/shapeconv/OrdPreviewZoom.h"
#include "Brodaline/shapeconv/OrdShapeModel.h"

class CEmbData;
class COrdPreviewWorker;
class CRasterCanvas;
struct OrdFineTune;
struct OrdPreviewResult;

// The preview area of a dialog: its size in pixels and the pixels per millimetre of the 0.1 mm
// mapping it draws in.
struct OrdPreviewArea {
    int width = 0;
    int height = 0;
    double pixelsPerMm = 96.0 / 25.4;
};

// The shape dialog family without its window: loading the pattern (from a file, or from a
// converted design's record and STX bytes), the preview after every change, Convert and the
// hand-over to the frame, Change and dropped files, zoom and scrolling, the fine-tune edit,
// and the messages of all of these. The window forwards its events as these calls and shows
// what the controller and the model hold.
class COrdDialogController {
public:
    // A copy of the whole model taken before a pattern is loaded; calling the returned
    // function puts it back, so that a failed Change or drop leaves everything as it was.
    using Snapshot = std::function<std::function<void()>()>;

    COrdDialogController(COrdShapeModel& model, IOrdDialogHost& host, IOrdDialogView& view, Snapshot snapshot);
    virtual ~COrdDialogController();
    COrdDialogController(const COrdDialogController&) = delete;
    COrdDialogController& operator=(const COrdDialogController&) = delete;

    // A new conversion of the STX file at path, or the re-edit of a converted design (the STX
    // bytes are the design's and must stay valid while the dialog is open).
    void StartNew(std::u16string stxPath);
    void StartReedit(const tagOrdSetting& record, std::span<const std::uint8_t> stx);

    // The dialog's initialisation: false when it must close at once (without an active
    // document, or after the message of a pattern that cannot be read or converted). The
    // straight and tapering lines use the line zoom.
    virtual bool Initialise(const OrdPreviewArea& area, bool lineZoom = false);

    void OnPreview();
    // Later previews of typed input (edits, fine-tune) convert on a worker thread, each on a
    // copy of the model, the newest input only: post hands a function to the main thread's event
    // loop and is called on the worker. Without it (null: again), and for models without a copy,
    // they convert at once as OnPreview does.
    void ConvertInBackground(std::function<void(std::function<void()>)> post);
    // An edit changed: a preview of earlier input still converting is not shown.
    void OnInputChanged();
    // The preview of typed input.
    void OnTypedPreview();
    // The preview of the newest input shown, waiting for its conversion when it runs.
    void FinishPreview();
    // Convert (from the newest input, after the preview of it).
    void OnConvert();
    virtual void OnChangeFile();
    // Dropped files: the last one is taken when it is an STX file; false when the drop is
    // passed on untouched.
    bool OnDropFiles(const std::vector<std::u16string>& paths);
    void OnZoomIn();
    void OnZoomOut();
    void OnScroll(bool horizontal, OrdScrollCode code, int thumb = 0);
    // The Invert dialog's OK with its two flags.
    void OnInvert(int widthMirror, int lengthMirror);

    // The connection-point fine-tune of the circle and the ellipse (null for other shapes).
    OrdFineTune* FineTune() const;
    void OnFineTuneChange(std::string_view text);
    void OnFineTuneSpin(int delta);

    // What the window shows.
    std::u16string Caption(std::u16string_view templateCaption) const;
    const std::u16string& FileNameText() const { return m_fileNameText; }
    const std::u16string& FolderText() const { return m_folderText; }
    std::u16string SizeText() const;
    // The labels of the pattern's width and length for the percentages their edits hold.
    virtual std::u16string WidthLabel(int percent) const;
    std::u16string LengthLabel(int percent) const;
    static std::vector<std::u16string> SpaceItems();
    // The settings give a design: Convert and Change are enabled, the failure text is hidden.
    bool CanConvert() const { return m_canConvert; }
    bool CanZoomIn() const { return m_canConvert && m_zoom.CanZoomIn(); }
    bool CanZoomOut() const { return m_canConvert && m_zoom.CanZoomOut(); }
    const CEmbData& PreviewDesign() const { return *m_previewDesign; }
    const COrdPreviewZoom& Zoom() const { return m_zoom; }
    // The picture of the preview area: the one the worker drew when it shows the current view,
    // else scratch (of the area's size), drawn now.
    const CRasterCanvas& PreviewPicture(CRasterCanvas& scratch) const;
    // The same picture, in area.
    void PaintPreview(CRasterCanvas& area) const;
    COrdShapeModel& Model() const { return m_model; }
    IOrdDialogHost& Host() const { return m_host; }
    // How many designs Convert handed to the frame (for the window's tests).
    int ConvertedCount() const { return m_convertedCount; }

protected:
    // Loads the pattern file into the model; 0 when loaded (and, with probe, convertible),
    // else the message (10521 or 10565), the model then as it was before.
    virtual int TryLoadFile(const std::u16string& path, bool probe);
    // The end of Initialise: the failure's message (0: none), or the dialog made ready with its
    // first preview.
    bool FinishInitialise(int failure);
    // Loads the bytes as the pattern of path: the model as it was before when it fails.
    int LoadPattern(const std::u16string& path, std::vector<std::uint8_t> bytes, bool probe);
    // After a pattern was loaded: the measured limits of the sized shapes, the file texts.
    virtual void AfterPatternLoaded();
    bool LoadAndPreview(const std::u16string& path);
    // The pattern file at path loaded again with its own defaults, as after a refused choice;
    // when it can no longer be read the pattern and settings before stay.
    void ReloadPattern(const std::u16string& path);
    // The open-file dialog in mode until a chosen pattern loads and converts; a cancel after a
    // refused choice loads the pattern in use again from its file.
    void ChoosePattern(int mode);
    // Shows the message a model operation left (range messages name their bounds) and
    // answers the edit to focus, 0 for none.
    int ShowModelMessage();
    // "Internal format STX does not exist." when the last conversion's size refinement found
    // no repeat.
    void TellRefineFailure() const;
    // The preview; tellRefineFailure false after a Convert that has told it already.
    void RunPreview(bool tellRefineFailure);
    // Shows a preview conversion of the newest input.
    void ShowPreview(OrdPreviewResult result, bool tellRefineFailure);
    // The worker's finished preview, shown when it is of the newest input.
    void TakeBackgroundPreview();
    bool HasActiveDocument() const { return m_host.ActiveHoop().has_value(); }

    COrdShapeModel& m_model;
    IOrdDialogHost& m_host;
    IOrdDialogView& m_view;
    Snapshot m_snapshot;
    std::u16string m_startPath;
    tagOrdSetting m_reeditRecord;
    std::span<const std::uint8_t> m_reeditStx;
    COrdPreviewZoom m_zoom;
    std::unique_ptr<CEmbData> m_previewDesign;
    // The preview area drawn by the worker at m_areaZoom (null: drawn when painted).
    std::unique_ptr<CRasterCanvas> m_previewArea;
    std::unique_ptr<COrdPreviewZoom> m_areaZoom;
    std::unique_ptr<COrdPreviewWorker> m_worker;
    // The count of inputs: a preview of an earlier one is not shown.
    std::uint64_t m_generation = 0;
    std::u16string m_fileNameText;
    std::u16string m_folderText;
    bool m_canConvert = false;
    bool m_ready = false;
    bool m_inFineTune = false;
    int m_convertedCount = 0;
};
