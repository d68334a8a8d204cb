#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class CEmbData;

// What the reference charts show: stitch patterns (STX images) and templates (vrw images),
// each with the name it is shown under.
struct ChartItem {
    std::string name;
    std::vector<std::uint8_t> bytes;
};

// The files of a folder with an extension (compared without regard to case), in name order.
std::vector<ChartItem> ReadChartItems(const std::filesystem::path& folder, const std::string& extension);

// The three built-in stitches of the template road.
std::vector<ChartItem> BuiltinStitchItems();

// A template of one straight line of `length` mm, left to right.
std::vector<std::uint8_t> StraightTemplate(double length);

// The stitch laid along the template by the layout engine, with the stitch's own width,
// length and spacing, as one design of one layer; false when the engine lays nothing.
bool LayStitchAlong(const std::vector<std::uint8_t>& stx, const std::vector<std::uint8_t>& tpl, CEmbData& design);
