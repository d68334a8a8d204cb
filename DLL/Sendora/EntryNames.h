#pragma once

// The transfer library keeps the names of PC and drive entries as the platform layer's entry
// texts: each turns back into its own bytes.
#include "platform/EntryNames.h"

using platform::EntryNameBytes;
using platform::EntryNameText;
using platform::ShownEntryName;
