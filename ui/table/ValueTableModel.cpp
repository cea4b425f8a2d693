// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/table/ValueTableModel.h"

#include "plot/numbers/CzechNumbers.h"
#include "plot/numbers/SpokenNumbers.h"

#include <QBrush>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

namespace {

QString utf8(const std::string &text)
{
    return QString::fromStdString(text);
}

// A small square of the graph's colour, framed so that yellow still shows on a white header;
// drawn for screens of one and two device pixels to the pixel.
QIcon makeSwatch(plot::Rgb rgb)
{
    QIcon icon;
    for (const int side : {16, 32}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        const int margin = side / 8;
        const int frame = side / 16;
        const QRect square = pixmap.rect().adjusted(margin, margin, -margin, -margin);
        painter.fillRect(square, QGuiApplication::palette().color(QPalette::WindowText));
        painter.fillRect(square.adjusted(frame, frame, -frame, -frame),
                         QColor(rgb.red, rgb.green, rgb.blue));
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

// A number that the picture cannot show: above or below its y range.
bool offPicture(const plot::TableCell &cell)
{
    return cell.kind == plot::TableCell::Kind::Number && !cell.insideYRange;
}

} // namespace

ValueTableModel::ValueTableModel(const plot::PictureRecord &record, QObject *parent)
    : QAbstractTableModel(parent)
    , m_record(record)
{
    m_table.follow(m_record);
}

void ValueTableModel::pictureChanged()
{
    // A draw costs its own column, whatever the number of graphs before it; a new column keeps
    // the reader's place in the table, where a reset would lose it.
    switch (m_table.changeToFollow(m_record)) {
    case plot::ValueTable::Change::None:
        return;
    case plot::ValueTable::Change::ColumnsAdded:
        beginInsertColumns({}, m_table.columnCount(), int(m_record.graphs().size()) - 1);
        m_table.follow(m_record);
        endInsertColumns();
        return;
    case plot::ValueTable::Change::Remade:
        beginResetModel();
        m_table.follow(m_record);
        if (m_playing && *m_playing >= m_table.columnCount())
            m_playing.reset();
        endResetModel();
        return;
    }
}

bool ValueTableModel::setStep(const QString &typed, plot::MessageBox &messageBox)
{
    // Tried on a copy: the rows may change only between the begin and the end of a reset.
    plot::ValueTable table = m_table;
    if (!table.setStep(typed.toStdString(), messageBox))
        return false;
    if (table.xs() == m_table.xs()) {
        m_table = std::move(table); // the same step typed again: the reader keeps the place
        return true;
    }
    beginResetModel();
    m_table = std::move(table);
    endResetModel();
    return true;
}

void ValueTableModel::setPlayingColumn(std::optional<int> column)
{
    if (column == m_playing)
        return;
    const std::optional<int> before = m_playing;
    m_playing = column;
    for (const std::optional<int> &changed : {before, column})
        if (changed && *changed >= 0 && *changed < columnCount())
            emit headerDataChanged(Qt::Horizontal, *changed, *changed);
}

// One icon for each colour, made once: a view asks for a header's icon on every paint, and
// each new icon would leave its pixmaps in Qt's pixmap cache. Made anew when the palette gives
// the frame another colour.
QIcon ValueTableModel::swatch(plot::Rgb rgb) const
{
    const QRgb frame = QGuiApplication::palette().color(QPalette::WindowText).rgba();
    if (frame != m_swatchFrame) {
        m_swatches.clear();
        m_swatchFrame = frame;
    }
    const QRgb color = qRgb(rgb.red, rgb.green, rgb.blue);
    auto icon = m_swatches.find(color);
    if (icon == m_swatches.end())
        icon = m_swatches.insert(color, makeSwatch(rgb));
    return *icon;
}

QString ValueTableModel::baseText(int column) const
{
    return QStringLiteral("a = ") + utf8(m_table.drawnGraph(column).shownA);
}

QString ValueTableModel::spokenBase(int column) const
{
    const std::string &base = m_table.drawnGraph(column).spokenA;
    QString text = QStringLiteral("a = ") + utf8(base);
    int sameBase = 0;
    for (int other = 0; other < m_table.columnCount() && sameBase < 2; ++other)
        sameBase += m_table.drawnGraph(other).spokenA == base;
    if (sameBase > 1)
        text += QStringLiteral(", graf ") + QString::number(column + 1);
    return text;
}

QString ValueTableModel::graphName(int column) const
{
    const plot::DrawnGraph &graph = m_table.drawnGraph(column);
    return spokenBase(column) + QStringLiteral(", ") + utf8(std::string(graph.color().czechName));
}

int ValueTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_table.rowCount();
}

int ValueTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_table.columnCount();
}

QVariant ValueTableModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // A view asks for a dozen roles of each cell it lays out: only these four need the value.
    switch (role) {
    case Qt::DisplayRole:
    case CopiedTextRole:
    case Qt::AccessibleTextRole:
    case Qt::ForegroundRole:
        break;
    case Qt::TextAlignmentRole:
        return int(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
    const plot::TableCell cell = m_table.cell(index.row(), index.column());
    switch (role) {
    case Qt::DisplayRole:
        return utf8(cell.shownText());
    case CopiedTextRole:
        return utf8(cell.copiedText());
    case Qt::AccessibleTextRole:
        return rowHeader(index.row(), Qt::AccessibleTextRole).toString() + QStringLiteral(", ") +
               spokenBase(index.column()) + QStringLiteral(": ") + utf8(cell.spokenText());
    default: // Qt::ForegroundRole
        if (offPicture(cell))
            return QBrush(QGuiApplication::palette().color(QPalette::Disabled, QPalette::Text));
        return {};
    }
}

QVariant ValueTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal) {
        if (section < 0 || section >= m_table.columnCount())
            return {};
        return columnHeader(section, role);
    }
    if (section < 0 || section >= m_table.rowCount())
        return {};
    return rowHeader(section, role);
}

QVariant ValueTableModel::columnHeader(int column, int role) const
{
    const bool playing = m_playing == column;
    switch (role) {
    case Qt::DisplayRole:
        return playing ? QStringLiteral("\u25b6 ") + baseText(column) : baseText(column);
    case CopiedTextRole:
        return baseText(column);
    case Qt::AccessibleTextRole:
        return playing ? graphName(column) + QStringLiteral(", přehrává se") : graphName(column);
    case Qt::DecorationRole:
        return swatch(m_table.drawnGraph(column).color().rgb);
    default:
        return {};
    }
}

QVariant ValueTableModel::rowHeader(int row, int role) const
{
    switch (role) {
    case Qt::DisplayRole:
        return QStringLiteral("x = ") + utf8(plot::shownX(m_table.x(row)));
    case CopiedTextRole:
        return utf8(plot::copiedX(m_table.x(row)));
    case Qt::AccessibleTextRole:
        return QStringLiteral("x = ") + utf8(plot::spokenX(m_table.x(row)));
    case Qt::TextAlignmentRole:
        return int(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}
