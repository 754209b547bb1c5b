// SPDX-License-Identifier: MIT
#include "platform/fonts.h"

#include <QFont>
#include <QStringList>

namespace quadrivo {

void installFontSubstitutes()
{
    const QStringList sans = {"Liberation Sans", "Arimo", "DejaVu Sans"};
    const QStringList serif = {"Liberation Serif", "Tinos", "DejaVu Serif"};
    for (const char *family : {"Tahoma", "MS Sans Serif", "Arial", "Verdana"})
        QFont::insertSubstitutions(family, sans);
    for (const char *family : {"Times New Roman", "Bookman Old Style"})
        QFont::insertSubstitutions(family, serif);
}

} // namespace quadrivo
