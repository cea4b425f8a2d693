// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/app/FocusAfterDialogs.h"

#include <QApplication>
#include <QEvent>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

// Qt hides a modal window and leaves it to the window manager to choose the next active
// window. When two close in one go, as Qt's file dialog and its question whether to replace a
// file do, openbox looks for a window as the question goes and refuses both that are left: the
// dialog, whose unmapping it already has in its queue, and the main window, whose keyboard would
// go to that same modal dialog. Once the dialog has gone no window has the keyboard, and keys go
// nowhere until the user switches windows. So the program asks for its window back itself once
// the modal windows over it have gone; the window then gives the keyboard to its own focus
// widget, as on any activation.
class FocusReturn : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if ((type == QEvent::Show || type == QEvent::Hide) && !event->spontaneous() &&
            watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            if (type == QEvent::Show && widget->isWindow() && widget->isModal())
                opened(widget);
            else if (type == QEvent::Hide && m_open.contains(widget))
                closed(widget);
        }
        return false;
    }

private:
    void opened(QWidget *modal)
    {
        forgetClosed();
        // The first of a row of modal windows: where the keyboard goes back to after the last.
        // A window closed a moment ago may still count as active; it is nothing to go back to.
        if (m_open.isEmpty() && !m_returnPending) {
            QWidget *active = QApplication::activeWindow();
            m_origin = active && active->isVisible() && !active->isModal() ? active : nullptr;
        }
        if (!m_open.contains(modal))
            m_open.append(modal);
    }

    void closed(QWidget *modal)
    {
        m_open.removeAll(modal);
        // After the event loop has run on: a window that closes another in the same turn, or
        // opens the next one (the failure of a save), has done so by then.
        if (!m_returnPending) {
            m_returnPending = true;
            QTimer::singleShot(0, this, &FocusReturn::giveFocusBack);
        }
    }

    void giveFocusBack()
    {
        m_returnPending = false;
        forgetClosed();
        QWidget *target = m_open.isEmpty() ? m_origin.data() : m_open.constLast().data();
        if (m_open.isEmpty())
            m_origin = nullptr;
        if (target && target->isVisible() && !target->isMinimized() &&
            QApplication::activeWindow() != target)
            target->activateWindow();
    }

    void forgetClosed()
    {
        m_open.removeIf(
            [](const QPointer<QWidget> &modal) { return !modal || !modal->isVisible(); });
    }

    // The modal windows shown and not yet hidden, in the order they opened.
    QList<QPointer<QWidget>> m_open;
    // The window that was active when the first of them opened.
    QPointer<QWidget> m_origin;
    bool m_returnPending = false;
};

} // namespace

void installFocusAfterDialogs()
{
    qApp->installEventFilter(new FocusReturn(qApp));
}
