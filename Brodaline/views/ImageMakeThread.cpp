/*
 * Draws thumbnails on a worker thread, fed through a slot that holds one job. HandOver fills the
 * slot and wakes the thread, DoWork empties it, and Draw reports the picture if its generation is
 * still current. One lock covers the slot and the reporting, while the generation is atomic and
 * can change during a drawing.
 */
#include "Brodaline/views/ImageMakeThread.h"

#include "Brodaline/views/FolderPath.h"
#include "Brodaline/views/ThumbnailDraw.h"
#include "embroidery/EmbData.h"
#include "embroidery/EmbFile.h"

CImageMakeThread::~CImageMakeThread() {
    // A class that overrides ReadDesign must stop the thread in its own destructor, since its part
    // is already gone here.
    StopAndWait();
}

void CImageMakeThread::SetReport(Report report) {
    std::lock_guard lock(m_lock);
    m_report = std::move(report);
    m_sendResults = static_cast<bool>(m_report);
}

void CImageMakeThread::StopReports() {
    // Draw reports under this lock too, so this waits for a report in progress and none can
    // follow.
    std::lock_guard lock(m_lock);
    m_sendResults = false;
    m_slot.reset();
}

void CImageMakeThread::StopAndWait() {
    StopReports();
    Stop();
}

void CImageMakeThread::HandOver(tagThumbnailJob job) {
    {
        std::lock_guard lock(m_lock);
        m_slot = std::move(job);
    }
    SignalWork();
}

std::optional<tagThumbnailJob> CImageMakeThread::TakeJob() {
    std::lock_guard lock(m_lock);
    std::optional<tagThumbnailJob> job = std::move(m_slot);
    // Moving from an optional leaves it holding a value, so without the reset the same job would
    // be taken again.
    m_slot.reset();
    return job;
}

bool CImageMakeThread::IsCurrent(const tagThumbnailJob& job) const {
    return job.generation == m_generation.load() && !StopRequested();
}

void CImageMakeThread::DoWork() {
    while (std::optional<tagThumbnailJob> job = TakeJob()) {
        if (IsCurrent(*job)) {
            Draw(*job);
        }
    }
}

bool CImageMakeThread::ReadDesign(const std::filesystem::path& path, CEmbData& design, int& fileType) {
    CEmbFile file;
    if (CEmbFile::GetFileType(path) == EMB_FILE_OVK || !file.ReadFile(path, &design)) {
        return false;
    }
    fileType = file.m_fileType;
    return true;
}

void CImageMakeThread::Draw(const tagThumbnailJob& job) {
    auto picture = std::make_unique<tagThumbnailPicture>();
    picture->generation = job.generation;
    picture->index = job.index;
    picture->name = job.name;
    CEmbData design;
    int fileType = -1;
    // An unreadable design is still reported, with only its generation, index and name filled in
    // here.
    if (ReadDesign(folderpath::ToPath(folderpath::Join(job.folder, job.name)), design, fileType)) {
        design.RecalcExtents();
        if (!DrawThumbnailPicture(design, fileType, job, *picture)) {
            return;  // nothing is reported: this fill's chain ends here
        }
    }
    if (!IsCurrent(job)) {
        return;  // the list moved on while the design was drawn
    }
    std::lock_guard lock(m_lock);
    if (m_sendResults) {
        // Runs with m_lock held, so the report function must not call HandOver or SetReport, which
        // would lock it again.
        m_report(std::move(picture));
    }
}
