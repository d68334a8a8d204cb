#pragma once

#include <wx/event.h>

#include "Brodaline/views/ChosenFile.h"

// The design file list's message to the select view that a design file was chosen. The
// event owns the record: a later choice cannot change or free what an earlier one carries.
class CDesignChosenEvent : public wxEvent {
public:
    CDesignChosenEvent(wxEventType type = wxEVT_NULL, tagChosenFile file = {})
        : wxEvent(0, type), m_file(std::move(file)) {}

    const tagChosenFile& GetFile() const { return m_file; }
    wxEvent* Clone() const override { return new CDesignChosenEvent(*this); }

private:
    tagChosenFile m_file;
};

wxDECLARE_EVENT(EVT_DESIGN_FILE_CHOSEN, CDesignChosenEvent);
