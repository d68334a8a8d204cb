/*
 * Feeds TemplateWithinBounds and PictureWithinBounds text and bytes made to lie on either side of
 * each limit. Nested builds element trees of a chosen depth, and PngHeader builds just enough of a
 * PNG to declare a width and height, so no real template or image is needed. Size, depth and side
 * limits come from the platform constants, while the pixel limit is written out here as numbers.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ModuleBounds.h"

namespace {

// `depth` nested elements, written `open`..`close`, inside a resource.
std::string Nested(int depth, const std::string& open, const std::string& close) {
    std::string text = "<resource>";
    for (int i = 0; i < depth; ++i) {
        text += open;
    }
    for (int i = 0; i < depth; ++i) {
        text += close;
    }
    return text + "</resource>";
}

std::vector<unsigned char> PngHeader(std::uint32_t width, std::uint32_t height) {
    // The 8-byte PNG signature, the IHDR length (13) and the chunk type fill offsets 0 to 15, so
    // the width starts at 16 and the height at 20. Nothing follows the height: these 24 bytes must
    // be enough for the check.
    std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (std::uint32_t value : {width, height}) {
        // PNG numbers are big-endian: 4096 goes out as 0, 0, 16, 0.
        for (int shift = 24; shift >= 0; shift -= 8) {
            png.push_back(static_cast<unsigned char>(value >> shift));
        }
    }
    return png;
}

} // namespace

// The depth counts elements, not what looks like them in comments, sections, instructions or
// attribute values; a document type declaration, or text cut short inside markup, is refused.
TEST(ModuleBounds, ATemplateIsWithinTheBoundsOfItsSizeAndDepth) {
    const int most = platform::kModuleTemplateMaxDepth - 1;  // below the resource element
    struct Case {
        std::string text;
        bool within;
    };
    // A '>' or "/>" inside quotes must not end a tag, or the third case would look shallower than
    // it is. Self-closed siblings add no depth, however many there are. The 21 taken off in the
    // last case is the length of "<resource>" (10) plus "</resource>" (11), which makes the text
    // exactly as long as allowed.
    const Case cases[] = {
        {Nested(most, "<object>", "</object>"), true},
        {Nested(most + 1, "<object>", "</object>"), false},
        {Nested(most + 1, "<object class=\"a>b\" name='c/>'>", "</object>"), false},
        {Nested(most, "<object><br/><?pi <a> ?><!-- <a> --><![CDATA[<a>]]>", "</object>"), true},
        {Nested(2 * most, "<a/>", ""), true},
        {"<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY e \"<a>\">]><r>&e;</r>", false},
        {"<resource><object class=\"wxDialog", false},
        {"<resource><!-- open", false},
        {"<resource>" + std::string(platform::kModuleTemplateMaxBytes, ' '), false},
        {"<resource>" + std::string(platform::kModuleTemplateMaxBytes - 21, ' ') + "</resource>", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::TemplateWithinBounds(c.text), c.within) << c.text.substr(0, 120);
    }
}

TEST(ModuleBounds, APictureIsWithinTheBoundsOfItsBytesAndDeclaredSize) {
    const std::uint32_t side = platform::kModulePictureMaxSide;
    const auto square = static_cast<std::uint32_t>(1) << 12;  // 4096 x 4096 = 16 Mi pixels
    EXPECT_TRUE(platform::PictureWithinBounds(PngHeader(32, 32)));
    EXPECT_TRUE(platform::PictureWithinBounds(PngHeader(square, square)));
    // One more row gives 4096 more pixels than the 16,777,216 allowed, though both sides are
    // within their own limit.
    EXPECT_FALSE(platform::PictureWithinBounds(PngHeader(square, square + 1)));
    EXPECT_TRUE(platform::PictureWithinBounds(PngHeader(side, 2048)));
    // Only the side limit can refuse this one, as its pixel count is tiny.
    EXPECT_FALSE(platform::PictureWithinBounds(PngHeader(side + 1, 1)));
    EXPECT_FALSE(platform::PictureWithinBounds(PngHeader(100000, 100000)));
    // A zero side makes a product of zero, which would pass an upper limit on pixels, so it needs
    // its own refusal.
    EXPECT_FALSE(platform::PictureWithinBounds(PngHeader(0, 32)));
    std::vector<unsigned char> headless = PngHeader(32, 32);
    // Offset 12 is the first letter of "IHDR". The signature stays intact, so the refusal comes
    // from the chunk type.
    headless[12] = 'i';
    EXPECT_FALSE(platform::PictureWithinBounds(headless));
    // Other pictures (SVG) by their bytes.
    EXPECT_TRUE(platform::PictureWithinBounds(std::vector<unsigned char>(platform::kModulePictureMaxBytes, ' ')));
    EXPECT_FALSE(platform::PictureWithinBounds(std::vector<unsigned char>(platform::kModulePictureMaxBytes + 1, ' ')));
}
