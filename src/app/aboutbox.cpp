// SPDX-License-Identifier: MIT
#include "app/aboutbox.h"

#include "app/design_widgets.h"
#include "platform/named_colours.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace quadrivo {

namespace {

constexpr int ClientWidth = 440;
constexpr int ClientHeight = 258;
constexpr int FadeInStep = 3;
constexpr int FadeOutStep = 4;
constexpr int Opaque = 255;
constexpr int TicksPerSecond = 64;

const char *const LabelFamily = "MS Sans Serif";
const char *const CreditLine = QT_TRANSLATE_NOOP("quadrivo::TAboutBox", "the Quadrivo developers");

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, int pointSize, bool bold,
                  QColor color)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    QFont font(LabelFamily, pointSize);
    font.setBold(bold);
    label->setFont(font);
    // Under a high-contrast palette the labels take its colour for text on the panel's base.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText,
                     highContrastInUse() ? palette.color(QPalette::Text) : color);
    label->setPalette(palette);
    return label;
}

// Space kept free at each side of the panel [pixels].
constexpr int PanelMargin = 4;

// Keeps the label's top; the substituted typeface may be wider than the one the layout was drawn
// for, so a label grows to show its text, about its designed centre as the lines of the box are
// centred, and wraps if the panel ends first.
void placeLabel(QLabel *label, int left, int top, int width, int height)
{
    const int panel = label->parentWidget()->width();
    const int wanted = label->sizeHint().width();
    if (wanted > width) {
        const int centre = left + width / 2;
        width = std::min(wanted, panel - 2 * PanelMargin);
        if (wanted > width) {
            label->setWordWrap(true);
            height = std::max(height, label->heightForWidth(width));
        }
        left = std::clamp(centre - width / 2, PanelMargin, panel - PanelMargin - width);
        label->setAlignment(Qt::AlignHCenter | (label->alignment() & Qt::AlignVertical_Mask));
    }
    label->setGeometry(left, top, width, height);
}

} // namespace

TAboutBox::TAboutBox(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      Panel1(new QFrame(this)),
      Label1(makeLabel(Panel1, "Label1", "Quadrivo", 18, false, clMaroon)),
      Label2(makeLabel(Panel1, "Label2", QString(), 12, true, clNavy)),
      Label3(makeLabel(Panel1, "Label3", tr("Software For Learning"), 12, true, clPurple)),
      Label4(makeLabel(Panel1, "Label4", tr("Numbering System of Topographical Maps"), 12, true,
                       clPurple)),
      Label5(
          makeLabel(Panel1, "Label5",
                    tr("Outline: @svg-maps/india 2.0.0; places: GeoNames.org; CC BY 4.0"),
                    8, false, clGray)),
      Label6(makeLabel(Panel1, "Label6", tr("See README for licences"), 10, true, clBlue)),
      Label7(makeLabel(Panel1, "Label7", tr("Developed by"), 14, false, clNavy)),
      Label9(makeLabel(Panel1, "Label9", tr("December 2026"), 10, true, clTeal)),
      OKButton(new QPushButton(tr("OK"), this)), fadeTimer(new QTimer(this))
{
    setObjectName("AboutBox");
    setWindowTitle(tr("About"));
    setFont(QFont(LabelFamily, 8));
    QPalette boxPalette = palette();
    boxPalette.setColor(QPalette::Window, boxPalette.color(QPalette::Button));
    setPalette(boxPalette);
    setAutoFillBackground(true);
    setFixedSize(ClientWidth, ClientHeight);

    Panel1->setObjectName("Panel1");
    Panel1->setGeometry(8, 8, 424, 211);
    // A groove: lowered outside, raised inside.
    Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Panel1->setLineWidth(1);
    Panel1->setMidLineWidth(0);
    QPalette panelPalette = Panel1->palette();
    panelPalette.setColor(QPalette::Window, panelPalette.color(QPalette::Base));
    Panel1->setPalette(panelPalette);
    Panel1->setAutoFillBackground(true);

    placeLabel(Label1, 14, 6, 394, 29);
    // The title's label spans the panel; the name sits in its middle.
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    placeLabel(Label3, 112, 41, 180, 20);
    placeLabel(Label4, 37, 67, 338, 20);
    placeLabel(Label9, 162, 93, 84, 16);
    placeLabel(Label7, 150, 116, 117, 24);
    placeLabel(Label5, 154, 169, 105, 13);
    placeLabel(Label6, 120, 188, 184, 16);
    // Label2 is placed when FormShow gives it its text.
    Label2->setGeometry(156, 143, 97, 20);

    OKButton->setObjectName("OKButton");
    OKButton->setGeometry(182, 225, 75, 25);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    fadeTimer->setObjectName("fadeTimer");
    fadeTimer->setTimerType(Qt::PreciseTimer);
    connect(fadeTimer, &QTimer::timeout, this, &TAboutBox::fadeTimerTimer);

    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect area(QPoint(), size());
        area.moveCenter(screen->availableGeometry().center());
        move(area.topLeft());
    }

    FormCreate();
}

int TAboutBox::fadeInterval(int tick)
{
    // 15 or 16 ms, so that every 64 ticks take exactly one second.
    const int phase = tick % TicksPerSecond;
    return (phase + 1) * 1000 / TicksPerSecond - phase * 1000 / TicksPerSecond;
}

void TAboutBox::FormCreate()
{
    setAlphaBlendValue(0);
    FadingOut = false;
    m_fadeTick = 0;
    fadeTimer->start(fadeInterval(m_fadeTick));
}

void TAboutBox::FormShow()
{
    Label2->setText(tr(CreditLine));
    placeLabel(Label2, 156, 143, 97, 20);
}

void TAboutBox::showEvent(QShowEvent *event)
{
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

void TAboutBox::setAlphaBlendValue(int value)
{
    m_alphaBlendValue = std::clamp(value, 0, Opaque);
    setWindowOpacity(m_alphaBlendValue / double(Opaque));
    // The window system may hold the change back with the next ones and show the fade in a
    // few coarse jumps: hand each step over at once.
    if (isVisible())
        QGuiApplication::sync();
}

void TAboutBox::fadeTimerTimer()
{
    ++m_fadeTick;
    if (fadeTimer->isActive() && fadeTimer->interval() != fadeInterval(m_fadeTick))
        fadeTimer->setInterval(fadeInterval(m_fadeTick));

    const int v = m_alphaBlendValue;
    if (!FadingOut) {
        if (v == Opaque)
            fadeTimer->stop();
        else
            setAlphaBlendValue(v + FadeInStep);
        return;
    }
    if (v == 0) {
        fadeTimer->stop();
        done(m_closeResult);
    } else if (v <= FadeOutStep) {
        setAlphaBlendValue(0);
    } else {
        setAlphaBlendValue(v - FadeOutStep);
    }
}

void TAboutBox::FormCloseQuery(bool &CanClose)
{
    if (FadingOut) {
        CanClose = true;
        return;
    }
    FadingOut = true;
    setAlphaBlendValue(Opaque);
    fadeTimer->start();
    CanClose = false;
}

// OK, Enter, Escape and the close box all end up here, so every request asks first.
void TAboutBox::done(int result)
{
    bool canClose = true;
    if (!FadingOut)
        m_closeResult = result;
    FormCloseQuery(canClose);
    if (!canClose)
        return;
    fadeTimer->stop();
    QDialog::done(result);
}

int ShowAboutBox(QWidget *parent)
{
    // A new box for each showing; the owner releases it however the showing ends.
    const auto box = std::make_unique<TAboutBox>(parent);
    return box->exec();
}

} // namespace quadrivo
