/*
 * Turns the dialog's events into a picture, a text and a scroll state that the dialog can show. A
 * new file name first clears the panel, then PreviewFile picks a reader by file type or extension,
 * and that reader fills m_text and draws into m_bitmap. A reader that gives up early simply
 * returns, which leaves the cleared panel in view. File bytes, layout, bitmap and decoded image
 * live in m_buffers and are overwritten by later selections.
 */
#include "DLL/Peekwell/PeekwellModel.h"

#include <algorithm>
#include <vector>

#include "DLL/Peekwell/DibImage.h"
#include "DLL/Peekwell/LayoutFile.h"
#include "DLL/Peekwell/PeekwellTexts.h"
#include "DLL/Peekwell/PreviewFileRead.h"
#include "DLL/Peekwell/PreviewPictures.h"
#include "DLL/Peekwell/StitchCount.h"
#include "DLL/Peekwell/StxPreview.h"
#include "DLL/Peekwell/TemplateOutline.h"
#include "DLL/Sendora/StxFile.h"
#include "embroidery/Dib.h"
#include "embroidery/EmbData.h"
#include "embroidery/EmbFile.h"
#include "platform/BinaryReader.h"
#include "platform/Paths.h"
#include "platform/TextCodec.h"

namespace {

constexpr int kFrameInset = 5;     // the picture is this much smaller than its frame
constexpr int kPictureOffset = 2;  // and sits this far inside it
constexpr int kPageStep = 10;

// The extension's bytes that are not UTF-8 read as replacement characters, which match no
// extension; a name is never refused for them.
bool HasExtension(const std::filesystem::path& path, std::u16string_view extension) {
    const std::u16string ext = platform::PathToUtf16(path.extension());
    // The path's extension carries its dot, hence the one extra character: ".eld" is 4 long
    // against 3. The length test also keeps substr(1) from running on an empty extension, where it
    // would throw.
    return ext.size() == extension.size() + 1 && platform::EqualsNoCase(std::u16string_view(ext).substr(1), extension);
}

bool IsDesignType(int type) {
    return type == EMB_FILE_OVM || type == EMB_FILE_OVMPLUS || type == EMB_FILE_OVZ || type == EMB_FILE_DST ||
           type == EMB_FILE_OVK || type == EMB_FILE_VQS;
}

tagEditArea EditAreaOf(const CEmbFile& file) {
    return {file.m_areaColumns, file.m_areaRows,   file.m_areaUnit,   file.m_editWidth,
            file.m_editHeight,  file.m_singleWidth, file.m_singleHeight};
}

} // namespace

struct CPeekwellModel::Buffers {
    std::vector<std::uint8_t> file;
    CLayoutFile layout;
    CDib dib;
    tagDibImage image;
};

CPeekwellModel::CPeekwellModel(int metric, int mode, int frameWidth, int frameHeight)
    : m_previewWidth(std::max(frameWidth - kFrameInset, 1)),
      m_previewHeight(std::max(frameHeight - kFrameInset, 1)),
      m_previewLeft(kPictureOffset),
      m_previewTop(kPictureOffset),
      m_metric(metric),
      m_mode(mode),
      m_buffers(std::make_unique<Buffers>()) {
    // Built here and not in the initializer list, because m_bitmap is declared before the sizes
    // and would be initialized before they are set. A frame of 205 by 155 gives a preview of 200
    // by 150 and a bitmap of 200 by 450.
    m_bitmap = CPreviewBitmap(m_previewWidth, 3 * m_previewHeight, kClearedPanelColor);
    ClearPreview();
}

// The destructor and the moves are defined here because Buffers is complete only in this file. A
// moved-from model has no buffers, so it must not preview again until it is assigned to.
CPeekwellModel::~CPeekwellModel() = default;
CPeekwellModel::CPeekwellModel(CPeekwellModel&&) noexcept = default;
CPeekwellModel& CPeekwellModel::operator=(CPeekwellModel&&) noexcept = default;

// The result points into the shared buffer and holds only until the next ReadFile; it is null when
// the read fails.
const std::vector<std::uint8_t>* CPeekwellModel::ReadFile(const std::filesystem::path& path) {
    return ReadPreviewFile(path, m_buffers->file) ? &m_buffers->file : nullptr;
}

void CPeekwellModel::ClearPreview() {
    m_bitmap.Fill(kClearedPanelColor);
    m_text = {LoadPeekwellString(IDS_INFORMATION), u""};
    // A picture drawn after this one starts at the top: the scroll bar of a tall pattern
    // does not outlive it.
    m_scroll = {};
    ++m_generation;
}

void CPeekwellModel::OnFileNameChange(const std::filesystem::path& path) {
    ClearPreview();
    // With the preview off the panel is still cleared, but m_lastPath keeps the last path that was
    // previewed.
    if (m_previewOn) {
        PreviewFile(path);
        m_lastPath = path;
    }
}

void CPeekwellModel::OnFolderChange(const std::filesystem::path& folder) {
    // A repeated event for the same folder keeps the picture. While the preview is off the folder
    // is not recorded, so the next event after it is switched on is compared with an older one.
    if (m_previewOn && folder != m_lastFolder) {
        ClearPreview();
        m_lastPath.clear();
        m_lastFolder = folder;
    }
}

void CPeekwellModel::OnPreviewClicked(bool checked, const std::filesystem::path& currentPath) {
    m_previewOn = checked;
    ClearPreview();
    if (checked) {
        PreviewFile(currentPath);
    }
}

// A page moves 11 positions, the step of 10 and one more, unless the end is reached first. With a
// maximum of 300, PageDown takes 50 to 61, and takes 295 to 305, which the clamp brings back to
// 300.
void CPeekwellModel::OnScroll(PreviewScroll request, int thumbPosition) {
    const int minimum = 0;
    const int maximum = m_scroll.maximum;
    int position = m_scroll.position;
    switch (request) {
    case PreviewScroll::LineUp:
        position -= position > minimum ? 1 : 0;
        break;
    case PreviewScroll::LineDown:
        position += position < maximum ? 1 : 0;
        break;
    case PreviewScroll::PageUp:
        position -= kPageStep;
        position -= position > minimum ? 1 : 0;
        break;
    case PreviewScroll::PageDown:
        position += kPageStep;
        position += position < maximum ? 1 : 0;
        break;
    case PreviewScroll::Top:
        position = minimum;
        break;
    case PreviewScroll::Bottom:
        position = maximum;
        break;
    case PreviewScroll::Thumb:
        position = thumbPosition;
        break;
    }
    // Also bounds the thumb position given by the caller. The clamp needs a maximum of at least 0,
    // which ClearPreview and DrawStxPicture both keep.
    m_scroll.position = std::clamp(position, minimum, maximum);
}

// A built-in stitch wins over the chosen path; a choice outside the three gives the path.
std::u16string CPeekwellModel::ResultText(const std::u16string& chosenPath) const {
    switch (m_stitchChoice) {
    case STITCH_CHOICE_STRAIGHT:
        return u"1._st";
    case STITCH_CHOICE_TRIPLE:
        return u"2._st";
    case STITCH_CHOICE_ZIGZAG:
        return u"3._st";
    default:
        return chosenPath;
    }
}

void CPeekwellModel::PreviewFile(const std::filesystem::path& path) {
    std::error_code ec;
    // The error code form does not throw: a path that cannot be examined counts as no folder and
    // goes on to the readers.
    if (path.empty() || std::filesystem::is_directory(path, ec)) {
        return;
    }
    const int type = CEmbFile::GetFileType(path, EMB_LIBRARY_PREVIEW);
    if (IsDesignType(type)) {
        PreviewDesign(path, type);
    } else if (HasExtension(path, u"eld")) {
        PreviewLayout(path, 0);
    } else if (HasExtension(path, u"stx")) {
        PreviewStx(path);
    } else if (HasExtension(path, u"vrw")) {
        PreviewTemplate(path);
    }
    // ClearPreview counted its change before the drawing, so the count rises again once the
    // drawing is done. The single readers do not raise it themselves; a direct call to one leaves
    // Generation unchanged.
    ++m_generation;
}

void CPeekwellModel::ShowStitchInfo(const CEmbData& design) {
    const EmbExtents& e = design.m_extents;
    // Opposite extents are added to give the full size, then divided by 10: left 250 and right 250
    // give 50.0. The sum is taken in double so that it cannot overflow an integer.
    m_text = StitchInformation(CountStitches(design), design.GetLayerCount(),
                               (static_cast<double>(e.left) + e.right) / 10, (static_cast<double>(e.up) + e.down) / 10,
                               Metric());
}

void CPeekwellModel::PreviewDesign(const std::filesystem::path& path, int fileType) {
    if (fileType == EMB_FILE_OVK) {
        return;  // companion files hold no design
    }
    const auto* bytes = ReadFile(path);
    // This object is needed beyond the read: its edit area and hoop code are used below for the
    // text and the picture.
    CEmbFile file(fileType, EMB_LIBRARY_PREVIEW);
    CEmbData design;
    if (!bytes || !file.ReadMemory(bytes->data(), bytes->size(), &design)) {
        return;  // the panel stays cleared
    }
    const int attribute = design.m_attribute;
    if (attribute == DESIGN_ATTR_CUTWORK || attribute == DESIGN_ATTR_STIPPLING_ALT) {
        return;
    }
    const bool stippling = attribute == DESIGN_ATTR_STIPPLING;
    // Modes 0 and 3 show nothing for stippling designs, and mode 1 shows nothing for the others.
    // The remaining modes skip this block and draw the picture with the cleared panel's text.
    if (m_mode == PEEKWELL_MODE_STITCH_INFO || m_mode == PEEKWELL_MODE_LAYOUTS) {
        if (stippling) {
            return;
        }
        ShowStitchInfo(design);
    } else if (m_mode == PEEKWELL_MODE_MULTIPLE) {
        if (!stippling) {
            return;
        }
        const tagEditArea area = EditAreaOf(file);
        // A full edit size selects the multiple-design text, else a full single size selects the
        // stitch text, else nothing is shown. When MultipleDesignInformation gives no text, the
        // picture is still drawn under the cleared caption.
        if (area.editWidth != 0 && area.editHeight != 0) {
            if (auto text = MultipleDesignInformation(area, Metric())) {
                m_text = *text;
            }
        } else if (area.singleWidth != 0 && area.singleHeight != 0) {
            ShowStitchInfo(design);
        } else {
            return;
        }
    }
    DrawDesignPicture(design, file.m_hoopCode, m_bitmap, m_previewWidth, m_previewHeight);
}

void CPeekwellModel::PreviewLayout(const std::filesystem::path& path, int readMode) {
    if (m_mode != PEEKWELL_MODE_LAYOUTS) {
        return;
    }
    const auto* bytes = ReadFile(path);
    CLayoutFile& layout = m_buffers->layout;
    // The kept layout starts in read mode -1, which refuses to parse, so the mode must be set
    // before Read.
    layout.m_readMode = readMode;
    if (!bytes || !layout.Read(*bytes)) {
        return;
    }
    // The result of the drawing is not asked for: a layout with a missing or unreadable thumbnail
    // still gets its text.
    DrawLayoutThumbnail(layout.m_thumbnail);
    m_text = LayoutInformation(layout.m_sheetWidth, layout.m_sheetHeight, static_cast<int>(layout.m_designs.size()));
}

// The layout's own picture stretched over the panel. A picture that is not a bitmap, or not
// one this preview can draw, shows the bitmap's "Read error" box once and leaves the panel
// grey.
void CPeekwellModel::DrawLayoutThumbnail(const std::vector<std::uint8_t>& thumbnail) {
    if (thumbnail.empty()) {
        return;
    }
    platform::BinaryReader reader(thumbnail);
    CDib& dib = m_buffers->dib;
    tagDibImage& image = m_buffers->image;
    if (!dib.Read(reader)) {
        return;  // the read said so
    }
    if (!DecodeDib(dib, image)) {
        ShowDibMessage(DIB_READ_ERROR_TEXT);
        return;
    }
    StretchInto(image, m_bitmap, m_previewWidth, m_previewHeight);
}

void CPeekwellModel::PreviewStx(const std::filesystem::path& path) {
    const auto* bytes = ReadFile(path);
    CStxFile stx;
    if (!bytes || !stx.Read(*bytes)) {
        return;
    }
    m_text = StxInformation(StxStitchCount(stx), StxAutoWidth(stx), StxAutoLength(stx));
    DrawStxPicture(stx);
}

// The pattern at one pixel a unit in a picture three panels tall; the scroll bar appears when
// it is taller than the panel shows below its top margin.
void CPeekwellModel::DrawStxPicture(const CStxFile& stx) {
    const int xOffset = StxXOffset(stx);
    const int yOffset = StxYOffset(stx);
    // FrameHeight is the preview height plus 5, so a preview height of 150 gives 153 here and a
    // maximum of 450 - 153 = 297.
    const int frameHeight = FrameHeight() - 2;
    // With a preview height of 150 and a yOffset of 10, a feed range of 141 shows the bar and 140
    // does not. The maximum is set in either case.
    m_scroll.shown = stx.m_feedRange > m_previewHeight - yOffset;
    m_scroll.maximum = std::max(3 * m_previewHeight - frameHeight, 0);
    m_scroll.position = 0;
    // Whitens all three panel heights, not just the visible one, since scrolling brings the lower
    // parts into view.
    m_bitmap.Fill(0xFFFFFF);
    DrawStxPattern(stx, m_bitmap, xOffset, yOffset);
}

void CPeekwellModel::PreviewTemplate(const std::filesystem::path& path) {
    const auto* bytes = ReadFile(path);
    const auto capacity = bytes ? TemplateOutlineCapacity(*bytes) : std::nullopt;
    if (!capacity) {
        return;
    }
    // The points are sized to the capacity first, then cut to the count that the sampling returns.
    std::vector<tagOutlinePoint> points(*capacity);
    tagOutlineBox box;
    points.resize(SampleTemplateOutline(*bytes, points, box));
    // This is also true for an empty list, so an outline without points stops here, before its box
    // is used.
    if (std::all_of(points.begin(), points.end(), IsOutlineMarker)) {
        return;  // no segments, or none the outline can follow
    }
    // The height is top minus bottom, so the box has its larger y at the top, unlike the bitmap's
    // rows.
    m_text = TemplateInformation(box.right - box.left, box.top - box.bottom, Metric());
    DrawTemplatePicture(points, box, m_bitmap, m_previewWidth, m_previewHeight);
}
