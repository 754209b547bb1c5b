// SPDX-License-Identifier: MIT
#include "export/kml_writer.h"

#include "export/outline_fields.h"
#include "export/sheet_outline.h"

#include <utility>

namespace quadrivo {

namespace {

// Builds the KML text in the string that OutlineWriter passes in: the header with one shared
// style, a Placemark per sheet, then the closing tags. Values pass through appendXmlText, which
// leaves quotation marks alone and so suits element content but not attributes.
void appendXmlText(std::string &out, std::string_view text)
{
    for (const char c : text) {
        switch (c) {
        case '&':
            out.append("&amp;");
            break;
        case '<':
            out.append("&lt;");
            break;
        case '>':
            out.append("&gt;");
            break;
        default:
            out.push_back(c);
        }
    }
}

} // namespace

KmlWriter::KmlWriter(Sink sink) : OutlineWriter(std::move(sink)) {}

void KmlWriter::writeBegin(std::string &text)
{
    text.append("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                "<kml xmlns=\"http://www.opengis.net/kml/2.2\">\n"
                "<Document>\n"
                "<name>Map sheets</name>\n"
                // Outlines only: a filled sheet would hide the map under it.
                "<Style id=\"sheet\"><LineStyle><color>ff1a1acc</color><width>2</width>"
                "</LineStyle><PolyStyle><fill>0</fill></PolyStyle></Style>\n");
}

void KmlWriter::writeFeature(std::string &text, const SheetOutline &outline)
{
    text.append("<Placemark>\n<name>");
    appendXmlText(text, outline.Sheet.Normalised);
    // The reference must match the id of the Style in writeBegin, or the sheet loses its
    // outline-only look.
    text.append("</name>\n<styleUrl>#sheet</styleUrl>\n<ExtendedData>\n");
    for (const OutlineField &field : OutlineFields(outline.Sheet)) {
        text.append("<Data name=\"");
        // Written unescaped inside an attribute, so a field name must hold no quotation mark,
        // ampersand or angle bracket.
        text.append(field.Name);
        text.append("\"><value>");
        appendXmlText(text, field.Value);
        text.append("</value></Data>\n");
    }
    text.append("</ExtendedData>\n<Polygon><tessellate>1</tessellate><outerBoundaryIs>"
                "<LinearRing><coordinates>");
    for (size_t i = 0; i < outline.Ring.size(); ++i) {
        // White space separates vertices in KML, so it may stand only between them, not after the
        // comma inside a pair. The ring arrives closed, as LinearRing requires, and is not closed
        // again here.
        if (i > 0)
            text.push_back(' ');
        appendDegrees(text, outline.Ring[i].Longitude);
        text.push_back(',');
        appendDegrees(text, outline.Ring[i].Latitude);
    }
    text.append("</coordinates></LinearRing></outerBoundaryIs></Polygon>\n</Placemark>\n");
}

void KmlWriter::writeEnd(std::string &text)
{
    text.append("</Document>\n</kml>\n");
}

} // namespace quadrivo
