// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/ApplicationTitle.h"

#include <QCoreApplication>
#include <QFileInfo>

QString titleForExecutable(const QString &path)
{
    const QString name = QFileInfo(path).baseName(); // no folder, cut at the first "."
    return name.left(1) + name.mid(1).toLower();
}

QString applicationTitle()
{
    static const QString title = titleForExecutable(QCoreApplication::applicationFilePath());
    return title;
}
