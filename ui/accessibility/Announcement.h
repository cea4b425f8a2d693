// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QWidget>

// Tells a screen reader at once what a command did, wherever the focus is. Qt 6.4 has no
// announcement event, and a screen reader speaks a change of a control's description or name
// only when it comes with the control's focus; what Orca 43 does speak at any time is a
// notification that appears. So this is a widget that never shows on the screen, presented to
// assistive tools as a notification named with the message, which appears to them anew with
// each message.
class Announcement : public QWidget
{
    Q_OBJECT

public:
    explicit Announcement(QWidget *parent);

    void announce(const QString &message);
    // The latest message: the notification's name.
    QString message() const { return m_message; }

private:
    QString m_message;
};
