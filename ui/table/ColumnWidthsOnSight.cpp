// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/table/ColumnWidthsOnSight.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>

ColumnWidthsOnSight::ColumnWidthsOnSight(QTableView *view)
    : QObject(view)
    , m_view(view)
{
    // The model is read once here; every connection below stays with this model.
    QAbstractItemModel *model = view->model();
    // After the view's own handlers, which were connected first: the header knows the new
    // columns by then.
    connect(model, &QAbstractItemModel::modelReset, this, [this] {
        // A reset may change the column count, so the flags are rebuilt before sizing.
        forgetAll();
        sizeColumnsInSight();
    });
    connect(model, &QAbstractItemModel::layoutChanged, this, [this] {
        forgetAll();
        sizeColumnsInSight();
    });
    connect(model, &QAbstractItemModel::columnsInserted, this,
            [this](const QModelIndex &parent, int first, int last) {
                if (parent.isValid())
                    return;
                // Flags are shifted rather than rebuilt, so columns already sized keep their
                // widths. An insert past the end is clamped to an append: with 3 flags, inserting
                // columns 3 to 4 adds two false flags.
                m_sized.insert(m_sized.begin() + std::min<std::ptrdiff_t>(first, m_sized.size()),
                               std::size_t(last - first + 1), false);
                sizeColumnsInSight();
            });
    connect(model, &QAbstractItemModel::columnsRemoved, this,
            [this](const QModelIndex &parent, int first, int last) {
                // A removal that starts past the tracked columns has nothing to erase, and `last`
                // is clamped to the vector's end.
                if (parent.isValid() || first >= int(m_sized.size()))
                    return;
                m_sized.erase(m_sized.begin() + first,
                              m_sized.begin() + std::min<std::ptrdiff_t>(last + 1, m_sized.size()));
            });
    // The marker of the graph being played makes its header wider.
    connect(model, &QAbstractItemModel::headerDataChanged, this,
            [this](Qt::Orientation orientation, int first, int last) {
                if (orientation != Qt::Horizontal)
                    return;
                // Only the changed headers are forgotten. A marker moving from column 2 to column
                // 5 sends one change for each.
                forget(first, last);
                sizeColumnsInSight();
            });
    // Scrolling brings new columns into sight.
    connect(view->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &ColumnWidthsOnSight::sizeColumnsInSight);
    // Resize and Show come from the viewport, while font and style changes come to the view
    // itself. The filter passes every event on.
    view->viewport()->installEventFilter(this);
    view->installEventFilter(this);
    // No sizing here: the viewport's Show event sizes the first columns in sight.
    forgetAll();
}

bool ColumnWidthsOnSight::isSized(int column) const
{
    // A column outside the tracked range counts as not sized.
    return column >= 0 && std::size_t(column) < m_sized.size() && m_sized[std::size_t(column)];
}

bool ColumnWidthsOnSight::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Show:
        if (watched == m_view->viewport())
            sizeColumnsInSight();
        break;
    case QEvent::FontChange:
    case QEvent::StyleChange:
        if (watched == m_view) {
            forgetAll();
            sizeColumnsInSight();
        }
        break;
    default:
        break;
    }
    return false;
}

void ColumnWidthsOnSight::forgetAll()
{
    // A negative column count is clamped to an empty vector.
    m_sized.assign(std::size_t(std::max(0, m_view->model()->columnCount())), false);
}

void ColumnWidthsOnSight::forget(int first, int last)
{
    // A negative `first` starts at column 0, and the loop stops at the vector's end.
    for (int column = std::max(0, first); column <= last && std::size_t(column) < m_sized.size();
         ++column)
        m_sized[std::size_t(column)] = false;
}

void ColumnWidthsOnSight::sizeColumnsInSight()
{
    const QHeaderView *header = m_view->horizontalHeader();
    const int width = m_view->viewport()->width();
    // Left to right across the viewport; a column sized wider pushes the next ones out.
    for (int x = 0; x < width;) {
        // This is negative past the last section, where no column lies.
        const int visual = header->visualIndexAt(x);
        if (visual < 0)
            break;
        const int column = header->logicalIndex(visual);
        // Each column is sized at most once until it is forgotten, so scrolling back lays out
        // nothing anew.
        if (column >= 0 && std::size_t(column) < m_sized.size() && !m_sized[std::size_t(column)]) {
            m_sized[std::size_t(column)] = true;
            m_view->resizeColumnToContents(column);
        }
        // The next x is this column's right edge after its resize. For example, a column at 0 that
        // is 80 wide gives 80. The x + 1 keeps the loop moving past sections of zero width.
        x = std::max(x + 1, header->sectionViewportPosition(column) + header->sectionSize(column));
    }
}
