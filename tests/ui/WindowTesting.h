// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/app/Application.h"
#include "ui/canvas/PlotImage.h"
#include "ui/forms/Unit1.h"
#include "ui/forms/Unit2.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>

// Helpers for driving the real windows from Qt Test: controls by the names the form gives
// them, the main window as the user meets it, and modal boxes answered from inside their own
// loops.

// A test program of the windows, run in the program's own application object, so that the
// windows meet what start-up gives them: the icon, Qt's texts in Czech, the accessibility.
#define KRIVKOMER_TEST_MAIN(TestObject)                                                            \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        Application application(argc, argv);                                                       \
        application.setAttribute(Qt::AA_Use96Dpi, true);                                           \
        TestObject test;                                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }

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

// What an assistive tool sees of an object, through the interfaces Qt hands to the bus.
inline QAccessibleInterface *accessible(QObject *object)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(object);
    if (!face)
        qFatal("%s has no accessible interface", qPrintable(object->objectName()));
    return face;
}

// The about window, found as the user finds it: a window of its own, once "O programu" has
// built it.
inline TForm2 *aboutWindow()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *about = qobject_cast<TForm2 *>(window))
            return about;
    return nullptr;
}

// A window shown as the user meets it: on the screen, and active where the window system lets a
// program ask for that (a Wayland compositor hands out the activation as it sees fit).
inline bool shownAndActive(QWidget *window)
{
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    return QGuiApplication::platformName() == QLatin1String("wayland") ||
           QTest::qWaitForWindowActive(window);
}

// A test of the main window: the window is built afresh for every test function, shown and
// active as at start-up, and gone after it.
class MainWindowTest : public QObject
{
    Q_OBJECT

protected slots:
    void init()
    {
        m_form = std::make_unique<TForm1>();
        m_form->show();
        QVERIFY(shownAndActive(m_form.get()));
    }
    void cleanup() { m_form.reset(); }

protected:
    TForm1 &form() const { return *m_form; }
    PlotImage &picture() const { return *control<PlotImage>(*m_form, "obrazek"); }
    // A click on one of the window's buttons, "Button1" to "Button4".
    void press(const char *button) const
    {
        QTest::mouseClick(control<QPushButton>(*m_form, button), Qt::LeftButton);
    }
    // The five texts typed in, "Kreslení" pressed: the picture after.
    QImage draw(const QStringList &texts) const
    {
        setFields(*m_form, texts);
        press("Button1");
        return picture().image();
    }
    // Chooses "O programu", runs `whileOpen` inside the about window's modal loop, and returns
    // once the window has closed; closes it if `whileOpen` did not, so that a failure cannot
    // hang the test.
    void withAboutWindow(const std::function<void(TForm2 &)> &whileOpen) const
    {
        bool ran = false;
        QTimer::singleShot(0, m_form.get(), [&] {
            auto *about = qobject_cast<TForm2 *>(QApplication::activeModalWidget());
            if (about && shownAndActive(about))
                whileOpen(*about);
            ran = true;
            if (about && about->isVisible())
                about->reject();
        });
        m_form->menuBar()->actions().constLast()->trigger();
        QVERIFY2(ran, "the about window did not open");
        QVERIFY(aboutWindow() && !aboutWindow()->isVisible());
    }

private:
    std::unique_ptr<TForm1> m_form;
};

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

// A message box as the user meets it: its words and icon, where it stands, and what its frame
// offers. Compared whole, so that a test of a box checks all of it in one place.
struct BoxLook
{
    bool opened = false;
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    bool centredOnScreen = false;
    // The buttons its frame offers: close, and neither minimise nor maximise.
    bool onlyCloseButton = false;

    friend bool operator==(const BoxLook &, const BoxLook &) = default;
};

// Every message box of the program: in the middle of the screen, whatever window it belongs to,
// with a close button alone in its frame.
inline BoxLook programBox(const QString &caption, const QString &text, QMessageBox::Icon icon,
                          const QStringList &buttons = {QStringLiteral("OK")})
{
    return {true, caption, text, icon, buttons, true, true};
}

// How QCOMPARE shows a BoxLook that differs (found by argument-dependent lookup).
inline char *toString(const BoxLook &look)
{
    if (!look.opened)
        return qstrdup("no box");
    const QString shown =
        QStringLiteral("\"%1\": \"%2\", icon %3, buttons %4%5%6")
            .arg(look.caption, look.text, QString::number(look.icon),
                 look.buttons.join(QStringLiteral(" | ")),
                 look.centredOnScreen ? QString() : QStringLiteral(", not centred on the screen"),
                 look.onlyCloseButton ? QString() : QStringLiteral(", not a close button alone"));
    return qstrdup(shown.toUtf8().constData());
}

// What a modal message box showed, recorded while it was open.
struct BoxSeen : BoxLook
{
    const BoxLook &look() const { return *this; }

    QPixmap iconPixmap;
    QString defaultButton;
    QString escapeButton;
    // The watched window's focus widget while the box was up.
    QPointer<QWidget> focusBehind;
    // Room left and right of its text.
    int textLeft = 0;
    int textRight = 0;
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
        const Qt::WindowFlags flags = box.windowFlags();
        seen.onlyCloseButton = flags.testFlag(Qt::CustomizeWindowHint) &&
                               flags.testFlag(Qt::WindowCloseButtonHint) &&
                               !flags.testAnyFlags(Qt::WindowMinMaxButtonsHint);
        if (const auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
            const QRect text = label->geometry();
            seen.textLeft = text.left();
            seen.textRight = box.width() - 1 - text.right();
        }
    }

    const QWidget *m_behind;
    Answer m_answer;
};

} // namespace testing
