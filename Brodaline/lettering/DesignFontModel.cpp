/*
 * Turns the position of a picture in one of two design fonts into a private character code and
 * types it through the letter sink. The font fixed at construction decides the item count, first
 * code, title and picture strip, and ItemCode's 0 for a bad position is what ChooseItem relies on.
 */
#include "Brodaline/lettering/DesignFontModel.h"

#include "Brodaline/lettering/PadPictureIds.h"

namespace {

constexpr int kBorderItems = 46;
constexpr int kNormalSewItems = 102;
constexpr char16_t kBorderFirst = 0x1A00;
constexpr char16_t kNormalSewFirst = 0x1B00;
constexpr std::uint32_t kBorderTitle = 10260;
constexpr std::uint32_t kNormalSewTitle = 10261;

} // namespace

// Any other value becomes the border font, so the two-way choices below need no third case.
CDesignFontModel::CDesignFontModel(int designFont, ILetterSink* sink, IInputPadHost* host)
    : CInputPadModel(sink, host), m_nDesignFont(designFont == DESIGN_FONT_NORMAL_SEW ? DESIGN_FONT_NORMAL_SEW
                                                                                     : DESIGN_FONT_BORDER) {}

int CDesignFontModel::ItemCount() const { return m_nDesignFont == DESIGN_FONT_BORDER ? kBorderItems : kNormalSewItems; }

char16_t CDesignFontModel::ItemCode(int item) const {
    if (item < 0 || item >= ItemCount()) {
        return 0;
    }
    const char16_t first = m_nDesignFont == DESIGN_FONT_BORDER ? kBorderFirst : kNormalSewFirst;
    // Item 45, the last border, gives 0x1A2D; item 5 of the other font gives 0x1B05.
    return static_cast<char16_t>(first + item);
}

std::uint32_t CDesignFontModel::TitleId() const {
    return m_nDesignFont == DESIGN_FONT_BORDER ? kBorderTitle : kNormalSewTitle;
}

int CDesignFontModel::PictureId() const {
    return m_nDesignFont == DESIGN_FONT_BORDER ? IDB_BORDER_GLYPHS : IDB_NORMAL_SEW_GLYPHS;
}

bool CDesignFontModel::ChooseItem(int item, bool selected) {
    const char16_t code = ItemCode(item);
    if (!selected || code == 0 || m_sink == nullptr) {
        return false;
    }
    m_sink->InsertChar(code);
    return true;
}
