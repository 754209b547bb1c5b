// SPDX-License-Identifier: MIT
#include "area_cells.h"

#include "datum/datum_area_cells.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

namespace quadrivo::mapgen {

namespace {

// Grid lines fall on whole numbers once degrees are scaled by the cells per degree, which is
// exact for a power of two: a vertex's cell is then its floor, with no rounding.
constexpr double kPerDegree = kDatumAreaCellsPerDegree;
constexpr int64_t kRowOrigin = kDatumAreaGridSouth / kDatumAreaCellSeconds;
constexpr int64_t kColumnOrigin = kDatumAreaGridWest / kDatumAreaCellSeconds;
// Closer to a grid line than this, rounding could put a point in the wrong cell, and on it,
// whether the land touches the cell beyond is a matter of convention [cells; some 0.1 mm].
constexpr double kTooClose = 1e-9;

struct Grid {
    std::vector<bool> cells =
        std::vector<bool>(static_cast<size_t>(kDatumAreaGridRows) * kDatumAreaGridColumns);
    double nearest = std::numeric_limits<double>::infinity();
    int tooClose = 0;

    // row and column in whole cells from the equator and Greenwich.
    void mark(int64_t row, int64_t column)
    {
        row -= kRowOrigin;
        column -= kColumnOrigin;
        if (row >= 0 && row < kDatumAreaGridRows && column >= 0 && column < kDatumAreaGridColumns)
            cells[static_cast<size_t>(row * kDatumAreaGridColumns + column)] = true;
    }

    // A coordinate of the boundary where it decides which cells it touches: a vertex, or where
    // an edge crosses a meridian of the grid, which is computed and so rounded.
    void note(double scaled)
    {
        const double fraction = scaled - std::floor(scaled);
        const double distance = std::min(fraction, 1 - fraction);
        if (distance < kTooClose)
            ++tooClose;
        nearest = std::min(nearest, distance);
    }

    // Every cell that holds a point of the edge from a to b (scaled).
    void markEdge(QPointF a, QPointF b)
    {
        if (a.x() > b.x())
            std::swap(a, b);
        const auto first = static_cast<int64_t>(std::floor(a.x()));
        const auto last = static_cast<int64_t>(std::floor(b.x()));
        const auto yAt = [&](double x) {
            return a.y() + (x - a.x()) * (b.y() - a.y()) / (b.x() - a.x());
        };
        for (int64_t column = first; column <= last; ++column) {
            const double enter = column == first ? a.y() : yAt(static_cast<double>(column));
            const double leave = column == last ? b.y() : yAt(static_cast<double>(column + 1));
            if (column != first)
                note(enter);
            const auto low = static_cast<int64_t>(std::floor(std::min(enter, leave)));
            const auto high = static_cast<int64_t>(std::floor(std::max(enter, leave)));
            for (int64_t row = low; row <= high; ++row)
                mark(row, column);
        }
    }
};

std::vector<std::vector<QPointF>> scaled(const LandPolygon &polygon)
{
    std::vector<std::vector<QPointF>> rings;
    for (const auto &ring : polygon.rings) {
        std::vector<QPointF> out;
        for (const QPointF &p : ring)
            out.emplace_back(p.x() * kPerDegree, p.y() * kPerDegree);
        rings.push_back(std::move(out));
    }
    return rings;
}

} // namespace

std::vector<bool> makeAreaCells(const std::vector<LandPolygon> &land, AreaCellsReport &report)
{
    Grid grid;
    report = {};
    for (const LandPolygon &polygon : land) {
        const auto rings = scaled(polygon);
        for (const auto &ring : rings) {
            for (size_t i = 0; i < ring.size(); ++i) {
                grid.note(ring[i].x());
                grid.note(ring[i].y());
                grid.markEdge(ring[i], ring[(i + 1) % ring.size()]);
            }
            report.vertices += static_cast<int>(ring.size());
        }
    }
    report.boundaryCells = static_cast<int>(std::count(grid.cells.begin(), grid.cells.end(), true));
    if (grid.tooClose > 0)
        throw std::runtime_error(std::to_string(grid.tooClose) +
                                 " vertices or crossings lie on a grid line or all but on one: "
                                 "which cells they touch would be a guess");
    report.nearestToGridLine = grid.nearest;

    // A cell no edge runs through lies wholly inside or wholly outside; its centre says which.
    // The centres of a row lie on one parallel: where the rings cross it, inside and outside
    // change over.
    for (const LandPolygon &polygon : land) {
        const auto rings = scaled(polygon);
        for (int64_t row = 0; row < kDatumAreaGridRows; ++row) {
            const double y = static_cast<double>(kRowOrigin + row) + 0.5;
            std::vector<double> crossings;
            for (const auto &ring : rings) {
                for (size_t i = 0; i < ring.size(); ++i) {
                    const QPointF &a = ring[i];
                    const QPointF &b = ring[(i + 1) % ring.size()];
                    if ((a.y() > y) != (b.y() > y))
                        crossings.push_back(a.x() +
                                            (y - a.y()) * (b.x() - a.x()) / (b.y() - a.y()));
                }
            }
            std::sort(crossings.begin(), crossings.end());
            for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
                const auto first = static_cast<int64_t>(std::floor(crossings[i]));
                const auto last = static_cast<int64_t>(std::floor(crossings[i + 1]));
                for (int64_t column = first; column <= last; ++column) {
                    const double centre = static_cast<double>(column) + 0.5;
                    if (crossings[i] < centre && centre < crossings[i + 1])
                        grid.mark(kRowOrigin + row, column);
                }
            }
        }
    }
    report.landCells = static_cast<int>(std::count(grid.cells.begin(), grid.cells.end(), true));
    return grid.cells;
}

std::string encodeAreaCells(const std::vector<bool> &cells)
{
    if (cells.size() != static_cast<size_t>(kDatumAreaGridRows) * kDatumAreaGridColumns)
        throw std::invalid_argument("the cells do not fill the grid");
    const auto count = std::count(cells.begin(), cells.end(), true);
    std::string out =
        "// SPDX-License-Identifier: MIT\n"
        "// Generated by tools/mapgen from resources/source/india.svg (the mainland and its "
        "coastal\n"
        "// islands, unsimplified) and resources/source/nepal.geojson; do not edit. Regenerate "
        "with\n"
        "// the mapgen preset as tools/mapgen/README.md says, running mapgen with the arguments\n"
        "//   resources/source/india.svg resources/map\n"
        "//   resources/source/nepal.geojson src/datum/datum_area_cells.cpp\n";
    char line[160];
    std::snprintf(line, sizeof line,
                  "// The 7'30\" cells of 4° to 40° N, 64° to 100° E that share ground with that "
                  "land:\n// %lld of %d.\n",
                  static_cast<long long>(count), kDatumAreaGridRows * kDatumAreaGridColumns);
    out += line;
    out += "#include \"datum/datum_area_cells.h\"\n\n"
           "namespace quadrivo {\n\n"
           "// clang-format off\n"
           "constexpr uint32_t kDatumAreaCells[kDatumAreaCellWords] = {\n";
    for (int32_t row = 0; row < kDatumAreaGridRows; ++row) {
        if (row % kDatumAreaCellsPerDegree == 0) {
            std::snprintf(line, sizeof line, "    // %d° N\n",
                          static_cast<int>(kRowOrigin / kDatumAreaCellsPerDegree) +
                              row / kDatumAreaCellsPerDegree);
            out += line;
        }
        out += "   ";
        for (int32_t word = 0; word < kDatumAreaWordsPerRow; ++word) {
            uint32_t bits = 0;
            for (int32_t bit = 0; bit < 32; ++bit) {
                if (cells[static_cast<size_t>(row * kDatumAreaGridColumns + word * 32 + bit)])
                    bits |= uint32_t{1} << bit;
            }
            std::snprintf(line, sizeof line, " 0x%08x,", bits);
            out += line;
        }
        out += "\n";
    }
    out += "};\n"
           "// clang-format on\n\n"
           "} // namespace quadrivo\n";
    return out;
}

} // namespace quadrivo::mapgen
