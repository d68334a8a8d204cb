#pragma once

class wxDialog;
class wxString;
class wxWindow;

// Loads one of the colour dialogs' embedded templates into the dialog object (the templates
// are registered on first use). False when the template is missing.
bool LoadColourDialogTemplate(wxDialog* dialog, wxWindow* parent, const wxString& name);
// Registers the colour dialogs' templates, once.
void InitColourDialogTemplates();
