/*
 * Runs the two colour commands as modal dialogs. RunColorsCommand has the model prepared from the
 * host's layout, shows the dialog on that model and lets FinishColorsCommand settle the outcome.
 * The custom colour command needs neither model nor host.
 */
#include "Brodaline/app/wx/colours/ColorsCommandRunner.h"

#include "Brodaline/app/ColorChangeModel.h"
#include "Brodaline/app/ColorsCommand.h"
#include "Brodaline/app/wx/colours/ColorChangeDialog.h"
#include "Brodaline/app/wx/colours/CustomColorDialog.h"
#include "Brodaline/res/BrodalineTexts.h"

bool RunColorsCommand(wxWindow* parent, IColorChangeHost& host) {
    CColorChangeModel model;
    switch (StartColorsCommand(host.GetLayout(), model)) {
    case ColorsCommandStart::NothingSelected:
        return false;
    case ColorsCommandStart::SeveralSelected:
        ShowResMessage(IDS_MULTIPLE_COLOR_CHANGE, IDS_CONFIRM, platform::MessageIcon::Information);
        return false;
    case ColorsCommandStart::Ready:
        break;
    }
    CColorChangeDialog dialog(parent, model, &host);
    const bool ok = dialog.ShowModal() == wxID_OK;
    // Called after Cancel too, with ok false; its answer becomes the command's result.
    return FinishColorsCommand(host, model, ok);
}

void RunCustomColorCommand(wxWindow* parent) {
    CCustomColorDialog dialog(parent, nullptr);
    dialog.ShowModal();
}
