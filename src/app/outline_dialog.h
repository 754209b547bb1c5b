// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QWidget;

namespace quadrivo {

// Asks where sheet outlines go, GeoJSON or KML, suggesting the name given; a name typed without
// a suffix takes the one of the format chosen in the dialog. Empty when the user cancels.
QString AskOutlineFileName(QWidget *parent, const QString &title, const QString &suggested);

} // namespace quadrivo
