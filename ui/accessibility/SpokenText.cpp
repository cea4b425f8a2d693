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

QString shownMenuText(const QString &text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A mark makes the next character shown text: "&T" gives "T", "&&" gives "&"; a lone "&"
        // at the very end is kept.
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

void nameForListening(QLabel &label)
{
    const QString spoken = spokenText(label.text());
    // Set only where they differ; otherwise Qt keeps naming the label by its text.
    if (spoken != label.text())
        label.setAccessibleName(spoken);
}
