// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QString>

class QWidget;

// The fonts of our window layouts, which were drawn in MS Sans Serif and in pixel heights: what
// Designer's format cannot hold.

// Lets "MS Sans Serif" find a narrow face of similar build where it is missing, as it is
// everywhere but Windows. Call before the first window is built from its form.
void useStandInsForMsSansSerif();

// While it lives, widgets made for `window` lay out their first text in `font`, which they
// will show: a line edit lays out its text in the application's font before it takes its
// own, and every face costs start-up a match through fontconfig. Afterwards the application
// font is put back and every widget of `window`, its menus too, takes its font afresh.
class FirstLayoutsIn
{
public:
    FirstLayoutsIn(QWidget &window, const QFont &font);
    ~FirstLayoutsIn();
    FirstLayoutsIn(const FirstLayoutsIn &) = delete;
    FirstLayoutsIn &operator=(const FirstLayoutsIn &) = delete;

private:
    QWidget &window;
    const QFont applicationFont;
};

// Designer's font element knows only point sizes, and the layouts were drawn in pixel heights,
// which on a scaled screen grow with the positions.
void setPixelHeight(QWidget *widget, int pixels);

// The font narrowed just enough for `text` to keep within `room` pixels: the layouts were
// measured in MS Sans Serif, and the faces that stand in for it run wider. The first guesses
// are measured at `measuredAt` pixels, best a size of this face that is in use anyway.
QFont narrowedToFit(QFont font, const QString &text, int room, int measuredAt);
