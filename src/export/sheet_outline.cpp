// SPDX-License-Identifier: MIT
#include "export/sheet_outline.h"
#include "export/file_failure.h"

#include "datum/point_reading.h"
#include "export/writer_registry.h"
#include "numbering/sheet_geometry.h"

#include <QCoreApplication>
#include <QSaveFile>

namespace quadrivo {

// Turns sheets into closed WGS 84 rings and saves them through the writer that the file name's
// suffix selects. SaveSheetOutline looks a number up and hands SaveSheetOutlines a list of one.
// There the format is settled and each sheet converted before the file is opened, so a wrong
// suffix or a list with nothing to place leaves the file untouched. A sheet that cannot be
// converted is dropped and counted, while a failed write drops the whole file.
std::optional<SheetOutline> MakeSheetOutline(const SheetLookup &sheet, DatumConverter &converter,
                                             DatumFault &fault)
{
    fault = DatumFault::None;
    // The sheet is tested once; its vertices then convert wherever they lie.
    // An outline goes to a GIS in WGS 84: a sheet drawn on another datum is moved.
    const Datum own = DatumOfSeries(sheet.Series);
    if (own != Datum::Wgs84 && !SheetOnDatumArea(sheet.Bounds, converter, fault))
        return std::nullopt;
    const std::vector<DegreePoint> ring = SheetOutlineRing(sheet);
    SheetOutline outline;
    outline.Sheet = sheet;
    outline.Ring.reserve(ring.size() + 1);
    for (const DegreePoint &vertex : ring) {
        GeoPoint p{vertex.Latitude, vertex.Longitude};
        if (own != Datum::Wgs84) {
            const auto moved =
                converter.convert(p, own, Datum::Wgs84, fault, AreaTest::SheetOnLand);
            if (!moved)
                return std::nullopt;
            p = *moved;
        }
        outline.Ring.push_back(p);
    }
    // Repeats the converted first vertex, so both ends are exactly equal: four corners give a ring
    // of five points.
    outline.Ring.push_back(outline.Ring.front());
    return outline;
}

bool SaveSheetOutline(const QString &number, const QString &fileName,
                      const OutlineFaultWords &words, QString &reason)
{
    SheetNumberError error;
    const auto sheet = SheetBoundsFromNumber(number.toStdString(), error);
    if (!sheet) {
        reason = words.SheetNumberText(error);
        return false;
    }
    int leftOut = 0;
    return SaveSheetOutlines({*sheet}, fileName, words, reason, leftOut);
}

bool SaveSheetOutlines(const std::vector<SheetLookup> &sheets, const QString &fileName,
                       const OutlineFaultWords &words, QString &reason, int &leftOut)
{
    leftOut = 0;
    const OutlineFormat *format = OutlineFormatOfFile(fileName);
    if (!format) {
        reason = QCoreApplication::translate("TMainForm",
                                             "the name must end in .geojson (GeoJSON) or .kml "
                                             "(KML)");
        return false;
    }
    std::vector<SheetOutline> outlines;
    DatumFault fault = DatumFault::None;
    for (const SheetLookup &sheet : sheets) {
        if (auto outline = MakeSheetOutline(sheet, DatumConverter::shared(), fault))
            outlines.push_back(std::move(*outline));
        else
            ++leftOut;
    }
    // Each conversion resets fault, so when a non-empty list yields no outline it holds the last
    // sheet's reason, the one shown.
    if (outlines.empty()) {
        reason =
            (sheets.size() == 1
                 ? QCoreApplication::translate("TMainForm",
                                               "the sheet cannot be placed in WGS 84: %1")
                 : QCoreApplication::translate("TMainForm", "no sheet can be placed in WGS 84: %1"))
                .arg(words.DatumText(fault));
        return false;
    }
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        reason = FileFailureText(file, FileAccess::Write);
        return false;
    }
    // The lambda refers to file, which is declared before the writer and so outlives it. A short
    // write counts as refused.
    const auto writer = format->MakeWriter([&file](std::string_view bytes) {
        return file.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size());
    });
    bool written = true;
    // add stands left of &&, so it runs for each outline, and one refusal keeps written false to
    // the end.
    for (const SheetOutline &outline : outlines)
        written = writer->add(outline) && written;
    // finish writes the document's closing part, so it comes before commit, which puts the
    // finished file in the target's place and is skipped after a refusal.
    if (!written || !writer->finish() || !file.commit()) {
        // Read before cancelWriting, which sets an error of its own on an open file and would hide
        // the real cause.
        reason = FileFailureText(file, FileAccess::Write);
        file.cancelWriting();
        return false;
    }
    return true;
}

} // namespace quadrivo
