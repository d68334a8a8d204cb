/*
 * Lists a folder's designs by hoop and fetches their thumbnails one after another. AddFileItem and
 * AddFolderItem collect the entries and mark the pages that have content, and FillList turns the
 * entries the page filter lets through into rows. PrepareImages posts the request for item 0,
 * OnMakeThumbnail hands that item to the worker, and OnThumbnailReady stores the picture and posts
 * the request for the next. The generation number ties requests and pictures to one fill, so
 * leftovers of an earlier fill are recognised and dropped. A hoop's position in m_hoops fixes both
 * its page bit and its group.
 */
#include "Brodaline/views/EmbFileListModel.h"

#include <algorithm>
#include <new>
#include <utility>

#include "Brodaline/setup/HoopTable.h"
#include "Brodaline/res/BrodalineTexts.h"
#include "Brodaline/views/DesignHoopProbe.h"
#include "Brodaline/views/FolderPath.h"
#include "embroidery/EmbFile.h"
#include "platform/EntryNames.h"
#include "platform/FileIO.h"
#include "platform/Paths.h"

namespace fs = std::filesystem;

// A null worker is replaced by a new one, so the other methods use m_worker without checking it.
CEmbFileListModel::CEmbFileListModel(IPlacesProvider& places, std::vector<machine_hoop_info> hoops,
                                     std::unique_ptr<CImageMakeThread> worker)
    : CFileListModel(places), m_hoops(std::move(hoops)),
      m_worker(worker ? std::move(worker) : std::make_unique<CImageMakeThread>()) {}

CEmbFileListModel::~CEmbFileListModel() {
    // No report may reach a list that is going away: the reports stop before the thread.
    m_worker->StopAndWait();
}

// The base class gets the same window as its row view, while m_embView keeps the wider interface
// for pictures and posted messages.
void CEmbFileListModel::SetView(IEmbFileListView* view) {
    m_embView = view;
    CFileListModel::SetView(view);
}

bool CEmbFileListModel::Create(CImageMakeThread::Report report) {
    if (m_worker->IsRunning()) {
        return false;
    }
    // The report is in place before the thread starts, so the first finished picture already has a
    // receiver.
    m_worker->SetReport(std::move(report));
    return m_worker->Start();
}

void CEmbFileListModel::Refresh() {
    // A new fill: every thumbnail of the old one that is still on its way is dropped.
    m_worker->SetGeneration(++m_generation);
    // OnEntriesRead posts the waiting index under the current generation, so an index left from
    // the old fill would start a second chain in the new one.
    m_waitingItem = -1;
    CFileListModel::Refresh();
}

// With three hoops, the second one gives 1u << 1 = 2, and a code that is not in the list gives 1u
// << 4 = 16, the bit after the folder page.
unsigned CEmbFileListModel::PageBitOfHoop(int hoopCode) const {
    for (std::size_t i = 0; i < m_hoops.size(); ++i) {
        if (m_hoops[i].nHoopCode == hoopCode) {
            return 1u << i;
        }
    }
    return OtherPageBit();
}

bool CEmbFileListModel::AddFileItem(const fs::path& fullPath) {
    const int type = CEmbFile::GetFileType(fullPath);
    if (type < EMB_FILE_OVM || type > EMB_FILE_DST) {
        return false;
    }
    const std::optional<tagDesignHoopProbe> probe = ProbeDesignHoop(fullPath, type);
    if (!probe) {
        return false;
    }
    auto item = std::make_unique<CFileItem>();
    item->kind = FILE_KIND_FILE;
    const EmbExtents& reach = probe->reach;
    // The item stores the outcome of this choice rather than the probed code; its page, its group
    // and the hoop size of its thumbnail all follow from it.
    item->hoopCode = SelectHoopForDesign(m_hoops, probe->hoopCode, reach.left, reach.up, reach.right, reach.down);
    item->imageIndex = EMB_IMAGE_NOT_READY;
    item->name = platform::PathToEntryText(fullPath.filename());
    m_presentPages |= PageBitOfHoop(item->hoopCode);
    m_files.push_back(std::move(item));
    return true;
}

bool CEmbFileListModel::AddFolderItem(const std::u16string& name) {
    CFileListModel::AddFolderItem(name);
    // back() relies on the base class having just appended this folder.
    m_folders.back()->imageIndex = EMB_IMAGE_FOLDER;
    m_presentPages |= FolderPageBit();
    return true;
}

void CEmbFileListModel::ClearItems() {
    CFileListModel::ClearItems();
    m_presentPages = 0;
}

// The chain also starts on a folder that has no files yet but is still being read; OnMakeThumbnail
// then parks index 0 until entries arrive. Without a window the images count as ready, but nothing
// is posted.
void CEmbFileListModel::PrepareImages() {
    m_imageWidth = m_attribute ? 256 : 128;
    m_imageHeight = 128;
    m_frameBitmap = m_attribute ? kFrameBitmapAttribute : kFrameBitmap;
    m_imagesReady = !m_embView || m_embView->ResetImages(m_frameBitmap, m_imageWidth, m_imageHeight);
    if (m_imagesReady && (!m_files.empty() || IsReading()) && IsFolderListKind(GetKind()) && m_embView) {
        m_embView->PostMakeThumbnail(m_generation, 0);
    }
}

void CEmbFileListModel::OnEntriesRead() {
    if (m_waitingItem >= 0 && m_embView) {
        // The exchange clears the waiting index as it is posted, so the next batch of entries does
        // not ask twice. If the item has still not been read, OnMakeThumbnail parks it again.
        m_embView->PostMakeThumbnail(m_generation, std::exchange(m_waitingItem, -1));
    }
}

int CEmbFileListModel::FillList() {
    // A filter that matches no page with entries falls back to all pages. During reading it is
    // kept, since entries for the chosen page may still come.
    if ((m_pageFilter & m_presentPages) == 0 && !IsReading()) {
        m_pageFilter = kAllHoopPages;
    }
    if (m_pageFilter & FolderPageBit()) {
        for (const auto& folder : m_folders) {
            InsertRow({folder->name, EMB_IMAGE_FOLDER, EMB_GROUP_FOLDER, {FILE_KIND_FOLDER, 0}});
        }
    }
    if (m_pageFilter & HoopPageBits()) {
        for (std::size_t f = 0; f < m_files.size(); ++f) {
            const CFileItem& item = *m_files[f];
            for (std::size_t i = 0; i < m_hoops.size(); ++i) {
                if (m_hoops[i].nHoopCode == item.hoopCode && (m_pageFilter & (1u << i))) {
                    // The hoop at index 2 has page bit 4 and group 3 + 2 = 5. The row also records
                    // the file's index in m_files, by which RowOfFileItem finds it again.
                    InsertRow({item.name, item.imageIndex, EMB_GROUP_FIRST_HOOP + static_cast<int>(i),
                               {FILE_KIND_FILE, 0}, false, static_cast<int>(f)});
                }
            }
        }
    }
    SetGroupView(m_groupByHoop);
    return static_cast<int>(Rows().size());
}

int CEmbFileListModel::FillRootList() {
    InsertRow({LoadResString(IDS_DESKTOP), EMB_IMAGE_DESKTOP, EMB_GROUP_PC, {FILE_KIND_DESKTOP, 0}});
    InsertRow({LoadResString(IDS_DOCUMENTS), EMB_IMAGE_DOCUMENTS, EMB_GROUP_PC, {FILE_KIND_DOCUMENTS, 0}});
    for (const tagDriveInfo& drive : Places().GetDrives()) {
        // A kind of 0 keeps the drive out of the list; a listed drive that is neither removable
        // nor a CD-ROM gets the fixed-disk picture.
        const int kind = ListedDriveKind(drive);
        const int image = kind == FILE_KIND_REMOVABLE ? EMB_IMAGE_REMOVABLE
                          : kind == FILE_KIND_CDROM   ? EMB_IMAGE_CDROM
                                                      : EMB_IMAGE_FIXED;
        if (kind != 0) {
            InsertRow({drive.displayName, image, EMB_GROUP_PC, {kind, drive.letter}});
        }
    }
    SetGroupView(true);
    return static_cast<int>(Rows().size());
}

void CEmbFileListModel::OpenItem(const std::u16string& name) {
    if (name.empty() || !IsFolderListKind(GetKind()) || !m_embView) {
        return;
    }
    tagChosenFile chosen;
    // A file that cannot be read, is empty or does not fit in memory ends the opening quietly:
    // nothing is posted and the list stays as it is.
    try {
        std::optional<std::vector<std::uint8_t>> bytes =
            platform::ReadWholeFile(folderpath::ToPath(folderpath::Join(GetPath(), name)), EMB_FILE_MAX_BYTES);
        if (!bytes || bytes->empty()) {
            return;
        }
        chosen.name = name;
        chosen.bytes = std::move(*bytes);
    } catch (const std::bad_alloc&) {
        return;
    }
    m_embView->PostDesignChosen(std::move(chosen));
}

std::u16string CEmbFileListModel::GetFolderTitle() {
    std::u16string name;
    switch (GetKind()) {
    case FILE_KIND_DESKTOP:
        name = LoadResString(IDS_DESKTOP);
        break;
    case FILE_KIND_DOCUMENTS:
        name = LoadResString(IDS_DOCUMENTS);
        break;
    case FILE_KIND_FIXED:
    case FILE_KIND_CDROM:
    case FILE_KIND_REMOVABLE: {
        // The drives are held in a local so that the entry found stays alive while its name is
        // copied.
        const std::vector<tagDriveInfo> drives = Places().GetDrives();
        if (const tagDriveInfo* drive = FindDriveOfPath(drives, GetPath())) {
            name = drive->displayName;
        }
        break;
    }
    default:
        break;
    }
    std::u16string title;
    if (!name.empty()) {
        title = u"( " + name + u" ) ";
    }
    return title + platform::ShownEntryName(folderpath::LastComponentsText(GetPath(), GetDepth()));
}

std::u16string CEmbFileListModel::GetGroupHeader(int group) const {
    if (group == EMB_GROUP_PC) {
        return LoadResString(IDS_PC);
    }
    if (group == EMB_GROUP_FOLDER) {
        return LoadResString(IDS_FOLDER);
    }
    // Reverses the numbering of FillList: group 5 is the hoop at index 2. A group outside the
    // hoops has an empty header.
    const int i = group - EMB_GROUP_FIRST_HOOP;
    if (i < 0 || i >= static_cast<int>(m_hoops.size())) {
        return {};
    }
    return FormatHoopLabel(m_hoops, BrodalineTexts(), m_hoops[static_cast<std::size_t>(i)].nHoopCode);
}

void CEmbFileListModel::SetGroupByHoop(bool on) {
    if (on == m_groupByHoop) {
        return;
    }
    m_groupByHoop = on;
    // With no entries present there are no rows to rebuild, so only the flag changes.
    if (m_presentPages != 0) {
        m_pageFilter = kAllHoopPages;
        Refill();
    }
}

void CEmbFileListModel::SetHoopPage(unsigned mask) {
    if (mask == m_pageFilter) {
        return;
    }
    m_pageFilter = mask;
    Refill();
}

// The guard asks for at least one hoop page with entries, so the loop below has a page to stop at.
// With three hoops and entries on the first and third, Next goes from all to 1, then past 2 to 4,
// then back to all.
void CEmbFileListModel::StepHoopPage(bool next) {
    const int k = GetHoopCount();
    if (k == 0 || (m_presentPages & HoopPageBits()) == 0) {
        return;
    }
    const unsigned first = 1, last = 1u << (k - 1);
    unsigned mask = m_pageFilter;
    do {
        // Clearing the lowest set bit tells one page from several: 4 & 3 = 0, but 6 & 5 = 4. The
        // folder page or a mixed filter is not single, so stepping from it starts at the first or
        // last hoop.
        const bool single = mask != kAllHoopPages && (mask & HoopPageBits()) == mask && (mask & (mask - 1)) == 0;
        if (next) {
            mask = !single ? first : mask == last ? kAllHoopPages : mask << 1;
        } else {
            mask = !single ? last : mask == first ? kAllHoopPages : mask >> 1;
        }
    } while ((mask & m_presentPages) == 0);
    SetHoopPage(mask);
}

// Folder rows and the page filter shift the rows against m_files, so the row has to be searched
// for; -1 means the item is not shown at present.
int CEmbFileListModel::RowOfFileItem(int index) const {
    const std::vector<tagListRow>& rows = Rows();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (rows[r].fileItem == index) {
            return static_cast<int>(r);
        }
    }
    return -1;
}

bool CEmbFileListModel::OnMakeThumbnail(unsigned generation, int index) {
    // Running past the files read so far is not the end of the chain while reading goes on, so the
    // index is parked and the answer is true.
    if (generation == m_generation && index >= static_cast<int>(m_files.size()) && IsReading() && m_imagesReady) {
        m_waitingItem = index;
        return true;
    }
    if (generation != m_generation || index < 0 || index >= static_cast<int>(m_files.size()) || GetPath().empty() ||
        !m_imagesReady) {
        return false;
    }
    const CFileItem& item = *m_files[static_cast<std::size_t>(index)];
    tagThumbnailJob job;
    // Generation, index and name are what OnThumbnailReady checks a returning picture against.
    job.generation = generation;
    job.index = index;
    job.folder = GetPath();
    job.name = item.name;
    job.hoopCode = item.hoopCode;
    const bool offered = std::any_of(m_hoops.begin(), m_hoops.end(),
                                     [&](const machine_hoop_info& h) { return h.nHoopCode == item.hoopCode; });
    // The code indexes hoop_rect_table, so its validity is tested before the access. For a hoop
    // the machine does not offer, the half sizes keep the job's defaults.
    if (offered && IsValidHoopCode(item.hoopCode)) {
        job.hoopHalfWidth = hoop_rect_table[item.hoopCode].width / 2;
        job.hoopHalfHeight = hoop_rect_table[item.hoopCode].height / 2;
    }
    job.large = m_large;
    job.attribute = m_attribute;
    job.renderer = m_renderer;
    m_worker->HandOver(std::move(job));
    return true;
}

bool CEmbFileListModel::OnThumbnailReady(std::unique_ptr<tagThumbnailPicture> picture) {
    // Returning here without asking for another item also ends the old chain, which would
    // otherwise run beside the new one.
    if (!picture || picture->generation != m_generation || picture->index < 0 ||
        picture->index >= static_cast<int>(m_files.size())) {
        return false;
    }
    CFileItem& item = *m_files[static_cast<std::size_t>(picture->index)];
    if (item.name != picture->name) {
        return false;  // a picture belongs to the item with exactly its name
    }
    // A design that could not be read keeps its placeholder picture, and the request below still
    // goes out, so one such file does not hold up those after it.
    if (picture->read && m_embView) {
        const int image = m_embView->AddThumbnailImage(*picture);
        if (image >= 0) {
            // The item keeps the image even when it has no row now, so a later FillList shows it
            // at once.
            item.imageIndex = image;
            const int row = RowOfFileItem(picture->index);
            if (row >= 0) {
                SetRowImage(row, image);
            }
        }
    }
    if (m_embView) {
        m_embView->PostMakeThumbnail(m_generation, picture->index + 1);
    }
    return true;
}
