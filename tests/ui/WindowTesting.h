// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

// Helpers for driving the real windows from Qt Test: controls by the names the form gives
// them, and modal boxes answered from inside their own loops.
namespace testing {

template<typename Widget = QWidget>
Widget *control(const QWidget &window, const QString &name)
{
    auto *widget = window.findChild<Widget *>(name);
    if (!widget)
        qFatal("The window has no %s named %s", Widget::staticMetaObject.className(),
               qPrintable(name));
    return widget;
}

// The five entry fields in the order of the draw command's steps.
inline const QStringList FieldNames = {"Edit1", "Edit4", "Edit5", "Edit6", "Edit7"};

inline void setFields(const QWidget &window, const QStringList &texts)
{
    for (qsizetype i = 0; i < FieldNames.size(); ++i)
        control<QLineEdit>(window, FieldNames[i])->setText(texts.value(i));
}

inline QStringList fieldTexts(const QWidget &window)
{
    QStringList texts;
    for (const QString &name : FieldNames)
        texts << control<QLineEdit>(window, name)->text();
    return texts;
}

// A picture of the source tree's data/ folder, read from there rather than from the program's
// resources, to show that the program carries the very same.
inline QIcon dataIcon(const QString &fileName)
{
    return QIcon(QStringLiteral(KRIVKOMER_DATA_DIR "/") + fileName);
}

// An icon as drawn at `size` on a screen of `scale` device pixels to the pixel.
inline QImage iconPicture(const QIcon &icon, QSize size, qreal scale)
{
    return icon.pixmap(size, scale).toImage();
}

// What a modal message box showed, recorded while it was open.
struct BoxSeen
{
    bool opened = false;
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QPixmap iconPixmap;
    QStringList buttons;
    QString defaultButton;
    QString escapeButton;
    // The watched window's focus widget while the box was up.
    QPointer<QWidget> focusBehind;
    bool centredOnScreen = false;
};

// How a box gets its answer.
using Answer = std::function<void(QMessageBox &)>;

inline Answer clickButton(QMessageBox::StandardButton which)
{
    return [which](QMessageBox &box) {
        box.button(which)->click();
    };
}

// A key pressed where the box has its keyboard focus.
inline Answer pressKey(Qt::Key key)
{
    return [key](QMessageBox &box) {
        QWidget *target = box.focusWidget() ? box.focusWidget() : &box;
        QTest::keyClick(target, key);
    };
}

// The close box of the box's title bar: a close request from the window system.
inline Answer closeByWindowSystem()
{
    return [](QMessageBox &box) {
        box.windowHandle()->close();
    };
}

// Watches for the next modal message box, records it, then answers it. Pending checks die
// with the watcher, so a box that never opens cannot be answered by a later test.
class BoxWatcher : public QObject
{
public:
    BoxWatcher(const QWidget *behind, Answer answer)
        : m_behind(behind)
        , m_answer(std::move(answer))
    {
        poll(1000);
    }

    BoxSeen seen;

private:
    void poll(int triesLeft)
    {
        QTimer::singleShot(0, this, [this, triesLeft] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) {
                if (triesLeft > 0)
                    poll(triesLeft - 1);
                return;
            }
            record(*box);
            m_answer(*box);
        });
    }

    void record(QMessageBox &box)
    {
        seen.opened = true;
        seen.caption = box.windowTitle();
        seen.text = box.text();
        seen.icon = box.icon();
        seen.iconPixmap = box.iconPixmap();
        for (QAbstractButton *button : box.buttons())
            seen.buttons << button->text();
        seen.defaultButton = box.defaultButton() ? box.defaultButton()->text() : QString();
        seen.escapeButton = box.escapeButton() ? box.escapeButton()->text() : QString();
        seen.focusBehind = m_behind ? m_behind->focusWidget() : nullptr;
        const QPoint offCentre =
            box.frameGeometry().center() - box.screen()->availableGeometry().center();
        seen.centredOnScreen = qAbs(offCentre.x()) <= 1 && qAbs(offCentre.y()) <= 1;
    }

    const QWidget *m_behind;
    Answer m_answer;
};

} // namespace testing
