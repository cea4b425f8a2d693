// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/input/MessageBox.h"

class QWidget;

// The message box the core's commands speak through (the draw command's refusals, the value
// table's step): the text, one "OK" button and no icon (Notice::Message), modal to the whole
// program.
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
