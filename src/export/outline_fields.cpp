// SPDX-License-Identifier: MIT
#include "export/outline_fields.h"

#include "datum/point_reading.h"

#include <charconv>

namespace quadrivo {

namespace {

// "1:50,000" as a GIS keeps it: without the comma, which GDAL would otherwise read as a time
// ("01:50:00"), and as the denominator alone, a number to sort and filter by.
std::string scaleText(const std::string &scale)
{
    std::string text;
    for (char c : scale)
        if (c != ',')
            text.push_back(c);
    return text;
}

std::string scaleDenominatorText(const std::string &scale)
{
    const std::string text = scaleText(scale);
    const size_t colon = text.find(':');
    return colon == std::string::npos ? text : text.substr(colon + 1);
}

std::string degreesText(const DmsAngle &angle)
{
    std::string text;
    appendDegrees(text, ToDegrees(angle));
    return text;
}

} // namespace

void appendDegrees(std::string &out, double degrees)
{
    char text[32];
    const auto result =
        std::to_chars(text, text + sizeof text, degrees, std::chars_format::fixed, 7);
    out.append(text, result.ptr);
}

std::array<OutlineField, 8> OutlineFields(const SheetLookup &sheet)
{
    const SheetBounds &b = sheet.Bounds;
    return {{
        {"series", SystemOf(sheet.Series).Key, false},
        {"scale", scaleText(sheet.Scale), false},
        {"scale_denominator", scaleDenominatorText(sheet.Scale), true},
        // The datum the bounds are given in, as a GIS names it.
        {"bounds_crs", DatumOfSeries(sheet.Series) == Datum::Wgs84 ? "EPSG:4326" : "EPSG:4146", false},
        {"west", degreesText(b.West), true},
        {"south", degreesText(b.South), true},
        {"east", degreesText(b.East), true},
        {"north", degreesText(b.North), true},
    }};
}

} // namespace quadrivo
