#pragma once

// Stand-ins for the layout document, its edit view and the main frame's hoop gallery, as the
// layout controller and the undo history see them.

#include <cstdint>
#include <map>

#include "embroidery/EditViewBackground.h"
#include "embroidery/EmbCtrl.h"
#include "embroidery/HoopGallery.h"
#include "embroidery/LayoutDocument.h"

class FakeEditView : public IEditViewBackground {
public:
    std::uint32_t GetHoopAreaColor() const override { return m_hoopAreaColor; }
    void SetHoopAreaColor(std::uint32_t color) override { m_hoopAreaColor = color; }
    bool IsBackgroundRebuildPending() const override { return m_rebuildPending; }
    void MarkBackgroundForRebuild() override { m_rebuildPending = true; }
    bool HasBackgroundPicture() const override { return m_hasPicture; }
    void ReleaseBackgroundPicture() override { m_hasPicture = false; }
    void RedrawBackground() override {
        m_rebuildPending = false;
        ++m_redraws;
    }

    std::uint32_t m_hoopAreaColor = 0xFFFFEB;
    bool m_rebuildPending = false;
    bool m_hasPicture = false;
    int m_redraws = 0;
};

class FakeHoopGallery : public IHoopGallery {
public:
    void SelectHoopGalleryItem() override { ++m_selections; }
    int m_selections = 0;
};

// A layout document with a few hoops of literal extents: hoop code c is 100 + 10 c units from
// the centre to each side (hoop 10 is 200 by 200 mm), unless a test sets other extents.
class FakeLayoutDocument : public ILayoutDocument {
public:
    explicit FakeLayoutDocument(int hoopCode = 10) : m_hoopCode(hoopCode) {
        m_layout.SetHoopExtents(HoopExtents(hoopCode));
    }

    EmbExtents HoopExtents(int code) const {
        auto it = m_hoops.find(code);
        if (it != m_hoops.end()) {
            return it->second;
        }
        const int side = 100 + 10 * code;
        return {side, side, side, side};
    }

    CEmbCtrl& GetLayout() override { return m_layout; }
    int GetHoopCode() const override { return m_hoopCode; }
    bool ChangeHoop(int code) override {
        if (code > 49 || code == m_hoopCode) {
            return false;
        }
        const EmbExtents hoop = HoopExtents(code);
        EmbRect b;
        m_layout.GetBoundingRect(&b, false);
        if (b.left < -hoop.left || b.right > hoop.right || b.top > hoop.up || b.bottom < -hoop.down) {
            return false;
        }
        m_hoopCode = code;
        m_layout.SetHoopExtents(hoop);
        return true;
    }
    bool HasUserBackground() const override { return m_userBackground; }
    void SetModifiedFlag(bool modified) override { m_modified = modified; }
    IEditViewBackground* GetActiveEditView() override { return m_hasView ? &m_view : nullptr; }
    IHoopGallery* GetHoopGallery() override { return &m_gallery; }

    CEmbCtrl m_layout;
    int m_hoopCode;
    std::map<int, EmbExtents> m_hoops;
    bool m_userBackground = false;
    bool m_modified = false;
    bool m_hasView = true;
    FakeEditView m_view;
    FakeHoopGallery m_gallery;
};
