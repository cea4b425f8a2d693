// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/input/GraphParams.h"
#include "plot/input/MessageBox.h"
#include "plot/input/StepValidation.h"
#include "plot/picture/PictureRecord.h"
#include "plot/table/TableCell.h"

#include <string_view>
#include <vector>

namespace plot {

// The value y = a^x of one graph at x: the true value for the base and x as read, whatever its
// magnitude (PowerValue), 0^x taken apart. Empty when x lies outside the graph's [Xmin, Xmax].
TableCell valueCell(const GraphParams &graph, long double x);

// The numbers of the window "Tabulka hodnot": one column for each graph on the picture, one
// row for each x from the widest graph's Xmin to its Xmax. The rows are 0, the two limits and
// the multiples of the step between them (DefaultStep until "Krok" says otherwise), each
// multiple the value nearest its exact decimal: with the step 0.1 the third row right of 0 is
// 0.3, which meets a limit typed as 0.3 in one row. Never more than MaxRows rows. The table
// keeps the graphs it shows as they were drawn, so that its columns and their names change
// together, when it follows the record.
class ValueTable
{
public:
    // The finest step over the widest limits a draw lets through, both limits a row.
    static constexpr int MaxRows = 601;
    static constexpr long double DefaultStep = 0.5L;
    static constexpr long double MinStep = plot::MinStep;
    static constexpr long double MaxStep = plot::MaxStep;

    // A graph of these numbers, as if drawn on the picture, in the order drawn; its column
    // comes last. The rows change only for a graph wider than all before it.
    void addGraph(const GraphParams &graph);
    // The picture was erased.
    void clear();

    // What following the picture record would do to the table: nothing, add columns for the
    // graphs drawn since (the rows stay), or make it anew (an erase, or wider rows).
    enum class Change { None, ColumnsAdded, Remade };
    Change changeToFollow(const PictureRecord &record) const;
    // Makes the table the record's, keeping its step: a draw since costs its own column and a
    // glance at the graphs before it.
    void follow(const PictureRecord &record);

    // Reads the text of "Krok" by the program's number syntax. A step from MinStep to
    // MaxStep, both included, replaces the step and the rows; anything else is refused with
    // messages::BadStep, and the table keeps its step.
    bool setStep(std::string_view typed, MessageBox &messageBox);
    long double step() const { return m_step; }

    int rowCount() const { return int(m_xs.size()); }
    int columnCount() const { return int(m_graphs.size()); }
    // A row's x, increasing with the row; its texts are shownX and copiedX.
    long double x(int row) const { return m_xs.at(std::size_t(row)); }
    // Every row's x: two tables of the same rows hold equal ones.
    const std::vector<long double> &xs() const { return m_xs; }
    // A column's graph as it was drawn: its numbers, colour and base as typed.
    const DrawnGraph &drawnGraph(int column) const { return m_graphs.at(std::size_t(column)); }
    const GraphParams &graph(int column) const { return drawnGraph(column).params; }
    TableCell cell(int row, int column) const { return valueCell(graph(column), x(row)); }

private:
    // Whether the record begins with this table's graphs.
    bool startsRecord(const PictureRecord &record) const;
    void updateRows();

    std::vector<DrawnGraph> m_graphs;
    long double m_limit = 0; // the widest Xmax; the limits are symmetric
    long double m_step = DefaultStep;
    std::vector<long double> m_xs;
};

} // namespace plot
