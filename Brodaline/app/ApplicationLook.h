#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The application looks (ids 205..219) mapped onto the ribbon's art providers and colour
// schemes. The File page offers 215 (blue), 216 (black, the default), 217 (silver) and 219
// (classic); the other ids are kept so that a stored value still means something.
enum class RibbonArt { Flat, Shaded };

struct LookScheme {
    RibbonArt art = RibbonArt::Shaded;
    // The ribbon's colour scheme, 0x00RRGGBB: page background, highlight, text.
    std::uint32_t primary = 0;
    std::uint32_t secondary = 0;
    std::uint32_t tertiary = 0;
    // The labels of disabled buttons and of the fields whose boxes are disabled.
    std::uint32_t disabledText = 0;
};

// The colours a look gives the docking panes (their area, borders, captions) and the status bar,
// 0x00RRGGBB; captions are drawn as a gradient from the first to the second colour. Only the
// pane that has the focus shows the active caption.
struct PaneLook {
    std::uint32_t background = 0;  // the dock area and its sashes
    std::uint32_t border = 0;
    std::uint32_t activeCaption = 0;
    std::uint32_t activeCaptionGradient = 0;
    std::uint32_t activeCaptionText = 0;
    std::uint32_t inactiveCaption = 0;
    std::uint32_t inactiveCaptionGradient = 0;
    std::uint32_t inactiveCaptionText = 0;
    std::uint32_t statusBar = 0;
    std::uint32_t statusText = 0;
    bool boldCaption = false;  // the shaded looks write captions in bold
};

// The settings key and value under which the chosen look is kept.
inline constexpr std::u16string_view kWorkspaceKey = u"software\\Orvane\\Brodaline\\Workspace";
inline constexpr std::u16string_view kApplicationLookValue = u"ApplicationLook";

// The id a look is stored and shown as: 218 is taken as 216; an id outside 205..219 as the
// default 216.
int NormalizeLookId(int id);

// The scheme of a look. Ids 211 to 214 keep the shaded style's current colour (`currentStyle`,
// the last of 215, 216, 217 applied); 219 alone is the classic flat look.
LookScheme SchemeForLook(int id, int currentStyle);

// The panes' and status bar's colours of a look, chosen as SchemeForLook chooses the ribbon's.
PaneLook PaneLookFor(int id, int currentStyle);

// The shaded style a look leaves in force for a later 211..214 (its own colour for 215..218,
// else the one before).
int StyleAfterLook(int id, int currentStyle);

// What the display offers the looks: its bits a pixel and the desktop's theme (the toolkit's
// theme name, or a name the user forced on the toolkit, when there is one).
struct LookDisplay {
    int bitsPerPixel = 24;
    std::u16string themeName;
};

// A theme made for high contrast, by its name ("HighContrast", "HighContrastInverse",
// "ContrastHighInverse", "high-contrast", ... in any case).
bool IsHighContrastTheme(std::u16string_view themeName);

// Whether the looks draw with their own colours: on a display of more than 8 bits a pixel without
// a high-contrast theme. Otherwise the ribbon, the panes and the status bar are drawn the
// toolkit's own way, whatever look is chosen.
bool LooksDrawTheirOwnColours(const LookDisplay& display);

// The labels of disabled commands where the toolkit draws the ribbon (0x00RRGGBB): the toolkit's
// greyed text, or halfway between the label text and the background when the greyed text cannot
// be told from the label text.
std::uint32_t ToolkitDisabledLabel(std::uint32_t greyedText, std::uint32_t text, std::uint32_t background);
