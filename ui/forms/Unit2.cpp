// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/forms/Unit2.h"

#include "ui/widgets/WindowCommand.h"
#include "ui/widgets/WindowFonts.h"
#include "ui/widgets/WindowPlacement.h"
#include "ui_Unit2.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

TForm2::TForm2(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TForm2>())
{
    useStandInsForMsSansSerif();
    ui->setupUi(this);
    connectCommands();
    setPixelHeight(this, 11);
    fitHelpTextToMemo();

    // The window wears the desktop's button colour.
    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window,
                           QApplication::palette("QPushButton").color(QPalette::Button));
    setPalette(windowPalette);

    // A place of its own on the screen, not centred over the main window as dialogs are.
    placeAsDescribed(*this, *this);
}

TForm2::~TForm2() = default;

void TForm2::connectCommands()
{
    connect(ui->Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
}

// The help text's lines were laid out to fit the memo's width in MS Sans Serif, with every line
// in view; a wider stand-in face would wrap them and push the last ones out of the box, which
// has no scroll bars. The face is narrowed until the widest line fits.
void TForm2::fitHelpTextToMemo()
{
    QPlainTextEdit &memo = *ui->Memo1;
    const int margins = 2 * int(memo.document()->documentMargin()) + 2 * memo.frameWidth() + 2;
    const QStringList lines = memo.toPlainText().split(QLatin1Char('\n'));
    const QFontMetrics metrics(memo.font());
    const QString widest = *std::max_element(
        lines.begin(), lines.end(), [&metrics](const QString &a, const QString &b) {
            return metrics.horizontalAdvance(a) < metrics.horizontalAdvance(b);
        });
    memo.setFont(
        narrowedToFit(memo.font(), widest, memo.width() - margins, memo.font().pixelSize()));
}

// Closes without a question: only the main window asks before it closes.
void TForm2::Button1Click()
{
    runWindowCommand(*this, [this] { close(); });
}
