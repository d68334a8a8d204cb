/*
 * Starts the wxWidgets application and shows one 1024 by 768 main frame window.
 */
#include <wx/wx.h>

class CBrodalineApp : public wxApp {
public:
    bool OnInit() override {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Brodaline", wxDefaultPosition, wxSize(1024, 768));
        frame->Show();
        return true;
    }
};

wxIMPLEMENT_APP(CBrodalineApp);
