// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMessageBox>

// A message box that opens in the middle of the screen rather than over its parent window,
// and shows its text as plain text: a "<" in a message is a character, not markup. Its frame
// has a close button and nothing else, and a box without an icon has its text in the middle.
class ScreenCentredMessageBox : public QMessageBox
{
    Q_OBJECT

public:
    ScreenCentredMessageBox(Icon icon, const QString &title, const QString &text,
                            StandardButtons buttons, QWidget *parent);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void centreTextWithoutIcon();
};
