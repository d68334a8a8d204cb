#pragma once

#include <filesystem>

#include "platform/DesktopOpen.h"

// The two reference charts of the DataFiles folder, PDF documents made at build time: the
// sample stitch patterns with the built-in stitches, and the sample templates.
enum class ReferenceChart { Stitches, Templates };

// "SampleChart.pdf" or "TemplateDataChart.pdf".
const char* ReferenceChartFileName(ReferenceChart chart);

// Opens a chart of the DataFiles folder with the desktop's default application. When that
// fails it shows, with the caption "Warning" and the warning icon, 10522 when no application
// can show a PDF document, or the system's text for any other error (a missing chart or
// DataFiles folder among them). True when the chart was opened.
bool OpenReferenceChart(ReferenceChart chart, const platform::DesktopOpener& opener = {});
// The same for a chart in a given folder.
bool OpenReferenceChartIn(const std::filesystem::path& dataFiles, ReferenceChart chart,
                          const platform::DesktopOpener& opener = {});
