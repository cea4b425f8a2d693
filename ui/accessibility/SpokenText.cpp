// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessibility/SpokenText.h"

#include "plot/input/SpokenMessages.h"

#include <QLabel>

QString spokenText(const QString &shown)
{
    return QString::fromStdString(plot::spokenText(shown.toStdString()));
}

void nameForListening(QLabel &label)
{
    const QString spoken = spokenText(label.text());
    if (spoken != label.text())
        label.setAccessibleName(spoken);
}
