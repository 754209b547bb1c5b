// SPDX-License-Identifier: MIT
#pragma once

#include "datum/datum.h"
#include "numbering/reverse_lookup.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quadrivo {

enum class OutlineFormat { GeoJson, Kml };

// A sheet's outline as a GIS overlays it: in WGS 84, counter-clockwise from the south-west
// corner, closed (the first vertex again at the end).
struct SheetOutline {
    SheetLookup Sheet;
    std::vector<GeoPoint> Ring;
};

// Segments along each side of an old-series outline: the sheet's edges are straight in Everest
// coordinates only, so in WGS 84 they bend a little; a vertex every 1/16 of a side, or every 3'
// on the larger sheets, keeps the drawn edge on the true one.
int32_t OutlineSegmentsPerSide(const SheetLookup &sheet);

// The outline in WGS 84: an Open Series sheet's four corners as they are, an old-series sheet's
// edges converted vertex by vertex. Nothing (and why in fault) where a vertex cannot be
// converted: the islands and the ground beyond India and Nepal.
std::optional<SheetOutline> MakeSheetOutline(const SheetLookup &sheet, DatumConverter &converter,
                                             DatumFault &fault);

// The sheet and its eight neighbours of the same series, the sheet first, then from the
// north-west across each row; neighbours no sheet covers are left out.
std::vector<SheetLookup> SheetAndNeighbours(const SheetLookup &sheet);

// A box in decimal degrees, in the datum of the series it is laid over.
struct DegreeBox {
    double South = 0;
    double West = 0;
    double North = 0;
    double East = 0;
};

// How many cells of the series' lattice share ground with the box within the index map (4° to
// 40° N, 64° to 100° E); a box of no width or height counts the cells that hold its points.
// Cells no sheet covers are counted too: this bounds the work before any is done.
int64_t CountCellsInBox(const DegreeBox &box, SheetSeries series);
// Calls visit for every sheet of those cells, from the north-west across each row.
void ForEachSheetInBox(const DegreeBox &box, SheetSeries series,
                       const std::function<void(const SheetLookup &)> &visit);

// Writes outlines as a GeoJSON FeatureCollection (RFC 7946) or a KML 2.2 document, feature by
// feature, to sink; nothing reaches it before the first feature.
class OutlineWriter {
public:
    using Sink = std::function<bool(std::string_view)>;
    OutlineWriter(OutlineFormat format, Sink sink);
    bool add(const SheetOutline &outline);
    // Closes the document; an empty one when nothing was added.
    bool finish();
    int64_t count() const { return m_count; }

private:
    bool begin();
    OutlineFormat m_format;
    Sink m_sink;
    std::string m_text;
    int64_t m_count = 0;
};

// The format a file's name asks for (.geojson or .json, .kml), or nothing.
std::optional<OutlineFormat> OutlineFormatOfFile(const QString &fileName);

// Writes the outline of the sheet number to the file, whole or not at all, in the format its
// name asks for; false and why in reason (in the window's words) otherwise.
bool SaveSheetOutline(const QString &number, const QString &fileName, QString &reason);

// What --export was given, as typed; runExport reads and checks it.
struct ExportArguments {
    QString format;     // geojson or kml
    QStringList number; // the sheet number, possibly in several words
    bool neighbours = false;
    bool box = false;
    QStringList boxValues; // SOUTH WEST NORTH EAST
    QString scale;         // for --box
    bool scaleSet = false;
    QString series; // for --box: old or open
    QString output; // empty or "-" for standard output
};

// quadrivo --export: 0 written, 1 the file could not be written, 2 refused (one line on err).
int runExport(const ExportArguments &arguments, QTextStream &out, QTextStream &err);

} // namespace quadrivo
