/*
 * Carries out the lettering commands by keeping three places in step: the ribbon, the letter
 * window's model and the gallery item remembered here. The model is fetched from the pane when
 * needed and may be null, in which case the ribbon is often still updated. Font changes go through
 * the pane first, then the size follows, because the size rule reads the model's font type. An
 * input pad is framed by BeginInputPad, which hands out the settings, and EndInputPad, which
 * writes them back.
 */
#include "Brodaline/lettering/LetteringCommands.h"

#include <string>

#include "Brodaline/lettering/EmbLetterModel.h"
#include "Brodaline/lettering/LetterFontTypes.h"
#include "Brodaline/lettering/LetteringMessages.h"
#include "Brodaline/lettering/MonogramPaneRules.h"
#include "Brodaline/res/Resource.h"
#include "platform/TextCodec.h"

namespace {

constexpr int kMinSpace = 1;
constexpr int kMaxSpace = 40;

std::u16string NumberText(int value) { return platform::Utf8ToUtf16(std::to_string(value)); }

// Case does not matter, and text other than S or L, empty text included, counts as M.
int SizeOfText(const std::u16string& text) {
    if (platform::EqualsNoCase(text, u"S")) return LETTER_SIZE_S;
    if (platform::EqualsNoCase(text, u"L")) return LETTER_SIZE_L;
    return LETTER_SIZE_M;
}

} // namespace

CLetteringCommands::CLetteringCommands(ILetteringRibbon& ribbon, IMonogramPane& pane, bool japaneseInterface)
    : m_ribbon(ribbon), m_pane(pane), m_japanese(japaneseInterface) {}

// Size index in force, and the size kept for leaving Micro Gothic unless it is in force.
void CLetteringCommands::SetSize(int sizeIndex) {
    if (CEmbLetterModel* letter = m_pane.GetLetterModel()) {
        letter->m_nSize = sizeIndex;
        // Micro Gothic runs at M without overwriting the kept size. With L kept, choosing Micro
        // Gothic and then Gothic brings L back. This works only if the model's font type has been
        // switched before the size is set.
        if (letter->m_nFontType != LETTER_FONT_MICRO_GOTHIC) {
            letter->m_nKeptSize = sizeIndex;
        }
    }
}

void CLetteringCommands::ApplyFontSize(bool microGothic) {
    CEmbLetterModel* letter = m_pane.GetLetterModel();
    // Without a letter window there is no kept size, so the combo falls back to S.
    const int size = microGothic ? LETTER_SIZE_M : letter ? letter->m_nKeptSize : LETTER_SIZE_S;
    m_ribbon.SelectSize(size);
    SetSize(size);
}

void CLetteringCommands::OnFont() {
    const int item = m_ribbon.GetFontGalleryItem();
    if (item < 0 || item >= FONT_GALLERY_ITEMS) {
        return;
    }
    const bool hasPane = m_pane.GetLetterModel() != nullptr;
    if (hasPane) {
        // Must come before ApplyFontSize: SetSize looks at the model's font type to decide whether
        // to overwrite the kept size.
        m_pane.SelectFontType(GalleryItemToFontType(item));
    }
    m_nFontGalleryItem = item;
    m_ribbon.SelectFontGalleryItem(item);
    ApplyFontSize(item == FONT_GALLERY_MICRO_GOTHIC);
    if (hasPane) {
        m_pane.ShowAndFocus();
    }
}

void CLetteringCommands::OnSize() { SetSize(SizeOfText(m_ribbon.GetSizeText())); }

void CLetteringCommands::OnKeyboard(int which) {
    int item = m_ribbon.GetFontGalleryItem();
    int kind = PAD_LATIN;
    int extra = 0;
    int fontType = LETTER_FONT_MINCHO;
    if (which == 0) {
        // The Latin pad covers items 0 to 10; a Cyrillic item or one out of range starts it at
        // item 0 instead.
        if (item < 0 || item > FONT_GALLERY_MICRO_GOTHIC) {
            item = 0;
        }
        fontType = GalleryItemToFontType(item);
        kind = item == FONT_GALLERY_MICRO_GOTHIC ? PAD_LATIN_MICRO
               : fontType == LETTER_FONT_HOLLOWBLOCK || fontType == LETTER_FONT_JUPITER ? PAD_LATIN_CAPITALS
                                                                                        : PAD_LATIN;
    } else if (which == 1) {
        // Items 11 to 13 are the Cyrillic ones. From another item the pad opens on item 11 and
        // gets the earlier item as extra: item 4 gives extra 4 and font type 15. From a Cyrillic
        // item extra stays 0.
        if (item < 11 || item > 13) {
            extra = item;
            item = 11;
        }
        fontType = GalleryItemToFontType(item);
        kind = PAD_CYRILLIC;
    } else {
        // The item is left as the ribbon gave it and the font type stays Mincho.
        kind = PAD_JAPANESE;
    }
    if (m_pane.GetLetterModel() != nullptr) {
        m_pane.SelectFontType(fontType);
    }
    // Needed for the Japanese pad, whose item was not checked above; the other two branches
    // already end in range.
    if (item >= 0 && item < FONT_GALLERY_ITEMS) {
        m_nFontGalleryItem = item;
        m_ribbon.SelectFontGalleryItem(item);
    }
    m_pane.OpenInputDialog(kind, extra);
}

void CLetteringCommands::OnDesignFont(bool border) {
    CEmbLetterModel* letter = m_pane.GetLetterModel();
    // Only a Japanese interface refuses design fonts for vertical text (layout 1). The refusal
    // comes before the font is changed or a pad opened.
    if (letter != nullptr && letter->m_nLayout == 1 && m_japanese) {
        ShowLetteringMessage(IDS_DESIGN_FONT_VERTICAL);
        return;
    }
    if (letter == nullptr) {
        return;
    }
    m_pane.SelectFontType(border ? LETTER_FONT_BORDER : LETTER_FONT_NORMAL_SEW);
    m_pane.OpenInputDialog(border ? PAD_BORDER : PAD_NORMAL_SEW, 0);
}

void CLetteringCommands::OnLayout(int layout) {
    if (CEmbLetterModel* letter = m_pane.GetLetterModel()) {
        letter->m_nLayout = layout == 1 ? 1 : 0;
    }
}

bool CLetteringCommands::IsLayoutChecked(int layout) {
    const CEmbLetterModel* letter = m_pane.GetLetterModel();
    return letter != nullptr && letter->m_nLayout == layout;
}

void CLetteringCommands::OnSpaceSize() {
    int space = m_ribbon.GetSpaceSize();
    if (space < kMinSpace || space > kMaxSpace) {
        // Clamps to the nearer end, so 0 becomes 1 and 75 becomes 40. The edit is rewritten only
        // when the value was out of range.
        space = space < kMinSpace ? kMinSpace : kMaxSpace;
        m_ribbon.SetSpaceSizeText(NumberText(space));
    }
    if (CEmbLetterModel* letter = m_pane.GetLetterModel()) {
        letter->m_nSpaceWidth = space;
    }
}

int CLetteringCommands::OnSetJapaneseFont(int font) {
    if (font != 0 && font != 1) {
        return 0;
    }
    const bool hasPane = m_pane.GetLetterModel() != nullptr;
    if (hasPane) {
        m_pane.SelectFontType(font == 0 ? LETTER_FONT_MINCHO : LETTER_FONT_MARUMOJI);
    }
    // No gallery item maps to a Japanese type, so the gallery shows the last item chosen there
    // again.
    m_ribbon.SelectFontGalleryItem(m_nFontGalleryItem);
    ApplyFontSize(false);
    if (hasPane) {
        m_pane.ShowAndFocus();
    }
    return 1;
}

// Unlike OnFont, this leaves the gallery alone and changes the size only for Micro Gothic, which
// is sewn at M.
void CLetteringCommands::SetMonogramFont(int fontType) {
    CEmbLetterModel* letter = m_pane.GetLetterModel();
    if (letter != nullptr) {
        m_pane.SelectFontType(fontType);
    }
    if (fontType == LETTER_FONT_MICRO_GOTHIC) {
        m_ribbon.SelectSize(LETTER_SIZE_M);
        SetSize(LETTER_SIZE_M);
    }
    if (letter != nullptr) {
        m_pane.ShowAndFocus();
    }
}

bool CLetteringCommands::CanChooseSize() const {
    // Micro Gothic has a fixed size, so the choice is closed while its item is remembered, except
    // in a Japanese interface.
    return m_nFontGalleryItem != FONT_GALLERY_MICRO_GOTHIC || m_japanese;
}

tagInputPadValues CLetteringCommands::BeginInputPad() {
    tagInputPadValues values;
    values.fontItem = m_ribbon.GetFontGalleryItem();
    // Without a model the pad starts from the struct's defaults, such as space 9 and size M.
    if (CEmbLetterModel* letter = m_pane.GetLetterModel()) {
        values.space = letter->m_nSpaceWidth;
        values.sizeIndex = letter->m_nSize;
        values.textLayout = letter->m_nLayout;
        letter->m_bPadOpen = true;
    }
    return values;
}

void CLetteringCommands::EndInputPad(int kind, int extra, int startItem, const tagInputPadValues& values,
                                     bool fromKeyboardButton) {
    // In a Japanese interface, a Cyrillic pad not opened by the Keyboard button goes back to the
    // gallery item in extra; extra 4 selects font type 6.
    if (!fromKeyboardButton && kind == PAD_CYRILLIC && m_japanese) {
        SetMonogramFont(GalleryItemToFontType(extra));
        m_ribbon.SelectFontGalleryItem(extra);
    } else if (kind == PAD_BORDER || kind == PAD_NORMAL_SEW || (kind == PAD_JAPANESE && !fromKeyboardButton)) {
        // Design-font pads, and a Japanese pad opened elsewhere, return to the font of the item
        // held at the start. In the remaining cases the current font stays.
        SetMonogramFont(GalleryItemToFontType(startItem));
    }
    m_ribbon.SetSpaceSizeText(NumberText(values.space));
    CEmbLetterModel* letter = m_pane.GetLetterModel();
    if (letter == nullptr) {
        return;
    }
    // Read after the font was restored above, since that may have changed the type. The size is
    // written straight to the model, so the kept size is not altered here.
    const bool micro = letter->m_nFontType == LETTER_FONT_MICRO_GOTHIC;
    m_ribbon.SelectSize(micro ? LETTER_SIZE_M : values.sizeIndex);
    letter->m_nSize = micro ? LETTER_SIZE_M : values.sizeIndex;
    letter->m_nSpaceWidth = values.space;
    letter->m_nLayout = values.textLayout;
    letter->m_bPadOpen = false;
}

int CLetteringCommands::GetLetterFontType() const {
    const CEmbLetterModel* letter = m_pane.GetLetterModel();
    return letter ? letter->m_nFontType : LETTER_FONT_NONE;
}

int CLetteringCommands::GetKeptSize() const {
    const CEmbLetterModel* letter = m_pane.GetLetterModel();
    return letter ? letter->m_nKeptSize : LETTER_SIZE_S;
}

void CLetteringCommands::SelectFont(int galleryItem) {
    if (galleryItem >= 0) {
        m_ribbon.SelectFontGalleryItem(galleryItem);
    }
    // OnFont reads the item back from the ribbon, so the selection has to come first. A negative
    // item applies the ribbon's current one again.
    OnFont();
}

void CLetteringCommands::ShowSpaceSize(int space) { m_ribbon.SetSpaceSizeText(NumberText(space)); }
