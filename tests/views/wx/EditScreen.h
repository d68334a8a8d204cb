/*
 * Builds a shown, settled edit window for GUI tests, so a test can start clicking as soon as the
 * constructor returns. The view works on the fake document and frame held by the screen, and
 * designs enter through the document's layout. After changing the layout, a test sets
 * m_listRefresh and calls the view's OnUpdate, as the constructor does. A Delete command reaches
 * the frame, which passes it back to the screen through m_delete.
 */
#pragma once

// A test frame of the edit screen: the edit view over a 110 x 110 mm hoop with three box
// designs (and, when asked, three converted shapes), optionally the Design List pane beside it,
// over a fake document and frame whose Delete command deletes the selection.

#include <functional>
#include <memory>
#include <vector>

#include <wx/frame.h>
#include <wx/sizer.h>

#include "Brodaline/views/wx/DesignListCtrl.h"
#include "Brodaline/views/wx/DesignListPane.h"
#include "Brodaline/views/wx/EmbEditView.h"
#include "embroidery/ColorCharts.h"
#include "tests/embroidery/LayoutBuilder.h"
#include "tests/support/wx/GuiTest.h"
#include "tests/views/ConvertedDesigns.h"
#include "tests/views/EditViewFakes.h"

namespace edittest {

// The frame's Delete command: the selected designs go, with their undo record.
class DeletingFrame : public FakeEditFrame {
public:
    void OnDeleteDesigns() override {
        FakeEditFrame::OnDeleteDesigns();
        // Calling an empty std::function throws, so a frame without a callback does only the base
        // class's part.
        if (m_delete) {
            m_delete();
        }
    }
    std::function<void()> m_delete;
};

// The first chart row whose three channels are all above 220 (221 counts, 220 does not), or row 0
// when there is none.
inline int LightChartIndex() {
    for (int i = 0; i < LAYER_COLOR_CHART_ROWS; ++i) {
        const tagColorData& c = g_layerColorChart[i];
        if (c.m_red > 220 && c.m_green > 220 && c.m_blue > 220) {
            return i;
        }
    }
    return 0;
}

// A top-level window holding the edit view over a 110 x 110 mm hoop with three designs.
class EditScreen {
public:
    explicit EditScreen(bool shapes = false, bool withList = false) : doc(0) {
        frameWindow = new wxFrame(nullptr, wxID_ANY, "Edit screen", wxPoint(30, 30), wxSize(withList ? 1000 : 900, 700));
        view = new CEmbEditView(frameWindow, tagEditViewSettings{100, GRID_MODE_SOLID, true, 0});
        auto* sizer = new wxBoxSizer(wxHORIZONTAL);
        sizer->Add(view, 1, wxEXPAND);
        if (withList) {
            pane = new CDesignListPane(frameWindow, &frame);
            pane->SetMinSize(wxSize(250, -1));
            // Proportion 0 keeps the pane at its own width while the view, with proportion 1,
            // takes the rest.
            sizer->Add(pane, 0, wxEXPAND);
            list = pane->GetList();
            view->LinkDesignList(list);
        }
        frameWindow->SetSizer(sizer);
        doc.m_view = &view->Model();
        // The callback holds this screen's address, so the screen must stay where it was built.
        frame.m_delete = [this] { DeleteSelected(); };
        a = Add(300, 240, -280, 150, 5);
        b = Add(360, 180, 180, 200, 12);
        c = Add(240, 300, 50, -250, 30);
        if (shapes) {
            AddShape(ORD_SHAPE_SPIRAL, BUILTIN_STITCH_STRAIGHT, 60, -30, 120);
            AddShape(ORD_SHAPE_STAR, BUILTIN_STITCH_ZIGZAG, 20, -280, -230);
            AddShape(ORD_SHAPE_CIRCLE, BUILTIN_STITCH_TRIPLE, 41, 300, -200);
        }
        view->Attach(&doc, &frame);
        guitest::ShowAndWait(frameWindow);
        view->OnInitialUpdate();
        doc.m_listRefresh = LIST_REFRESH_ALL;
        view->OnUpdate();
        guitest::Pump(100);
    }
    // Destroy only schedules a top-level window for deletion. Pumping lets that happen while doc
    // and frame, which the view was attached to, are still alive, since members go after this
    // body.
    ~EditScreen() {
        frameWindow->Destroy();
        guitest::Pump(50);
    }

    // The layout takes the raw pointer over, and the returned one is only for reference: it must
    // not be used once DeleteSelected has removed the design.
    CEmbData* Add(int w, int h, int x, int y, int color) {
        CEmbData* d = layouttest::MakeBoxDesign(w, h, x, y, color, 3000).release();
        doc.m_layout.Append(d);
        return d;
    }
    void AddShape(int type, int stitch, int color, int x, int y) {
        std::unique_ptr<CEmbData> d = viewtest::MakeShapeDesign(type, stitch, color, x, y);
        // On null the assertion records a failure and leaves this function, so no null node enters
        // the layout.
        ASSERT_TRUE(d);
        doc.m_layout.Append(d.release());
    }
    void DeleteSelected() {
        auto& nodes = doc.m_layout.m_nodes;
        // erase returns the following node, so the iterator advances by itself only past a node
        // that stays. With a and b selected, erasing a lands on b, which is checked next.
        for (auto it = nodes.begin(); it != nodes.end();) {
            if ((*it)->m_selected) {
                // Cleared before the delete, so the layout is not left pointing at a freed design.
                if (doc.m_layout.m_current == *it) {
                    doc.m_layout.m_current = nullptr;
                }
                delete *it;
                it = nodes.erase(it);
            } else {
                ++it;
            }
        }
        doc.m_undo.Push(UNDO_DELETE);
        doc.SetModifiedFlag(true);
        doc.m_listRefresh = LIST_REFRESH_ALL;
        view->OnUpdate();
    }
    wxPoint At(const CEmbNode* node) const {
        const ViewPoint p = view->Model().DesignToClient(static_cast<int>(node->m_posX), static_cast<int>(node->m_posY));
        return {p.x, p.y};
    }
    wxPoint At(int x, int y) const {
        const ViewPoint p = view->Model().DesignToClient(x, y);
        return {p.x, p.y};
    }

    FakeEditDocument doc;
    DeletingFrame frame;
    wxFrame* frameWindow = nullptr;
    CEmbEditView* view = nullptr;
    CDesignListPane* pane = nullptr;
    CDesignListCtrl* list = nullptr;
    CEmbData* a = nullptr;
    CEmbData* b = nullptr;
    CEmbData* c = nullptr;
};

} // namespace edittest
