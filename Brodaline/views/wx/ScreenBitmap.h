#pragma once

#include <cstdint>
#include <memory>

class CRasterCanvas;
class wxDC;

// A window's picture of its frame in the screen's own pixel format, kept from paint to paint
// and made again only when the frame's size changes. Each paint writes the frame into it (not
// again while the frame is the one last written) and hands it to the window's drawing context,
// so a steady paint allocates nothing. The picture is made as the window's drawing surface
// wants it for an upload (in memory the display server shares, where it can), so the hand-over
// copies nothing more on our side.
class CScreenBitmap {
public:
    CScreenBitmap();
    ~CScreenBitmap();
    CScreenBitmap(const CScreenBitmap&) = delete;
    CScreenBitmap& operator=(const CScreenBitmap&) = delete;

    // Draws the frame at the client's origin. version names the frame's pixels: a frame at the
    // same address, of the same size and version as the one last written, is not written again.
    void Draw(wxDC& dc, const CRasterCanvas& frame, std::uint64_t version);

    // How often the picture was made and how often a frame was written into it, for the tests
    // of its reuse.
    int m_builds = 0;
    int m_writes = 0;

private:
    struct Surface;
    bool Fit(void* cairoContext, int width, int height);
    void Write(const CRasterCanvas& frame, std::uint64_t version);

    std::unique_ptr<Surface> m_surface;
};
