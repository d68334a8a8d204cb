#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <wx/timer.h>

#include "Brodaline/setup/MachineHoops.h"
#include "Brodaline/views/EmbFileListModel.h"
#include "Brodaline/views/wx/FileListCtrl.h"

class CThumbnailReadyEvent;

// The big icon list of the design-select screen: designs grouped by the hoop they fit, a
// thumbnail for each drawn by the worker thread, the chosen design posted to the parent
// (the select view) as an EVT_DESIGN_FILE_CHOSEN event that owns the file.
class CEmbFileListCtrl : public CFileListCtrl, protected IEmbFileListView {
public:
    CEmbFileListCtrl(IPlacesProvider& places, std::vector<machine_hoop_info> hoops,
                     std::unique_ptr<CImageMakeThread> worker = nullptr);
    ~CEmbFileListCtrl() override;

    // Creates the window and starts the thumbnail worker; false when either fails.
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize);

    CEmbFileListModel& List() { return m_list; }

    // The Large and Information commands: the list is filled again and keeps its scroll
    // position as a fraction of the scroll range.
    void SetLargeThumbnails(bool large);
    void SetShowAttributes(bool show);

    // True when every design row shows its thumbnail or is known to have none.
    bool AreThumbnailsDone() const { return m_chainDone; }
    // False when the thumbnail worker could not be started: the designs stay without pictures.
    bool DrawsThumbnails() const { return m_workerStarted; }

protected:
    const wxBitmap* GetImage(int index) const override;
    wxSize GetImageSize() const override;
    wxString GetGroupHeaderText(int group) const override;

    void OnRowsChanged() override;
    void OnRowImageChanged(int row) override { RowImageChanged(row); }
    bool PostContinueReading() override { return ContinueReadingLater(); }
    void OnRowsAdded() override;
    bool ResetImages(int frameBitmapId, int width, int height) override;
    int AddThumbnailImage(const tagThumbnailPicture& picture) override;
    void PostMakeThumbnail(unsigned generation, int index) override;
    void PostDesignChosen(tagChosenFile file) override;

private:
    void OnThumbnailReady(CThumbnailReadyEvent& event);
    void MakeThumbnail(unsigned generation, int index);
    void OnNextThumbnailTimer(wxTimerEvent& event);
    void RefillKeepingScroll();
    void ScrollToKeptFraction();

    CEmbFileListModel m_list;
    std::map<int, std::vector<wxBitmap>> m_framePictures;  // by frame picture id
    std::vector<wxBitmap> m_images;
    // The thumbnails taken one after the other in one turn of the event loop stop after a
    // few milliseconds: the next request waits for a timer, so paints and input come between.
    std::optional<std::chrono::steady_clock::time_point> m_batchStart;
    std::pair<unsigned, int> m_waitingRequest{0, -1};
    wxTimer m_nextThumbnail;
    // The scroll position a refill keeps, as a fraction of the range, until the folder is read.
    std::optional<double> m_keptScroll;
    bool m_chainDone = true;
    bool m_workerStarted = false;
};
