#pragma once

#include <filesystem>
#include <string>

class CEmbData;
typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

// A reference chart: A4 pages over cairo's PDF surface, with a title on every page and cells
// in rows, each a name, a note and a design drawn by the stitch renderer at true size (or
// smaller, when it does not fit the cell). The file is written under a temporary name and
// takes its own name only when it is complete.
class CChartDocument {
public:
    // Cells of cellWidth x cellHeight mm.
    CChartDocument(std::filesystem::path pdf, std::string title, double cellWidth, double cellHeight);
    ~CChartDocument();
    CChartDocument(const CChartDocument&) = delete;
    CChartDocument& operator=(const CChartDocument&) = delete;

    void AddCell(const std::string& name, const CEmbData& design);
    // Ends the last page and writes the file; false when it could not be written.
    bool Finish();

private:
    void BeginPage();
    void EndPage();
    void DrawDesign(const CEmbData& design, double x, double y, double width, double height, double& scale);
    void Text(double x, double y, double size, const std::string& text, bool bold = false);

    std::filesystem::path m_path;
    std::filesystem::path m_partial;
    std::string m_title;
    double m_cellWidth;
    double m_cellHeight;
    cairo_surface_t* m_surface = nullptr;
    cairo_t* m_cr = nullptr;
    int m_page = 0;
    int m_cell = 0;  // cells on the current page
    bool m_finished = false;
};
