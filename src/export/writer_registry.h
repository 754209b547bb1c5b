// SPDX-License-Identifier: MIT
#pragma once

#include "export/outline_writer.h"

#include <QString>

#include <memory>
#include <span>
#include <string_view>

namespace quadrivo {

// A file format sheet outlines can be written in. A new format is a row of the registry and a
// writer.
struct OutlineFormat {
    std::string_view Name;                      // as --export takes it: "geojson"
    std::string_view Title;                     // as a file dialog lists it: "GeoJSON"
    std::span<const std::string_view> Suffixes; // without the dot; the first is the one to add
    std::unique_ptr<OutlineWriter> (*MakeWriter)(OutlineWriter::Sink sink);
};

// Every format, in the order a file dialog lists them; the first is the default.
std::span<const OutlineFormat> OutlineFormats();

// The format of that name, in any case, or nullptr.
const OutlineFormat *OutlineFormatNamed(std::string_view name);
// The format a file's name asks for by its suffix (.geojson or .json, .kml), or nullptr.
const OutlineFormat *OutlineFormatOfFile(const QString &fileName);

// A Save dialog's filter of every format: "GeoJSON (*.geojson *.json);;KML (*.kml)".
QString OutlineDialogFilter();
// The suffix, with its dot, for a name given without one under that entry of the filter; the
// default format's for an entry it does not hold.
QString OutlineSuffixOfDialogFilter(const QString &entry);

} // namespace quadrivo
