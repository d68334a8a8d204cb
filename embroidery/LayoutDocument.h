#pragma once

class CEmbCtrl;
class IEditViewBackground;
class IHoopGallery;

// What the layout controller's owners and the undo history need of the layout document.
class ILayoutDocument {
public:
    virtual ~ILayoutDocument() = default;

    // The placed designs.
    virtual CEmbCtrl& GetLayout() = 0;

    // The hoop code 0..49 of the layout.
    virtual int GetHoopCode() const = 0;
    // Chooses another hoop: false without effect for a code above 49, the current code, or a
    // layout that does not fit the hoop; on success the hoop's extents become the layout
    // controller's hoop area and limits.
    virtual bool ChangeHoop(int hoopCode) = 0;

    // The user chose the view background colour himself.
    virtual bool HasUserBackground() const = 0;

    virtual void SetModifiedFlag(bool modified) = 0;

    // The main frame's active edit view; null when the document has no view or the frame has
    // no active view.
    virtual IEditViewBackground* GetActiveEditView() = 0;

    // The main frame's hoop gallery; null when there is no main frame.
    virtual IHoopGallery* GetHoopGallery() = 0;
};
