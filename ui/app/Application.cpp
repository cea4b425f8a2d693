// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/app/Application.h"

#include "ui/accessibility/Accessibility.h"
#include "ui/app/FocusAfterDialogs.h"
#include "ui/app/QtTranslation.h"
#include "ui/widgets/ErrorHandler.h"
#include "ui/widgets/Icons.h"

Application::Application(int &argc, char **argv)
    : QApplication(argc, argv)
{
    // Ties our windows to the installed desktop entry, and so to its name and icon.
    setDesktopFileName(QStringLiteral("krivkomer"));
    // Every window of ours, the message boxes too, shows the program's icon in its title bar
    // and in the task switcher.
    setWindowIcon(programIcon());
    installCzechQtTranslation();
    installAccessibility();
    installFocusAfterDialogs();
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    bool handled = false;
    runCommand([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}
