#include "tests/support/wx/GuiTest.h"

#include <cstdlib>
#include <filesystem>
#include <thread>

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/dcclient.h>
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/window.h>

namespace guitest {

namespace {

void PumpOnce() {
    wxTheApp->ProcessPendingEvents();
    while (wxTheApp->Pending()) {
        wxTheApp->Dispatch();
    }
    wxTheApp->ProcessIdle();
    wxTheApp->ProcessPendingEvents();
}

wxPoint ToScreen(wxWindow* window, const wxPoint& at) {
    return window->ClientToScreen(at);
}

} // namespace

void Pump(int ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    do {
        PumpOnce();
        if (ms > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    } while (std::chrono::steady_clock::now() < end);
}

bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= end) {
            return done();
        }
        PumpOnce();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

void ShowAndWait(wxWindow* topLevel) {
    topLevel->Show();
    topLevel->Raise();
    topLevel->SetFocus();
    WaitFor([&] { return topLevel->IsShownOnScreen(); });
    Pump(150);  // the window manager-less X server maps and exposes asynchronously
}

void MoveMouse(wxWindow* window, const wxPoint& to) {
    wxUIActionSimulator sim;
    sim.MouseMove(ToScreen(window, to));
    Pump(30);
}

void Click(wxWindow* window, const wxPoint& at) {
    wxUIActionSimulator sim;
    sim.MouseMove(ToScreen(window, at));
    Pump(30);
    sim.MouseClick();
    Pump(50);
}

void DoubleClick(wxWindow* window, const wxPoint& at) {
    wxUIActionSimulator sim;
    sim.MouseMove(ToScreen(window, at));
    Pump(30);
    sim.MouseDblClick();
    Pump(50);
}

void Drag(wxWindow* window, const wxPoint& from, const wxPoint& to, int keyModifiers) {
    wxUIActionSimulator sim;
    if (keyModifiers & wxMOD_CONTROL) sim.KeyDown(WXK_CONTROL);
    if (keyModifiers & wxMOD_SHIFT) sim.KeyDown(WXK_SHIFT);
    sim.MouseMove(ToScreen(window, from));
    Pump(30);
    sim.MouseDown();
    Pump(30);
    constexpr int steps = 8;
    for (int i = 1; i <= steps; ++i) {
        const wxPoint p(from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps);
        sim.MouseMove(ToScreen(window, p));
        Pump(20);
    }
    sim.MouseUp();
    if (keyModifiers & wxMOD_SHIFT) sim.KeyUp(WXK_SHIFT);
    if (keyModifiers & wxMOD_CONTROL) sim.KeyUp(WXK_CONTROL);
    Pump(50);
}

void Key(int keyCode, int modifiers) {
    wxUIActionSimulator sim;
    sim.Char(keyCode, modifiers);
    Pump(30);
}

void Type(const std::string& text) {
    wxUIActionSimulator sim;
    sim.Text(text.c_str());
    Pump(30);
}

std::string ScreenshotDir() {
    const char* env = std::getenv("BRODALINE_SCREENSHOT_DIR");
    std::filesystem::path dir = env && *env ? std::filesystem::path(env) : std::filesystem::path("screenshots");
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    return dir.string();
}

wxImage GrabWindow(wxWindow* window) {
    window->Update();
    // From the window itself: a screen DC on this platform keeps showing what it showed when
    // it was first read, so later screenshots would show an old picture.
    const wxSize size = window->GetClientSize();
    wxBitmap bitmap(size.x, size.y);
    {
        wxClientDC client(window);
        wxMemoryDC memory(bitmap);
        memory.Blit(0, 0, size.x, size.y, &client, 0, 0);
    }
    return bitmap.ConvertToImage();
}

bool SaveScreenshot(wxWindow* window, const std::string& name) {
    Pump(50);
    const wxImage image = GrabWindow(window);
    static bool handlers = (wxInitAllImageHandlers(), true);
    (void)handlers;
    const std::string path = (std::filesystem::path(ScreenshotDir()) / (name + ".png")).string();
    return image.SaveFile(path, wxBITMAP_TYPE_PNG);
}

} // namespace guitest
