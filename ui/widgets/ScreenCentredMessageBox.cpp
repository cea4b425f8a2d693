// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/ScreenCentredMessageBox.h"

#include "ui/accessibility/SpokenText.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QLabel>
#include <QScreen>
#include <QShowEvent>

ScreenCentredMessageBox::ScreenCentredMessageBox(Icon icon, const QString &title,
                                                 const QString &text, StandardButtons buttons,
                                                 QWidget *parent)
    : QMessageBox(icon, title, QString(), buttons, parent)
{
    // A box answers or tells; it is not minimised or maximised. Without the hints the window
    // manager offers both, and under Wayland Qt's own frame draws their buttons and cuts the
    // caption for them.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setTextFormat(Qt::PlainText);
    setText(text);
    // Heard in words where the text has relations or a formula in it: "od 0,01 do 3".
    if (auto *label = findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
        nameForListening(*label);
    // Words only on the buttons, as on every other button of the program.
    for (QAbstractButton *button : this->buttons())
        button->setIcon(QIcon());
}

// Qt keeps the room of a missing icon as a spacer left of the text, which pushes the text off
// the middle; the text takes that column too.
void ScreenCentredMessageBox::centreTextWithoutIcon()
{
    auto *grid = qobject_cast<QGridLayout *>(layout());
    auto *label = findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    if (!grid || !label || !iconPixmap().isNull())
        return;
    for (int i = grid->count() - 1; i >= 0; --i) {
        int row, column, rowSpan, columnSpan;
        grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        if (column == 0 && grid->itemAt(i)->spacerItem())
            delete grid->takeAt(i);
    }
    int row, column, rowSpan, columnSpan;
    grid->getItemPosition(grid->indexOf(label), &row, &column, &rowSpan, &columnSpan);
    grid->removeWidget(label);
    grid->addWidget(label, row, 0, rowSpan, column + columnSpan);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
}

void ScreenCentredMessageBox::showEvent(QShowEvent *event)
{
    if (!event->spontaneous())
        centreTextWithoutIcon();
    // The box settles its size here and places itself over its parent; then it moves.
    QMessageBox::showEvent(event);
    if (event->spontaneous())
        return;
    QRect frame = frameGeometry();
    frame.moveCenter(screen()->availableGeometry().center());
    move(frame.topLeft());
}
