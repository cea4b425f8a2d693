// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/MessageBoxes.h"

#include "ui/accessibility/SpokenText.h"

#include "ui/widgets/ApplicationTitle.h"
#include "ui/widgets/Icons.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

// Qt's message box as every box of the program is: see MessageBoxes.h.
class ScreenCentredMessageBox : public QMessageBox
{
    Q_OBJECT

public:
    ScreenCentredMessageBox(Icon icon, const QString &title, const QString &text,
                            StandardButtons buttons, QWidget *parent);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void centreTextWithoutIcon();
};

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

namespace {

QMessageBox::Icon iconOf(Notice notice)
{
    switch (notice) {
    case Notice::Message:
        return QMessageBox::NoIcon;
    case Notice::Failure:
        return QMessageBox::Warning;
    case Notice::Fault:
        return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

} // namespace

void showNotice(Notice notice, const QString &text, QWidget *parent)
{
    ScreenCentredMessageBox box(iconOf(notice), applicationTitle(), text, QMessageBox::Ok, parent);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.exec();
}

bool askYesOrNo(const QString &title, const QString &spokenTitle, const QString &question,
                QWidget *parent)
{
    ScreenCentredMessageBox box(QMessageBox::Question, title, question,
                                QMessageBox::Yes | QMessageBox::No, parent);
    QAbstractButton *yes = box.button(QMessageBox::Yes);
    QAbstractButton *no = box.button(QMessageBox::No);
    yes->setText(QStringLiteral("&Yes"));
    no->setText(QStringLiteral("&No"));
    // Each name keeps the word shown, for speech input, and adds the Czech.
    box.setAccessibleName(spokenTitle);
    yes->setAccessibleName(QStringLiteral("Yes, ano"));
    no->setAccessibleName(QStringLiteral("No, ne"));
    // The style's question mark is a 32-pixel bitmap, enlarged on a scaled screen; this one is
    // drawn for the screen's own pixels. Where Qt's SVG plugins are missing, the bitmap stays.
    const QPixmap questionMark = questionIcon().pixmap(QSize(32, 32), box.devicePixelRatio());
    if (!questionMark.isNull())
        box.setIconPixmap(questionMark);
    if (auto *icon = box.findChild<QLabel *>(QStringLiteral("qt_msgboxex_icon_label")))
        icon->setAccessibleName(QStringLiteral("Otázka"));
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

#include "MessageBoxes.moc"
