// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/table/ValueTableCopy.h"

#include "ui/table/ValueTableModel.h"

#include <QMimeData>

#include <set>
#include <utility>

namespace {

// One row of the copy, as text and as HTML.
void addRow(ValueTableCopy &copy, const QStringList &texts, const QString &cellTag)
{
    // The tab-separated line comes first; then the same texts are escaped as HTML cells.
    copy.text += texts.join(u'\t') + u'\n';
    copy.html += QStringLiteral("<tr>");
    for (const QString &text : texts)
        copy.html +=
            u'<' + cellTag + u'>' + text.toHtmlEscaped() + QStringLiteral("</") + cellTag + u'>';
    copy.html += QStringLiteral("</tr>\n");
}

} // namespace

QMimeData *ValueTableCopy::toMimeData() const
{
    // The caller owns the result until it is handed on, as QClipboard::setMimeData takes
    // ownership.
    auto *mimeData = new QMimeData;
    mimeData->setText(text);
    mimeData->setHtml(html);
    return mimeData;
}

ValueTableCopy copyValueTable(const ValueTableModel &model, const QModelIndexList &cells)
{
    // Sets sort and deduplicate, so rows and columns come out ascending whatever the selection
    // order.
    std::set<int> rows, columns;
    std::set<std::pair<int, int>> taken;
    for (const QModelIndex &cell : cells) {
        rows.insert(cell.row());
        columns.insert(cell.column());
        taken.insert({cell.row(), cell.column()});
    }
    // An empty selection copies every row and column, with every cell filled.
    const bool whole = cells.isEmpty();
    if (whole) {
        for (int row = 0; row < model.rowCount(); ++row)
            rows.insert(row);
        for (int column = 0; column < model.columnCount(); ++column)
            columns.insert(column);
    }

    ValueTableCopy copy;
    // The charset is said, as a word processor that is not told may read the bytes as Latin-1.
    copy.html = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><table>\n");
    // The "x" heads the column of row headers.
    QStringList header{QStringLiteral("x")};
    for (const int column : columns)
        header
            << model.headerData(column, Qt::Horizontal, ValueTableModel::CopiedTextRole).toString();
    addRow(copy, header, QStringLiteral("th"));
    for (const int row : rows) {
        QStringList texts{
            model.headerData(row, Qt::Vertical, ValueTableModel::CopiedTextRole).toString()};
        for (const int column : columns)
            texts
                << (whole || taken.count({row, column})
                        ? model.index(row, column).data(ValueTableModel::CopiedTextRole).toString()
                        : QString());
        addRow(copy, texts, QStringLiteral("td"));
    }
    // The HTML document is closed after the last row.
    copy.html += QStringLiteral("</table></body></html>\n");
    return copy;
}
