// SPDX-License-Identifier: MIT
#include "map/projection.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace quadrivo {

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;
constexpr double kStandardParallel1 = 12.0;
constexpr double kStandardParallel2 = 32.0;
constexpr double kCentralMeridian = 84.0;

struct Conic {
    double n = 0; // cone constant
    double f = 0; // radius factor, unit sphere
};

// Everything the forward and inverse transforms need; computed once, in a fixed order, so the
// generator and the program arrive at the same bits.
struct Fit {
    Conic conic;
    double scale = 0;   // map units per unit of the raw projection
    double rawXMid = 0; // raw x of the middle of the parallels' extent
    double rawYMin = 0; // raw y of the lowest parallel vertex
};

Conic makeConic()
{
    const double phi1 = kStandardParallel1 * kDegree;
    const double phi2 = kStandardParallel2 * kDegree;
    const double quarter = std::numbers::pi / 4;
    Conic c;
    c.n = std::log(std::cos(phi1) / std::cos(phi2)) /
          std::log(std::tan(quarter + phi2 / 2) / std::tan(quarter + phi1 / 2));
    c.f = std::cos(phi1) * std::pow(std::tan(quarter + phi1 / 2), c.n) / c.n;
    return c;
}

// Apex at the origin, the central meridian along the negative y axis.
void rawProject(const Conic &c, double latDeg, double lonDeg, double &x, double &y)
{
    const double rho = c.f / std::pow(std::tan(std::numbers::pi / 4 + latDeg * kDegree / 2), c.n);
    const double theta = c.n * (lonDeg - kCentralMeridian) * kDegree;
    x = rho * std::sin(theta);
    y = -rho * std::cos(theta);
}

Fit makeFit()
{
    Fit fit;
    fit.conic = makeConic();
    double xMin = std::numeric_limits<double>::max();
    double yMin = xMin;
    double xMax = std::numeric_limits<double>::lowest();
    double yMax = xMax;
    // The parallels bow southward between their ends, so the extent is taken over every vertex.
    for (int lat = kParallelSouth; lat <= kParallelNorth; lat += kGraticuleStep) {
        for (int lon = kMeridianWest; lon <= kMeridianEast; ++lon) {
            double x = 0, y = 0;
            rawProject(fit.conic, lat, lon, x, y);
            xMin = std::min(xMin, x);
            xMax = std::max(xMax, x);
            yMin = std::min(yMin, y);
            yMax = std::max(yMax, y);
        }
    }
    fit.scale = (kWorldExtent.Ymax - kWorldExtent.Ymin) / (yMax - yMin);
    fit.rawXMid = (xMin + xMax) / 2;
    fit.rawYMin = yMin;
    return fit;
}

const Fit &fit()
{
    static const Fit instance = makeFit();
    return instance;
}

constexpr double worldXMid()
{
    return (kWorldExtent.Xmin + kWorldExtent.Xmax) / 2;
}

} // namespace

MapPoint ProjectToMap(double latDeg, double lonDeg)
{
    const Fit &f = fit();
    double x = 0, y = 0;
    rawProject(f.conic, latDeg, lonDeg, x, y);
    // Measured from the lowest vertex, so that vertex lands on Ymin exactly.
    return {worldXMid() + f.scale * (x - f.rawXMid), kWorldExtent.Ymin + f.scale * (y - f.rawYMin)};
}

bool MapToLatLon(MapPoint p, double &latDeg, double &lonDeg)
{
    if (!std::isfinite(p.X) || !std::isfinite(p.Y))
        return false;
    const Fit &f = fit();
    const double x = f.rawXMid + (p.X - worldXMid()) / f.scale;
    const double y = f.rawYMin + (p.Y - kWorldExtent.Ymin) / f.scale;
    const double rho = std::hypot(x, y);
    if (!(rho > 0))
        return false;
    const double theta = std::atan2(x, -y);
    lonDeg = kCentralMeridian + theta / f.conic.n / kDegree;
    latDeg =
        (2 * std::atan(std::pow(f.conic.f / rho, 1 / f.conic.n)) - std::numbers::pi / 2) / kDegree;
    return true;
}

} // namespace quadrivo
