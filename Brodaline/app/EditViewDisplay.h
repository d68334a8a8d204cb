#pragma once

// What the view commands change on the edit view: its zoom, the fit of the hoop to the window,
// the grid and the centre lines. Each getter answers with what the view shows now; the commands
// compare with it before they change anything or store a setting.
class IEditViewDisplay {
public:
    virtual ~IEditViewDisplay() = default;

    // The zoom in percent; SetZoom keeps it within 10..200.
    virtual int GetZoom() const = 0;
    virtual void SetZoom(int percent) = 0;
    // The zoom at which the hoop fills the window.
    virtual void FitToWindow(int hoopCode) = 0;

    virtual bool GetCenterLine() const = 0;
    virtual void SetCenterLine(bool shown) = 0;
    // 0 solid, 1 dotted, 2 hidden.
    virtual int GetGridMode() const = 0;
    virtual void SetGridMode(int mode) = 0;
    // The distance between grid lines, 0.1 mm.
    virtual int GetGridInterval() const = 0;
    virtual void SetGridInterval(int interval) = 0;
};
