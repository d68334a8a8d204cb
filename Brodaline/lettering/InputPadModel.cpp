/*
 * Keeps an input pad's space width, size, font and layout, and passes changes on. Typing goes to
 * the sink, settings go to the host, and either may be null. The pad's own values are updated
 * before the host is told, so they stay current without one.
 */
#include "Brodaline/lettering/InputPadModel.h"

#include <string>

#include "Brodaline/lettering/InputPadHost.h"
#include "Brodaline/lettering/LetteringMessages.h"

void CInputPadModel::SetValues(const tagInputPadValues& values) {
    m_nSpace = values.space;
    m_nSizeIndex = values.sizeIndex;
    m_nFontItem = values.fontItem;
    m_nTextLayout = values.textLayout;
}

tagInputPadValues CInputPadModel::Values() const {
    tagInputPadValues values;
    values.space = m_nSpace;
    values.sizeIndex = m_nSizeIndex;
    values.fontItem = m_nFontItem;
    values.textLayout = m_nTextLayout;
    return values;
}

void CInputPadModel::Key(LetterKey key) {
    if (m_sink) {
        m_sink->Key(key);
    }
}

void CInputPadModel::Space(bool storeWidth) {
    if (!m_sink) {
        return;
    }
    if (storeWidth) {
        m_sink->SetSpaceWidth(m_nSpace);
    }
    m_sink->InsertSpace(m_nSpace);
}

tagSpaceEditAnswer CInputPadModel::OnSpaceText(std::u16string_view text) {
    tagSpaceEditAnswer answer;
    const bool emptied = text.find_first_not_of(u' ') == std::u16string_view::npos;
    // Blanks are handled apart because ParseSpaceWidth gives no value for them, which would count
    // as a refused text.
    const std::optional<int> width = emptied ? std::optional<int>(PAD_SPACE_MIN) : ParseSpaceWidth(text);
    if (width) {
        m_nSpace = *width;
        if (emptied) {
            answer.rewrite = PadNumberText(m_nSpace);
        }
    } else {
        // Named while the refused text still stands in the edit; then the width in force returns.
        ShowIntegerRangeMessage(PAD_SPACE_MIN, PAD_SPACE_MAX);
        answer.rewrite = PadNumberText(m_nSpace);
    }
    if (m_host) {
        // Runs after a refusal too, so the ribbon shows the width in force and not the rejected
        // text.
        m_host->ShowSpaceSize(m_nSpace);
    }
    return answer;
}

void CInputPadModel::OnSizeChange(int sizeIndex) {
    m_nSizeIndex = sizeIndex;
    if (m_host) {
        m_host->SetLetterSize(sizeIndex);
        // Virtual, so a derived pad can apply its own font; called only with a host, which is why
        // ApplyFont uses m_host unchecked.
        ApplyFont();
    }
}

void CInputPadModel::ApplyFont() {
    m_host->SelectFont(-1);
}

void CInputPadModel::OnLayout(int layout) {
    // Anything other than 1 counts as horizontal.
    m_nTextLayout = layout == 1 ? 1 : 0;
    if (m_host) {
        m_host->SetLetterLayout(m_nTextLayout);
    }
}

std::optional<int> ParseSpaceWidth(std::u16string_view text) {
    const std::size_t first = text.find_first_not_of(u' ');
    if (first == std::u16string_view::npos) {
        return std::nullopt;
    }
    const std::size_t last = text.find_last_not_of(u' ');
    int value = 0;
    for (std::size_t i = first; i <= last; ++i) {
        const char16_t c = text[i];
        // Testing the value before each further digit stops long input from overflowing: in
        // "99999" the third digit is refused because 99 is already above 40. A blank between
        // digits is refused as well.
        if (c < u'0' || c > u'9' || value > PAD_SPACE_MAX) {
            return std::nullopt;
        }
        value = value * 10 + (c - u'0');
    }
    // Catches what the loop lets through, such as "0" or "41"; "007" passes as 7.
    if (value < PAD_SPACE_MIN || value > PAD_SPACE_MAX) {
        return std::nullopt;
    }
    return value;
}

std::u16string PadNumberText(int value) {
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}
