#pragma once

// What the main frame's commands of the design-select screen change on that screen's file list.
class IDesignSelectCommands {
public:
    virtual ~IDesignSelectCommands() = default;

    // The Design command: the list's last folder again.
    virtual void ReenterLastFolder() = 0;
    // Up: the parent folder; false when there is none.
    virtual bool FolderUp() = 0;
    // Hoops: the list grouped by hoop.
    virtual bool IsGroupedByHoop() const = 0;
    virtual void SetGroupByHoop(bool on) = 0;
    // Next and Previous: the next (or previous) hoop page that holds designs, or all pages.
    virtual void StepHoopPage(bool next) = 0;
    // Large and Information: the list keeps its scroll position at the same fraction.
    virtual bool IsLargeThumbnails() const = 0;
    virtual void SetLargeThumbnails(bool large) = 0;
    virtual bool IsShowingAttributes() const = 0;
    virtual void SetShowAttributes(bool show) = 0;
};
