#include "ScreenCentredMessageBox.h"

#include <QScreen>
#include <QShowEvent>

ScreenCentredMessageBox::ScreenCentredMessageBox(Icon icon, const QString &title,
                                                 const QString &text, StandardButtons buttons,
                                                 QWidget *parent)
    : QMessageBox(icon, title, QString(), buttons, parent)
{
    setTextFormat(Qt::PlainText);
    setText(text);
}

void ScreenCentredMessageBox::showEvent(QShowEvent *event)
{
    // The box settles its size here and places itself over its parent; then it moves.
    QMessageBox::showEvent(event);
    if (event->spontaneous())
        return;
    QRect frame = frameGeometry();
    frame.moveCenter(screen()->availableGeometry().center());
    move(frame.topLeft());
}
