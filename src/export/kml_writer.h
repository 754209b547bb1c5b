// SPDX-License-Identifier: MIT
#pragma once

#include "export/outline_writer.h"

namespace quadrivo {

// A KML 2.2 document: one Placemark a sheet, named by its number, drawn as an outline.
class KmlWriter final : public OutlineWriter {
public:
    explicit KmlWriter(Sink sink);

protected:
    void writeBegin(std::string &text) override;
    void writeFeature(std::string &text, const SheetOutline &outline) override;
    void writeEnd(std::string &text) override;
};

} // namespace quadrivo
