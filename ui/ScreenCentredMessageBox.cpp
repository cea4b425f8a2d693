// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScreenCentredMessageBox.h"

#include <QAbstractButton>
#include <QScreen>
#include <QShowEvent>

ScreenCentredMessageBox::ScreenCentredMessageBox(Icon icon, const QString &title,
                                                 const QString &text, StandardButtons buttons,
                                                 QWidget *parent)
    : QMessageBox(icon, title, QString(), buttons, parent)
{
    setTextFormat(Qt::PlainText);
    setText(text);
    // Words only on the buttons, as on every other button of the program.
    for (QAbstractButton *button : this->buttons())
        button->setIcon(QIcon());
}

void ScreenCentredMessageBox::showEvent(QShowEvent *event)
{
    // The box settles its size here and places itself over its parent; then it moves.
    QMessageBox::showEvent(event);
    if (event->spontaneous())
        return;
    QRect frame = frameGeometry();
    frame.moveCenter(screen()->availableGeometry().center());
    move(frame.topLeft());
}
