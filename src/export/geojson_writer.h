// SPDX-License-Identifier: MIT
#pragma once

#include "export/outline_writer.h"

namespace quadrivo {

// A GeoJSON FeatureCollection (RFC 7946): one Polygon feature a line, longitude first.
class GeoJsonWriter final : public OutlineWriter {
public:
    explicit GeoJsonWriter(Sink sink);

protected:
    void writeBegin(std::string &text) override;
    void writeFeature(std::string &text, const SheetOutline &outline) override;
    void writeEnd(std::string &text) override;
};

} // namespace quadrivo
