#include "Brodaline/shapeconv/wx/OrdPictures.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

namespace {

constexpr char kBand[] = "#1e50c8";
constexpr char kLine[] = "#505050";

struct Point {
    double x, y;
};

std::string Num(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", v);
    return buffer;
}

std::string Polyline(const std::vector<Point>& points, const char* colour, double width) {
    std::string d;
    for (const Point& p : points) {
        d += (d.empty() ? "M" : " L") + Num(p.x) + " " + Num(p.y);
    }
    return "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"" + Num(width) +
           "\" stroke-linejoin=\"round\" stroke-linecap=\"round\"/>";
}

std::string Svg(int width, int height, const std::string& body) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) + "\" height=\"" +
           std::to_string(height) + "\" viewBox=\"0 0 " + std::to_string(width) + " " + std::to_string(height) +
           "\">" + body + "</svg>";
}

// A zigzag along a curve: at each step t (0..1) the curve gives a point and its unit normal;
// the stitch lies at offset +-half from the centre offset, times the taper of t.
std::vector<Point> Zigzag(const std::function<void(double, Point&, Point&)>& curve, double centre, double half,
                          int stitches, const std::function<double(double, double)>& lateral) {
    std::vector<Point> points;
    for (int i = 0; i <= stitches; ++i) {
        const double t = double(i) / stitches;
        Point p{}, n{};
        curve(t, p, n);
        const double side = (i % 2 == 0 ? -half : half);
        const double offset = lateral ? lateral(t, centre + side) : centre + side;
        points.push_back({p.x + n.x * offset, p.y + n.y * offset});
    }
    return points;
}

// The circle family's base lines: an arc of the circle line, the band outside (side 1), on
// (0) or inside (-1) it.
std::string CircleBaseLine(int side) {
    const double cx = 20, cy = 44, r = 30;
    auto curve = [&](double t, Point& p, Point& n) {
        const double a = std::numbers::pi * (1.18 + 0.64 * t);
        p = {cx + r * std::cos(a), cy + r * std::sin(a)};
        n = {std::cos(a), std::sin(a)};
    };
    std::vector<Point> arc;
    for (int i = 0; i <= 24; ++i) {
        Point p{}, n{};
        curve(i / 24.0, p, n);
        arc.push_back(p);
    }
    return Svg(40, 24, Polyline(arc, kLine, 1.6) + Polyline(Zigzag(curve, side * 4.5, 4, 14, nullptr), kBand, 1.3));
}

// The lines' base lines: the band on the left of the direction of travel (above), centred or
// on the right (below).
std::string LineBaseLine(int side) {
    auto curve = [](double t, Point& p, Point& n) {
        p = {4 + 32 * t, 12};
        n = {0, -1};
    };
    return Svg(40, 24, Polyline({{2, 12}, {38, 12}}, kLine, 1.6) +
                           Polyline(Zigzag(curve, side * 5.0, 4.5, 12, nullptr), kBand, 1.3));
}

// The horizontal and vertical layouts: a band with an arrow along it.
std::string Layout(bool vertical) {
    auto curve = [vertical](double t, Point& p, Point& n) {
        p = vertical ? Point{16, 3 + 24 * t} : Point{3 + 24 * t, 16};
        n = vertical ? Point{1, 0} : Point{0, -1};
    };
    const std::string arrow = vertical ? Polyline({{26, 4}, {26, 28}}, kLine, 1.4) +
                                             Polyline({{22.5, 23.5}, {26, 28}, {29.5, 23.5}}, kLine, 1.4)
                                       : Polyline({{4, 26}, {28, 26}}, kLine, 1.4) +
                                             Polyline({{23.5, 22.5}, {28, 26}, {23.5, 29.5}}, kLine, 1.4);
    return Svg(32, 32, Polyline(Zigzag(curve, 0, 5, 10, nullptr), kBand, 1.3) + arrow);
}

// A taper: the band narrows over its first (start) or last third onto its lower edge
// (pivot -1), its centre (0) or its upper edge (1); kind 3 keeps the ends square.
std::string Taper(bool start, int kind) {
    const double half = 6;
    auto curve = [](double t, Point& p, Point& n) {
        p = {3 + 34 * t, 12};
        n = {0, -1};
    };
    auto lateral = [&](double t, double v) {
        if (kind == 3) {
            return v;
        }
        const double pivot = kind == 0 ? -half : kind == 1 ? 0 : half;
        const double x = start ? t : 1 - t;
        return x < 0.4 ? pivot + (v - pivot) * x / 0.4 : v;
    };
    return Svg(40, 24, Polyline(Zigzag(curve, 0, half, 16, lateral), kBand, 1.3));
}

std::string Zoom(bool in) {
    std::string body = "<circle cx=\"13\" cy=\"13\" r=\"9\" fill=\"#ffffff\" stroke=\"" + std::string(kLine) +
                       "\" stroke-width=\"2.5\"/>" + Polyline({{19.5, 19.5}, {28, 28}}, kLine, 4.5) +
                       Polyline({{8.5, 13}, {17.5, 13}}, kBand, 2.5);
    if (in) {
        body += Polyline({{13, 8.5}, {13, 17.5}}, kBand, 2.5);
    }
    return Svg(32, 32, body);
}

// Pattern width (across, 412) and length (along, 411).
std::string Measure(bool across) {
    const std::string arrow = across ? Polyline({{8, 2}, {8, 14}}, kLine, 1.3) +
                                           Polyline({{5.5, 4.5}, {8, 2}, {10.5, 4.5}}, kLine, 1.3) +
                                           Polyline({{5.5, 11.5}, {8, 14}, {10.5, 11.5}}, kLine, 1.3)
                                     : Polyline({{2, 8}, {14, 8}}, kLine, 1.3) +
                                           Polyline({{4.5, 5.5}, {2, 8}, {4.5, 10.5}}, kLine, 1.3) +
                                           Polyline({{11.5, 5.5}, {14, 8}, {11.5, 10.5}}, kLine, 1.3);
    const std::string band = across ? Polyline({{2, 3}, {14, 13}}, kBand, 1.0) : Polyline({{3, 2}, {13, 14}}, kBand, 1.0);
    return Svg(16, 16, band + arrow);
}

std::string PictureSvg(int id) {
    switch (id) {
    case 421: case 422: case 423: return CircleBaseLine(422 - id);
    case 392: case 393: case 394: return LineBaseLine(393 - id);
    case 402: return Layout(false);
    case 403: return Layout(true);
    case 404: case 405: case 406: return Taper(true, id - 404);
    case 407: return Taper(true, 3);
    case 408: case 409: case 410: return Taper(false, id - 408);
    case 395: return Zoom(true);
    case 396: return Zoom(false);
    case 411: return Measure(false);
    case 412: return Measure(true);
    default: return {};
    }
}

}  // namespace

wxBitmapBundle OrdPicture(int resourceId) {
    const std::string svg = PictureSvg(resourceId);
    if (svg.empty()) {
        return {};
    }
    const bool icon = resourceId == 411 || resourceId == 412;
    const bool square = resourceId == 402 || resourceId == 403 || resourceId == 395 || resourceId == 396;
    const wxSize size = icon ? wxSize(16, 16) : square ? wxSize(32, 32) : wxSize(40, 24);
    return wxBitmapBundle::FromSVG(svg.c_str(), size);
}
