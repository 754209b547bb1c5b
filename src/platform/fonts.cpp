// SPDX-License-Identifier: MIT
#include "platform/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QStringList>

namespace quadrivo {

namespace {
const QStringList &sansStandIns()
{
    static const QStringList list = {"Liberation Sans", "Arimo", "DejaVu Sans"};
    return list;
}
const QStringList &serifStandIns()
{
    static const QStringList list = {"Liberation Serif", "Tinos", "DejaVu Serif"};
    return list;
}
const QStringList &standInsFor(const QString &family)
{
    static const QStringList serif = {"Times New Roman", "Bookman Old Style"};
    return serif.contains(family) ? serifStandIns() : sansStandIns();
}
} // namespace

void installFontSubstitutes()
{
    for (const char *family : {"Tahoma", "MS Sans Serif", "Arial", "Verdana"})
        QFont::insertSubstitutions(family, sansStandIns() + QStringList{kDevanagariFamily});
    for (const char *family : {"Times New Roman", "Bookman Old Style"})
        QFont::insertSubstitutions(family, serifStandIns() + QStringList{kDevanagariFamily});
    // A face that is installed is asked for by its own name (designFamily), and its
    // substitutes are where the toolkit looks first for the characters it lacks.
    for (const QString &standIn : sansStandIns() + serifStandIns())
        QFont::insertSubstitution(standIn, kDevanagariFamily);
    // The design's default face for controls, so the program loads one sans face, not two.
    QFont standard = QGuiApplication::font();
    standard.setFamily(designFamily("MS Sans Serif"));
    QGuiApplication::setFont(standard);
}

QString designFamily(const QString &family)
{
    static QHash<QString, QString> resolved;
    const auto it = resolved.constFind(family);
    if (it != resolved.constEnd())
        return *it;
    // The installed families by name, not hasFamily(): that asks fontconfig for each name's
    // aliases, which cost some 2 ms of every start for faces the stand-ins already name.
    const QStringList installed = QFontDatabase::families();
    QString chosen = family;
    if (!installed.contains(family, Qt::CaseInsensitive)) {
        for (const QString &standIn : standInsFor(family)) {
            if (installed.contains(standIn, Qt::CaseInsensitive)) {
                chosen = standIn;
                break;
            }
        }
    }
    resolved.insert(family, chosen);
    return chosen;
}

} // namespace quadrivo
