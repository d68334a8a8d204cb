/*
 * Keeps a snapshot of a document's nodes and hoop code and puts it back on request. Capture copies
 * the nodes into the record, and Restore copies them again for the layout, so one record can be
 * restored repeatedly. Both finish copying before changing anything, so a failed copy leaves
 * record and document as they were.
 */
#include "embroidery/Record.h"

#include "embroidery/EditViewBackground.h"
#include "embroidery/EmbCtrl.h"
#include "embroidery/EmbNode.h"
#include "embroidery/HoopGallery.h"
#include "embroidery/LayoutDocument.h"

namespace {

constexpr std::uint32_t kGreyHoopArea = 0xB4B4B4;
constexpr std::uint32_t kWhiteHoopArea = 0xFFFFFF;

// On failure `to` keeps the copies made so far, so callers pass a local vector and drop it.
template <typename Nodes>
bool CopyAll(const Nodes& from, std::vector<std::unique_ptr<CEmbNode>>& to) {
    to.reserve(from.size());
    for (const auto& node : from) {
        std::unique_ptr<CEmbNode> copy = CEmbCtrl::CopyNode(*node);
        if (!copy) {
            return false;
        }
        to.push_back(std::move(copy));
    }
    return true;
}

// With a user background the hoop colour stays, but a background picture is released either way.
// The redraw comes last, so one pass covers both changes and any rebuild already pending.
void UpdateBackground(ILayoutDocument& doc, IEditViewBackground& view) {
    if (!doc.HasUserBackground()) {
        const std::uint32_t color = doc.GetLayout().HasAllLightDesign() ? kGreyHoopArea : kWhiteHoopArea;
        if (view.GetHoopAreaColor() != color) {
            view.SetHoopAreaColor(color);
            view.MarkBackgroundForRebuild();
        }
    }
    if (view.HasBackgroundPicture()) {
        view.ReleaseBackgroundPicture();
        view.MarkBackgroundForRebuild();
    }
    if (view.IsBackgroundRebuildPending()) {
        view.RedrawBackground();
    }
}

}  // namespace

CRecord::CRecord() = default;
CRecord::~CRecord() = default;

bool CRecord::Capture(ILayoutDocument* doc) {
    if (doc == nullptr || doc->GetActiveEditView() == nullptr) {
        return false;
    }
    std::vector<std::unique_ptr<CEmbNode>> copies;
    if (!CopyAll(doc->GetLayout().m_nodes, copies)) {
        return false;
    }
    m_nodes = std::move(copies);
    m_hoopCode = doc->GetHoopCode();
    return true;
}

bool CRecord::Restore(ILayoutDocument* doc) {
    if (doc == nullptr) {
        return false;
    }
    IEditViewBackground* view = doc->GetActiveEditView();
    std::vector<std::unique_ptr<CEmbNode>> copies;
    if (view == nullptr || !CopyAll(m_nodes, copies)) {
        return false;
    }
    CEmbCtrl& layout = doc->GetLayout();
    layout.RemoveAll();
    // The gallery follows only a hoop change that succeeded; the nodes go back in either case.
    if (m_hoopCode != doc->GetHoopCode() && doc->ChangeHoop(m_hoopCode)) {
        if (IHoopGallery* gallery = doc->GetHoopGallery()) {
            gallery->SelectHoopGalleryItem();
        }
    }
    for (std::unique_ptr<CEmbNode>& copy : copies) {
        layout.Append(copy.release());
    }
    // Comes last because the colour choice asks the refilled layout.
    UpdateBackground(*doc, *view);
    return true;
}

std::u16string CRecord::GetDescription() const {
    return std::u16string();
}
