// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ApplicationTitle.h"

#include <QCoreApplication>

QString titleForExecutable(const QString &path)
{
    // With no slash, lastIndexOf gives -1, so the whole path is kept.
    QString name = path.sliced(path.lastIndexOf(u'/') + 1);
    if (const qsizetype dot = name.indexOf(u'.'); dot >= 0)
        name.truncate(dot);
    // For example, /opt/KRIVKOMER.bin gives KRIVKOMER, then Krivkomer.
    return name.left(1) + name.mid(1).toLower();
}

QString applicationTitle()
{
    // Worked out once, at the first call.
    static const QString title = titleForExecutable(QCoreApplication::applicationFilePath());
    return title;
}
