#pragma once

// The hoop gallery of the main frame.
class IHoopGallery {
public:
    virtual ~IHoopGallery() = default;

    // Selects the gallery item of the active document's hoop, or none when the machine's hoop
    // list lacks it.
    virtual void SelectHoopGalleryItem() = 0;
};
