// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/widgets/ErrorHandler.h"

#include <QApplication>
#include <QWidget>

#include <utility>

// Whether the window of `widget` takes commands now: no modal window (a message box, the about
// window) blocks it. The keyboard and the mouse cannot reach a blocked window; neither may an
// assistive tool that presses its buttons, chooses its menu items or selects its cells over
// the accessibility bus.
inline bool takesCommands(const QWidget &widget)
{
    const QWidget *modal = QApplication::activeModalWidget();
    return !modal || modal == widget.window();
}

// Runs one command of `window`, unless a modal window blocks it.
template<typename Command>
void runWindowCommand(const QWidget &window, Command &&command) noexcept
{
    if (takesCommands(window))
        runCommand(std::forward<Command>(command));
}
