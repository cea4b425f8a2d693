// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/LineEditField.h"

#include <QLineEdit>

std::string LineEditField::text() const
{
    return m_edit.text().toStdString();
}

void LineEditField::setReadOnly(bool readOnly)
{
    m_edit.setReadOnly(readOnly);
}

void LineEditField::setFocus()
{
    // A field that takes the focus offers its whole text for overtyping, however it got there;
    // Qt selects it only for Tab and shortcuts.
    m_edit.setFocus(Qt::OtherFocusReason);
    m_edit.selectAll();
}
