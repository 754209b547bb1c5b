// SPDX-License-Identifier: MIT
#include "export/geojson_writer.h"

#include "export/outline_fields.h"
#include "export/sheet_outline.h"

#include <cstdio>
#include <utility>

namespace quadrivo {

namespace {

// Builds the GeoJSON text piece by piece in the string that OutlineWriter passes in and then
// flushes. The separators rest on count(), which does not yet include the feature being written.
// Text values pass through appendJsonString, which escapes quotes, backslashes and control
// characters and copies other bytes as they are, so its input has to be UTF-8 already.
void appendJsonString(std::string &out, std::string_view text)
{
    out.push_back('"');
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out.push_back('\\');
            out.push_back(c);
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", unsigned(c));
            out.append(escaped);
        } else {
            out.push_back(c);
        }
    }
    out.push_back('"');
}

} // namespace

GeoJsonWriter::GeoJsonWriter(Sink sink) : OutlineWriter(std::move(sink)) {}

void GeoJsonWriter::writeBegin(std::string &text)
{
    text.append("{\"type\":\"FeatureCollection\",\"features\":[");
}

void GeoJsonWriter::writeFeature(std::string &text, const SheetOutline &outline)
{
    // The comma goes before a feature, since no feature knows whether it is the last.
    text.append(count() == 0 ? "\n" : ",\n");
    text.append("{\"type\":\"Feature\",\"properties\":{\"number\":");
    appendJsonString(text, outline.Sheet.Normalised);
    for (const OutlineField &field : OutlineFields(outline.Sheet)) {
        text.append(",\"");
        text.append(field.Name);
        text.append("\":");
        if (field.Number)
            text.append(field.Value);
        else
            appendJsonString(text, field.Value);
    }
    text.append("},\"geometry\":{\"type\":\"Polygon\",\"coordinates\":[[");
    for (size_t i = 0; i < outline.Ring.size(); ++i) {
        text.append(i == 0 ? "[" : ",[");
        appendDegrees(text, outline.Ring[i].Longitude);
        text.push_back(',');
        appendDegrees(text, outline.Ring[i].Latitude);
        text.push_back(']');
    }
    text.append("]]}}");
}

void GeoJsonWriter::writeEnd(std::string &text)
{
    text.append(count() == 0 ? "]}\n" : "\n]}\n");
}

} // namespace quadrivo
