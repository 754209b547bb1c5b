// SPDX-License-Identifier: MIT
#include "app/design_widgets.h"

#include "platform/fonts.h"
#include "platform/named_colours.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>

#include <cmath>

namespace quadrivo {

namespace {

// WCAG's relative luminance.
double luminance(const QColor &colour)
{
    // Undoes the sRGB curve for one channel in 0 to 1: dark values are scaled linearly, the rest
    // go through the power, so 0 stays 0 and 1 stays 1. Alpha plays no part, so a translucent
    // colour must be blended before it is measured.
    const auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

// Ordinary light themes stay under it (the toolkit's own grey and black give some 18:1); a
// white high-contrast theme's pure black on white gives 21:1.
constexpr double kHighContrastRatio = 19.5;

} // namespace

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool isHighContrast(const QPalette &palette)
{
    const double window = luminance(palette.color(QPalette::Active, QPalette::Window));
    const double text = luminance(palette.color(QPalette::Active, QPalette::WindowText));
    // Light text on a dark window: a dark or black high-contrast theme.
    if (text > window)
        return true;
    // The window is at least as light as the text here, so this is contrastRatio without the
    // sorting.
    return (window + 0.05) / (text + 0.05) >= kHighContrastRatio;
}

bool highContrastInUse()
{
    return isHighContrast(QGuiApplication::palette());
}

namespace {


// WCAG's least contrast for text.
constexpr double kReadableRatio = 4.5;

// The colour as it shows over the background, moved towards the text colour until it reads.
QColor readableOn(QColor colour, const QColor &background, const QColor &text)
{
    // A translucent colour is flattened onto the background first, because the contrast is
    // computed from opaque channels.
    const double a = colour.alphaF();
    colour = QColor::fromRgbF(colour.redF() * a + background.redF() * (1 - a),
                              colour.greenF() * a + background.greenF() * (1 - a),
                              colour.blueF() * a + background.blueF() * (1 - a));
    // A colour that already reads is returned as blended. Otherwise it is replaced by a mix of
    // background and text, starting halfway. White text on black gives mid grey at 5 tenths, about
    // 5.3:1, and stops there. At 10 tenths the result is the text colour itself, even if that
    // falls short of the ratio.
    for (int tenths = 5; contrastRatio(colour, background) < kReadableRatio && tenths <= 10; ++tenths) {
        const double t = tenths / 10.0;
        colour = QColor::fromRgbF(background.redF() + (text.redF() - background.redF()) * t,
                                  background.greenF() + (text.greenF() - background.greenF()) * t,
                                  background.blueF() + (text.blueF() - background.blueF()) * t);
    }
    return colour;
}

// Qt derives a theme's disabled and placeholder texts from its button colour, which in a black
// theme leaves them black on black.
QPalette withReadableMutedTexts(QPalette p)
{
    const struct {
        QPalette::ColorRole text;
        QPalette::ColorRole background;
    } pairs[] = {{QPalette::WindowText, QPalette::Window},
                 {QPalette::ButtonText, QPalette::Button},
                 {QPalette::Text, QPalette::Base}};
    for (const auto &pair : pairs)
        p.setColor(QPalette::Disabled, pair.text,
                   readableOn(p.color(QPalette::Disabled, pair.text),
                              p.color(QPalette::Disabled, pair.background),
                              p.color(QPalette::Active, pair.text)));
    // Runs after the loop above, since the disabled placeholder is mixed towards the disabled Text
    // colour that loop has just made readable.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(group, QPalette::PlaceholderText,
                   readableOn(p.color(group, QPalette::PlaceholderText),
                              p.color(group, QPalette::Base), p.color(group, QPalette::Text)));
    return p;
}

} // namespace

void followHighContrast(QWidget *window)
{
    if (!highContrastInUse())
        return;
    // Starts from the application's palette rather than the window's own, so repeated calls do not
    // build on earlier adjustments.
    window->setPalette(withReadableMutedTexts(QGuiApplication::palette()));
    // A child with a palette of its own would not take the window's colours. Setting a default
    // palette clears its overrides, so it inherits again.
    for (QWidget *w : window->findChildren<QWidget *>())
        if (w->testAttribute(Qt::WA_SetPalette))
            w->setPalette(QPalette());
}

QFont makeFont(const QString &family, int points, bool bold)
{
    QFont f(designFamily(family));
    f.setPointSize(points);
    f.setBold(bold);
    return f;
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    if (highContrastInUse())
        return;
    // Not the disabled colours: a control that refuses its input must look it.
    QPalette p = widget->palette();
    // Inactive is set along with Active so that the colour stays when the window loses focus.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::WindowText, colour);
        p.setColor(group, QPalette::Text, colour);
        p.setColor(group, QPalette::ButtonText, colour);
    }
    widget->setPalette(p);
}

// Unlike setTextColour, this leaves the Text role alone and gives the disabled caption a fixed
// grey.
void setCaptionColour(QWidget *widget, const QColor &colour)
{
    if (highContrastInUse())
        return;
    QPalette p = widget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::WindowText, colour);
        p.setColor(group, QPalette::ButtonText, colour);
    }
    p.setColor(QPalette::Disabled, QPalette::WindowText, clGray);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, clGray);
    widget->setPalette(p);
}

QLabel *makeLabel(QWidget *parent, const QString &text, QRect geometry, const QFont &font,
                  const QColor &colour)
{
    auto *label = new QLabel(text, parent);
    label->setFont(font);
    // Has no effect under high contrast, where the label keeps the palette's colour.
    setTextColour(label, colour);
    label->setGeometry(geometry);
    return label;
}

void DesignGroupBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int top = metrics.height() / 2;
    // The top edge runs through the middle of the caption. drawRect's outline reaches one pixel
    // past the given size and the light copy is shifted by one more, hence the 2: at width 200 the
    // lines end at x = 198 and 199.
    const QRect frame(0, top, width() - 2, height() - top - 2);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(frame);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(frame.translated(1, 1));
    const QRect caption(6, 0, metrics.horizontalAdvance(title()) + 4, metrics.height());
    // Must come after both outlines and before the text, as it wipes the lines behind the caption.
    painter.fillRect(caption, palette().window());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter, title());
}

void GradientBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The captions are in the palette's button text then.
    if (highContrastInUse()) {
        painter.fillRect(rect(), palette().button());
        return;
    }
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
    gradient.setColorAt(1, QColor(0xE6, 0xE0, 0xC8));
    painter.fillRect(rect(), gradient);
}

} // namespace quadrivo
