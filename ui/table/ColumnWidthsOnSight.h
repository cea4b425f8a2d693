// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include <vector>

class QTableView;

// Gives each column of a table view the width of its header and of its widest cell, as
// QHeaderView::ResizeToContents does, but only when the column comes into sight: the first
// time, and again when its header changes or the model is made anew. ResizeToContents lays out
// every cell of every column whenever any column changes, which a table of thousands of
// columns cannot afford on every new one. The user may still widen a column by hand.
class ColumnWidthsOnSight : public QObject
{
    Q_OBJECT

public:
    // Over `view`, whose model is set and stays; a child of the view.
    explicit ColumnWidthsOnSight(QTableView *view);

    // Whether the column has had its width since it last changed.
    bool isSized(int column) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void forgetAll();
    void forget(int first, int last);
    void sizeColumnsInSight();

    QTableView *m_view;
    std::vector<bool> m_sized; // by column
};
