// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/app/Application.h"

#include "ui/accessibility/Accessibility.h"
#include "ui/app/FocusAfterDialogs.h"
#include "ui/app/QtTranslation.h"
#include "ui/widgets/ErrorHandler.h"
#include "ui/widgets/Icons.h"

#include <QWindow>

Application::Application(int &argc, char **argv)
    : QApplication(argc, argv)
{
    // Ties our windows to the installed desktop entry, and so to its name and icon.
    setDesktopFileName(QStringLiteral("krivkomer"));
    installCzechQtTranslation();
    installAccessibility();
    installFocusAfterDialogs();
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    bool handled = false;
    runCommand([&] { handled = QApplication::notify(receiver, event); });
    if (!iconGiven && event->type() == QEvent::Expose)
        giveIconOnceShown(receiver);
    return handled;
}

void Application::giveIconOnceShown(QObject *receiver)
{
    // Drawing the icon from its SVG for the title bar, at four sizes, would come before the
    // window's first paint, which does not show it; so it waits until a window has been
    // painted on the screen (widgets paint as their window is exposed, and flush at once).
    auto *window = qobject_cast<QWindow *>(receiver);
    if (window == nullptr || !window->isExposed())
        return;
    iconGiven = true;
    // Every window of ours, the message boxes too, shows the program's icon in its title bar
    // and in the task switcher.
    setWindowIcon(programIcon());
}
