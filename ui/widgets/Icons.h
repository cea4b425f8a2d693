// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>

// The program's pictures, built in from data/ as vectors, so that they are drawn afresh for
// the pixels of every screen scale. Qt reads them through its SVG plugins; where those are
// missing, the icons are null.

// The program's own icon, the one its desktop entry names.
inline QIcon programIcon()
{
    return QIcon(QStringLiteral(":/icons/krivkomer.svg"));
}

// The question mark of the close confirmation.
inline QIcon questionIcon()
{
    return QIcon(QStringLiteral(":/icons/question.svg"));
}
