// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>

class QMainWindow;
class QWidget;

// The menu bar from the keyboard, as on the GNOME desktop: F10 opens its first menu (Alt, Qt's
// own, lights the bar without opening a menu); Esc closes a menu and then leaves the bar for the
// control that had the focus, which Qt does itself only after Alt; and the keyboard reaches
// greyed items too.
class MenuBarKeys : public QObject
{
public:
    explicit MenuBarKeys(QMainWindow &window);

    // For a command chosen from the menu bar, before it opens its dialog. Chosen from the
    // keyboard, the item would stay lit and keep the focus in the menu bar while the dialog is
    // up, and a screen reader would announce it again once the dialog has gone; the focus goes
    // back to the control that had it, where it is when the dialog closes.
    void leaveMenuBar();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void takeMenuBar();

    QMainWindow &m_window;
    // The control of the window that last had the keyboard focus, the menu bar aside.
    QPointer<QWidget> m_lastFocused;
};
