// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/ErrorHandler.h"

#include "ui/widgets/MessageBoxes.h"

#include <QApplication>

QString faultMessage(const QString &text)
{
    if (!text.isEmpty() && text.back() > u'.')
        return text + u'.';
    return text;
}

void showFault(const QString &text)
{
    showNotice(Notice::Fault, faultMessage(text), QApplication::activeWindow());
}

void showFault(const std::exception &fault)
{
    showFault(QString::fromUtf8(fault.what()));
}

void showUnknownFault()
{
    // Nothing of ours throws anything but standard exceptions; this only keeps a stray one
    // from ending the program.
    showFault(QStringLiteral("Neznámá chyba"));
}
