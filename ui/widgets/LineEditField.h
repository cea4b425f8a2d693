// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/input/EntryField.h"

class QLineEdit;

// One entry field of the main window as the draw command sees it.
class LineEditField : public plot::EntryField
{
public:
    explicit LineEditField(QLineEdit &edit)
        : m_edit(edit)
    {}

    std::string text() const override;
    void setReadOnly(bool readOnly) override;
    void setFocus() override;

private:
    QLineEdit &m_edit;
};
