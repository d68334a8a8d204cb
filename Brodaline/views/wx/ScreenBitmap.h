#pragma once

#include <memory>

class CRasterCanvas;
class wxDC;

// A window's picture of its frame in the screen's own pixel format, kept from paint to paint
// and made again only when the frame's size changes. Each paint writes the frame into it once
// and hands it to the window's drawing context, so a steady paint allocates nothing.
class CScreenBitmap {
public:
    CScreenBitmap();
    ~CScreenBitmap();
    CScreenBitmap(const CScreenBitmap&) = delete;
    CScreenBitmap& operator=(const CScreenBitmap&) = delete;

    // Draws the frame at the client's origin.
    void Draw(wxDC& dc, const CRasterCanvas& frame);

    // How often the picture was made, for the tests of its reuse.
    int m_builds = 0;

private:
    struct Surface;
    bool Fit(int width, int height);
    void Write(const CRasterCanvas& frame);

    std::unique_ptr<Surface> m_surface;
};
