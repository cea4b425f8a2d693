// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/explore/BaseScale.h"

#include <QSlider>
#include <QString>

// The slider of the base a, over the positions of a plot::BaseScale. Its keys are the scale's:
// Left/Right (and Down/Up) a fine step, PgDn/PgUp a coarse one, Home/End the ends, and "1" the
// turning point a = 1; each comes out as keyStep() for the explorer to take, so that a base
// typed beyond an end stays where it is. The mouse moves it as any slider.
//
// A screen reader meets it as a slider named with its value in words, "a = 1,25", and described
// by its range, "Základ od 0,1 do 10". It offers no numeric value: Orca would say that with a
// decimal point, which a Czech voice reads as two numbers, and would say it at every step of a
// held key; the explorer tells the base in words where the user stops instead.
class BaseSlider : public QSlider
{
    Q_OBJECT

public:
    explicit BaseSlider(const plot::BaseScale &scale, QWidget *parent = nullptr);

    // The value in words, as its accessible name.
    QString valueWords() const { return m_valueWords; }
    void setValueWords(const QString &words) { m_valueWords = words; }
    QString rangeWords() const;

signals:
    void keyStep(plot::SliderKey key);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    const plot::BaseScale &m_scale;
    QString m_valueWords;
};

// Makes screen readers meet every BaseSlider as above; once is enough, more do no harm.
void installAccessibleBaseSlider();
