// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/table/ValueTableWindow.h"

#include "ui/accessibility/Announcement.h"

#include "ui/table/ColumnWidthsOnSight.h"
#include "ui/table/ValueTableCopy.h"
#include "ui/table/ValueTableModel.h"
#include "ui/widgets/PlainMessageBox.h"
#include "ui/widgets/WindowCommand.h"
#include "ui/widgets/WindowPlacement.h"
#include "ui_ValueTableWindow.h"

#include "plot/picture/CommandReports.h"
#include "plot/picture/PictureRecord.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include <set>

ValueTableWindow::ValueTableWindow(const plot::PictureRecord &record, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , ui(std::make_unique<Ui::ValueTableWindow>())
{
    ui->setupUi(this);
    model = new ValueTableModel(record, this);
    ui->table->setModel(model);
    ui->table->verticalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Rows as high as a line of text, so that more of them show at once.
    ui->table->verticalHeader()->setDefaultSectionSize(
        ui->table->verticalHeader()->minimumSectionSize());
    // Each column as wide as its widest value, such as "1,23457·10^45", once it comes into
    // sight: a draw lays out the new column alone, whatever the number of graphs.
    new ColumnWidthsOnSight(ui->table);
    announcement = new Announcement(this);
    connectCommands();
    updatePlayButton();
    ui->table->setFocus();
}

ValueTableWindow::~ValueTableWindow() = default;

void ValueTableWindow::connectCommands()
{
    // On the table itself, so that Ctrl+C in the step field still copies the field's text;
    // its context menu offers the same.
    auto *copyAction = new QAction(QStringLiteral("&Kopírovat"), ui->table);
    copyAction->setShortcut(QKeySequence::Copy);
    copyAction->setShortcutContext(Qt::WidgetShortcut);
    connect(copyAction, &QAction::triggered, this, &ValueTableWindow::copy);
    ui->table->addAction(copyAction);

    connect(ui->stepField, &QLineEdit::returnPressed, this, &ValueTableWindow::applyStep);
    connect(ui->playButton, &QPushButton::clicked, this, &ValueTableWindow::playOrStop);
}

void ValueTableWindow::pictureChanged()
{
    model->pictureChanged();
    updatePlayButton();
}

void ValueTableWindow::showBeside(const QWidget &mainWindow)
{
    if (!isVisible()) {
        // Our frame is known only once the window manager has put one round the window; the
        // main window's is the same kind.
        const QSize frame = mainWindow.frameGeometry().size() - mainWindow.size();
        const QRect available = mainWindow.screen()->availableGeometry();
        resize(size().boundedTo(available.size() - frame));
        move(positionBeside(mainWindow.frameGeometry(), size() + frame, available));
        show();
    }
    raise();
    activateWindow();
}

void ValueTableWindow::setPlaying(bool playing)
{
    graphsPlaying = playing;
    ui->playButton->setText(playing ? QStringLiteral("&Zastavit") : QStringLiteral("&Přehrát"));
    if (!playing)
        setPlayingGraph(std::nullopt);
    updatePlayButton();
}

void ValueTableWindow::setPlayingGraph(std::optional<int> graph)
{
    if (graph && (*graph < 0 || *graph >= model->columnCount()))
        graph.reset();
    model->setPlayingColumn(graph);
    // Said where a screen reader looks: the window, and the button that started the playing,
    // which usually has the focus.
    const QString playing =
        graph ? QStringLiteral("Přehrává se graf ") + model->graphName(*graph) + u'.' : QString();
    setAccessibleDescription(playing);
    ui->playButton->setAccessibleDescription(playing);
}

void ValueTableWindow::copy()
{
    runWindowCommand(*this, [this] {
        const QModelIndexList selected = ui->table->selectionModel()->selectedIndexes();
        QGuiApplication::clipboard()->setMimeData(copyValueTable(*model, selected).toMimeData());
        const qint64 values = selected.isEmpty() ? qint64(model->rowCount()) * model->columnCount()
                                                 : qint64(selected.size());
        announcement->announce(QString::fromStdString(plot::valuesCopiedReport(values)));
    });
}

void ValueTableWindow::keyPressEvent(QKeyEvent *event)
{
    if (!event->matches(QKeySequence::Cancel)) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (graphsPlaying)
        emit stopRequested();
    else
        close();
}

void ValueTableWindow::applyStep()
{
    runWindowCommand(*this, [this] {
        PlainMessageBox messageBox(this);
        if (model->setStep(ui->stepField->text(), messageBox)) {
            announcement->announce(
                QString::fromStdString(plot::tableRowsReport(model->rowCount())));
            return;
        }
        // As the main window's fields: the refused text stays, selected, to be typed over.
        ui->stepField->setFocus();
        ui->stepField->selectAll();
    });
}

void ValueTableWindow::playOrStop()
{
    runWindowCommand(*this, [this] {
        if (graphsPlaying)
            emit stopRequested();
        else
            emit playRequested(selectedGraph());
    });
}

std::optional<int> ValueTableWindow::selectedGraph() const
{
    std::set<int> columns;
    for (const QModelIndex &cell : ui->table->selectionModel()->selectedIndexes())
        columns.insert(cell.column());
    if (columns.size() != 1)
        return std::nullopt;
    return *columns.begin();
}

void ValueTableWindow::updatePlayButton()
{
    // Nothing to play on an empty picture; while playing, the button stops.
    ui->playButton->setEnabled(graphsPlaying || model->columnCount() > 0);
}
