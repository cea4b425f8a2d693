// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/PlainMessageBox.h"

#include "ui/widgets/MessageBoxes.h"

void PlainMessageBox::showMessage(std::string_view text)
{
    // Read as UTF-8 by its length, so the view need not end in a null character.
    showNotice(Notice::Message, QString::fromUtf8(text.data(), qsizetype(text.size())), m_parent);
}
