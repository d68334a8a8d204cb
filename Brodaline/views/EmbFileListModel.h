#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Brodaline/setup/MachineHoops.h"
#include "Brodaline/views/EmbFileListView.h"
#include "Brodaline/views/FileListModel.h"
#include "Brodaline/views/ImageMakeThread.h"
#include "embroidery/DrawCtrl.h"

// Picture ids of the list's frame pictures and their first images.
enum EmbListImage : int {
    EMB_IMAGE_EMPTY = 0,
    EMB_IMAGE_FOLDER = 1,
    EMB_IMAGE_MACHINE = 2,
    EMB_IMAGE_USB = 3,
    EMB_IMAGE_FIXED = 4,
    EMB_IMAGE_CDROM = 5,
    EMB_IMAGE_REMOVABLE = 6,
    EMB_IMAGE_DESKTOP = 7,
    EMB_IMAGE_DOCUMENTS = 8,
    EMB_IMAGE_NOT_READY = 9,
    EMB_IMAGE_FIRST_THUMBNAIL = 10,
};

inline constexpr int kFrameBitmap = 321;
inline constexpr int kFrameBitmapAttribute = 322;

// List groups: the root list, the sub-folders, then one group per hoop of the machine.
enum EmbListGroup : int {
    EMB_GROUP_PC = 1,
    EMB_GROUP_FOLDER = 2,
    EMB_GROUP_FIRST_HOOP = 3,
};

inline constexpr unsigned kAllHoopPages = 0xFFFF;

// The design browser's list without its window: only design files (ovm, ovm+, ovz, DST) are
// listed, each in the group of the hoop it fits among the machine's hoops; the hoop pages
// can be paged through; a worker draws a thumbnail for every design in the background; and
// opening a design reads it whole and posts it to the select view.
//
// Pages: bit i (i < n) is machine hoop i, bit n the "Folder" page, bit n + 1 the designs
// whose hoop the machine does not offer.
class CEmbFileListModel : public CFileListModel {
public:
    CEmbFileListModel(IPlacesProvider& places, std::vector<machine_hoop_info> hoops,
                      std::unique_ptr<CImageMakeThread> worker = nullptr);
    ~CEmbFileListModel() override;

    void SetView(IEmbFileListView* view);
    // Starts the thumbnail worker, whose pictures go to report (called on the worker
    // thread); false when it runs already or cannot be started.
    bool Create(CImageMakeThread::Report report);

    void Refresh() override;

    // The title line above the list: "( name ) " of the root, then the folders below it.
    std::u16string GetFolderTitle();
    // The header text of a group.
    std::u16string GetGroupHeader(int group) const;

    // The Hoops command: grouping on or off (refills; the page filter goes back to all).
    void SetGroupByHoop(bool on);
    bool GetGroupByHoop() const { return m_groupByHoop; }
    // The Next and Previous commands: the pages shown (refills).
    void SetHoopPage(unsigned mask);
    unsigned GetHoopPage() const { return m_pageFilter; }
    // The next (or previous) single hoop page or all pages, skipping pages without entries:
    // all -> first -> ... -> last -> all.
    void StepHoopPage(bool next);
    unsigned GetPresentPages() const { return m_presentPages; }
    int GetHoopCount() const { return static_cast<int>(m_hoops.size()); }

    // The Large and Information commands (take effect at the next refresh).
    void SetLarge(bool large) { m_large = large; }
    bool IsLarge() const { return m_large; }
    void SetAttribute(bool attribute) { m_attribute = attribute; }
    bool IsAttribute() const { return m_attribute; }
    int GetImageWidth() const { return m_imageWidth; }
    int GetImageHeight() const { return m_imageHeight; }
    // The renderer whose settings the thumbnails are drawn with.
    CDrawCtrl& Renderer() { return m_renderer; }

    // The thumbnail chain: hands file item `index` of the fill `generation` to the worker
    // (false when the chain ends: past the last item, or an older fill); and takes a
    // picture back on the main thread (false, dropped, when it belongs to an older fill or
    // to no item), then asks for the next item. An item the folder's reading has not reached
    // yet is asked for again once it is read.
    bool OnMakeThumbnail(unsigned generation, int index);
    bool OnThumbnailReady(std::unique_ptr<tagThumbnailPicture> picture);
    unsigned GetGeneration() const { return m_generation; }

protected:
    bool AddFileItem(const std::filesystem::path& fullPath) override;
    bool AddFolderItem(const std::u16string& name) override;
    void ClearItems() override;
    void PrepareImages() override;
    void OnEntriesRead() override;
    int FillList() override;
    int FillRootList() override;
    void OpenItem(const std::u16string& name) override;

private:
    unsigned PageBitOfHoop(int hoopCode) const;
    unsigned FolderPageBit() const { return 1u << m_hoops.size(); }
    unsigned OtherPageBit() const { return 1u << (m_hoops.size() + 1); }
    unsigned HoopPageBits() const { return (1u << m_hoops.size()) - 1; }
    int RowOfFileItem(int index) const;

    std::vector<machine_hoop_info> m_hoops;
    std::unique_ptr<CImageMakeThread> m_worker;
    IEmbFileListView* m_embView = nullptr;
    CDrawCtrl m_renderer;
    bool m_groupByHoop = true;
    unsigned m_pageFilter = kAllHoopPages;
    unsigned m_presentPages = 0;
    bool m_large = true;
    bool m_attribute = false;
    int m_frameBitmap = kFrameBitmap;
    int m_imageWidth = 128;
    int m_imageHeight = 128;
    bool m_imagesReady = false;
    unsigned m_generation = 0;
    int m_waitingItem = -1;  // the chain's next item, not read yet when it was asked for
};
