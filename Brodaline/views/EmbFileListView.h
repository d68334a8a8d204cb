#pragma once

#include "Brodaline/views/ChosenFile.h"
#include "Brodaline/views/FileListView.h"
#include "Brodaline/views/ThumbnailPicture.h"

// What the design file list model needs of its window besides the rows: the pictures, the
// posted thumbnail requests and the chosen file's message.
class IEmbFileListView : public IFileListView {
public:
    // Starts a new set of pictures of this size whose first ten are the frame pictures of
    // the given id (321, or 322 in the Attribute view); false when they cannot be made.
    virtual bool ResetImages(int frameBitmapId, int width, int height) = 0;
    // Adds the thumbnail made of a picture; its image index, -1 when it could not be made.
    virtual int AddThumbnailImage(const tagThumbnailPicture& picture) = 0;
    // Calls OnMakeThumbnail(generation, index) on a later turn of the event loop.
    virtual void PostMakeThumbnail(unsigned generation, int index) = 0;
    // Posts the chosen design file to the select view; the message owns the record.
    virtual void PostDesignChosen(tagChosenFile file) = 0;
};
