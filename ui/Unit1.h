// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/PictureRecord.h"

#include <QMainWindow>

#include <array>
#include <cstdint>
#include <memory>

class Announcement;
class MenuBarKeys;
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

private slots:
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Oprogramu1Click();

private:
    // Asks the user whether to end the program; true for Yes.
    bool FormCloseQuery();
    void setUpFonts();
    void describePicture();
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
    // How many graphs got past validation; picks the colour of the next one.
    std::int32_t GraphCount = 0;
    // What the picture shows, kept once: its description to a screen reader, its copies and
    // the value table are made from it.
    plot::PictureRecord pictureRecord;
};
