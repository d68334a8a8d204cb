#pragma once

#include <cstdint>

// The preview library's resource ids: its string table and the controls of its dialog
// template, whose own texts are kept in the string table under the control's id.

constexpr std::uint32_t IDS_INFORMATION = 10001;
constexpr std::uint32_t IDS_STITCH_INFORMATION = 10002;
constexpr std::uint32_t IDS_MULTIPLE_DESIGN_PROPERTY = 10003;
constexpr std::uint32_t IDS_EDITING_SIZE = 10004;
constexpr std::uint32_t IDS_ACTUAL_SIZE = 10005;
constexpr std::uint32_t IDS_SINGLE_EDITING_SIZE = 10006;
constexpr std::uint32_t IDS_MM = 10007;
constexpr std::uint32_t IDS_INCH = 10008;
constexpr std::uint32_t IDS_TOTAL_STITCHES = 10009;
constexpr std::uint32_t IDS_STITCH = 10010;
constexpr std::uint32_t IDS_STITCHES = 10011;
constexpr std::uint32_t IDS_TOTAL_COLORS = 10012;
constexpr std::uint32_t IDS_COLOR = 10013;
constexpr std::uint32_t IDS_COLORS = 10014;
constexpr std::uint32_t IDS_SIZE_OF_DESIGN = 10015;
constexpr std::uint32_t IDS_LAYOUT_MODE = 10016;
constexpr std::uint32_t IDS_SHEET_SIZE = 10017;
constexpr std::uint32_t IDS_DESIGN = 10018;
constexpr std::uint32_t IDS_DESIGNS = 10019;
constexpr std::uint32_t IDS_LAYOUT_INFORMATION = 10020;
constexpr std::uint32_t IDS_STITCH_WIDTH_AUTO = 10021;
constexpr std::uint32_t IDS_STITCH_LENGTH_AUTO = 10022;
constexpr std::uint32_t IDS_TEMPLATE_SIZE = 10023;

// Controls of dialog template 5.
constexpr std::uint32_t IDC_PREVIEW = 8001;         // the "Preview" check box
constexpr std::uint32_t IDC_PREVIEW_FRAME = 8002;   // the picture
constexpr std::uint32_t IDC_INFO_TEXT = 8003;       // the information text
constexpr std::uint32_t IDC_INFORMATION = 8005;     // the group box around it
constexpr std::uint32_t IDC_PREVIEW_SCROLL = 8006;  // the picture's scroll bar
constexpr std::uint32_t IDC_STRAIGHT_STITCH = 8007;
constexpr std::uint32_t IDC_TRIPLE_STITCH = 8008;
constexpr std::uint32_t IDC_ZIGZAG_STITCH = 8009;
