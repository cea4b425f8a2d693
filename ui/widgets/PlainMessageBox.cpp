// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/PlainMessageBox.h"

#include "ui/widgets/ApplicationTitle.h"
#include "ui/widgets/ScreenCentredMessageBox.h"

#include <QPushButton>

void PlainMessageBox::showMessage(std::string_view text)
{
    ScreenCentredMessageBox box(QMessageBox::NoIcon, applicationTitle(),
                                QString::fromUtf8(text.data(), qsizetype(text.size())),
                                QMessageBox::Ok, m_parent);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.exec();
}
