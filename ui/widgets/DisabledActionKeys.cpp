// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/DisabledActionKeys.h"

#include "ui/widgets/WindowCommand.h"

#include <QAction>
#include <QShortcut>
#include <QWidget>

// Owned by the window, as are the shortcuts.
DisabledActionKeys::DisabledActionKeys(QWidget &window, const QList<QAction *> &actions,
                                       std::function<void()> pressed)
    : QObject(&window)
{
    for (QAction *action : actions) {
        // No keys, nothing to answer.
        if (action->shortcut().isEmpty())
            continue;
        auto *keys = new QShortcut(action->shortcut(), &window);
        keys->setContext(action->shortcutContext());
        // Opposite to the action, kept so below: live only while the action is disabled.
        keys->setEnabled(!action->isEnabled());
        connect(action, &QAction::enabledChanged, keys,
                [keys](bool enabled) { keys->setEnabled(!enabled); });
        // Ignored while a modal window blocks `window`; a throw from `pressed` goes to the error
        // box.
        connect(keys, &QShortcut::activated, this,
                [&window, pressed] { runWindowCommand(window, pressed); });
    }
}
