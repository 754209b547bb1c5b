// SPDX-License-Identifier: MIT
#include "export/writer_registry.h"

#include "export/geojson_writer.h"
#include "export/kml_writer.h"

#include <QFileInfo>
#include <QStringList>

#include <algorithm>

namespace quadrivo {

namespace {

// Keeps the table of outline formats and finds rows by name, by a file's suffix or by a dialog
// entry. Each row carries a pointer to one instantiation of make, so a caller gets a writer
// without naming its class. The lookups scan the rows in order and return pointers into static
// storage, which stay valid for the whole run.
template <class Writer> std::unique_ptr<OutlineWriter> make(OutlineWriter::Sink sink)
{
    return std::make_unique<Writer>(std::move(sink));
}

constexpr std::string_view kGeoJsonSuffixes[] = {"geojson", "json"};
constexpr std::string_view kKmlSuffixes[] = {"kml"};

constexpr OutlineFormat kFormats[] = {
    {"geojson", "GeoJSON", kGeoJsonSuffixes, make<GeoJsonWriter>},
    {"kml", "KML", kKmlSuffixes, make<KmlWriter>},
};

// Folds A to Z alone, so the locale plays no part. The four-iterator std::equal also compares
// lengths: "geo" does not match "geojson".
bool sameIgnoringCase(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&](char x, char y) { return lower(x) == lower(y); });
}

QString latin1(std::string_view text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

QString filterEntry(const OutlineFormat &format)
{
    QStringList patterns;
    for (const std::string_view suffix : format.Suffixes)
        patterns << "*." + latin1(suffix);
    return QString("%1 (%2)").arg(latin1(format.Title), patterns.join(' '));
}

} // namespace

std::span<const OutlineFormat> OutlineFormats()
{
    return kFormats;
}

const OutlineFormat *OutlineFormatNamed(std::string_view name)
{
    for (const OutlineFormat &format : kFormats)
        if (sameIgnoringCase(format.Name, name))
            return &format;
    return nullptr;
}

const OutlineFormat *OutlineFormatOfFile(const QString &fileName)
{
    // suffix() takes what follows the last dot, so "sheet.v2.KML" gives "KML" and finds the KML
    // row.
    const QString suffix = QFileInfo(fileName).suffix();
    for (const OutlineFormat &format : kFormats)
        for (const std::string_view known : format.Suffixes)
            if (suffix.compare(latin1(known), Qt::CaseInsensitive) == 0)
                return &format;
    return nullptr;
}

QString OutlineDialogFilter()
{
    QStringList entries;
    for (const OutlineFormat &format : kFormats)
        entries << filterEntry(format);
    return entries.join(";;");
}

QString OutlineSuffixOfDialogFilter(const QString &entry)
{
    const OutlineFormat *chosen = &kFormats[0];
    // The entry must equal what filterEntry builds, to the character, so both directions have to
    // go on using that helper: "KML (*.kml)" gives ".kml".
    for (const OutlineFormat &format : kFormats)
        if (filterEntry(format) == entry)
            chosen = &format;
    return "." + latin1(chosen->Suffixes.front());
}

} // namespace quadrivo
