#include "Brodaline/res/wx/ResXrc.h"

#include <wx/xrc/xmlres.h>

void InitBrodalineXrcTemplates();

void InitBrodalineResources() {
    static const bool done = [] {
        wxXmlResource::Get()->InitAllHandlers();
        InitBrodalineXrcTemplates();
        return true;
    }();
    (void)done;
}
