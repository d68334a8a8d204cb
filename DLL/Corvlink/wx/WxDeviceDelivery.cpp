// Device changes posted to a window of the host as wxThreadEvents.
#include <wx/event.h>
#include <wx/window.h>

#include "DLL/Corvlink/CorvlinkApi.h"
#include "DLL/Corvlink/DeviceDelivery.h"

bool CanDeliverDeviceChanges() {
    return true;
}

void DeliverDeviceChange(void* window, int change) {
    auto* event = new wxThreadEvent(wxEVT_THREAD, CORVLINK_DEVICE_CHANGE_ID);
    event->SetInt(change);
    event->SetExtraLong(CORVLINK_DEVICE_TYPE_INTERFACE);
    wxQueueEvent(static_cast<wxWindow*>(window), event);
}
