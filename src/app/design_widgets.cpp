// SPDX-License-Identifier: MIT
#include "app/design_widgets.h"

#include "platform/fonts.h"
#include "platform/named_colours.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>

namespace quadrivo {

QFont makeFont(const QString &family, int points, bool bold)
{
    QFont f(designFamily(family));
    f.setPointSize(points);
    f.setBold(bold);
    return f;
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::Text, colour);
    p.setColor(QPalette::ButtonText, colour);
    widget->setPalette(p);
}

void setCaptionColour(QWidget *widget, const QColor &colour)
{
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
    setTextColour(label, colour);
    label->setGeometry(geometry);
    return label;
}

void DesignGroupBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int top = metrics.height() / 2;
    const QRect frame(0, top, width() - 2, height() - top - 2);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(frame);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(frame.translated(1, 1));
    const QRect caption(6, 0, metrics.horizontalAdvance(title()) + 4, metrics.height());
    painter.fillRect(caption, palette().window());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter, title());
}

void GradientBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
    gradient.setColorAt(1, QColor(0xE6, 0xE0, 0xC8));
    painter.fillRect(rect(), gradient);
}

} // namespace quadrivo
