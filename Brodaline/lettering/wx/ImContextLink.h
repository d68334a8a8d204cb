#pragma once

#include <functional>
#include <memory>

class wxWindow;
class wxWindowCreateEvent;

// A key press that went to an input method, kept so that another input method can be given it.
using ImKeyPress = std::shared_ptr<void>;

// The link to the input method context that the toolkit keeps for a window drawn by the program
// itself: it tells when a composition starts there, keeps the last key press that may have gone
// to the input method, and ends the window's composition. The toolkit's functions are looked up
// where the program runs (the build has no GTK headers); without them the link does nothing.
class CImContextLink {
public:
    CImContextLink(wxWindow& window, std::function<void()> compositionStarted);
    ~CImContextLink();
    CImContextLink(const CImContextLink&) = delete;
    CImContextLink& operator=(const CImContextLink&) = delete;

    // Called by the window's key-down handler for a key it passes on: the input method may take it.
    void KeepKeyPress();
    // The key that started a composition: the one the input method is filtering now, else the
    // last one kept (an input method that answers later starts its composition after the key).
    ImKeyPress StartKey() const;
    // Ends the window's composition without committing its text.
    void EndComposition();

    // Gives a kept key press to the input method of another window, where a composition starts
    // again with it; false when that input method did not take it.
    static bool GiveKeyPress(wxWindow& target, const ImKeyPress& key);

private:
    void OnCreate(wxWindowCreateEvent& event);
    void Connect();
    static void OnPreeditStart(void* context, void* link);

    wxWindow& m_window;
    void* m_context = nullptr;
    unsigned long m_handler = 0;
    std::function<void()> m_started;
    ImKeyPress m_lastKey;
};
