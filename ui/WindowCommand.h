// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ErrorHandler.h"

#include <QApplication>
#include <QWidget>

#include <utility>

// Runs one command of `window`, unless a modal window (a message box, the about window) blocks
// it. The keyboard and the mouse cannot reach a blocked window; neither may an assistive tool
// that presses its buttons or chooses its menu items over the accessibility bus.
template<typename Command>
void runWindowCommand(const QWidget &window, Command &&command) noexcept
{
    const QWidget *modal = QApplication::activeModalWidget();
    if (modal && modal != window.window())
        return;
    runCommand(std::forward<Command>(command));
}
