// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>

// The application object. Commands catch their own faults (see runCommand); this is only
// the safety net for one thrown from an event handler of ours outside any command.
class Application : public QApplication
{
    Q_OBJECT

public:
    Application(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

private:
    void giveIconOnceShown(QObject *receiver);

    bool iconGiven = false;
};
