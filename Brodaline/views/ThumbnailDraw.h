#pragma once

#include "Brodaline/views/ThumbnailJob.h"
#include "Brodaline/views/ThumbnailPicture.h"

class CEmbData;

// Draws one design into the picture of its thumbnail (any thread): the design at zoom 45,
// centred, on white, or on grey 0xB4B4B4 when all its colours are light. The picture shows
// the design's hoop, or in Large mode the design itself with at least 28 by 28 mm (40 by
// 40 mm when the hoop is not known). Also fills the Attribute view's facts. False when the
// picture could not be made.
bool DrawThumbnailPicture(const CEmbData& design, int fileType, const tagThumbnailJob& job,
                          tagThumbnailPicture& picture);
