// Device changes in a build without a display: there is no window to tell.
#include "DLL/Corvlink/DeviceDelivery.h"

bool CanDeliverDeviceChanges() {
    return false;
}

void DeliverDeviceChange(void* /*window*/, int /*change*/) {}
