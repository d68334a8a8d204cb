#pragma once

// Hands a device change to a window of the host (a wxWindow*) as the event CorvlinkApi.h
// describes; called on the watcher's thread. CanDeliverDeviceChanges is false in a build
// without a display, where nothing can be delivered.
bool CanDeliverDeviceChanges();
void DeliverDeviceChange(void* window, int change);
