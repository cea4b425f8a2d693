// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include <memory>
#include <optional>

class Announcement;
class ValueTableModel;

namespace plot {
class PictureRecord;
}

namespace Ui {
class ValueTableWindow;
}

// The window "Tabulka hodnot": the values of the graphs on the picture, a column for each, the
// step of its rows ("Krok"), the copy of its cells (Ctrl+C) and the button that plays the
// graphs ("Přehrát", "Zastavit" while they play). Not modal: it stays open beside the main
// window, which owns it, and follows the picture. Its commands, as the main window's, do nothing
// while a modal window blocks it.
class ValueTableWindow : public QWidget
{
    Q_OBJECT

public:
    // `record` is the main window's record of the picture; it outlives this window.
    explicit ValueTableWindow(const plot::PictureRecord &record, QWidget *parent = nullptr);
    ~ValueTableWindow() override;

    // After every accepted draw and every "Mazání": the table follows the record at once.
    void pictureChanged();
    // Shows the window to the right of `mainWindow` where the screen has room, else where it
    // fits, and brings it forward; a window already open stays where the user has put it.
    void showBeside(const QWidget &mainWindow);
    // The graph whose column is selected, wholly or in some of its cells; none when the
    // selection is empty or spans several columns.
    std::optional<int> selectedGraph() const;

public slots:
    // The graphs play, or have stopped: the button plays or stops.
    void setPlaying(bool playing);
    // The graph that is playing, by its index among the record's graphs, or none: its column's
    // header is marked and the window says which one it is.
    void setPlayingGraph(std::optional<int> graph);
    // Ctrl+C: the selected cells, or the whole table when none is selected.
    void copy();

signals:
    // "Přehrát": the graph whose column is selected, wholly or in some of its cells, or all of
    // them when the selection is empty or spans several columns.
    void playRequested(std::optional<int> graph);
    // "Zastavit", or Esc while the graphs play.
    void stopRequested();

protected:
    // Esc stops the playing, and closes the window when nothing plays.
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The copy, Enter in "Krok" and the play button to their commands.
    void connectCommands();
    void applyStep();
    void playOrStop();
    void updatePlayButton();

    std::unique_ptr<Ui::ValueTableWindow> ui;
    ValueTableModel *model = nullptr;
    // What Ctrl+C and a new step did, told to a screen reader.
    Announcement *announcement = nullptr;
    bool graphsPlaying = false;
};
