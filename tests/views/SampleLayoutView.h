#pragma once

// The edit view's model over the sample layout (tests/embroidery/SampleLayout.h) in a client of
// a given size, at a zoom, scrolled so that a given point of the scroll area (in thousandths of
// it) is at the client's centre.

#include "Brodaline/views/EmbEditViewModel.h"
#include "tests/embroidery/SampleLayout.h"
#include "tests/views/EditViewFakes.h"

namespace layouttest {

struct SampleLayoutView {
    explicit SampleLayoutView(ViewSize client, int zoom, ViewPoint centreInThousandths = {500, 500},
                              const CLoMetricMapping& mapping = CLoMetricMapping())
        : view(tagEditViewSettings{100, GRID_MODE_SOLID, true, 1}, mapping) {
        doc.m_view = &view;
        view.SetWindow(&window);
        view.Attach(&doc, &frame);
        window.m_client = client;
        view.UpdateBufferSize(client);
        view.OnInitialUpdate();
        doc.m_layout.SetHoopExtents(kSampleHoop);
        view.m_hoop = kSampleHoop;
        for (auto& design : SampleDesigns()) {
            nodes.push_back(design.get());
            doc.m_layout.Append(design.release());
        }
        view.m_zoom = zoom;
        view.UpdateScrollSizes();
        view.OnScrollTo({static_cast<int>(static_cast<long long>(view.m_scrollSize.cx) * centreInThousandths.x / 1000) -
                             client.cx / 2,
                         static_cast<int>(static_cast<long long>(view.m_scrollSize.cy) * centreInThousandths.y / 1000) -
                             client.cy / 2});
        view.OnUpdate();
    }

    // Selects the designs of the given indices, the first of them the current one.
    void Select(std::initializer_list<int> indices) {
        for (int i : indices) {
            nodes[static_cast<std::size_t>(i)]->m_selected = true;
        }
        if (indices.size() > 0) {
            doc.m_layout.m_current = nodes[static_cast<std::size_t>(*indices.begin())];
        }
    }

    FakeViewWindow window;
    FakeEditDocument doc;
    FakeEditFrame frame;
    CEmbEditViewModel view;
    std::vector<CEmbData*> nodes;
};

} // namespace layouttest
