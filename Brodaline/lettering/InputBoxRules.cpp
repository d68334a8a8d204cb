/*
 * Compares a text's count of UTF-16 units with the limit: 80 pass, 81 bring the message and false.
 */
#include "Brodaline/lettering/InputBoxRules.h"

#include "Brodaline/lettering/LetteringMessages.h"
#include "Brodaline/res/Resource.h"

bool AcceptInputBoxText(std::u16string_view text) {
    if (static_cast<int>(text.size()) > INPUT_BOX_MAX_CHARS) {
        ShowLetteringNumberMessage(IDS_CHARACTER_LIMIT, INPUT_BOX_MAX_CHARS);
        return false;
    }
    return true;
}
