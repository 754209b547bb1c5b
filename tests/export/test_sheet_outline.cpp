// SPDX-License-Identifier: MIT
// The outline in WGS 84 and the window's save of it.
#include "export/sheet_outline.h"

#include "datum/point_reading.h"
#include "numbering/exact_angle.h"
#include "numbering/sheet_geometry.h"
#include "numbering/sheet_rules.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quadrivo;

namespace {

// Looks a sheet up by its number. A refused number is recorded as a failure and gives an empty
// lookup, so the calling test runs on; an ASSERT could not be used in a function that returns a
// value.
SheetLookup sheetNumbered(const std::string &number)
{
    SheetNumberError error;
    const auto sheet = SheetBoundsFromNumber(number, error);
    EXPECT_TRUE(sheet) << number;
    return sheet.value_or(SheetLookup{});
}

// Port Blair's 1:50,000 sheet: the datum shift leaves out the islands.
std::string islandSheet()
{
    // Longitude comes first, then latitude: 92.73 E, 11.67 N.
    return BuildSheetNumber(HoldingSecond(92.73), HoldingSecond(11.67), Series50K);
}

// A fixed marker in place of real wording, so the save test can tell exactly where this text lands
// in the reason.
QString numberWords(const SheetNumberError &)
{
    return "<no such sheet>";
}

// Sets the islands fault apart from the others, so a save refused for the wrong datum reason shows
// in the message.
QString datumWords(DatumFault fault)
{
    return fault == DatumFault::Islands ? "<islands>" : "<other datum fault>";
}

// The number's wording comes first, then the datum's.
const OutlineFaultWords kWords{numberWords, datumWords};

// An unreadable file gives a marker instead of empty bytes, so a missing file cannot pass for an
// empty one.
QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

// An Open Series sheet is in WGS 84 already; an old-series one is converted vertex by vertex,
// shifted by some hundreds of metres and no more.
TEST(SheetOutline, InWgs84Closed)
{
    // Left unset, since a successful call is expected to write None into it.
    DatumFault fault;
    const SheetLookup open = sheetNumbered("G43X12");
    const auto openOutline = MakeSheetOutline(open, DatumConverter::shared(), fault);
    ASSERT_TRUE(openOutline);
    EXPECT_EQ(fault, DatumFault::None);
    EXPECT_EQ(openOutline->Sheet.Normalised, "G43X12");
    // Compared exactly, as no conversion may touch these values. The corners run south-west,
    // south-east, north-east, north-west and back to the start.
    EXPECT_EQ(openOutline->Ring,
              (std::vector<GeoPoint>{
                  {24, 77.5}, {24, 77.75}, {24.25, 77.75}, {24.25, 77.5}, {24, 77.5}}));

    const SheetLookup old = sheetNumbered("45H/7");
    const auto oldOutline = MakeSheetOutline(old, DatumConverter::shared(), fault);
    ASSERT_TRUE(oldOutline);
    const std::vector<DegreePoint> everest = SheetOutlineRing(old);
    // The Everest ring is not closed and the outline's is, hence one vertex more. The sizes must
    // match before the loop indexes one ring by the other.
    ASSERT_EQ(oldOutline->Ring.size(), everest.size() + 1);
    EXPECT_EQ(oldOutline->Ring.front(), oldOutline->Ring.back());
    for (size_t i = 0; i < everest.size(); ++i) {
        SCOPED_TRACE(i);
        const GeoPoint &p = oldOutline->Ring[i];
        EXPECT_NE(p.Longitude, everest[i].Longitude);
        // 0.01° of latitude is about 1.1 km, which leaves room for the shift but not for a wrong
        // vertex.
        EXPECT_NEAR(p.Latitude, everest[i].Latitude, 0.01);
        EXPECT_NEAR(p.Longitude, everest[i].Longitude, 0.01);
        // The way back shows the direction was right: a shift applied the wrong way round would be
        // doubled here, not undone.
        const auto back = DatumConverter::shared().convert(p, Datum::Wgs84, Datum::Everest, fault);
        ASSERT_TRUE(back);
        EXPECT_NEAR(back->Latitude, everest[i].Latitude, 1e-8);
        EXPECT_NEAR(back->Longitude, everest[i].Longitude, 1e-8);
    }
}

TEST(SheetOutline, NoneWhereTheDatumShiftDoesNotHold)
{
    const std::string island = islandSheet();
    ASSERT_NE(island, "#");
    // Starts as None so that Islands can come only from the call.
    DatumFault fault = DatumFault::None;
    EXPECT_FALSE(MakeSheetOutline(sheetNumbered(island), DatumConverter::shared(), fault));
    EXPECT_EQ(fault, DatumFault::Islands);
}

// The name's suffix picks the format; the file is written whole or not at all, and one that
// was there before is left as it was when the save fails.
TEST(SheetOutline, SaveWholeOrNotAtAll)
{
    QTemporaryDir dir;
    QString reason;
    ASSERT_TRUE(SaveSheetOutline("45H/7", dir.filePath("a.KML"), kWords, reason));
    EXPECT_TRUE(contentsOf(dir.filePath("a.KML")).contains("<name>45H/7</name>"));
    ASSERT_TRUE(SaveSheetOutline("G43X12", dir.filePath("b.json"), kWords, reason));
    EXPECT_TRUE(contentsOf(dir.filePath("b.json")).startsWith("{\"type\":\"FeatureCollection\""));

    const QString island = QString::fromStdString(islandSheet());
    // The rows fail at different stages: the suffix, the number, the datum shift and the writing.
    // An empty reason means the text is not fixed here, so the loop asks only that there is one.
    const struct {
        const char *name;
        QString number;
        QString file;
        QString reason;
    } rows[] = {
        {"no format", "45H/7", "sheet.txt",
         "the name must end in .geojson (GeoJSON) or .kml (KML)"},
        {"bad number", "45Q", "sheet.kml", "<no such sheet>"},
        {"islands", island, "sheet.geojson", "the sheet cannot be placed in WGS 84: <islands>"},
        {"no folder", "45H/7", "missing/sheet.kml", ""},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = dir.filePath(row.file);
        EXPECT_FALSE(SaveSheetOutline(row.number, path, kWords, reason));
        if (row.reason.isEmpty())
            EXPECT_FALSE(reason.isEmpty());
        else
            EXPECT_EQ(reason, row.reason);
        EXPECT_FALSE(QFile::exists(path));
    }

    // Over a file already there.
    const QString kept = dir.filePath("kept.geojson");
    {
        // The inner scope closes the file, so its bytes are on disk before the save is tried over
        // it.
        QFile file(kept);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("before");
    }
    EXPECT_FALSE(SaveSheetOutline(island, kept, kWords, reason));
    EXPECT_EQ(contentsOf(kept), "before");
    // Hidden files are listed too, so a temporary file left behind by a failed save would show.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"a.KML", "b.json", "kept.geojson"}));
}
