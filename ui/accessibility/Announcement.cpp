// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessibility/Announcement.h"

#include <QAccessible>

Announcement::Announcement(QWidget *parent)
    : QWidget(parent)
{
    hide();
}

void Announcement::announce(const QString &message)
{
    m_message = message;
    // A fresh ObjectShow for each message makes the notification appear anew to assistive tools,
    // even when the message repeats the last one.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
