/*
 * Recolours the docking panes and the status bar, either from a given look or back to the
 * toolkit's defaults. Both functions change the dock art first, then the managed window's
 * background, and then call Update, so that the new layout and drawing use the finished art. The
 * status bar is handled separately and may be null.
 */
#include "Brodaline/app/wx/PaneLookArt.h"

#include <wx/aui/aui.h>
#include <wx/settings.h>
#include <wx/statusbr.h>

#include "Brodaline/app/wx/colours/WxColour.h"

void ApplyPaneLook(wxAuiManager& panes, wxStatusBar* bar, const PaneLook& look) {
    if (wxAuiDockArt* art = panes.GetArtProvider()) {
        // Ten art colours come from eight look values: the sash takes the background colour, so it
        // blends into the area, and the gripper takes the border colour.
        const std::pair<int, std::uint32_t> colours[] = {
            {wxAUI_DOCKART_BACKGROUND_COLOUR, look.background},
            {wxAUI_DOCKART_SASH_COLOUR, look.background},
            {wxAUI_DOCKART_BORDER_COLOUR, look.border},
            {wxAUI_DOCKART_GRIPPER_COLOUR, look.border},
            {wxAUI_DOCKART_ACTIVE_CAPTION_COLOUR, look.activeCaption},
            {wxAUI_DOCKART_ACTIVE_CAPTION_GRADIENT_COLOUR, look.activeCaptionGradient},
            {wxAUI_DOCKART_ACTIVE_CAPTION_TEXT_COLOUR, look.activeCaptionText},
            {wxAUI_DOCKART_INACTIVE_CAPTION_COLOUR, look.inactiveCaption},
            {wxAUI_DOCKART_INACTIVE_CAPTION_GRADIENT_COLOUR, look.inactiveCaptionGradient},
            {wxAUI_DOCKART_INACTIVE_CAPTION_TEXT_COLOUR, look.inactiveCaptionText},
        };
        for (const auto& [which, rgb] : colours) {
            art->SetColour(which, Rgb(rgb));
        }
        art->SetMetric(wxAUI_DOCKART_GRADIENT_TYPE, wxAUI_GRADIENT_VERTICAL);
        wxFont caption = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
        // Changes this copy of the font; the system's GUI font stays as it is.
        caption.SetWeight(look.boldCaption ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
        art->SetFont(wxAUI_DOCKART_CAPTION_FONT, caption);
        if (panes.GetManagedWindow()) {
            panes.GetManagedWindow()->SetBackgroundColour(Rgb(look.background));
            panes.Update();
            panes.GetManagedWindow()->Refresh();
        }
    }
    if (bar) {
        bar->SetBackgroundColour(Rgb(look.statusBar));
        bar->SetForegroundColour(Rgb(look.statusText));
        bar->Refresh();
    }
}

void ApplyToolkitPaneLook(wxAuiManager& panes, wxStatusBar* bar) {
    // The manager takes ownership of the new art and deletes the old one, so the colours, gradient
    // and caption font set by ApplyPaneLook go with it.
    panes.SetArtProvider(new wxAuiDefaultDockArt);
    if (wxWindow* area = panes.GetManagedWindow()) {
        // A null colour removes the window's own setting and lets the theme's default show again.
        area->SetBackgroundColour(wxNullColour);
        panes.Update();
        area->Refresh();
    }
    if (bar) {
        bar->SetBackgroundColour(wxNullColour);
        bar->SetForegroundColour(wxNullColour);
        bar->Refresh();
    }
}
