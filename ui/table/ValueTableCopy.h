// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QModelIndexList>
#include <QString>

class QMimeData;
class ValueTableModel;

// What the clipboard gets of "Tabulka hodnot": tab-separated text, which a spreadsheet in a
// Czech locale reads as numbers, and the same table in HTML, which a word processor pastes as
// a table.
struct ValueTableCopy
{
    QString text;
    QString html;

    // Both, for the clipboard.
    QMimeData *toMimeData() const;
};

// The rows and the columns that hold one of `cells`, or the whole table when `cells` is empty:
// a header row ("x" and the bases), then each row's x and its values, every text as
// ValueTableModel::CopiedTextRole gives it. A cell of those rows and columns that is not
// among `cells` is left empty.
ValueTableCopy copyValueTable(const ValueTableModel &model, const QModelIndexList &cells);
