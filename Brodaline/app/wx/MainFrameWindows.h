#pragma once

#include "Brodaline/app/FrameCommandWindows.h"

class CMainFrame;

// The frame's commands' way to its windows: the ribbon's edit boxes and hoop gallery, the colour
// dialogs and the desktop's browser, each owned by the main frame.
class CMainFrameWindows : public IFrameCommandWindows {
public:
    explicit CMainFrameWindows(CMainFrame& frame) : m_frame(frame) {}

    std::u16string GetEditText(int commandId) const override;
    void SetEditText(int commandId, std::u16string_view text) override;
    int GetHoopGallerySelection() const override;
    std::optional<std::uint32_t> ChooseHoopAreaColor(std::uint32_t start) override;
    void RunColorsDialog(IColorChangeHost& host) override;
    void RunCustomColorDialog() override;
    bool OpenWebAddress(std::u16string_view address) override;

private:
    CMainFrame& m_frame;
};
