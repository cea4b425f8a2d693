// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TForm2;
}

// The about window "O programu": the help text in Memo1 and a "Konec" button. Created hidden
// at the first request and shown modally on each; the same window serves every showing, so
// what the user types into the text stays there until the program ends.
class TForm2 : public QDialog
{
    Q_OBJECT

public:
    explicit TForm2(QWidget *parent = nullptr);
    ~TForm2() override;

private:
    // "Konec", connected to its button by connectCommands().
    void Button1Click();

    void connectCommands();
    void fitHelpTextToMemo();

    std::unique_ptr<Ui::TForm2> ui;
};
