/*
 * Shows the colour layers of a design as list rows with a picture and a text. AddLayerItems fills
 * the list and AddLayerItem remakes one row after a colour change; both build the row through
 * MakeLayerItem, which draws the thumbnail and formats the text. A row keeps a pointer to the
 * design and a layer index, so the design must stay alive while its rows may still be formatted.
 */
#include "Brodaline/app/wx/colours/ColorLayerListCtrl.h"

#include "Brodaline/app/ColorLayerText.h"
#include "Brodaline/views/EmbListThumbnail.h"
#include "embroidery/EmbData.h"

CColorLayerListCtrl::CColorLayerListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                         platform::CodePage page)
    : CEmbListCtrl(parent, id, pos, size, wxBORDER_THEME | wxLB_MULTIPLE), m_codePage(page) {
    m_layout = ColorLayerListLayout();
}

// Reads the layer afresh from the design by its index. An item without a design, or with an index
// outside the layers, keeps the text it had.
void CColorLayerListCtrl::FormatItemText(tagEmbListItem* item) {
    CEmbData* design = item && item->m_node ? item->m_node->AsData() : nullptr;
    if (!design || item->m_layerIndex < 0 || item->m_layerIndex >= static_cast<int>(design->Layers().size())) {
        return;
    }
    item->m_text = FormatLayerItemText(item->m_number, design->Layers()[static_cast<std::size_t>(item->m_layerIndex)],
                                       m_codePage);
}

bool CColorLayerListCtrl::RenderLayerThumbnail(CEmbData* design, int first, int last, tagEmbListItem& item,
                                               int width, int height) {
    // The leading :: picks the free drawing function, which this method's name would otherwise
    // hide. A null design clears the picture.
    item.SetThumbnail(design ? ::RenderLayerThumbnail(*design, first, last, width, height, m_renderer, PixelsPerMm())
                             : nullptr);
    return item.m_thumbnail != nullptr;
}

// Number, index and node are set first, because FormatItemText reads them. A thumbnail that fails
// does not stop the row: it is returned with its text alone.
std::unique_ptr<tagEmbListItem> CColorLayerListCtrl::MakeLayerItem(CEmbData* design, int layer, int number, int side) {
    auto item = std::make_unique<tagEmbListItem>();
    item->m_number = number;
    item->m_layerIndex = layer;
    item->m_node = design;
    RenderLayerThumbnail(design, layer, layer, *item, side, side);
    FormatItemText(item.get());
    return item;
}

// With firstNumber 0 and three layers, rows 0 to 2 get the numbers 1 to 3 and the result is 2. A
// null design or one without layers gives -1. A refused insertion ends the loop and the last good
// row is returned.
int CColorLayerListCtrl::AddLayerItems(CEmbData* design, int firstNumber) {
    if (!design) {
        return -1;
    }
    const int side = LayerThumbnailSide(*design, PixelsPerMm());
    int last = -1;
    const int layers = static_cast<int>(design->Layers().size());
    for (int i = 0; i < layers; ++i) {
        const int row = InsertItem(firstNumber + i, MakeLayerItem(design, i, firstNumber + i + 1, side));
        if (row < 0) {
            break;
        }
        last = row;
    }
    return last;
}

void CColorLayerListCtrl::AddLayerItem(CEmbData* design, int layer, int row) {
    if (!design) {
        return;
    }
    // Row + 1 repeats the numbering of AddLayerItems, so a remade row keeps its number.
    ReplaceItem(row, MakeLayerItem(design, layer, row + 1, LayerThumbnailSide(*design, PixelsPerMm())));
}
