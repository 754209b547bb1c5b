// SPDX-License-Identifier: MIT
#pragma once

#include <QPointF>
#include <QString>

#include <vector>

namespace quadrivo::mapgen {

using Ring = std::vector<QPointF>;

// One <path> of the source map: a state or union territory, as closed rings in SVG pixels.
struct SvgShape {
    QString id;
    std::vector<Ring> rings;
};

// Reads every <path> element in document order. Understands the straight-line path commands
// (M m L l H h V v Z z); false with a message on anything else.
bool readSvgShapes(const QString &fileName, std::vector<SvgShape> &shapes, QString &error);

} // namespace quadrivo::mapgen
