#pragma once

#include "Brodaline/views/wx/FolderTreeCtrl.h"

// The Folders pane's tree with its small pictures, filled with "PC", Desktop, Documents and
// the drives when it is created.
class CEmbFolderTreeCtrl : public CFolderTreeCtrl {
public:
    explicit CEmbFolderTreeCtrl(IPlacesProvider& places) : CFolderTreeCtrl(places) {}

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize);

protected:
    int GetImageIndex(int kind) const override;
};
