/*
 * Finds the chart's file, hands it to the desktop opener and turns a failure into one warning
 * message. OpenReferenceChart only looks up the folder; a failed lookup travels on as an empty
 * path, so it is reported in the same place as other errors.
 */
#include "Brodaline/views/ReferenceCharts.h"

#include <cerrno>

#include "Brodaline/setup/ShellSettings.h"
#include "Brodaline/res/BrodalineTexts.h"

const char* ReferenceChartFileName(ReferenceChart chart) {
    return chart == ReferenceChart::Templates ? "TemplateDataChart.pdf" : "SampleChart.pdf";
}

bool OpenReferenceChartIn(const std::filesystem::path& dataFiles, ReferenceChart chart,
                          const platform::DesktopOpener& opener) {
    platform::DesktopOpenResult result;
    // Joined to an empty folder, the file name would be a relative path and could open a file from
    // the working directory.
    if (dataFiles.empty()) {
        result.error = ENOENT;
    } else {
        result = platform::OpenWithDesktop(dataFiles / ReferenceChartFileName(chart), opener);
    }
    if (result.opened) {
        return true;
    }
    if (result.noApplication) {
        ShowResMessage(IDS_PDF_VIEWER_REQUIRED, IDS_WARNING, platform::MessageIcon::Warning);
    } else {
        ShowResMessageText(platform::SystemErrorText(result.error), IDS_WARNING, platform::MessageIcon::Warning);
    }
    return false;
}

bool OpenReferenceChart(ReferenceChart chart, const platform::DesktopOpener& opener) {
    std::filesystem::path dataFiles;
    if (!GetDataFilesFolder(dataFiles)) {
        // The lookup may have written to the path before it failed, and only an empty one is taken
        // as missing.
        dataFiles.clear();
    }
    return OpenReferenceChartIn(dataFiles, chart, opener);
}
