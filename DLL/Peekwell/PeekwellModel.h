#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "DLL/Peekwell/PreviewBitmap.h"
#include "DLL/Peekwell/PreviewTexts.h"

class CEmbData;
class CStxFile;

// What the caller asks the panel to show of designs.
enum PeekwellMode : int {
    PEEKWELL_MODE_STITCH_INFO = 0,  // thumbnail and the "Stitch Information" text
    PEEKWELL_MODE_MULTIPLE = 1,     // thumbnail; stippling designs also "Multiple Design Property"
    PEEKWELL_MODE_THUMBNAIL = 2,    // thumbnail only
    PEEKWELL_MODE_LAYOUTS = 3,      // as 0, and layout files are previewed
    PEEKWELL_MODE_STITCHES = 5,     // thumbnail only; the three built-in stitch buttons
};

// The built-in stitch that ended the dialog, and the names it returns for them.
enum StitchChoice : int {
    STITCH_CHOICE_NONE = 0,
    STITCH_CHOICE_STRAIGHT = 1,  // "1._st"
    STITCH_CHOICE_TRIPLE = 2,    // "2._st"
    STITCH_CHOICE_ZIGZAG = 3,    // "3._st"
};

// The scroll bar's requests.
enum class PreviewScroll { LineUp, LineDown, PageUp, PageDown, Top, Bottom, Thumb };

// The panel's colour when it shows nothing.
constexpr COLORREF kClearedPanelColor = 0xDCDCDC;

// The preview dialog without its windows: the "Preview" flag, the panel's off-screen picture
// (preview width by three preview heights), its caption and text, its scroll bar, the last
// previewed path and folder, and the built-in stitch that ended the dialog. The dialog
// forwards its events here and shows what the model holds.
class CPeekwellModel {
public:
    struct ScrollState {
        bool shown = false;
        int maximum = 0;  // the range is 0 .. maximum
        int position = 0;
    };

    // metric: non-zero for millimetres. The preview frame's size in pixels: the picture is
    // 5 pixels smaller and sits 2 pixels inside it.
    CPeekwellModel(int metric, int mode, int frameWidth, int frameHeight);
    ~CPeekwellModel();
    CPeekwellModel(CPeekwellModel&&) noexcept;
    CPeekwellModel& operator=(CPeekwellModel&&) noexcept;

    // Events of the dialog.
    void OnFileNameChange(const std::filesystem::path& path);
    void OnFolderChange(const std::filesystem::path& folder);
    void OnPreviewClicked(bool checked, const std::filesystem::path& currentPath);
    void OnScroll(PreviewScroll request, int thumbPosition);
    void OnStitchButton(int choice) { m_stitchChoice = choice; }

    // The panel: grey, caption "Information", no text, no scroll bar.
    void ClearPreview();
    // Dispatch by file type and extension; nothing for an empty path, a folder or another kind.
    void PreviewFile(const std::filesystem::path& path);
    void PreviewDesign(const std::filesystem::path& path, int fileType);
    void PreviewLayout(const std::filesystem::path& path, int readMode);
    void PreviewStx(const std::filesystem::path& path);
    void PreviewTemplate(const std::filesystem::path& path);

    bool PreviewOn() const { return m_previewOn; }
    bool Metric() const { return m_metric != 0; }
    int Mode() const { return m_mode; }
    bool ShowsStitchButtons() const { return m_mode == PEEKWELL_MODE_STITCHES; }
    int PreviewWidth() const { return m_previewWidth; }
    int PreviewHeight() const { return m_previewHeight; }
    int PreviewLeft() const { return m_previewLeft; }
    int PreviewTop() const { return m_previewTop; }
    const CPreviewBitmap& Bitmap() const { return m_bitmap; }
    const tagPreviewText& Text() const { return m_text; }
    const ScrollState& Scroll() const { return m_scroll; }
    // Counts every change of the picture, so the dialog knows when to redraw it.
    unsigned Generation() const { return m_generation; }
    const std::filesystem::path& LastPath() const { return m_lastPath; }
    const std::filesystem::path& LastFolder() const { return m_lastFolder; }
    int Choice() const { return m_stitchChoice; }

    // What the dialog returns on OK: the built-in stitch's name, else the chosen path.
    std::u16string ResultText(const std::u16string& chosenPath) const;

private:
    void ShowStitchInfo(const CEmbData& design);
    void DrawLayoutThumbnail(const std::vector<std::uint8_t>& thumbnail);
    // The file's bytes, in the buffer kept for them.
    const std::vector<std::uint8_t>* ReadFile(const std::filesystem::path& path);
    void DrawStxPicture(const CStxFile& stx);
    int FrameHeight() const { return m_previewHeight + 5; }

    bool m_previewOn = true;
    CPreviewBitmap m_bitmap;
    int m_previewWidth = 0;
    int m_previewHeight = 0;
    int m_previewLeft = 0;
    int m_previewTop = 0;
    int m_metric;
    int m_mode;
    std::filesystem::path m_lastPath;
    std::filesystem::path m_lastFolder;
    int m_stitchChoice = STITCH_CHOICE_NONE;
    tagPreviewText m_text;
    ScrollState m_scroll;
    unsigned m_generation = 0;
    // What a selection reads and decodes, kept from one selection to the next: selecting files
    // of a kind again allocates nothing large, whatever the heap looks like by then.
    struct Buffers;
    std::unique_ptr<Buffers> m_buffers;
};
