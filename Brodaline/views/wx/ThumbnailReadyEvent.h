#pragma once

#include <memory>

#include <wx/event.h>

#include "Brodaline/views/ThumbnailPicture.h"

// A picture from the thumbnail worker, queued to the design file list from the worker
// thread; the event owns the picture until the list takes it.
class CThumbnailReadyEvent : public wxEvent {
public:
    CThumbnailReadyEvent(wxEventType type = wxEVT_NULL, std::unique_ptr<tagThumbnailPicture> picture = nullptr)
        : wxEvent(0, type), m_picture(std::move(picture)) {}

    std::unique_ptr<tagThumbnailPicture> TakePicture() { return std::move(m_picture); }
    wxEvent* Clone() const override {
        return new CThumbnailReadyEvent(GetEventType(),
                                        m_picture ? std::make_unique<tagThumbnailPicture>(*m_picture) : nullptr);
    }

private:
    std::unique_ptr<tagThumbnailPicture> m_picture;
};

wxDECLARE_EVENT(EVT_THUMBNAIL_READY, CThumbnailReadyEvent);
