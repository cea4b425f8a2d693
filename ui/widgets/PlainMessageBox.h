// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/input/MessageBox.h"

class QWidget;

// The plain message box of the draw command: the text, one "OK" button, no icon, captioned
// with the application title, in the middle of the screen, modal to the whole program.
class PlainMessageBox : public plot::MessageBox
{
public:
    explicit PlainMessageBox(QWidget *parent)
        : m_parent(parent)
    {}

    void showMessage(std::string_view text) override;

private:
    QWidget *m_parent;
};
