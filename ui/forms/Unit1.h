// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/picture/Picture.h"

#include <QMainWindow>

#include <array>
#include <memory>
#include <optional>

class Announcement;
class ExploreWindow;
class QAction;
class MenuBarKeys;
class QShortcut;
class SoundPlayer;
class ValueTableWindow;
class QLineEdit;
class TForm2;

namespace Ui {
class TForm1;
}

// The main window: five entry fields, the commands, the plotting area `obrazek` and the menu.
// Its layout lives in Unit1.ui; the draw command lives in plot/, New input and Erase here.
class TForm1 : public QMainWindow
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

protected:
    // Every request to close, from "Konec" or from the window system, goes through here.
    void closeEvent(QCloseEvent *event) override;

private:
    // The commands, each connected to its button or menu item by connectCommands().
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Oprogramu1Click();
    void Kopirovatobrazek1Click();
    void Ulozitobrazekjako1Click();
    void Tisk1Click();
    void Tabulkahodnot1Click();
    void Prehratgrafy1Click();
    void Zkoumatzaklad1Click();

    void connectCommands();
    // Asks the user whether to end the program; true for Yes.
    bool FormCloseQuery();
    void setUpFonts();
    // After every change of the picture: its description, and the commands that need a picture.
    void pictureChanged();
    // The picture's commands on a right click on it; the left button still does nothing there.
    bool eventFilter(QObject *watched, QEvent *event) override;
    SoundPlayer &soundPlayer();
    // Plays the picture's graphs, or only the one given, in drawing order.
    void playGraphs(std::optional<int> graph);
    // The five entry fields in the order of the draw command's steps, and the four limits.
    std::array<QLineEdit *, 5> entryFields() const;
    std::array<QLineEdit *, 4> limitFields() const;

    std::unique_ptr<Ui::TForm1> ui;
    // The about window, built at its first showing rather than at start-up, where a window
    // that stays hidden would only delay the first paint and add to the memory.
    std::unique_ptr<TForm2> Form2;
    MenuBarKeys *menuBarKeys = nullptr;
    // What a command did, told to a screen reader.
    Announcement *announcement = nullptr;
    // The picture's GraphCount, which picks the next graph's colour, and its record of what it
    // shows: the description to a screen reader, the copies, the value table and the sound
    // are made from the record.
    plot::Picture picture;
    // Where the picture was last saved, for the next time in this run.
    QString lastSaveFolder;
    // "Tabulka hodnot" and the player of the graphs' sound, built when first asked for.
    ValueTableWindow *valueTable = nullptr;
    SoundPlayer *player = nullptr;
    // Esc stops the sound while it plays.
    QShortcut *stopSound = nullptr;
    // "Zkoumat základ", which needs no graph, and its window, built when first asked for.
    QAction *Zkoumatzaklad1 = nullptr;
    ExploreWindow *explorer = nullptr;
};
