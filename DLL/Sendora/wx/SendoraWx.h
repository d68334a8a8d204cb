#pragma once

#include <cstdint>

#include <wx/string.h>

#include "platform/MessageService.h"
#include "DLL/Sendora/wx/SendoraMessageService.h"

class wxDialog;
class wxMenu;
class wxWindow;
class wxXmlResource;

// The library's own wx resources inside the host's application: its dialog templates, kept
// apart from the host's, its texts as wx strings, and its message boxes.

// The library's built-in dialog templates (made on first use, on the UI thread).
wxXmlResource& SendoraXrc();
// Creates a dialog from one of the library's templates, the language module's while it
// carries one; false when it cannot be created.
bool LoadSendoraDialog(wxDialog* dialog, wxWindow* parent, const char* name);
// A menu of the library's templates, the language module's first; null when there is none.
wxMenu* LoadSendoraMenu(const char* name);

// A text of the library's string table.
wxString SendoraText(std::uint32_t id);

// The export's result for a modal result: IDOK (1) and IDCANCEL (2) for wx's OK and Cancel.
int DialogResultOf(int modalResult);

// For the length of an export: the library's message boxes are shown through wx, owned by
// `owner`; the service in force before comes back at the end.
class CSendoraMessageScope {
public:
    explicit CSendoraMessageScope(wxWindow* owner);
    ~CSendoraMessageScope();
    CSendoraMessageScope(const CSendoraMessageScope&) = delete;
    CSendoraMessageScope& operator=(const CSendoraMessageScope&) = delete;

    // Shows a message through the current service, owned by `owner` while an export's wx
    // service is the current one.
    static platform::MessageResult ShowOwned(wxWindow* owner, const wxString& text, std::uint32_t captionId,
                                             platform::MessageIcon icon,
                                             platform::MessageButtons buttons = platform::MessageButtons::Ok);

    // For the length of a dialog's run: the library's message boxes are owned by the dialog.
    class Owner {
    public:
        explicit Owner(wxWindow* owner);
        ~Owner();
        Owner(const Owner&) = delete;
        Owner& operator=(const Owner&) = delete;

    private:
        wxWindow* m_previous = nullptr;
    };

private:
    CSendoraMessageService m_service;
    wxWindow* m_owner;
    platform::MessageService* m_previous;
    CSendoraMessageScope* m_outer;
};
