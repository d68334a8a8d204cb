/*
 * Builds the About box from its XRC template, which needs the resources initialised first, then
 * sets the program icon and fits and centres the box.
 */
#include "Brodaline/app/wx/AboutDlg.h"

#include <wx/statbmp.h>
#include <wx/xrc/xmlres.h>

#include "Brodaline/res/wx/ResPictures.h"
#include "Brodaline/res/wx/ResXrc.h"

CAboutDlg::CAboutDlg(wxWindow* parent) {
    InitBrodalineResources();
    wxXmlResource::Get()->LoadDialog(this, parent, "IDD_ABOUTBOX");
    if (auto* icon = XRCCTRL(*this, "IDR_MAINFRAME", wxStaticBitmap)) {
        icon->SetBitmap(ProgramIcon());
    }
    SetIcons(wxIconBundle(ProgramIcon().GetIcon(wxSize(32, 32))));
    Fit();
    CentreOnParent();
}
