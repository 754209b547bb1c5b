// SPDX-License-Identifier: MIT
#include "platform/fonts.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QRawFont>
#include <QTextLayout>

#include <gtest/gtest.h>

using namespace quadrivo;

namespace {

QList<QGlyphRun> glyphRuns(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    return layout.glyphRuns();
}

} // namespace

// Hindi in every face the design names, as the window, the memo, the document and the handout
// ask for them (by the designed name or by the installed stand-in): the Devanagari comes from
// its own face, and no glyph is the box a face draws for a character it lacks.
TEST(Fonts, DevanagariIsDrawnInItsFaceWhateverTheDesignedFace)
{
    ASSERT_TRUE(QFontDatabase::hasFamily(kDevanagariFamily))
        << kDevanagariFamily << " is not installed (make setup installs it)";
    const QFont before = QGuiApplication::font();
    installFontSubstitutes();
    const QString hindi = QString::fromUtf8("स्थलाकृतिक मानचित्र की शीट संख्या");
    const QString mixed = QString::fromUtf8("अक्षांश 24°25' उ., शीट 45H/7/NE");
    for (const char *designed :
         {"Tahoma", "MS Sans Serif", "Arial", "Verdana", "Times New Roman", "Bookman Old Style"}) {
        for (const QString &family : {QString(designed), designFamily(designed)}) {
            for (const bool bold : {false, true}) {
                SCOPED_TRACE(family.toStdString() + (bold ? " bold" : ""));
                QFont font(family, 12);
                font.setBold(bold);
                for (const QGlyphRun &run : glyphRuns(hindi, font)) {
                    EXPECT_EQ(run.rawFont().familyName().toLower(),
                              QString(kDevanagariFamily).toLower());
                    EXPECT_FALSE(run.glyphIndexes().contains(0));
                }
                for (const QGlyphRun &run : glyphRuns(mixed, font))
                    EXPECT_FALSE(run.glyphIndexes().contains(0))
                        << run.rawFont().familyName().toStdString();
            }
        }
    }
    QGuiApplication::setFont(before);
}
