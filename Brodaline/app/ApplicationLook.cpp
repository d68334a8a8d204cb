#include "Brodaline/app/ApplicationLook.h"

#include "Brodaline/app/BrodalineAppBase.h"

namespace {

constexpr int kFirstLook = 205;
constexpr int kLastLook = 219;

constexpr LookScheme kBlue{RibbonArt::Shaded, 0xC2D8F1, 0xFFDF72, 0x15428B};
constexpr LookScheme kBlack{RibbonArt::Shaded, 0x535353, 0xFFC65B, 0xFFFFFF};
constexpr LookScheme kSilver{RibbonArt::Shaded, 0xD4D8DE, 0xFFDF72, 0x2B2B2B};
constexpr LookScheme kClassic{RibbonArt::Flat, 0xF0F0F0, 0x3399FF, 0x000000};
// The framework-era looks 205..210, kept for stored values.
constexpr LookScheme kPlain{RibbonArt::Flat, 0xECE9D8, 0x316AC5, 0x000000};

LookScheme StyleScheme(int style) {
    switch (style) {
    case 215: return kBlue;
    case 217: return kSilver;
    default: return kBlack;
    }
}

} // namespace

int NormalizeLookId(int id) {
    if (id == 218 || id < kFirstLook || id > kLastLook) {
        return kDefaultAppLook;
    }
    return id;
}

int StyleAfterLook(int id, int currentStyle) {
    id = NormalizeLookId(id);
    return (id >= 215 && id <= 217) ? id : currentStyle;
}

LookScheme SchemeForLook(int id, int currentStyle) {
    id = NormalizeLookId(id);
    if (id == 219) {
        return kClassic;
    }
    if (id >= 211) {
        return StyleScheme(StyleAfterLook(id, currentStyle));
    }
    return kPlain;
}
