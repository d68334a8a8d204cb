/*
 * Strips the tooltips from a whole window tree, remembering each text, and puts them back on
 * destruction.
 */
#include "DLL/Sendora/wx/ToolTipPause.h"

#include <wx/tooltip.h>
#include <wx/window.h>

CToolTipPause::CToolTipPause(wxWindow* window) {
    if (wxWindow* top = window ? wxGetTopLevelParent(window) : nullptr) {
        Take(top);
    }
}

CToolTipPause::~CToolTipPause() {
    for (auto it = m_kept.rbegin(); it != m_kept.rend(); ++it) {
        // A window destroyed meanwhile reads as null here, and one given a new tooltip keeps it.
        if (wxWindow* window = it->window.get(); window && !window->GetToolTip()) {
            window->SetToolTip(it->text);
        }
    }
}

void CToolTipPause::Take(wxWindow* window) {
    if (const wxToolTip* tip = window->GetToolTip()) {
        // The text is copied first, since UnsetToolTip deletes the tip.
        m_kept.push_back({window, tip->GetTip()});
        window->UnsetToolTip();  // also hides the tooltip when it shows
    }
    for (wxWindow* child : window->GetChildren()) {
        if (!child->IsTopLevel()) {
            Take(child);
        }
    }
}
