// SPDX-License-Identifier: MIT
#include "export/sheet_outline.h"
#include "export/writer_registry.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quadrivo;

namespace {

// The start of an empty document, enough to tell the formats apart.
std::string emptyDocument(const OutlineFormat &format)
{
    // Declared before the writer, whose sink appends to it by reference, so it outlives the
    // writer.
    std::string text;
    const auto writer = format.MakeWriter([&](std::string_view bytes) {
        text.append(bytes);
        return true;
    });
    // With nothing added, finish is what sends the document.
    writer->finish();
    return text;
}

} // namespace

TEST(WriterRegistry, FormatsByName)
{
    std::vector<std::string> names;
    for (const OutlineFormat &format : OutlineFormats())
        names.emplace_back(format.Name);
    // The order matters too: the dialog's filter lists the formats in this same order.
    EXPECT_EQ(names, (std::vector<std::string>{"geojson", "kml"}));

    // Case is ignored but the whole name must match. "json" is a file suffix and not a format's
    // name, and the space in "kml " is not trimmed.
    const struct {
        const char *typed;
        const char *found; // nullptr for none
    } rows[] = {
        {"geojson", "geojson"}, {"GeoJSON", "geojson"}, {"KML", "kml"},
        {"kml", "kml"},         {"json", nullptr},      {"shp", nullptr},
        {"", nullptr},          {"kml ", nullptr},      {"km", nullptr},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.typed);
        const OutlineFormat *format = OutlineFormatNamed(row.typed);
        if (!row.found) {
            EXPECT_EQ(format, nullptr);
            // Leaves the row here, since the checks below dereference the format.
            continue;
        }
        ASSERT_NE(format, nullptr);
        EXPECT_EQ(format->Name, row.found);
    }
    // Each name makes its own writer.
    EXPECT_EQ(emptyDocument(*OutlineFormatNamed("geojson")).rfind("{\"type\":", 0), 0u);
    EXPECT_EQ(emptyDocument(*OutlineFormatNamed("kml")).rfind("<?xml", 0), 0u);
}

TEST(WriterRegistry, FormatsByFileSuffix)
{
    // What counts is the part after the last dot of the file's own name. "45H.7.kml" is KML, while
    // "dir.kml/sheet" has its dot in the folder and "kml" has none, so neither finds a format.
    const struct {
        const char *file;
        const char *found;
    } rows[] = {
        {"45H-7.geojson", "geojson"},
        {"sheets.json", "geojson"},
        {"SHEETS.GEOJSON", "geojson"},
        {"dir.kml/sheet.KML", "kml"},
        {"45H.7.kml", "kml"},
        {"sheet.txt", nullptr},
        {"kml", nullptr},
        {"sheet.kml.txt", nullptr},
        {"dir.kml/sheet", nullptr},
        {"", nullptr},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.file);
        const OutlineFormat *format = OutlineFormatOfFile(row.file);
        if (!row.found) {
            EXPECT_EQ(format, nullptr);
            continue;
        }
        ASSERT_NE(format, nullptr);
        EXPECT_EQ(format->Name, row.found);
    }
}

// The Save dialog lists every suffix; a name typed without one gets its entry's first.
TEST(WriterRegistry, SaveDialogFilter)
{
    EXPECT_EQ(OutlineDialogFilter(), "GeoJSON (*.geojson *.json);;KML (*.kml)");
    const QStringList entries = OutlineDialogFilter().split(";;");
    ASSERT_EQ(entries.size(), 2);
    // GeoJSON has two suffixes, and .geojson is given because it stands first in its entry.
    EXPECT_EQ(OutlineSuffixOfDialogFilter(entries[0]), ".geojson");
    EXPECT_EQ(OutlineSuffixOfDialogFilter(entries[1]), ".kml");
    // An empty or unknown entry falls back to the first format's suffix, so the name still gets
    // one that can be saved.
    EXPECT_EQ(OutlineSuffixOfDialogFilter(QString()), ".geojson");
    EXPECT_EQ(OutlineSuffixOfDialogFilter("All files (*)"), ".geojson");
}
