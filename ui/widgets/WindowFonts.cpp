// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/WindowFonts.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QWidget>

void useStandInsForMsSansSerif()
{
    QFont::insertSubstitutions(
        QStringLiteral("MS Sans Serif"),
        {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("DejaVu Sans Condensed")});
}

FirstLayoutsIn::FirstLayoutsIn(QWidget &window, const QFont &font)
    : window(window)
    , applicationFont(QGuiApplication::font())
{
    QGuiApplication::setFont(font);
}

FirstLayoutsIn::~FirstLayoutsIn()
{
    QGuiApplication::setFont(applicationFont);
    // What QApplication::setFont tells every widget, here only ours: a menu, a window of its
    // own, took the font above as its natural one.
    QEvent fontChange(QEvent::ApplicationFontChange);
    QCoreApplication::sendEvent(&window, &fontChange);
    for (QWidget *widget : window.findChildren<QWidget *>())
        QCoreApplication::sendEvent(widget, &fontChange);
}

void setPixelHeight(QWidget *widget, int pixels)
{
    QFont font = widget->font();
    font.setPixelSize(pixels);
    widget->setFont(font);
}

QFont narrowedToFit(QFont font, const QString &text, int room, int measuredAt)
{
    // Every size and stretch that is measured is a face of its own, which Qt matches anew with
    // fontconfig, and start-up pays for each. Advances grow in proportion to the
    // size, so the guesses are measured at a size whose faces the window has loaded already,
    // and only a face the text may be shown in is measured at its own size.
    QFont measured = font;
    measured.setPixelSize(measuredAt);
    const qreal scale = qreal(font.pixelSize()) / measuredAt;
    if (qRound(QFontMetricsF(measured).horizontalAdvance(text) * scale) <= room &&
        QFontMetrics(font).horizontalAdvance(text) <= room)
        return font;
    measured.setStretch(QFont::Unstretched);
    const qreal unstretched = QFontMetrics(measured).horizontalAdvance(text) * scale;
    int stretch = int(QFont::Unstretched * room / unstretched);
    for (; stretch > QFont::UltraCondensed; --stretch) {
        font.setStretch(stretch);
        if (QFontMetrics(font).horizontalAdvance(text) <= room)
            break;
    }
    return font;
}
