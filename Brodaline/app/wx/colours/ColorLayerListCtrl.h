#pragma once

#include "Brodaline/views/wx/EmbListCtrl.h"
#include "platform/TextCodec.h"

class CEmbData;

// The colour dialog's list of a design's colour layers: one row per layer with a 60 x 60
// picture of that layer in its place and the layer's number, brand, thread number and colour
// name.
class CColorLayerListCtrl : public CEmbListCtrl {
public:
    CColorLayerListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                        platform::CodePage page);

    void FormatItemText(tagEmbListItem* item) override;
    // Layers first..last of the design drawn into the row's picture of width x height pixels.
    virtual bool RenderLayerThumbnail(CEmbData* design, int first, int last, tagEmbListItem& item, int width,
                                      int height);
    // One row per layer of the design from row firstNumber on (numbers firstNumber + 1 ...);
    // the last row inserted, or -1.
    virtual int AddLayerItems(CEmbData* design, int firstNumber);
    // The row of one layer made again at its row (number row + 1), keeping its selection.
    void AddLayerItem(CEmbData* design, int layer, int row);

private:
    std::unique_ptr<tagEmbListItem> MakeLayerItem(CEmbData* design, int layer, int number, int side);

    platform::CodePage m_codePage;
};
