#pragma once

#include <vector>

#include <wx/font.h>
#include <wx/stattext.h>
#include <wx/window.h>

#include "Brodaline/setup/MachineHoops.h"
#include "Brodaline/views/DesignSelectHost.h"
#include "Brodaline/views/DesignSelectModel.h"
#include "Brodaline/views/wx/EmbFileListCtrl.h"

class CDesignChosenEvent;
class CFolderTreeCtrl;

// The view of the design-select screen: a title line with the current folder above the
// design file list. A chosen design goes to the host (the main frame and its document),
// which adds it to the layout; the view then returns to the edit screen. While the view is
// shown the host shows the Folders pane, whose tree is linked with the list.
class CEmbSelectView : public wxWindow {
public:
    static constexpr int kListId = 1141;
    static constexpr int kTitleId = 1142;

    // Drive-change bits of OnDriveChange.
    static constexpr unsigned kDrivesChanged = 1;
    static constexpr unsigned kMediaChanged = 2;

    CEmbSelectView(wxWindow* parent, wxWindowID id, IDesignSelectHost& host, IPlacesProvider& places,
                   std::vector<machine_hoop_info> hoops, std::unique_ptr<CImageMakeThread> worker = nullptr);

    CEmbFileListCtrl& FileList() { return *m_list; }
    CEmbFileListModel& List() { return m_list->List(); }
    wxStaticText& Title() { return *m_title; }

    // The tree the list is linked with while the view is shown (null: none).
    void SetFolderTree(CFolderTreeCtrl* tree);

    // The Design command: enters the list's last folder again (a removable or optical
    // drive's folder only while it is still there) and rebuilds the tree's drives.
    void ReenterLastFolder();
    // The select screen's commands.
    bool FolderUp() { return List().FolderUp(); }
    void SetGroupByHoop(bool on) { List().SetGroupByHoop(on); }
    void StepHoopPage(bool next) { List().StepHoopPage(next); }
    void SetLargeThumbnails(bool large) { m_list->SetLargeThumbnails(large); }
    void SetShowAttributes(bool show) { m_list->SetShowAttributes(show); }

    // Entry point for drive changes (nothing sends them yet): bit 0 refreshes a root list;
    // bit 1 also leaves a vanished removable or optical folder for the PC list and rebuilds
    // the tree's drives. True when a bit was handled.
    bool OnDriveChange(unsigned bits);

    // What became of the last chosen design.
    DesignChosenResult GetLastChoice() const { return m_lastChoice; }

private:
    void LinkTree();
    void OnSize(wxSizeEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnShow(wxShowEvent& event);
    void OnSetFocus(wxFocusEvent& event);
    void OnDesignChosen(CDesignChosenEvent& event);

    IDesignSelectHost& m_host;
    wxFont m_titleFont;
    wxStaticText* m_title;
    CEmbFileListCtrl* m_list;
    CFolderTreeCtrl* m_tree = nullptr;
    DesignChosenResult m_lastChoice = DesignChosenResult::Ignored;
};
