// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/picture/PictureRecord.h"
#include "plot/table/ValueTable.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QHash>
#include <QIcon>

#include <optional>

namespace plot {
class MessageBox;
}

// The numbers of "Tabulka hodnot" for a view: one column for each graph of the picture record,
// in the order drawn, one row for each x of the table's step. The record stays the one home of
// the graphs; the table follows it whenever the picture changes, and a view is shown the
// graphs as the table last followed them, until it is told of the change.
class ValueTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Role {
        // What the clipboard gets of a cell or a header: the number in full precision with the
        // decimal comma, the base as its header names it.
        CopiedTextRole = Qt::UserRole,
    };

    explicit ValueTableModel(const plot::PictureRecord &record, QObject *parent = nullptr);

    // The record has a graph more or fewer: a graph drawn to rows the table already has comes
    // in as a new column, at the cost of that column alone; anything else makes the table
    // anew.
    void pictureChanged();
    // Reads the text of "Krok"; a refused step is told through `messageBox`, and the table
    // keeps its step and rows.
    bool setStep(const QString &typed, plot::MessageBox &messageBox);
    // The graph being played, whose header is marked, or none.
    void setPlayingColumn(std::optional<int> column);
    std::optional<int> playingColumn() const { return m_playing; }
    // The base of a column as its header and its cells name it: "a = 1,5".
    QString baseText(int column) const;
    // The base of a column for listening, with the graph's number where another graph has the
    // same base: "a = 1 krát 10 na minus 4000", "a = 2, graf 6".
    QString spokenBase(int column) const;
    // The graph of a column to a screen reader: "a = 1,5, černá", "a = 2, graf 6, modrá".
    QString graphName(int column) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QIcon swatch(plot::Rgb rgb) const;
    QVariant columnHeader(int column, int role) const;
    QVariant rowHeader(int row, int role) const;

    const plot::PictureRecord &m_record;
    plot::ValueTable m_table;
    std::optional<int> m_playing;
    mutable QHash<QRgb, QIcon> m_swatches;
    mutable QRgb m_swatchFrame = 0;
};
