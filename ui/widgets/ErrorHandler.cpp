// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/ErrorHandler.h"

#include "ui/widgets/ApplicationTitle.h"
#include "ui/widgets/ScreenCentredMessageBox.h"

#include <QApplication>
#include <QPushButton>

QString faultMessage(const QString &text)
{
    if (!text.isEmpty() && text.back() > u'.')
        return text + u'.';
    return text;
}

void showFault(const QString &text)
{
    ScreenCentredMessageBox box(QMessageBox::Critical, applicationTitle(), faultMessage(text),
                                QMessageBox::Ok, QApplication::activeWindow());
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.exec();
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
